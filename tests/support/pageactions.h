#pragma once

// What a device page test does as the user would (the editor's own buttons
// and write actions) and how it states register words and reads the
// instrument's request log.

#include "support/pagebench.h"
#include "support/pagefixture.h"

#include "editors/device/deviceeditor.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVector>

#include <cstring>

namespace testsupport {

// The two registers of a float32, high word first, as the instrument holds them.
inline QVector<quint16> floatWords(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {quint16(bits >> 16), quint16(bits & 0xffff)};
}

// Clicks a button of the editor or its page by object name.
inline void clickButton(const PageFixture &fixture, const QString &name)
{
    if (auto *button = fixture.find<QPushButton>(name))
        button->click();
    else
        qFatal("no button %s", qPrintable(name));
}

inline void refresh(const PageFixture &fixture) { page::refresh(fixture.editor()); }
inline void readAll(const PageFixture &fixture) { page::readAll(fixture.editor()); }
// One way to write for every page test: the write question answered Yes.
using page::writeAll;
using page::writeChanges;

// Requests as "function address words": "16 0084 3", "3 00b0 2" (a read
// gives its register count), addresses and words in hexadecimal.
inline QStringList requestLines(const QList<ModbusRequest> &requests)
{
    QStringList lines;
    for (const ModbusRequest &r : requests) {
        QString line = QStringLiteral("%1 %2").arg(r.function).arg(r.address, 4, 16, QLatin1Char('0'));
        if (r.isWrite()) {
            for (quint16 word : r.words)
                line += QStringLiteral(" %1").arg(word, 0, 16);
        } else if (r.isRead()) {
            line += QStringLiteral(" %1").arg(r.count);
        }
        lines << line;
    }
    return lines;
}

// The page bench with the page opened by the test, once it has seeded the
// instrument or the device.
class PageBench : public page::PageBench
{
public:
    explicit PageBench(const QString &templateName, PageFixture::Transport transport = PageFixture::Tcp)
        : page::PageBench(templateName, transport, Unopened{})
    {
    }

    using page::PageBench::open;
    // Opened and checked.
    DeviceEditor *openChecked()
    {
        if (!open() || !check())
            qFatal("device check failed");
        return editor;
    }
    // Opened, checked and read "From device".
    DeviceEditor *openRead()
    {
        openChecked();
        readAll(fixture);
        return editor;
    }

    // The object name of the page a stacked widget of the form shows; the
    // stack is found by one of its pages.
    QString currentPageBeside(const QString &pageName) const
    {
        auto *stack = qobject_cast<QStackedWidget *>(find<QWidget>(pageName)->parentWidget());
        return stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString();
    }
    // The settings tags marked for "Write changes".
    QStringList markedTags() const
    {
        QStringList marked;
        for (const QString &tag : fixture.editor()->settingsTagList()) {
            if (fixture.editor()->isTagModified(tag))
                marked << tag;
        }
        return marked;
    }
};

// Which requests to one register a filter refuses.
enum class Refused { ReadsAndWrites, Reads, Writes };

// A reply filter that answers reads or writes of one register with the
// exception "illegal data address" and lets every other reply through.
inline ModbusSimulator::ReplyFilter exceptionAt(int address, bool tcp, Refused refused = Refused::ReadsAndWrites)
{
    return [address, tcp, refused](const QByteArray &request, const QByteArray &reply) -> QByteArray {
        const int pdu = tcp ? 7 : 1;
        if (request.size() < pdu + 3)
            return reply;
        const int function = quint8(request.at(pdu));
        const int first = (quint8(request.at(pdu + 1)) << 8) | quint8(request.at(pdu + 2));
        if (function < 1 || function > 16 || first != address)
            return reply;
        const bool write = function == 5 || function == 6 || function == 15 || function == 16;
        if ((refused == Refused::Reads && write) || (refused == Refused::Writes && !write))
            return reply;
        const char exception[] = {char(function | 0x80), 0x02};
        if (tcp) {
            QByteArray frame = request.left(4);
            frame += QByteArray("\x00\x03", 2);
            frame += request.at(6);
            frame += QByteArray(exception, 2);
            return frame;
        }
        return ModbusSimulator::withCrc(QByteArray(1, request.at(0)) + QByteArray(exception, 2));
    };
}

} // namespace testsupport
