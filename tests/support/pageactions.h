#pragma once

// What a device page test does as the user would (the editor's own buttons
// and write actions) and how it states register words and reads the
// instrument's request log.

#include "support/pagefixture.h"

#include "editors/deviceeditor.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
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

inline void triggerAction(const PageFixture &fixture, const char *name)
{
    QAction *action = fixture.editor() ? fixture.editor()->findChild<QAction *>(QLatin1String(name)) : nullptr;
    if (!action)
        qFatal("no action %s", name);
    action->trigger();
}

inline void refresh(const PageFixture &fixture) { clickButton(fixture, QStringLiteral("btnRefresh")); }
inline void readAll(const PageFixture &fixture) { clickButton(fixture, QStringLiteral("btnGetTagsFromDevice")); }
inline void writeAll(const PageFixture &fixture) { triggerAction(fixture, "actionWriteAll"); }
inline void writeChanges(const PageFixture &fixture) { triggerAction(fixture, "actionWriteChanges"); }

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

// A device made from a built-in template with its editor, boxes answered
// Yes unless a test queues otherwise.
class PageBench
{
public:
    explicit PageBench(const QString &templateName, PageFixture::Transport transport = PageFixture::Tcp)
        : fixture(transport)
    {
        fixture.boxes().setDefaultAnswer(QMessageBox::Yes);
        fixture.addDeviceFromTemplate(templateName);
    }

    DeviceEditor *open() { return fixture.openEditor(); }
    // Opened and checked.
    DeviceEditor *openChecked()
    {
        DeviceEditor *editor = open();
        if (!editor || !editor->checkDevice(-1, -1))
            qFatal("device check failed");
        return editor;
    }
    // Opened, checked and read "From device".
    DeviceEditor *openRead()
    {
        DeviceEditor *editor = openChecked();
        readAll(fixture);
        return editor;
    }

    template<class T>
    T *find(const QString &name) const
    {
        T *widget = fixture.find<T>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }
    QString text(const QString &label) const { return find<QLabel>(label)->text(); }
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

    PageFixture fixture;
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
