// The live displays of a page as the user sees them, through the YOH-4 page
// (an LCD, number fields, an error code with its text, relay states) against
// the simulated instrument: what a display shows of another device, what a
// polled value hands on to the measurement table, how an old reading looks
// and how it looks once current again, and a number too large for its LCD.

#include "support/pageactions.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "measure/measurewidget.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr int kAccess = 0x06;
constexpr int kError = 0x12B;
constexpr int kValue = 0x12C;
constexpr int kOutputCurrent = 0x130;

const QString kTemplate = QStringLiteral("YOH-4");
const QString kErrorText = QStringLiteral("перегрузка источника +22 В, питающего измерительный преобразователь");

struct Bench : PageBench {
    Bench()
        : PageBench(kTemplate)
    {
        fixture.setRegisters(kAccess, {63});
        fixture.setRegisters(kValue, floatWords(12.5f));
        fixture.setRegisters(kOutputCurrent, floatWords(14.25f));
        fixture.setRegisters(kError, {2});
        openChecked();
    }
    QLCDNumber *lcd() const { return find<QLCDNumber>(QStringLiteral("lcdCh1Value")); }
    QLineEdit *current() const { return find<QLineEdit>(QStringLiteral("txtCh1OutputCurrent")); }
    QLabel *errorCode() const { return find<QLabel>(QStringLiteral("lbErrorCode")); }
    QPlainTextEdit *errorText() const { return find<QPlainTextEdit>(QStringLiteral("txtErrorText")); }
};

// Greyed as an old reading: drawn in the colours of a disabled widget and
// telling the time of the reading in its tool tip.
bool looksOld(const QWidget *widget)
{
    const QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text}) {
        if (palette.color(QPalette::Active, role) != palette.color(QPalette::Disabled, role))
            return false;
    }
    return widget->toolTip().startsWith(QLatin1String("Last reading at"));
}

// What a screen reader is told an LCD shows.
QString spokenText(QLCDNumber *lcd)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(lcd);
    return face ? face->text(QAccessible::Name) : QStringLiteral("?");
}

} // namespace

class LiveDisplaysTest : public QObject
{
    Q_OBJECT

private slots:
    // Fault: a number field kept its number when the tag it shows had no
    // reading, so the editor switched to a device never read showed the
    // other device's readings.
    void aDisplayShowsNothingOfAnotherDevice()
    {
        Bench b;
        page::refresh(b.editor);
        QCOMPARE(b.lcd()->value(), 12.5);
        QCOMPARE(b.current()->text(), QStringLiteral("14.2500"));
        QCOMPARE(b.errorCode()->text(), QStringLiteral("2"));
        QCOMPARE(b.errorText()->toPlainText(), kErrorText);

        Device *device = b.fixture.device();
        Device *other = b.fixture.port()->addDevice(kTemplate, -1);
        QVERIFY(other);
        b.editor->setItem(other);
        QCoreApplication::sendPostedEvents();
        QVERIFY(page::lcdIsBlank(b.lcd()));
        QCOMPARE(b.current()->text(), QString());
        QCOMPARE(b.errorCode()->text(), QStringLiteral(" "));
        QCOMPARE(b.errorText()->toPlainText(), QString());
        for (QWidget *display : QList<QWidget *>{b.lcd(), b.current(), b.errorCode(), b.errorText()})
            QVERIFY2(!looksOld(display), qPrintable(display->objectName()));

        b.editor->setItem(device);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(b.lcd()->value(), 12.5);
        QCOMPARE(b.current()->text(), QStringLiteral("14.2500"));
        QCOMPARE(b.errorText()->toPlainText(), kErrorText);
    }

    // Polled values reach the measurement table through the page; showing
    // the page again (a language switch, the device state) hands nothing on.
    void onlyPolledValuesReachTheMeasurementTable()
    {
        Bench b;
        auto *measure = b.editor->findChild<MeasureWidget *>();
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        QAbstractButton *startStop = page::startPolling(b, 200);
        QTRY_VERIFY_WITH_TIMEOUT(table->rowCount() >= 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(b.lcd()->value(), 12.5, 5000);
        startStop->click();
        QVERIFY(!b.fixture.port()->isThreadRunning());
        QCoreApplication::sendPostedEvents();
        const int rows = table->rowCount();
        QStringList values;
        for (int column = 1; column < table->columnCount(); ++column)
            values << (table->item(rows - 1, column) ? table->item(rows - 1, column)->text() : QString());
        QVERIFY2(values.contains(QStringLiteral("12.5")), qPrintable(values.join(QLatin1Char(' '))));

        QTranslator russian;
        QVERIFY(page::installRussian(russian));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents();
        b.editor->showDeviceState();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(b.lcd()->value(), 12.5);
    }

    // An error code read before an outage is greyed with its text; once
    // the instrument answers again, every display looks as it did before
    // it was greyed (greyed more than once meanwhile).
    void anOldReadingIsGreyedAndLooksAsBeforeOnceCurrent()
    {
        Bench b;
        page::refresh(b.editor);
        const QList<QWidget *> displays{b.lcd(), b.current(), b.errorCode(), b.errorText()};
        QList<QImage> current;
        for (QWidget *display : displays) {
            bringIntoView(display);
            QVERIFY2(!looksOld(display), qPrintable(display->objectName()));
            current << display->grab().toImage();
        }

        b.fixture.instrument().setSilent(true);
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(b.editor->statusText().contains(QLatin1String("color: red;")), qPrintable(b.editor->statusText()));
        QTranslator russian;
        QVERIFY(page::installRussian(russian));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::sendPostedEvents();
        for (QWidget *display : displays)
            QVERIFY2(looksOld(display), qPrintable(display->objectName()));
        QCOMPARE(b.errorCode()->text(), QStringLiteral("2"));
        QCOMPARE(b.errorText()->toPlainText(), kErrorText);
        QVERIFY(b.lcd()->grab().toImage() != current.first());

        b.fixture.instrument().setSilent(false);
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QVERIFY2(b.editor->statusText().contains(QLatin1String("successfully")), qPrintable(b.editor->statusText()));
        for (int i = 0; i < displays.size(); ++i) {
            QWidget *display = displays.at(i);
            QVERIFY2(!looksOld(display), qPrintable(display->objectName()));
            QVERIFY2(display->toolTip().isEmpty(), qPrintable(display->objectName()));
            QVERIFY2(display->grab().toImage() == current.at(i), qPrintable(display->objectName()));
        }
    }

    // While the link stays up, a polled read of a shown tag that fails (an
    // exception, or no answer in time) greys its display; the next good
    // read makes it current again.
    void aFailedPolledReadGreysItsDisplay_data()
    {
        QTest::addColumn<bool>("exception");
        QTest::newRow("exception") << true;
        QTest::newRow("time-out") << false;
    }
    void aFailedPolledReadGreysItsDisplay()
    {
        QFETCH(bool, exception);
        Bench b;
        QAbstractButton *startStop = page::startPolling(b, 200);
        QTRY_COMPARE_WITH_TIMEOUT(b.lcd()->value(), 12.5, 10000);
        QVERIFY(!looksOld(b.lcd()));

        if (exception)
            b.fixture.instrument().setException(2);
        else
            b.fixture.instrument().setRegisterDelay(kValue, 2 * PageFixture::ResponseTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(looksOld(b.lcd()), 10000);
        QVERIFY(!b.fixture.device()->isLinkLost());
        QCOMPARE(b.lcd()->value(), 12.5);

        b.fixture.instrument().resetBehaviour();
        b.fixture.setRegisters(kValue, floatWords(13.5f));
        QTRY_COMPARE_WITH_TIMEOUT(b.lcd()->value(), 13.5, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!looksOld(b.lcd()), 10000);
        startStop->click();
    }

    // Fault: checked off on the "Net" page, a device's displays kept looking
    // current, without the time of their reading, until a language switch
    // or the next Refresh. They grey at once, and look current again once
    // the device is checked.
    void checkingOffGreysTheDisplays_data()
    {
        QTest::addColumn<QString>("model");
        for (const char *model : {"NVT-6330", "QL-7231v2", "BFJ6Y", "YOH-4"})
            QTest::newRow(model) << QString::fromLatin1(model);
    }
    void checkingOffGreysTheDisplays()
    {
        QFETCH(QString, model);
        PageBench b(model);
        b.openChecked();
        page::refresh(b.editor);
        QCoreApplication::sendPostedEvents();
        QList<QLCDNumber *> shown;
        for (QLCDNumber *lcd : b.editor->findChildren<QLCDNumber *>()) {
            if (!page::lcdIsBlank(lcd))
                shown << lcd;
        }
        QVERIFY(!shown.isEmpty());
        for (QLCDNumber *lcd : std::as_const(shown))
            QVERIFY2(!looksOld(lcd), qPrintable(lcd->objectName()));

        auto *check = page::button(b.editor, "btnCheck");
        QVERIFY(check->isChecked());
        check->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!b.fixture.device()->isChecked());
        for (QLCDNumber *lcd : std::as_const(shown)) {
            QVERIFY2(looksOld(lcd), qPrintable(lcd->objectName()));
            QVERIFY2(!page::lcdIsBlank(lcd), qPrintable(lcd->objectName()));
        }

        check->click();
        QCoreApplication::sendPostedEvents();
        QVERIFY(b.fixture.device()->isChecked());
        for (QLCDNumber *lcd : std::as_const(shown))
            QVERIFY2(!looksOld(lcd), qPrintable(lcd->objectName()));
    }

    // An error the instrument no longer reports leaves neither its code
    // nor any text, also where the value table names code 0; a new one
    // shows its own text alone.
    void anErrorThatEndsLeavesNoText()
    {
        Bench b;
        Tag *error = b.tag(QStringLiteral("error"));
        QVariantMap texts = error->valueTexts();
        texts.insert(QStringLiteral("0"), QStringLiteral("нет ошибки"));
        error->setValueTexts(texts);
        page::refresh(b.editor);
        QCOMPARE(b.errorText()->toPlainText(), kErrorText);
        b.fixture.setRegisters(kError, {0});
        page::refresh(b.editor);
        QCOMPARE(b.errorCode()->text(), QStringLiteral(" "));
        QCOMPARE(b.errorText()->toPlainText(), QString());
        b.fixture.setRegisters(kError, {1});
        page::refresh(b.editor);
        QCOMPARE(b.errorCode()->text(), QStringLiteral("1"));
        QCOMPARE(b.errorText()->toPlainText(), QStringLiteral("нет связи с аналоговой частью прибора"));
    }

    // A reading too large for the LCD's digits leaves the last number it
    // showed, and what a screen reader is told is that number too.
    void aNumberTooLargeForTheLcdLeavesTheLastOne()
    {
        Bench b;
        page::refresh(b.editor);
        QLCDNumber *lcd = b.lcd();
        bringIntoView(lcd);
        QVERIFY(page::lcdLooksLike(lcd, QStringLiteral("12.5")));
        QCOMPARE(spokenText(lcd), QStringLiteral("12.5"));

        b.fixture.setRegisters(kValue, floatWords(-123456.0f));
        page::refresh(b.editor);
        QVERIFY2(b.editor->statusText().contains(QLatin1String("successfully")), qPrintable(b.editor->statusText()));
        QVERIFY(page::lcdLooksLike(lcd, QStringLiteral("12.5")));
        QCOMPARE(spokenText(lcd), QStringLiteral("12.5"));

        b.fixture.setRegisters(kValue, floatWords(-7.5f));
        page::refresh(b.editor);
        QVERIFY(page::lcdLooksLike(lcd, QStringLiteral("-7.5")));
        QCOMPARE(spokenText(lcd), QStringLiteral("-7.5"));
    }
};

QTEST_MAIN(LiveDisplaysTest)
#include "tst_livedisplays.moc"
