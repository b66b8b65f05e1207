// The HXN-6 relay block page against the simulated instrument: a click reads
// the instrument's word and writes it with one bit switched; nothing is sent
// when that read fails; a word the instrument did not take is not shown as
// taken; Refresh reads the state.

#include "support/pageactions.h"

#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"

#include <QPushButton>
#include <QtTest>

using namespace testsupport;

namespace {

constexpr int kBreak = 0x06;
constexpr int kPower = 0x07;
constexpr int kOutputs = 0x08;

struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("HXN-6"), transport)
    {
    }
    QPushButton *button(const QString &prefix, int relay) const
    {
        auto *found = fixture.find<QPushButton>(QStringLiteral("%1_%2").arg(prefix).arg(relay));
        if (!found)
            qFatal("no relay button %s %d", qPrintable(prefix), relay);
        return found;
    }
    QPushButton *state(int relay) const { return button(QStringLiteral("btnReleState"), relay); }
    // The row as its buttons show it, relay 1 first ("1" for ON).
    QString row(const QString &prefix) const
    {
        QString bits;
        for (int n = 1; n <= 8; ++n) {
            QPushButton *b = button(prefix, n);
            // A button whose check state and "ON" text disagree aborts the run, so each returned
            // row is also a check that both show the same relay state.
            if (b->isChecked() != (b->text() == QLatin1String("ON")))
                qFatal("relay %d shows %s", n, qPrintable(b->text()));
            // Relay n becomes character n−1, so the lowest bit comes first: a word of 5 (bits 0
            // and 2) reads as "10100000".
            bits += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        return bits;
    }

};

} // namespace

class HXN61PageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksThePage()
    {
        // The factory's choice is checked by name first, then by the class of the editor it
        // actually opens.
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("HXN-6")), QStringLiteral("HXN61Editor"));
        Bench b;
        DeviceEditor *editor = b.fixture.openEditor();
        QCOMPARE(editor->metaObject()->className(), "HXN61Editor");
        QVERIFY(editor->validateInput());
    }

    void refreshReadsTheOutputs()
    {
        Bench b;
        b.fixture.setRegisters(kOutputs, {5});
        DeviceEditor *editor = b.openChecked();
        b.fixture.clearRequests();
        refresh(b.fixture);
        // Refresh sends exactly one request: a function 3 read at address 0x0008 with a trailing
        // field of 1.
        QCOMPARE(requestLines(b.fixture.requests()), QStringList{"3 0008 1"});
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("10100000"));
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));

        // From here the instrument answers reads of the outputs word with an exception, so the
        // status line must turn red and report errors.
        b.fixture.instrument().setReplyFilter(exceptionAt(kOutputs, b.fixture.isTcp()));
        refresh(b.fixture);
        QVERIFY(editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(editor->statusText().contains(QLatin1String("with errors")));
    }

    void clicksWriteTheInstrumentsWordWithOneBitChanged()
    {
        Bench b;
        b.fixture.setRegisters(kOutputs, {5});
        b.openChecked();
        refresh(b.fixture);
        b.fixture.clearRequests();
        // Each click reads the word and then writes it with one bit switched. Relay 2 on: 5 | 2 =
        // 7. Relay 1 off: 7 with bit 0 cleared = 6. That leaves "01100000".
        b.state(2)->click();
        b.state(1)->click();
        QCOMPARE(requestLines(b.fixture.requests()),
                 QStringList({"3 0008 1", "16 0008 7", "3 0008 1", "16 0008 6"}));
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("01100000"));
    }

    // The word is the instrument's, not the one stored when the page was
    // opened: relays switched on elsewhere stay on.
    void clickStartsFromTheInstrumentsWord_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("address");
        QTest::newRow("state") << QStringLiteral("btnReleState") << kOutputs;
        QTest::newRow("link loss") << QStringLiteral("btnReleBreakState") << kBreak;
        QTest::newRow("power") << QStringLiteral("btnRelePowerState") << kPower;
    }
    void clickStartsFromTheInstrumentsWord()
    {
        QFETCH(QString, prefix);
        QFETCH(int, address);
        Bench b;
        // No refresh happens before the click, so 0x00f0 (relays 5–8 on) can only reach the
        // written value through the read the click makes. Switching relay 1 then gives 0xf1, shown
        // as "10001111".
        b.fixture.setRegisters(address, {0x00f0});
        b.openChecked();
        b.fixture.clearRequests();
        b.button(prefix, 1)->click();
        QCOMPARE(requestLines(b.fixture.writes()),
                 QStringList{QStringLiteral("16 %1 f1").arg(address, 4, 16, QLatin1Char('0'))});
        QCOMPARE(b.fixture.registerValue(address), quint16(0x00f1));
        QCOMPARE(b.row(prefix), QStringLiteral("10001111"));
    }

    void failedReadOfTheWordSendsNothing()
    {
        Bench b;
        b.fixture.setRegisters(kOutputs, {0x00f0});
        DeviceEditor *editor = b.openChecked();
        // Only reads are refused. The click must stop before writing, so the register keeps
        // 0x00f0, the status names the failed tag and relay 1 stays unchecked.
        b.fixture.instrument().setReplyFilter(exceptionAt(kOutputs, b.fixture.isTcp(), Refused::Reads));
        b.fixture.clearRequests();
        b.state(1)->click();
        QVERIFY(b.fixture.writes().isEmpty());
        QCOMPARE(b.fixture.registerValue(kOutputs), quint16(0x00f0));
        QVERIFY(editor->statusText().contains(QLatin1String("Failure to read tag 'outputs'")));
        QVERIFY(!b.state(1)->isChecked());
    }

    void clickKeepsTheHighBits()
    {
        Bench b;
        // 261 is 0x105: bit 8 plus bits 0 and 2. The row shows only bits 0–7, but the write must
        // carry bit 8 along: 0x105 | 2 = 0x107.
        b.fixture.setRegisters(kOutputs, {261});
        b.openChecked();
        refresh(b.fixture);
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("10100000"));
        b.fixture.clearRequests();
        b.state(2)->click();
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 0008 107"});
    }

    void linkLossRowWritesItsOwnWord()
    {
        Bench b;
        b.openChecked();
        b.fixture.clearRequests();
        b.button(QStringLiteral("btnReleBreakState"), 4)->click();
        // Relay 4 is bit 3, so the value 8 goes to address 0x0006. The outputs row is not touched.
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 0006 8"});
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("00000000"));
    }

    void uncheckedClickOnlyMarksTheTag()
    {
        Bench b;
        // The editor is opened without openChecked, so the buttons stay disabled. Setting relay 3
        // in code only changes the tag, 0x11 | 0x04 = 0x15, and marks it modified without sending
        // a request.
        b.fixture.tag(QStringLiteral("outputs"))->setValue(0x11); // the file's word
        DeviceEditor *editor = b.fixture.openEditor();
        QVERIFY(!b.state(3)->isEnabled());
        b.fixture.clearRequests();
        b.state(3)->setChecked(true);
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(editor->tagValueToInt(QStringLiteral("outputs")), 0x15);
        QVERIFY(editor->isTagModified(QStringLiteral("outputs")));
    }

    void refillSendsNothingAndKeepsMarks()
    {
        Bench b;
        // 0x81 sets bits 0 and 7 ("10000001") and 0x80 sets bit 7 alone ("00000001"). Filling the
        // rows from these reads must write nothing and mark no tag.
        b.fixture.setRegisters(kBreak, {0x81});
        b.fixture.setRegisters(kPower, {0x80});
        DeviceEditor *editor = b.openChecked();
        b.fixture.clearRequests();
        readAll(b.fixture);
        QVERIFY(b.fixture.writes().isEmpty());
        QCOMPARE(b.row(QStringLiteral("btnReleBreakState")), QStringLiteral("10000001"));
        QCOMPARE(b.row(QStringLiteral("btnRelePowerState")), QStringLiteral("00000001"));
        for (const char *tag : {"outputs", "outputs_break", "outputs_power"})
            QVERIFY2(!editor->isTagModified(QLatin1String(tag)), tag);
    }

    void refusedWriteShowsTheStoredWordAgain()
    {
        Bench b;
        b.fixture.setRegisters(kOutputs, {5});
        DeviceEditor *editor = b.openChecked();
        refresh(b.fixture);
        // Only writes are refused. After relay 2 is clicked, the tag must still hold 5 and the row
        // must show "10100000", not the rejected "11100000".
        b.fixture.instrument().setReplyFilter(exceptionAt(kOutputs, b.fixture.isTcp(), Refused::Writes));
        b.state(2)->click();
        QVERIFY(editor->statusText().contains(QLatin1String("Failure to write tag 'outputs'")));
        QCOMPARE(editor->tagValueToInt(QStringLiteral("outputs")), 5);
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("10100000"));
    }

    void refreshOverRtu()
    {
        // The same read is made over the RTU transport. 128 is bit 7, so only relay 8 shows on.
        Bench b(PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(kOutputs, {128});
        b.openChecked();
        refresh(b.fixture);
        QCOMPARE(b.row(QStringLiteral("btnReleState")), QStringLiteral("00000001"));
    }
};

QTEST_MAIN(HXN61PageTest)
#include "tst_hxn61page.moc"
