// The EZ-2922 page against the simulated instrument: the channels a refresh
// reads, the live displays, sensor names, the units kept in the variant
// string, the relay, lamp and plot rules, the second sensor, and what
// "Write All" sends.

#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pagefixture.h"

#include "core/channel.h"
#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "measure/measurewidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
namespace page = testsupport::page;

namespace {

// Exercises the EZ-2922 editor against the simulated instrument, calling the page helpers on the
// bench's editor directly. A Bench may set a device variant before the page opens; its characters
// carry per-channel unit codes that drive the unit combos, labels and spin-box suffixes. Tests
// preset registers, run readAll or refresh, and compare widget states, tag values and captured
// requests. channelReads keeps only the reads so refresh tests can count polled channels, and the
// fixture's message boxes must stay empty wherever the page should not prompt. kDegreeC is the
// unit a relay shows when it is bound to a temperature.
const QString kDegreeC = QStringLiteral("\u00b0C");

struct Bench : page::PageBench {
    // The variant is set before the page opens; the cleaning lasts at least
    // 0.5 s, every other setting may be 0.
    explicit Bench(const QString &variant = QString(), PageFixture::Transport transport = PageFixture::Tcp)
        : PageBench(QStringLiteral("EZ-2922"), transport, [variant](PageFixture &f, Device *device) {
            // Only a non-null variant is applied, so the default Bench leaves the device's variant
            // as it was.
            if (!variant.isNull())
                device->setVariant(variant);
            f.setRegisters(0x010B, {5});
        })
    {
    }
    // Returns the address of each function 3 request in capture order, keeping duplicates, so a
    // count equals the number of reads made.
    QList<int> channelReads() const
    {
        QList<int> reads;
        for (const ModbusRequest &r : fixture.requests()) {
            if (r.function == 3)
                reads << r.address;
        }
        return reads;
    }
};

} // namespace

class EZ2922PageTest : public QObject
{
    Q_OBJECT

private slots:
    void refreshReadsTheChannelsOfTheSensorsInUse_data()
    {
        // The transport is carried as an int and cast back in the test.
        QTest::addColumn<int>("transport");
        QTest::newRow("tcp") << int(PageFixture::Tcp);
        QTest::newRow("rtu") << int(PageFixture::Rtu);
    }

    void refreshReadsTheChannelsOfTheSensorsInUse()
    {
        QFETCH(int, transport);
        Bench b{QString(), PageFixture::Transport(transport)};
        QVERIFY(b.fixture.isValid());
        QCOMPARE(QString::fromLatin1(b.editor->metaObject()->className()), QStringLiteral("EZ2922Editor"));

        // readAll first loads the sensor 2 setting, which decides which channels a refresh polls.
        page::readAll(b.editor); // sensor 2 off
        b.fixture.clearRequests();
        page::refresh(b.editor);
        QList<int> reads = b.channelReads();
        // With sensor 2 off, 13 reads are made and none of them is at sensor 2's three addresses.
        QCOMPARE(reads.size(), 13);
        for (int address : {0x016F, 0x0171, 0x0173})
            QVERIFY(!reads.contains(address));

        // The new register value takes effect only after the next readAll.
        b.fixture.setRegisters(0x0109, {1}); // sensor 2 on
        page::readAll(b.editor);
        b.fixture.clearRequests();
        page::refresh(b.editor);
        reads = b.channelReads();
        // 13 + 3 = 16: one extra read at each of 016Fh, 0171h and 0173h.
        QCOMPARE(reads.size(), 16);
        for (int address : {0x016F, 0x0171, 0x0173})
            QVERIFY(reads.contains(address));
        QVERIFY(b.editor->statusText().contains(QLatin1String("completed successfully")));
    }

    void liveValuesAndStates()
    {
        Bench b;
        b.fixture.setRegisters(0x0169, {0x4145, 0x87DD}); // ch1_value 12.34567
        b.fixture.setRegisters(0x0168, {0x3F});           // error: bits 0 to 5
        b.fixture.setRegisters(0x0179, {5, 8});           // relays 1 and 3, lamp 4
        b.fixture.setRegisters(0x0175, {0x0000, 0x0E8D}); // 3725 s to the cleaning
        b.fixture.setRegisters(0x0177, {35});             // cleaning time, tenths of a second
        page::refresh(b.editor);

        // 12.34567 is shown as 12.346, rounded to three decimals, on both the main display and the
        // second one.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 12.346);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), 12.346);
        // 0x3F is 63, with bits 0 to 5 set; each bit adds its own line to the error text, in bit
        // order.
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("63"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"sensor short circuit", "error (absence) of communication with the sensor #1",
                              "error (absence) of communication with the sensor #2", "Dirty lens error",
                              "Dry cell error", "Outside illumination error"}));
        const QString on = QStringLiteral("<p style=\"color: red;\">ON</p>");
        const QString off = QStringLiteral("<p style=\"color: grey;\">OFF</p>");
        // Relay word 5 sets bits 0 and 2, so relays 1 and 3 are ON and relays 2 and 4 are OFF.
        // Lamp word 8 sets only bit 3, so lamp 4 shows "o" and the other lamps show empty text.
        QCOMPARE(b.text("lbRele1State"), on);
        QCOMPARE(b.text("lbRele2State"), off);
        QCOMPARE(b.text("lbRele3State"), on);
        QCOMPARE(b.text("lbRele4State"), off);
        QCOMPARE(b.text("lbLD1State"), QString());
        QCOMPARE(b.text("lbLD3State"), QString());
        QCOMPARE(b.text("lbLD4State"), QStringLiteral("<p style=\"color: red;\">o</p>"));
        // 0x0E8D is 3725 s = 3600 + 120 + 5, shown as 01h02m05s.
        QCOMPARE(b.text("lbTimeToStartCleaning"), QStringLiteral("01h02m05s"));
        // 35 tenths of a second are shown as 3.5.
        QCOMPARE(b.text("lbCleaningTime"), QStringLiteral("3.5"));

        // A bit without a text shows the code alone.
        b.fixture.setRegisters(0x0168, {0x40});
        page::refresh(b.editor);
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("64"));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), QString());

        // A device that is no longer checked keeps its last readings, old.
        b.editor->checkOffDevice();
        b.editor->showDeviceState();
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 12.346);
        QVERIFY(LiveReading::isMarkedOld(b.find<QLCDNumber>("lcd_Value_1")));
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral("64"));
        QCOMPARE(b.text("lbRele1State"), on);
        QVERIFY(LiveReading::isMarkedOld(b.find<QLabel>("lbRele1State")));
        QCOMPARE(b.text("lbTimeToStartCleaning"), QStringLiteral("01h02m05s"));
    }

    void sensorNamesAreKoi8Texts()
    {
        Bench b;
        // Each name is a block of four registers, at 0118h and 0140h. readAll must turn them into
        // the texts below.
        b.fixture.setRegisters(0x0118, {0xF4C5, 0xD3D4, 0x0000, 0x0000});
        b.fixture.setRegisters(0x0140, {0x0041, 0x0042, 0x4300, 0x0000});
        page::readAll(b.editor);
        QCOMPARE(b.find<QLineEdit>("txtSensorName_1")->text(), QStringLiteral("Тест"));
        QCOMPARE(b.find<QLineEdit>("txtSensorName_2")->text(), QStringLiteral("ABC"));
    }

    void unitsComeFromTheVariant()
    {
        // Variant "31": the first character gives channel 1's unit (ppm) and the second gives
        // channel 2's (NTU), on the labels and on the plot suffixes.
        Bench b{QStringLiteral("31")};
        QCOMPARE(b.find<QComboBox>("cmbUnits_1")->currentText(), QStringLiteral("ppm"));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (ppm)"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Turbidity (ppm)"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnPlotIP_Min_1")->suffix(), QStringLiteral(" ppm"));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("Turbidity (NTU)"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnArchPlotIP_Max_2")->suffix(), QStringLiteral(" NTU"));
        // Taking the units from the variant at opening must not prompt.
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
    }

    void anEmptyVariantGivesTheFirstUnitAndStaysEmpty()
    {
        Bench b;
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (FTU)"));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("Turbidity (FTU)"));
        QCOMPARE(b.fixture.device()->variant(), QString());
        QVERIFY(b.fixture.boxes().boxes.isEmpty());

        // The user picks channel 2's third unit: stored behind a blank, with a reminder.
        b.fixture.boxes().queue(QMessageBox::Ok);
        b.find<QComboBox>("cmbUnits_2")->setCurrentIndex(2);
        // Channel 1 has no code of its own, so its place holds a blank and its label keeps FTU.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral(" 2"));
        QCOMPARE(b.fixture.boxes().texts(),
                 (QStringList{"This parameter must be changed in device via the dashboard"}));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("Turbidity (EMF)"));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (FTU)"));
    }

    void relayFieldsFollowTheirBinding()
    {
        Bench b;
        page::readAll(b.editor);
        auto *binding = b.find<QComboBox>("cmbRelay1_Param");
        binding->setCurrentIndex(5); // measurement error: no value to compare
        for (const char *hidden : {"cmbRelay1_Function", "lbRelay1_Function", "dspnRelay1_Setpoint",
                                   "lbRelay1_Setpoint", "dspnRelay1_Hysteresis", "lbRelay1_Hysteresis"})
            QVERIFY2(b.find<QWidget>(hidden)->isHidden(), hidden);
        // The on and off delays stay visible whatever the relay is bound to.
        QVERIFY(!b.find<QWidget>("spnRelay1_DelayOn")->isHidden());
        QVERIFY(!b.find<QWidget>("spnRelay1_DelayOff")->isHidden());
        QCOMPARE(b.text("lbRelay1_Unit"), QString());

        binding->setCurrentIndex(2); // temperature of channel 1
        for (const char *shown : {"cmbRelay1_Function", "dspnRelay1_Setpoint", "dspnRelay1_Hysteresis"})
            QVERIFY2(!b.find<QWidget>(shown)->isHidden(), shown);
        // Rebinding marks the function, setpoint and hysteresis tags modified, so they are written
        // with the new binding.
        for (const char *tag : {"relay1_function", "relay1_setpoint", "relay1_hysteresis"})
            QVERIFY2(b.isModified(tag), tag);
        QCOMPARE(b.text("lbRelay1_Unit"), kDegreeC);

        // Autoscaling index 1 hides the manual plot limits.
        b.find<QComboBox>("cmbPlotIP_Autoscaling_1")->setCurrentIndex(1);
        for (const char *hidden : {"dspnPlotIP_Min_1", "lbPlotIP_Min_1", "dspnPlotIP_Max_1", "lbPlotIP_Max_1"})
            QVERIFY2(b.find<QWidget>(hidden)->isHidden(), hidden);
    }

    // Switching sensor 2 off takes its channels out of polling and out of
    // the measurement, so rows are recorded with channel 1 alone; their
    // tags keep the values read.
    void sensorTwoOffLeavesPollingAndMeasurement()
    {
        const QStringList sensor2{QStringLiteral("ch2_value"), QStringLiteral("ch2_ctrl_value"),
                                  QStringLiteral("ch2_T_value")};
        Bench b;
        b.fixture.setRegisters(0x0109, {1});               // sensor 2 on
        b.fixture.setRegisters(0x016F, {0x4120, 0x0000}); // ch2_value 10
        page::readAll(b.editor);
        page::refresh(b.editor);
        // The refresh must have read sensor 2's value before it is switched off.
        QVERIFY(b.editor->tagValueToFloat(QStringLiteral("ch2_value")) != 0);
        auto *measure = b.editor->findChild<MeasureWidget *>();
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        const auto polled = [&b] {
            QStringList names;
            for (Channel *channel : b.editor->channels())
                names << channel->tagName();
            return names;
        };

        // Sensor 2's values are kept in tag order, so takeFirst pairs each value with its tag
        // below.
        QList<float> kept;
        for (const QString &tag : sensor2)
            kept.append(b.editor->tagValueToFloat(tag));
        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(0);
        // Taken off polling, a channel keeps what was read.
        QCOMPARE(b.editor->tagValueToFloat(QStringLiteral("ch2_value")), 10.0f);
        for (const QString &tag : sensor2) {
            QCOMPARE(b.editor->tagValueToFloat(tag), kept.takeFirst());
            QVERIFY2(!polled().contains(tag), qPrintable(tag));
            QVERIFY2(!b.editor->plotTagsList().contains(tag), qPrintable(tag));
        }
        int rows = table->rowCount();
        page::refresh(b.editor);
        // A measurement row is still recorded with channel 1 alone.
        QCOMPARE(table->rowCount(), rows + 1);

        b.find<QComboBox>("cmbSensor_2")->setCurrentIndex(1);
        for (const QString &tag : sensor2)
            QVERIFY2(polled().contains(tag), qPrintable(tag));
        // Switching sensor 2 back on returns its channels to polling, and each refresh still adds
        // one row.
        rows = table->rowCount();
        page::refresh(b.editor);
        QCOMPARE(table->rowCount(), rows + 1);
    }

    void writeAllSendsEverySetting()
    {
        Bench b;
        page::readAll(b.editor);
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        // Write All sends 77 requests, all function 16. The sizes checked below tell one-register
        // settings from two-register ones.
        QCOMPARE(b.fixture.writes().size(), 77);
        for (const ModbusRequest &r : b.fixture.writes())
            QCOMPARE(r.function, 16);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0010).size(), 1);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0024).size(), 2);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0086).size(), 1);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x00DC).size(), 2);
        // No setting may be refused for lack of access.
        QVERIFY(!b.editor->statusText().contains(QLatin1String("No access")));
    }

    void aHiddenFunctionComboKeepsTheInstrumentsValue()
    {
        Bench b;
        // Binding 5 hides the function combo after the first read.
        b.fixture.setRegisters(0x0021, {5}); // relay 1 bound to the measurement error
        page::readAll(b.editor);
        QVERIFY(b.find<QWidget>("cmbRelay1_Function")->isHidden());
        b.fixture.setRegisters(0x0020, {2, 0}); // function 2, bound to turbidity 1
        // The second read must load function 2 into the combo, and Write All must send that 2 back
        // as one word at 0020h.
        page::readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbRelay1_Function")->currentData().toInt(), 2);
        b.fixture.clearRequests();
        page::writeAll(b.fixture);
        QCOMPARE(page::wordsWrittenAt(b.fixture, 0x0020), (QVector<quint16>{2}));
    }

    // A digit the unit list does not offer leaves the combo box empty and
    // the variant as it is; the labels use the stored code.
    void aUnitDigitOutsideTheListIsKept()
    {
        Bench b{QStringLiteral("71")};
        // Digit 7 is not offered for channel 1, so the combo selects nothing, the variant stays
        // "71" and no box appears. A later readAll must not change either.
        QCOMPARE(b.find<QComboBox>("cmbUnits_1")->currentIndex(), -1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("71"));
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (mg/l)"));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("Turbidity (NTU)"));
        page::readAll(b.editor);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("71"));
        QVERIFY(b.fixture.boxes().boxes.isEmpty());
    }

    // Channel 2's fifth unit is "%" in its list, and so on its labels.
    void channelTwosFifthUnitReadsPercent()
    {
        // Variant "04" gives channel 1 code 0 (FTU) and channel 2 code 4 (%). Binding relay 1 to
        // turbidity 2 makes its unit label show channel 2's "%".
        Bench b{QStringLiteral("04")};
        b.fixture.setRegisters(0x0021, {1}); // relay 1 bound to turbidity 2
        page::readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbUnits_2")->currentText(), QStringLiteral("%"));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("Turbidity (%)"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnPlotIP_Min_2")->suffix(), QStringLiteral(" %"));
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("%"));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (FTU)"));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("04"));
    }

    void russianUnitLabels()
    {
        // The translator is installed after the page has opened. processEvents lets the language
        // change reach the page, which retranslates its unit labels and suffixes, and removing the
        // translator restores the English texts.
        Bench b{QStringLiteral("42")};
        QTranslator russian;
        QVERIFY(russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QCoreApplication::installTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Мутность (мг/л)"));
        QCOMPARE(b.text("lbIzmParam_22"), QStringLiteral("Мутность (ЕМФ)"));
        QCOMPARE(b.find<QDoubleSpinBox>("dspnPlotIP_Max_2")->suffix(), QStringLiteral(" ЕМФ"));
        QCoreApplication::removeTranslator(&russian);
        QCoreApplication::processEvents();
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("Turbidity (mg/l)"));
    }
};

QTEST_MAIN(EZ2922PageTest)
#include "tst_ez2922page.moc"
