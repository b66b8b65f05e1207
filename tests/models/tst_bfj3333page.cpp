// The BFJ-3333 page against the simulated instrument: displays, access
// marks, the signal-type rules of the input form, the check of equal limits
// before a write, access refusals and Refresh.

#include "support/pageactions.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"
#include "editors/device/livedisplay.h"
#include "editors/helpers/unibaseinput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

using namespace testsupport;

namespace {

// Registers of the BFJ-3333 map.
constexpr int kAccess = 0x06;
// The two-register values, such as kValue, are read as "3 00b0 2": function 3, the address in four
// hex digits, two registers.
constexpr int kIndicationForMax = 0x82;
constexpr int kMode = 0x84;
constexpr int kDiapInput = 0x89;
constexpr int kConnectTs = 0x8A;
constexpr int kSensor = 0x8C;
constexpr int kFiltrAccel = 0x8E;
constexpr int kError = 0xAF;
constexpr int kValue = 0xB0;
constexpr int kOutputs = 0xB6;

// The pages below are opened for the model name "BFJ-3333", over TCP unless a test asks for the
// other transport.
struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("BFJ-3333"), transport)
    {
    }
    // Write lines have the form "16 008a 1". In the rows checked here the last field matches the
    // value put in the register, as with "16 0089 4" after kDiapInput is set to 4.
    QStringList writes() const { return requestLines(fixture.writes()); }
};

} // namespace

class BFJ3333PageTest : public QObject
{
    Q_OBJECT

private slots:
    // The factory maps the model name to the class name. Opening the page then proves the same
    // class is built, and that its form has the signal type box.
    void factoryPicksThePage()
    {
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("BFJ-3333")), QStringLiteral("BFJ3333Editor"));
        Bench b;
        QCOMPARE(b.open()->metaObject()->className(), "BFJ3333Editor");
        QVERIFY(b.fixture.findWidget(QStringLiteral("cmbInputSignalType")));
    }

    // The registers hold a reading and both relays on, yet nothing shows until checkDevice has
    // run. The LCD is blank, the current is empty, the relays show noneText and the error code
    // shows a single space.
    void neverCheckedShowsNoReading()
    {
        Bench b;
        b.fixture.setRegisters(kValue, floatWords(12.5f));
        b.fixture.setRegisters(kOutputs, {3});
        DeviceEditor *editor = b.open();
        QVERIFY(editor->statusText().contains(QLatin1String("Device is NOT checked")));
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcdCh1Value")));
        QCOMPARE(b.find<UniBaseInput>("txtCh1OutputCurrent")->text(), QString());
        QCOMPARE(b.text("lbRele1State"), LiveReading::noneText());
        QCOMPARE(b.text("lbRele2State"), LiveReading::noneText());
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
    }

    // Bit 0 drives relay 1 and bit 1 drives relay 2. So 2 gives OFF/ON, 3 gives ON/ON, and 4, with
    // neither bit set, gives OFF/OFF.
    void relayStates_data()
    {
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("relay1");
        QTest::addColumn<QString>("relay2");
        QTest::newRow("2") << 2 << "OFF" << "ON";
        QTest::newRow("3") << 3 << "ON" << "ON";
        QTest::newRow("higher bits ignored") << 4 << "OFF" << "OFF";
    }
    void relayStates()
    {
        QFETCH(int, outputs);
        QFETCH(QString, relay1);
        QFETCH(QString, relay2);
        Bench b;
        b.fixture.setRegisters(kOutputs, {quint16(outputs)});
        // checkDevice must come before refresh; without it the readings stay blank, as the
        // previous test shows.
        b.open()->checkDevice(-1, -1);
        refresh(b.fixture);
        QCOMPARE(b.text("lbRele1State"), relay1);
        QCOMPARE(b.text("lbRele2State"), relay2);
    }

    void errorCodeAndText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << "3" << "обрыв (или превышение напряжения) во входной цепи прибора";
        // Code 0 shows a single space and an empty text. A code the table has no text for, like 7,
        // shows its number with an empty text.
        QTest::newRow("none") << 0 << " " << "";
        QTest::newRow("without text") << 7 << "7" << "";
    }
    void errorCodeAndText()
    {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        Bench b;
        b.fixture.setRegisters(kError, {quint16(code)});
        b.open()->checkDevice(-1, -1);
        refresh(b.fixture);
        QCOMPARE(b.text("lbErrorCode"), shown);
        auto *box = b.find<QPlainTextEdit>("txtErrorText");
        QCOMPARE(box->toPlainText(), text);
        // The text box stays enabled whether or not it has any text.
        QVERIFY(box->isEnabled());
    }

    void accessMarksFollowTheAccessTable()
    {
        Bench b;
        // 17 is 16 + 1, and exactly two marks turn "+". Which bit gives which mark comes from the
        // page's table, not from the order the names are listed in.
        b.fixture.setRegisters(kAccess, {17});
        b.open()->checkDevice(-1, -1);
        refresh(b.fixture);
        const QStringList plus = {"lbMetrologic", "lbAnalogInput"};
        for (const char *mark : {"lbMetrologic", "lbService", "lbDigitOut", "lbAnalogOut", "lbInterface", "lbAnalogInput"})
            QCOMPARE(b.text(mark), plus.contains(QLatin1String(mark)) ? QStringLiteral("+") : QStringLiteral("-"));
    }

    void resistanceThermometer()
    {
        Bench b;
        // Mode 3 is the resistance thermometer, and sensor value 2 selects the Cu item of the
        // five. Reading alone marks no tag as modified.
        b.fixture.setRegisters(kMode, {3});
        b.fixture.setRegisters(kSensor, {2});
        b.openRead();
        QCOMPARE(b.currentPageBeside("pgDiap"), QStringLiteral("pgTermo"));
        auto *sensor = b.find<QComboBox>("cmbSensorType");
        QCOMPARE(sensor->count(), 5);
        QCOMPARE(sensor->currentData().toInt(), 2);
        QCOMPARE(sensor->currentText(), QStringLiteral("Cu (Cu,  α=0,00426 °C –1)"));
        QVERIFY(!b.find<QWidget>("dspnResistanceTs_0C")->isHidden());
        QVERIFY(!b.find<QWidget>("cmbConnectRsSchem")->isHidden());
        QVERIFY(b.find<QWidget>("cmbFreeTailsCompensation")->isHidden());
        QVERIFY(b.find<QWidget>("lbFreeTailsCompensation")->isHidden());
        QVERIFY(b.markedTags().isEmpty());
    }

    void thermocouple()
    {
        Bench b;
        // Mode 4 is the thermocouple: thirteen sensor types, with cold-junction compensation shown
        // and the resistance-thermometer fields hidden.
        b.fixture.setRegisters(kMode, {4});
        b.openRead();
        auto *sensor = b.find<QComboBox>("cmbSensorType");
        QCOMPARE(sensor->count(), 13);
        QCOMPARE(sensor->itemText(0), QStringLiteral("A-1 (ТВР)"));
        QCOMPARE(sensor->itemText(12), QStringLiteral("T (ТМК)"));
        QVERIFY(!b.find<QWidget>("cmbFreeTailsCompensation")->isHidden());
        QVERIFY(b.find<QWidget>("dspnResistanceTs_0C")->isHidden());
        QVERIFY(b.find<QWidget>("cmbConnectRsSchem")->isHidden());
    }

    void currentRanges()
    {
        Bench b;
        // Mode 1 is current input: range value 3 selects "(0...20)мА" of five items. The
        // conversion function is shown and the indication limits are hidden.
        b.fixture.setRegisters(kMode, {1});
        b.fixture.setRegisters(kDiapInput, {3});
        b.openRead();
        auto *range = b.find<QComboBox>("cmbDiapInput");
        QCOMPARE(range->count(), 5);
        QCOMPARE(range->currentText(), QStringLiteral("(0...20)мА"));
        QVERIFY(!b.find<QWidget>("cmbConvertFunction")->isHidden());
        QVERIFY(b.find<QWidget>("dspnMinForIndication")->isHidden());
        QVERIFY(b.find<QWidget>("dspnMaxForIndication")->isHidden());
    }

    void coldJunctionSensorLeavesOnlyTheRangeLabel()
    {
        Bench b;
        // Mode 5 keeps the range page but hides every field on it except the range label.
        b.fixture.setRegisters(kMode, {5});
        b.openRead();
        QCOMPARE(b.currentPageBeside("pgDiap"), QStringLiteral("pgDiap"));
        for (const char *name : {"cmbDiapInput", "dspnMinForIndication", "lbMinForIndication", "dspnMaxForIndication",
                                 "dspnIndicationForMin", "lbIndicationForMin", "dspnIndicationForMax",
                                 "cmbConvertFunction", "lbConvertFunction"})
            QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        QVERIFY(!b.find<QWidget>("lbDiapInput")->isHidden());
    }

    // A combo box bound while disabled still shows the instrument's value,
    // and "Write all" sends that value, not the first item's.
    void comboBoundWhileDisabledKeepsTheValue()
    {
        Bench b;
        // The tag is set to 4 before opening while the instrument holds 3, so the
        // connection-scheme box is bound while the form still follows type 4 and the box is
        // disabled.
        b.fixture.device()->tag(QStringLiteral("mode"))->setValue(4);
        b.fixture.setRegisters(kMode, {3});
        b.fixture.setRegisters(kConnectTs, {1});
        b.fixture.setRegisters(kAccess, {63});
        DeviceEditor *editor = b.open();
        QVERIFY(!b.find<QWidget>("cmbConnectRsSchem")->isEnabled());
        QVERIFY(editor->checkDevice(-1, -1));
        readAll(b.fixture);
        // readAll replaces the local 4 with the instrument's 3, and the disabled box keeps 1, so
        // the write carries 1 at 0x8A and never 0.
        QCOMPARE(editor->tagValueToInt(QStringLiteral("mode")), 3);
        QCOMPARE(editor->tagValueToInt(QStringLiteral("connect_ts")), 1);
        QCOMPARE(b.find<QComboBox>("cmbConnectRsSchem")->currentText(), QStringLiteral("трёхпроводная"));

        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY2(b.writes().contains(QStringLiteral("16 008a 1")), qPrintable(b.writes().join(QLatin1Char('|'))));
        QVERIFY(!b.writes().contains(QStringLiteral("16 008a 0")));
    }

    // A "mode" the value table lacks leaves the signal type blank: the form
    // follows type 0 and "Write all" leaves "mode" as the instrument holds it.
    void unknownSignalTypeIsBlankAndNotWritten()
    {
        Bench b;
        // 9 is absent from the value table, so the box shows no item and the form follows type 0.
        // That means six voltage ranges, where value 4 is "(0...1)В", and the indication-limit
        // fields are visible.
        b.fixture.setRegisters(kMode, {9});
        b.fixture.setRegisters(kDiapInput, {4});
        b.fixture.setRegisters(kIndicationForMax, floatWords(100.0f));
        b.fixture.setRegisters(kAccess, {63});
        b.openRead();
        QCOMPARE(b.find<QComboBox>("cmbInputSignalType")->currentIndex(), -1);
        QCOMPARE(b.currentPageBeside("pgDiap"), QStringLiteral("pgDiap"));
        auto *range = b.find<QComboBox>("cmbDiapInput");
        QCOMPARE(range->count(), 6);
        QCOMPARE(range->currentText(), QStringLiteral("(0...1)В"));
        for (const char *name : {"cmbDiapInput", "dspnIndicationForMin", "dspnIndicationForMax", "cmbConvertFunction"})
            QVERIFY2(!b.find<QWidget>(name)->isHidden(), name);
        for (const char *name : {"cmbSensorType", "dspnResistanceTs_0C", "cmbConnectRsSchem", "cmbFreeTailsCompensation",
                                 "dspnMinForIndication", "dspnMaxForIndication"})
            QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        QVERIFY(b.markedTags().isEmpty());

        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY2(b.writes().contains(QStringLiteral("16 0089 4")), qPrintable(b.writes().join(QLatin1Char('|'))));
        // No write goes to the mode address, and the instrument still holds 9 afterwards.
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != kMode, qPrintable(r.toString()));
        QCOMPARE(b.fixture.registerValue(kMode), quint16(9));
    }

    void equalLimitsAskBeforeWriting()
    {
        Bench b;
        // Mode 0 with range 1 shows the min and max fields for indication, whose read values are
        // equal.
        b.fixture.setRegisters(kMode, {0});
        b.fixture.setRegisters(kDiapInput, {1});
        b.fixture.setRegisters(kIndicationForMax, floatWords(100.0f));
        b.fixture.setRegisters(kAccess, {63});
        b.openRead();
        QVERIFY(!b.find<QWidget>("dspnMinForIndication")->isHidden());

        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        // Cancel on the question stops the write: exactly one box is asked, titled "fieldtune",
        // with Cancel as its default button, and nothing is sent.
        b.fixture.boxes().queue(QMessageBox::Cancel);
        writeAll(b.fixture);
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        const auto box = b.fixture.boxes().boxes.first();
        QCOMPARE(box.title, QStringLiteral("fieldtune"));
        QCOMPARE(box.text, QStringLiteral("The min and max values should not be equal\n\nDo you really want to continue?"));
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);
        QVERIFY(b.fixture.writes().isEmpty());

        // Yes to the limits, then Yes to the write itself.
        b.fixture.boxes().queue(QMessageBox::Yes);
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());

        // A resistance thermometer uses none of the limits: no question.
        b.find<QComboBox>("cmbInputSignalType")->setCurrentIndex(3);
        b.fixture.boxes().clear();
        writeAll(b.fixture);
        for (const QString &text : b.fixture.boxes().texts())
            QVERIFY(!text.contains(QLatin1String("should not be equal")));
    }

    void writesWithoutAccessAreRefused()
    {
        Bench b;
        // Access 16 allows only part of the map. Mode at 0x84 is still written, but tags outside
        // the allowed parts are refused with a message in deviceMessages.
        b.fixture.setRegisters(kAccess, {16});
        b.fixture.setRegisters(kIndicationForMax, floatWords(100.0f));
        DeviceEditor *editor = b.openRead();
        b.fixture.clearRequests();
        writeAll(b.fixture);
        const QStringList writes = b.writes();
        QVERIFY(writes.contains(QStringLiteral("16 0084 0")));
        for (const QString &line : writes) {
            // The second field of each line is the hex address. Every write must lie at 0x05 or
            // above and outside 0x07–0x14 and 0x91–0x95.
            const int address = line.section(QLatin1Char(' '), 1, 1).toInt(nullptr, 16);
            QVERIFY2(address >= 0x05 && (address < 0x07 || address > 0x14) && (address < 0x91 || address > 0x95),
                     qPrintable(line));
        }
        QVERIFY(editor->deviceMessages().contains(QStringLiteral("No access for writing a tag 'relay1_function' by interface")));
        QVERIFY(editor->deviceMessages().contains(
            QStringLiteral("No access for writing a tag 'indication_max_output_current' by interface")));
    }

    void refreshReadsChannelsThenAccess()
    {
        Bench b;
        DeviceEditor *editor = b.open();
        QVERIFY(editor->checkDevice(-1, -1));
        b.fixture.clearRequests();
        refresh(b.fixture);
        QStringList reads = requestLines(b.fixture.requests());
        // Refresh reads the four channel areas in any order and then the access register last. The
        // last read is taken off before the rest are sorted, so only the access read's position is
        // checked.
        QCOMPARE(reads.size(), 5);
        QCOMPARE(reads.takeLast(), QStringLiteral("3 0006 1"));
        reads.sort();
        QCOMPARE(reads, QStringList({"3 00af 1", "3 00b0 2", "3 00b4 2", "3 00b6 1"}));
        QVERIFY(editor->statusText().contains(QLatin1String("color: green;")));
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));

        // An exception reply to the access read alone is enough to turn the status red and report
        // "with errors".
        b.fixture.instrument().setReplyFilter(exceptionAt(kAccess, b.fixture.isTcp()));
        refresh(b.fixture);
        QVERIFY(editor->statusText().contains(QLatin1String("color: red;")));
        QVERIFY(editor->statusText().contains(QLatin1String("with errors")));
    }

    void filterAcceleratorOffOnlyDisablesTheThreshold()
    {
        Bench b;
        // With the accelerator on (1) the threshold is enabled. Selecting index 0 disables it but
        // leaves it visible, and does not mark filtr_setpoint as modified.
        b.fixture.setRegisters(kFiltrAccel, {1});
        DeviceEditor *editor = b.openRead();
        auto *threshold = b.find<QSpinBox>("spnFiltrSetpoint");
        QVERIFY(threshold->isEnabled());
        b.find<QComboBox>("cmbFiltrAccel")->setCurrentIndex(0);
        QVERIFY(!threshold->isEnabled());
        QVERIFY(!threshold->isHidden());
        QVERIFY(!editor->isTagModified(QStringLiteral("filtr_setpoint")));
    }
};

// QTEST_MAIN creates the QApplication that the widgets of each page need.
QTEST_MAIN(BFJ3333PageTest)
#include "tst_bfj3333page.moc"
