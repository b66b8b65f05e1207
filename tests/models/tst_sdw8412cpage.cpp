// The SDW-8412C page against the simulated instrument: the factory, the live
// display with each channel's unit, sensor names, the second sensor, the
// unit choice kept in the device, the plot and output rules, the refresh and
// the faults the page mends.

#include "support/pagebench.h"
#include "support/pageinspect.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "models/sdw8412c/sdw8412Ceditor.h"
#include "models/sdw8412c/sdw8412Cwidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using namespace testsupport::page;

namespace {

// Every page is built from this template name, and the factory test below shows that the SDW8412C
// editor is chosen only for it.
const QString kTemplate = QStringLiteral("SDW-8412C");
// A relay label shows this markup when its bit in the relay register is set, and kOff when the bit
// is clear; the comparison is on the whole rich-text string.
const QString kOn = QStringLiteral("<p style=\"color: red;\">ВКЛ</p>");
const QString kOff = QStringLiteral("<p style=\"color: grey;\">ВЫКЛ</p>");
// A lamp label shows this when its bit is set; an unlit lamp shows an empty string, not an "off"
// marker (see liveValues).
const QString kLit = QStringLiteral("<p style=\"color: red;\">o</p>");

// Registers of the built-in template.
enum Register {
    // Relay bindings sit 0x10 apart (relay 2 at 0x029, relay 4 at 0x039). A test below also uses
    // 0x020 and 0x021 for relay 1's function and binding.
    Relay2BindingReg = 0x029,
    Relay4BindingReg = 0x039,
    Output1BindingReg = 0x078,
    ArchPlotT2Reg = 0x0D9,
    // A value of 1 here puts the second sensor into polling, and 0 takes it out; the page reads it
    // on a full read, not on a refresh.
    Sensor2Reg = 0x109,
    SensorName11Reg = 0x118,
    SensorName12Reg = 0x11A,
    SensorName21Reg = 0x140,
    ErrorReg = 0x168,
    // Channel 1's three float readings take two registers each (0x169, 0x16B, 0x16D). The test of
    // the second sensor expects its readings at 0x16F, 0x171 and 0x173.
    Ch1ValueReg = 0x169,
    Ch1PpmReg = 0x16B,
    Ch1TemperatureReg = 0x16D,
    CleaningStartReg = 0x175,
    CleaningTimeReg = 0x177,
    RelaysReg = 0x179,
    LampsReg = 0x17A,
    Output1CurrentReg = 0x17E,
};

// The reply to a read of one register is an exception (illegal data address).
ModbusSimulator::ReplyFilter failReadOf(int address)
{
    // The filter sees each Modbus TCP request and the simulator's reply. A request shorter than 12
    // bytes, or one whose function byte at offset 7 is not 3 (read holding registers), passes
    // through unchanged.
    return [address](const QByteArray &request, const QByteArray &reply) {
        if (request.size() < 12 || quint8(request.at(7)) != 3)
            return reply;
        // The first register of the read is the big-endian word at offsets 8 and 9, right after
        // the 7-byte MBAP header and the function byte.
        const int start = (quint8(request.at(8)) << 8) | quint8(request.at(9));
        if (start != address)
            return reply;
        // The exception frame keeps the transaction and protocol ids (4 bytes), sets the length to
        // 3 and keeps the unit id from the reply. It then sends function 0x83 (read with the error
        // bit set) and exception code 2.
        QByteArray failed = reply.left(4);
        failed.append(char(0)).append(char(3)).append(reply.at(6));
        failed.append(char(0x83)).append(char(2));
        return failed;
    };
}

} // namespace

// Each slot builds its own Bench, so no simulated instrument, register contents or device variant
// carries over from one test to the next.
class SDW8412CPageTest : public QObject
{
    Q_OBJECT

private:
    struct Bench : testsupport::page::PageBench {
        // By default the bench checks the device at once, so values show as readings. Bench(false)
        // leaves the device unchecked, for the tests where the unchecked state or the check itself
        // is under test.
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(kTemplate, transport)
        {
            // If the page could not be opened, editor is null and the check is skipped; the test
            // then fails at its first lookup instead of here.
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        // Null if the factory made any editor other than the SDW8412C one.
        SDW8412CEditor *model() const { return qobject_cast<SDW8412CEditor *>(editor); }
        Tag *tag(const char *name) const { return fixture.tag(QLatin1String(name)); }
        double lcd(const char *name) const { return find<QLCDNumber>(name)->value(); }
        QString text(const char *name) const { return find<QLabel>(name)->text(); }
        QString errorText() const { return find<QPlainTextEdit>("txtErrorText")->toPlainText(); }
        // The device's variant as the user's configuration holds it, then
        // the device selected again.
        void selectWithVariant(const QString &variant)
        {
            // The device variant holds one unit digit per channel, channel 1 first: "10" means
            // channel 1 in % and channel 2 in ppm. A missing digit is a space, as in " 1".
            fixture.device()->setVariant(variant);
            // Filling the fields again is what selecting the device does, so the page reads the
            // new variant only after this call.
            editor->showTagsInFields();
        }
    };

    // The translator must outlive every test, because it stays installed for the whole run and the
    // expected labels are Russian.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        // Without the Russian catalogue from the resource file, every string comparison below
        // would fail, so a failed load stops the run here.
        QVERIFY(m_russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
    }

    // A device from a neighbouring template still gets an editor, just not this one.
    void factoryPicksThePageForItsTemplateOnly()
    {
        PageFixture fixture;
        fixture.addDeviceFromTemplate(kTemplate);
        QVERIFY(qobject_cast<SDW8412CEditor *>(fixture.openEditor()));

        PageFixture other;
        other.addDeviceFromTemplate(QStringLiteral("SDW-8412A"));
        QVERIFY(other.openEditor());
        QVERIFY(!qobject_cast<SDW8412CEditor *>(other.editor()));
    }

    // lcd_Value_11 shows channel 1 in its chosen unit: the ppm reading under variant "00" or
    // empty, and the percent reading once the digit is 1.
    void combinedDisplayFollowsTheUnit()
    {
        Bench b;
        // Each float spans two registers with the high word first; the trailing comment gives the
        // value that the display must show.
        b.fixture.setRegisters(Ch1PpmReg, {0x434D, 0x8000}); // 205.5
        b.fixture.setRegisters(Ch1ValueReg, {0x41A7, 0x3333}); // 20.9
        refresh(b.editor);
        QCOMPARE(b.lcd("lcd_ppm_Value_1"), 205.5);
        QCOMPARE(b.lcd("lcd_Value_11"), 205.5);
        QCOMPARE(b.lcd("lcd_Value_1"), 20.9);
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Кислород (ppm)"));

        b.selectWithVariant(QStringLiteral("1"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Кислород (%)"));
        refresh(b.editor);
        QCOMPARE(b.lcd("lcd_Value_11"), 20.9);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnPlotIP_Min_1")->suffix(), QStringLiteral(" %"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnPlotIP_Min_2")->suffix(), QStringLiteral(" ppm"));
    }

    void liveValues()
    {
        Bench b;
        // 12.34567 shows as 12.346, so the temperature displays round to three decimals. The
        // output current below shows four decimals ("4.0000").
        b.fixture.setRegisters(Ch1TemperatureReg, {0x4145, 0x87DD}); // 12.34567
        b.fixture.setRegisters(Output1CurrentReg, {0x4080, 0x0000});
        // 0x0E8D is 3725 seconds, that is 1 h 2 min 5 s, shown as "01h02m05s"; the cleaning time
        // 35 shows as "3.5", one tenth of the register.
        b.fixture.setRegisters(CleaningStartReg, {0x0000, 0x0E8D});
        b.fixture.setRegisters(CleaningTimeReg, {35});
        // 10 is binary 1010, so relays 2 and 4 are on and relays 1 and 3 are off; lamps value 1
        // lights LD1 only.
        b.fixture.setRegisters(RelaysReg, {10});
        b.fixture.setRegisters(LampsReg, {1});
        refresh(b.editor);
        QCOMPARE(b.lcd("lcd_T_Value_1"), 12.346);
        QCOMPARE(b.lcd("lcd_T_Value_11"), 12.346);
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QStringLiteral("4.0000"));
        QCOMPARE(b.text("lbTimeToStartCleaning"), QStringLiteral("01h02m05s"));
        QCOMPARE(b.text("lbCleaningTime"), QStringLiteral("3.5"));
        QCOMPARE((QStringList{b.text("lbRele1State"), b.text("lbRele2State"), b.text("lbRele3State"),
                              b.text("lbRele4State")}),
                 (QStringList{kOff, kOn, kOff, kOn}));
        QCOMPARE((QStringList{b.text("lbLD1State"), b.text("lbLD2State"), b.text("lbLD3State"), b.text("lbLD4State")}),
                 (QStringList{kLit, QString(), QString(), QString()}));
    }

    void errorCodeAndTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lines");
        // Code 5 lists two fault lines, while code 8 shows its number with no text. Code 0 shows a
        // single space, the same blank an unchecked device shows.
        QTest::newRow("5") << 5 << "5" << "короткое замыкание датчика\nошибка (отсутствие) связи с датчиком #2";
        QTest::newRow("8") << 8 << "8" << "";
        QTest::newRow("0") << 0 << " " << "";
    }

    void errorCodeAndTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QFETCH(QString, lines);
        Bench b;
        b.fixture.setRegisters(ErrorReg, {quint16(code)});
        refresh(b.editor);
        QCOMPARE(b.text("lbErrorCode"), shown);
        QCOMPARE(b.errorText(), lines);
        // The error text stays enabled in every case, including when it is empty.
        QVERIFY(b.find<QPlainTextEdit>("txtErrorText")->isEnabled());
    }

    void sensorNames_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        // Each row places words at a sensor-name register: trailing zero words add nothing, zero
        // bytes inside the name are dropped, and high bytes go through KOI8-R.
        QTest::newRow("latin") << int(SensorName11Reg) << QVector<quint16>{0x4F32, 0x0000, 0x0000, 0x0000}
                               << "txtSensorName_1" << "O2";
        QTest::newRow("koi8-r") << int(SensorName21Reg) << QVector<quint16>{0xEBE9, 0xF3EC} << "txtSensorName_2"
                                << "КИСЛ";
        QTest::newRow("inner zeros") << int(SensorName21Reg) << QVector<quint16>{0x0041, 0x0042}
                                     << "txtSensorName_2" << "AB";
        QTest::newRow("none") << int(SensorName11Reg) << QVector<quint16>{0, 0, 0, 0} << "txtSensorName_1" << "";
    }

    void sensorNames()
    {
        QFETCH(int, address);
        QFETCH(QVector<quint16>, words);
        QFETCH(QString, field);
        QFETCH(QString, name);
        Bench b;
        b.fixture.setRegisters(address, words);
        // Sensor names come from a full read; refresh() alone would leave these fields as they
        // were.
        readAll(b.editor);
        QCOMPARE(b.find<QLineEdit>(qPrintable(field))->text(), name);
    }

    void uncheckedDeviceShowsNoReading()
    {
        // The device is never checked, so tag values set by hand must not reach any display, label
        // or error code.
        Bench b(false);
        b.tag("ch1_ppm_value")->setValue(205.5);
        b.tag("rele_outputs")->setValue(15);
        b.tag("lightdiods_outputs")->setValue(15);
        b.tag("time_to_start_cleaning")->setValue(3725);
        b.editor->showDeviceState();
        // lcdConsumptionValue is blank too, although no tag for it is set here.
        for (const char *lcd : {"lcd_Value_1", "lcd_ppm_Value_1", "lcd_T_Value_1", "lcd_Value_11", "lcd_Value_22",
                                "lcdConsumptionValue"})
            QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>(lcd)));
        QCOMPARE(b.text("lbRele4State"), LiveReading::noneText());
        QCOMPARE(b.text("lbLD4State"), LiveReading::noneText());
        QCOMPARE(b.text("lbTimeToStartCleaning"), LiveReading::noneText());
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Прибор не проверялся")));
    }

    void refreshOfADeviceThatCannotBeChecked()
    {
        Bench b(false);
        // With a silent instrument, refresh only attempts the device check. Every request is
        // Modbus function 17 (report server id), and no register read goes out.
        b.fixture.instrument().setSilent(true);
        b.fixture.clearRequests();
        refresh(b.editor);
        QVERIFY(!b.editor->isDeviceChecked());
        const QString status = b.editor->statusText();
        // The status is red and names the template; QVERIFY2 prints the status when this fails.
        QVERIFY2(status.contains(QStringLiteral("red")) && status.contains(kTemplate), qPrintable(status));
        for (const ModbusRequest &r : b.fixture.requests())
            QCOMPARE(r.function, 17);
    }

    void refreshWithOneFailedChannelShowsTheOthers()
    {
        Bench b;
        b.fixture.setRegisters(Ch1PpmReg, {0x434D, 0x8000});
        // Only the read starting at Ch1ValueReg fails. The status turns red, but the ppm read that
        // succeeded is still shown.
        b.fixture.instrument().setReplyFilter(failReadOf(Ch1ValueReg));
        refresh(b.editor);
        const QString status = b.editor->statusText();
        QVERIFY2(status.contains(QStringLiteral("red")), qPrintable(status));
        QCOMPARE(b.lcd("lcd_ppm_Value_1"), 205.5);
    }

    void refreshOverRtu()
    {
        // Unchecked over RTU, so this refresh has to check the device itself before it reads; the
        // green status shows the check passed.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1PpmReg, {0x434D, 0x8000});
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.lcd("lcd_Value_11"), 205.5);
    }

    void userChoosesAUnit()
    {
        Bench b;
        b.selectWithVariant(QStringLiteral("00"));
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(0);
        b.find<QComboBox>("cmbIout2_Param")->setCurrentIndex(0);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // Boxes are cleared only now, so the count below holds only the box the unit change
        // raises.
        b.fixture.boxes().clear();
        b.find<QComboBox>("cmbUnits_1")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("10"));
        QVERIFY(modified.count() >= 1);
        QCOMPARE(b.fixture.boxes().boxes.size(), 1);
        // The user's unit choice is saved in the variant and emits modified. It also opens one
        // information box telling the user to change the setting on the instrument's front panel,
        // since the page writes no register for it.
        QCOMPARE(b.fixture.boxes().boxes.first().title, QStringLiteral("fieldtune"));
        QCOMPARE(b.fixture.boxes().boxes.first().text,
                 QStringLiteral("Этот параметр необходимо изменить в приборе через переднюю панель"));
        for (const char *name : {"dspnPlotIP_Min_1", "dspnPlotIP_Max_1", "dspnArchPlotIP_Min_1", "dspnArchPlotIP_Max_1"})
            QCOMPARE(b.find<QDoubleSpinBox>(name)->suffix(), QStringLiteral(" %"));
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("%"));
        QCOMPARE(b.text("lbIout2_UnitMin"), QStringLiteral("%"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Кислород (%)"));

        // Back to ppm: "00" again and a second box.
        b.find<QComboBox>("cmbUnits_1")->setCurrentIndex(0);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("00"));
        QCOMPARE(b.fixture.boxes().boxes.size(), 2);
    }

    void unitOfChannelTwoOnAnEmptyVariant()
    {
        Bench b;
        // Starting from an empty variant, a digit for channel 2 alone pads channel 1's place with
        // a space. On the next fill that space reads as ppm, and the fill opens no box.
        b.find<QComboBox>("cmbUnits_2")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral(" 1"));
        b.fixture.boxes().clear();
        b.editor->showTagsInFields();
        QCOMPARE(b.find<QComboBox>("cmbUnits_1")->currentText(), QStringLiteral("ppm"));
        QCOMPARE(b.find<QComboBox>("cmbUnits_2")->currentText(), QStringLiteral("%"));
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
    }

    // Fault: a unit digit the combo does not offer (a configuration written
    // elsewhere) was stored over the variant in the middle of a refresh,
    // which lost channel 2's digit and opened a box.
    void foreignUnitDigitIsKeptWithoutAQuestion()
    {
        Bench b;
        b.fixture.boxes().clear();
        // Digit 5 is not offered by the combo. The combo shows %, as for 1, but the fill must
        // neither rewrite the variant nor ask anything.
        b.selectWithVariant(QStringLiteral("50"));
        QCOMPARE(b.find<QComboBox>("cmbUnits_1")->currentText(), QStringLiteral("%"));
        QCOMPARE(b.find<QComboBox>("cmbUnits_2")->currentText(), QStringLiteral("ppm"));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("50"));
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Кислород (%)"));
        // A user's choice stores only 0 or 1.
        b.find<QComboBox>("cmbUnits_1")->setCurrentIndex(0);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("00"));
    }

    void secondSensorTakenOutOfPolling()
    {
        Bench b;
        const QStringList sensor2 = {"ch2_value", "ch2_ppm_value", "ch2_T_value"};
        b.fixture.setRegisters(Sensor2Reg, {1});
        readAll(b.editor);
        // With the sensor enabled, all three channel-2 tags are polled.
        QCOMPARE(b.find<QComboBox>("cmbSensor_2")->currentText(), QStringLiteral("включено"));
        for (const QString &tag : sensor2)
            QVERIFY(b.editor->channelNames().contains(tag));

        // Taken off polling, a channel keeps what was read.
        b.tag("ch2_value")->setValue(3.5);
        // Values are captured after ch2_value is set to 3.5, so the loop below proves that
        // switching the sensor off clears nothing.
        QVariantList kept;
        for (const QString &tag : sensor2)
            kept.append(b.fixture.tag(tag)->value());
        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(0);
        for (const QString &tag : sensor2) {
            QVERIFY(!b.editor->channelNames().contains(tag));
            QCOMPARE(b.fixture.tag(tag)->value(), kept.takeFirst());
        }
        QCOMPARE(b.fixture.tag("ch2_value")->value().toDouble(), 3.5);
        b.fixture.clearRequests();
        refresh(b.editor);
        // After switching off, a refresh must not request any of the second sensor's reading
        // registers.
        for (const ModbusRequest &r : b.fixture.requests())
            QVERIFY2(r.address != 0x16F && r.address != 0x171 && r.address != 0x173, qPrintable(r.toString()));

        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(1);
        for (const QString &tag : sensor2)
            QVERIFY(b.editor->channelNames().contains(tag));
    }

    void secondSensorLeavesTheMeasurement()
    {
        Bench b;
        // The measurement table on the Measure page gains a row each time every queued channel has
        // a new value.
        auto *measure = b.model()->widget()->childPage(QStringLiteral("Measure"));
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>();
        QVERIFY(table);
        b.fixture.setRegisters(Sensor2Reg, {1});
        readAll(b.editor);
        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(0);
        for (const char *tag : {"ch2_value", "ch2_ppm_value", "ch2_T_value"})
            QVERIFY(!b.editor->plotTagsList().contains(QLatin1String(tag)));
        // Channel 1 alone makes a row; the second sensor's columns stay empty.
        const int rows = table->rowCount();
        // With only channel 1 queued, one refresh completes a row, and the second sensor's cell
        // stays empty.
        refresh(b.editor);
        QCOMPARE(table->rowCount(), rows + 1);
        QCOMPARE(table->item(rows, 4)->text(), QString()); // "ch2_value" in column 3
        // Queued again: channel 1 alone completes no row.
        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(1);
        b.tag("ch1_value")->setValue(2.0);
        // After re-enabling the sensor, a new channel 1 value alone adds no row, because channel 2
        // is awaited too.
        QCOMPARE(table->rowCount(), rows + 1);
    }

    void autoscalingOffWritesTheLimits()
    {
        Bench b;
        // Value 1 in this register hides the limit fields for the archive temperature plot.
        b.fixture.setRegisters(ArchPlotT2Reg, {1});
        readAll(b.editor);
        QVERIFY(b.find<QWidget>("dspnArchPlotT_Min_2")->isHidden());
        QVERIFY(b.find<QWidget>("lbArchPlotT_Max_2")->isHidden());
        // Index 0 turns autoscaling off, which shows the min and max fields and labels.
        b.find<QComboBox>("cmbArchPlotT_Autoscaling_2")->setCurrentIndex(0);
        for (const char *name : {"dspnArchPlotT_Min_2", "dspnArchPlotT_Max_2", "lbArchPlotT_Min_2", "lbArchPlotT_Max_2"})
            QVERIFY2(!b.find<QWidget>(name)->isHidden(), name);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QStringList writes;
        for (const ModbusRequest &r : b.fixture.writes())
            writes << QStringLiteral("%1 %2 %3").arg(r.function).arg(r.address, 0, 16).arg(r.words.size());
        // Each entry is function, hex address and word count. The flag goes first as one word at
        // 0xD9, then the minimum at 0xDA and the maximum at 0xDC as two-word floats.
        QCOMPARE(writes, (QStringList{"16 d9 1", "16 da 2", "16 dc 2"}));
    }

    void outputsFollowTheirBinding()
    {
        Bench b;
        // Binding 7 on relay 2 hides its function, setpoint and hysteresis, but keeps its
        // off-delay, and leaves its unit empty. Binding 4 on output 1 gives its limits the unit
        // "л/ч".
        b.fixture.setRegisters(Relay4BindingReg, {5});
        b.fixture.setRegisters(Relay2BindingReg, {7});
        b.fixture.setRegisters(Output1BindingReg, {4});
        readAll(b.editor);
        for (const char *name : {"cmbRelay2_Function", "dspnRelay2_Setpoint", "dspnRelay2_Hysteresis",
                                 "lbRelay2_Function", "lbRelay2_Setpoint", "lbRelay2_Hysteresis"})
            QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        QVERIFY(!b.find<QWidget>("spnRelay2_DelayOff")->isHidden());
        QCOMPARE(b.text("lbRelay2_Unit"), QString());
        QCOMPARE(b.text("lbIout1_UnitMin"), QStringLiteral("л/ч"));
        QCOMPARE(b.text("lbIout1_UnitMax"), QStringLiteral("л/ч"));

        // Changing relay 4's binding writes relay 4's block at 0x038. The binding at 0x039 is
        // written along with the registers at 0x03C and 0x03E, all with function 16.
        b.find<QComboBox>("cmbRelay4_Param")->setCurrentIndex(0);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QList<int> addresses;
        for (const ModbusRequest &r : b.fixture.writes()) {
            QCOMPARE(r.function, 16);
            addresses << r.address;
        }
        QCOMPARE(addresses, (QList<int>{0x038, 0x039, 0x03C, 0x03E}));
    }

    // A function combo hidden by the last fill still shows the instrument's
    // value when its relay is bound to a measured quantity again.
    void hiddenFunctionKeepsTheInstrumentsValue()
    {
        Bench b;
        // Binding 5 hides relay 1's function combo; the second read binds it to 0 and sets the
        // function register at 0x020 to 2.
        b.fixture.setRegisters(0x021, {5}); // relay 1 bound to the error
        readAll(b.editor);
        QVERIFY(b.find<QComboBox>("cmbRelay1_Function")->isHidden());
        b.fixture.setRegisters(0x021, {0});
        b.fixture.setRegisters(0x020, {2});
        readAll(b.editor);
        auto *function = b.find<QComboBox>("cmbRelay1_Function");
        QVERIFY(!function->isHidden());
        // Even while hidden, the combo must take the instrument's function from the second read,
        // and not keep a stale one.
        QCOMPARE(function->currentData().toInt(), 2);
    }

    void fillMarksNothing()
    {
        Bench b;
        // The variant is set without a fill here; the first showTagsInFields puts the second
        // sensor into polling.
        b.fixture.device()->setVariant(QStringLiteral("01"));
        b.tag("sensor_2")->setValue(1);
        b.editor->showTagsInFields();
        // The second sensor goes out of polling in this fill.
        b.tag("sensor_2")->setValue(0);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.boxes().clear();
        // This fill takes the sensor out of polling, yet it must emit neither changed nor
        // modified, open no box and mark no tag modified.
        b.editor->showTagsInFields();
        QVERIFY(!b.editor->channelNames().contains(QStringLiteral("ch2_value")));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
    }

    void languageChangeKeepsUnits()
    {
        Bench b;
        b.selectWithVariant(QStringLiteral("11"));
        b.find<QComboBox>("cmbLD1_Param")->setCurrentIndex(1);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // Removing and reinstalling the translator, then delivering the posted LanguageChange
        // events, retranslates the page as a language switch does.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::installTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("11"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        // Retranslation must not write the variant, mark the device changed or send any request.
        // The units, suffixes and labels must survive the rebuilt combo texts.
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(b.find<QComboBox>("cmbUnits_1")->currentText(), QStringLiteral("%"));
        QCOMPARE(b.find<QComboBox>("cmbUnits_2")->count(), 2);
        QCOMPARE(b.text("lbIzmParam_22"), QStringLiteral("Кислород (%)"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnArchPlotIP_Max_2")->suffix(), QStringLiteral(" %"));
        QCOMPARE(b.text("lbLD1_Unit"), QStringLiteral("%"));
        // The consumption display keeps its 7 digits after the retranslation.
        QCOMPARE(b.find<QLCDNumber>("lcdConsumptionValue")->digitCount(), 7);
    }
};

// QTEST_MAIN supplies main() with the application object that the widgets and the translator need.
QTEST_MAIN(SDW8412CPageTest)
#include "tst_sdw8412cpage.moc"
