#pragma once

// What a page test reads off a model page besides its own fields: the titles
// of its main tabs, the headers of its archive table (after a download of one
// record), and a probe child page that records the values the page hands on
// to its child pages.

#include "support/pagefixture.h"
#include "support/pageprobe.h"

#include "core/device.h"

#include "editors/device/deviceeditor.h"
#include "measure/archive64kwidget.h"

#include <QImage>
#include <QLCDNumber>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTabWidget>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace testsupport::page {

// The titles of the model page's main tab widget ("tabMainWidget"), in order.
inline QStringList tabTitles(const QWidget *root)
{
    QStringList titles;
    if (auto *tabs = root ? root->findChild<QTabWidget *>(QStringLiteral("tabMainWidget")) : nullptr) {
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
    }
    return titles;
}

// The header text of a column of the 64 KiB archive page's table.
inline QString archiveHeader(const QWidget *root, int column)
{
    auto *archive = root ? root->findChild<Archive64KWidget *>() : nullptr;
    auto *table = archive ? archive->findChild<QTableWidget *>(QStringLiteral("tableWidget")) : nullptr;
    const QTableWidgetItem *item = table ? table->horizontalHeaderItem(column) : nullptr;
    return item ? item->text() : QString();
}

// Downloads a ring of one channel-1 record (time frame and one data word,
// the rest unused labels) through the page's archive tab; true when the
// download has ended.
inline bool downloadOneArchiveRecord(PageFixture &fixture, const QWidget *root)
{
    QByteArray ring = QByteArray::fromHex("431A03070E050900") + QByteArray::fromHex("0C01A900");
    while (ring.size() < 65536)
        ring += QByteArray::fromHex("4000000000000000");
    fixture.instrument().setRingImage(ring.left(65536));
    auto *archive = root ? root->findChild<Archive64KWidget *>() : nullptr;
    auto *start = archive ? archive->findChild<QPushButton *>(QStringLiteral("btnGetArchive")) : nullptr;
    if (!start)
        return false;
    start->click();
    return QTest::qWaitFor(
        [&] { return start->isEnabled() && !(fixture.device()->tagState() & Device::StateReadingArchive); }, 30000);
}

// What an LCD shows, told from its pixels: whether it draws the same as
// a twin of it (size, digits, style, palette) showing `text`.
inline bool lcdLooksLike(QLCDNumber *lcd, const QString &text)
{
    // An LCD never shown yet settles its pending events on its first
    // grab: the twin copies it after that.
    lcd->grab();
    // A sibling, so that it inherits what the LCD inherits (palette, style).
    QLCDNumber twin(lcd->parentWidget());
    twin.hide();
    twin.setDigitCount(lcd->digitCount());
    twin.setSegmentStyle(lcd->segmentStyle());
    twin.setMode(lcd->mode());
    twin.setSmallDecimalPoint(lcd->smallDecimalPoint());
    twin.setFrameStyle(lcd->frameStyle());
    twin.setLineWidth(lcd->lineWidth());
    twin.setMidLineWidth(lcd->midLineWidth());
    twin.setLayoutDirection(lcd->layoutDirection());
    if (lcd->testAttribute(Qt::WA_SetPalette))
        twin.setPalette(lcd->palette());
    twin.setFont(lcd->font());
    twin.resize(lcd->size());
    twin.display(text);
    return twin.grab().toImage() == lcd->grab().toImage();
}

// An LCD showing no number at all (blank digits).
inline bool lcdIsBlank(QLCDNumber *lcd)
{
    return lcdLooksLike(lcd, QString());
}

// A probe entered as a child page of the editor's model page.
inline PageProbe *attachProbe(DeviceEditor *editor, const char *pageObjectName)
{
    auto *page = editor ? editor->findChild<DeviceWidget *>(QLatin1String(pageObjectName)) : nullptr;
    if (!page)
        qFatal("no page %s", pageObjectName);
    auto *probe = new PageProbe(editor);
    page->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
    return probe;
}

} // namespace testsupport::page
