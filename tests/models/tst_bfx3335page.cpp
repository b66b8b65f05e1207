// The BFX-3335 page against the simulated instrument: displays, access
// marks that agree with the editor's write check, the units rule, the
// linearisation points and the zero and gain adjustments.

#include "support/pageactions.h"

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/deviceeditorfactory.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using namespace testsupport;

namespace {

// Drives the BFX-3335 editor through PageBench against a simulated Modbus instrument. Each test
// presets registers on the fixture, opens the page with openChecked, openRead or openEditor, and
// compares widget texts, visibility and the recorded requests. The register addresses are named
// here so a test presets exactly the inputs its rule depends on. Requests and message boxes are
// cleared before the action under test, so writes(), requestCount() and boxes() see only what that
// action produced, and queueing an answer lets a confirmed command go through.
constexpr int kAccess = 0x06;
constexpr int kUnits = 0x76;
constexpr int kMaxInput = 0x7A;
constexpr int kMaxIndication = 0x7E;
// The linearisation points are stored back to back from this address.
// linearisationPointsAreShownOnly writes three floats in one call starting here, with the point
// count at kLinePoints.
constexpr int kLinePoint1 = 0x88;
constexpr int kLinePoints = 0xB4;
constexpr int kDeviceUnit = 0xB5;
constexpr int kError = 0xCF;
constexpr int kOutputs = 0xE0;

// Bench for this model, on TCP unless RTU is asked for.
struct Bench : PageBench {
    explicit Bench(PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("BFX-3335"), transport)
    {
        // Limits unlike each other, so a write asks no limits question.
        fixture.setRegisters(kMaxInput, floatWords(20.0f));
        fixture.setRegisters(kMaxIndication, floatWords(100.0f));
    }
};

} // namespace

class BFX3335PageTest : public QObject
{
    Q_OBJECT

private slots:
    void factoryPicksThePage()
    {
        // Both the factory's name mapping and the class of the editor actually opened are
        // compared, because the mapping alone does not show which class gets built.
        QCOMPARE(DeviceEditorFactory::editorClassName(QStringLiteral("BFX-3335")), QStringLiteral("BFX3335Editor"));
        Bench b;
        QCOMPARE(b.fixture.openEditor()->metaObject()->className(), "BFX3335Editor");
    }

    void relaysAndError()
    {
        Bench b;
        // Outputs value 1 sets only bit 0, so relay 1 must read ON and relay 2 OFF.
        b.fixture.setRegisters(kOutputs, {1});
        // Error code 1 must show both its number and its text.
        b.fixture.setRegisters(kError, {1});
        b.openChecked();
        // The displays are compared only after a refresh has read the live registers.
        refresh(b.fixture);
        QCOMPARE(b.text("lbRele1State"), QStringLiteral("ON"));
        QCOMPARE(b.text("lbRele2State"), QStringLiteral("OFF"));
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("1"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), QStringLiteral("нет связи с аналоговой частью прибора"));
    }

    // Each mark shows its group's bit in the map (1 DigitalOut, 2 AnalogOut,
    // 4 AnalogInput, 8 Interface; no Metrologic).
    void accessMarksFollowTheMap()
    {
        Bench b;
        // 21 is 16 + 4 + 1: the DigitalOut (1) and AnalogInput (4) marks show "+", while AnalogOut
        // (2) and Interface (8) show "-". Bit 16 is set but belongs to no group, so Metrologic
        // stays "-".
        b.fixture.setRegisters(kAccess, {21});
        b.openChecked();
        refresh(b.fixture);
        QCOMPARE(b.text("lbDigitOut"), QStringLiteral("+"));
        QCOMPARE(b.text("lbAnalogOut"), QStringLiteral("-"));
        QCOMPARE(b.text("lbAnalogInput"), QStringLiteral("+"));
        QCOMPARE(b.text("lbInterface"), QStringLiteral("-"));
        QCOMPARE(b.text("lbMetrologic"), QStringLiteral("-"));
    }

    // With "access" 4 the marks say input "+", output "-", and the write
    // check agrees: input settings go, output settings are refused.
    void accessMarksAgreeWithTheWriteCheck()
    {
        Bench b;
        b.fixture.setRegisters(kAccess, {4});
        // openRead is used so that Write All sends values read from the instrument.
        DeviceEditor *editor = b.openRead();
        QCOMPARE(b.text("lbAnalogInput"), QStringLiteral("+"));
        QCOMPARE(b.text("lbAnalogOut"), QStringLiteral("-"));
        b.fixture.clearRequests();
        writeAll(b.fixture);
        const QStringList writes = requestLines(b.fixture.writes());
        // Each request line is the function, the address in hex and the words written. Here
        // function 16 writes 0 at 0005h, the decimal point, which access 4 allows.
        QVERIFY(writes.contains(QStringLiteral("16 0005 0")));
        // Only the input settings: decimal point, 0070h-007Fh, temperature compensation.
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address == 0x05 || (r.address >= 0x70 && r.address <= 0x7F) || r.address == 0xB6,
                     qPrintable(r.toString()));
        // The refused output setting is reported by tag name in the device messages rather than
        // sent.
        QVERIFY(editor->deviceMessages().contains(QStringLiteral("No access for writing a tag 'diap_output_current' by interface")));
    }

    void unitsRule_data()
    {
        // Columns: the value preset in kUnits, the expected lbUnit text, the stack page shown,
        // whether the stack is hidden, and whether the range fields are shown and enabled.
        QTest::addColumn<int>("units");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("stackHidden");
        QTest::addColumn<bool>("rangeShown");
        QTest::newRow("instrument's unit") << 0 << " кПа (kPa)" << 0 << false << false;
        QTest::newRow("range conversion") << 1 << "" << 1 << false << true;
        QTest::newRow("pressure unit") << 3 << " кПа (kPa)" << 0 << true << false;
    }
    void unitsRule()
    {
        QFETCH(int, units);
        QFETCH(QString, unit);
        QFETCH(int, page);
        QFETCH(bool, stackHidden);
        QFETCH(bool, rangeShown);
        Bench b;
        b.fixture.setRegisters(kUnits, {quint16(units)});
        // kDeviceUnit stays 1 in every row. The text expected from it is checked in txtDeviceUnit
        // for units 0 and in the range group's title for units 1.
        b.fixture.setRegisters(kDeviceUnit, {1});
        b.openRead();
        QCOMPARE(b.text("lbUnit"), unit);
        // The stack is reached as the parent of its page pgDeviceUnit.
        auto *stack = qobject_cast<QStackedWidget *>(b.find<QWidget>("pgDeviceUnit")->parentWidget());
        QCOMPARE(stack->currentIndex(), page);
        QCOMPARE(stack->isHidden(), stackHidden);
        // Both visibility and enabled state are compared, so a range field that is hidden but
        // still enabled fails.
        for (const char *field : {"dspnMinInput", "dspnMaxInput", "cmbConvertFunction"}) {
            QCOMPARE(b.find<QWidget>(field)->isHidden(), !rangeShown);
            QCOMPARE(b.find<QWidget>(field)->isEnabled(), rangeShown);
        }
        if (units == 1)
            QCOMPARE(b.find<QGroupBox>("grpboxInputRange")->title(), QStringLiteral(" кПа (kPa)"));
        if (units == 0)
            QCOMPARE(b.find<QLineEdit>("txtDeviceUnit")->text(), QStringLiteral(" кПа (kPa)"));
    }

    void rangeConversionByHandWritesItsFields()
    {
        Bench b;
        // Access 4 lets the input settings be written.
        b.fixture.setRegisters(kAccess, {4});
        DeviceEditor *editor = b.openRead();
        auto *units = b.find<QComboBox>("cmbInputUnits");
        units->setCurrentIndex(1);
        b.fixture.clearRequests();
        // Writing only the changes after choosing index 1 must send the units and range registers
        // in this exact order: 76h, 78h, 7Ah, 75h.
        writeChanges(b.fixture);
        QStringList addresses;
        for (const ModbusRequest &r : b.fixture.writes())
            addresses << QString::number(r.address, 16);
        // Addresses are built in lower-case hex without padding, so this comparison checks both
        // the set and the order.
        QCOMPARE(addresses, QStringList({"76", "78", "7a", "75"}));

        // Leaving index 1 and returning to it marks the three range tags modified. Going back to
        // index 0 then clears those marks.
        units->setCurrentIndex(0);
        units->setCurrentIndex(1);
        for (const char *tag : {"min_input", "max_input", "convert_input"})
            QVERIFY2(editor->isTagModified(QLatin1String(tag)), tag);
        units->setCurrentIndex(0);
        for (const char *tag : {"min_input", "max_input", "convert_input"})
            QVERIFY2(!editor->isTagModified(QLatin1String(tag)), tag);
    }

    void linearisationPointsAreShownOnly()
    {
        // The translator is installed only while the page opens and reads, so the point labels are
        // built in Russian and keep that text after the translator is removed.
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        Bench b;
        b.fixture.setRegisters(kLinePoints, {3});
        b.fixture.setRegisters(kLinePoint1, floatWords(0.5f) + floatWords(10.0f) + floatWords(99.5f));
        b.openRead();
        QCoreApplication::removeTranslator(&russian);
        auto *table = b.find<QTableWidget>("tableWidgetPoints");
        QCOMPARE(table->rowCount(), 3);
        const QList<double> values = {0.5, 10.0, 99.5};
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(table->item(row, 0)->text(), QStringLiteral("Точка %1").arg(row + 1));
            // The value is compared as a double rather than as text, so display formatting plays
            // no part. 0.5, 10.0 and 99.5 are exact in float, so the comparison is exact.
            QCOMPARE(table->item(row, 1)->data(Qt::DisplayRole).toDouble(), values.at(row));
            // Both the label column and the value column must be read-only.
            for (int column = 0; column < 2; ++column)
                QVERIFY(!(table->item(row, column)->flags() & Qt::ItemIsEditable));
        }
    }

    void commandButtonsWaitForTheCheck()
    {
        Bench b;
        // openEditor alone does not check the device, so the command buttons start disabled.
        DeviceEditor *editor = b.fixture.openEditor();
        QVERIFY(!b.find<QWidget>("btnZeroCorrect")->isEnabled());
        QVERIFY(!b.find<QWidget>("btnGainCorrect")->isEnabled());
        // Only a successful checkDevice enables the zero and gain buttons.
        QVERIFY(editor->checkDevice(-1, -1));
        QVERIFY(b.find<QWidget>("btnZeroCorrect")->isEnabled());
        QVERIFY(b.find<QWidget>("btnGainCorrect")->isEnabled());
    }

    void commands_data()
    {
        // Columns: the button's object name, the confirmation text expected, and the single write
        // line expected once it is confirmed. Zero writes 0 at 0073h; gain writes 1 at 0074h.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("write");
        QTest::newRow("zero") << "btnZeroCorrect" << "Do you really want to perform a zero adjustment?" << "16 0073 0";
        QTest::newRow("gain") << "btnGainCorrect" << "Do you really want to perform a amplification factor adjustment?"
                              << "16 0074 1";
    }
    void commands()
    {
        QFETCH(QString, button);
        QFETCH(QString, question);
        QFETCH(QString, write);
        Bench b;
        b.openChecked();
        b.fixture.clearRequests();
        b.fixture.boxes().clear();
        clickButton(b.fixture, button);
        // With no answer queued, the click shows its question with Cancel as the default and sends
        // nothing.
        QCOMPARE(b.fixture.boxes().texts(), QStringList{question});
        QCOMPARE(b.fixture.boxes().boxes.first().defaultButton, QMessageBox::Cancel);
        QCOMPARE(b.fixture.requestCount(), 0);

        // Queueing Yes lets the second click through, and it must send exactly the one write.
        b.fixture.boxes().queue(QMessageBox::Yes);
        clickButton(b.fixture, button);
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{write});
    }

    void refreshOverRtu()
    {
        Bench b(PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        // Outputs value 3 sets bits 0 and 1, so relay 2 shows ON over RTU as well.
        b.fixture.setRegisters(kOutputs, {3});
        DeviceEditor *editor = b.openChecked();
        refresh(b.fixture);
        QVERIFY(editor->statusText().contains(QLatin1String("successfully")));
        QCOMPARE(b.text("lbRele2State"), QStringLiteral("ON"));
    }
};

QTEST_MAIN(BFX3335PageTest)
#include "tst_bfx3335page.moc"
