// The QL-7222P page against the simulated instrument: the factory, the
// measurement page, the two measurement modes with the very-clean-water and
// thermal compensation, the lamps, the mounting variant, the language
// change, and the faults the page mends.

#include "support/pagechecks.h"
#include "support/pagebench.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "models/ql7222p/ql7222Peditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using testsupport::TagDef;
using namespace testsupport::page;

namespace {

// Template of the older model. Its register layout differs from the v2 page's.
const QString kTemplate = QStringLiteral("QL-7222P");
// Caption of a lit lamp. On this model an unlit lamp's label is empty.
const QString kLampOn = QStringLiteral("<p style=\"color: red;\">o</p>");

// Registers of the built-in template.
enum Register {
    HxnReg = 0x012,
    BigSignalSetpoint1Reg = 0x10A,
    // The very-clean-water compensation sits just below the input mode here, and the relay block
    // switch sits at 0x012.
    VeryCleanWater1Reg = 0x112,
    InputMode1Reg = 0x113,
    Compensation1Reg = 0x120,
    Compensation2Reg = 0x150,
    Ch1ValueReg = 0x16F,
    LampsReg = 0x17A,
};

// Input 1's thermal sensor fields, checked through the QString overload of hidden.
const QStringList kSensorFields1 = {"cmbResistorType_1", "dspnResistanceTS0celsius_1", "dspnThermalCorrection_1",
                                    "spnAverageTime_1"};

} // namespace

class QL7222PPageTest : public QObject
{
    Q_OBJECT

private:
    struct Bench : PageBench {
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(kTemplate, transport)
        {
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        bool hidden(const char *name) const { return find<QWidget>(name)->isHidden(); }
        // Overload for QString names, used with kSensorFields1.
        bool hidden(const QString &name) const { return hidden(qPrintable(name)); }
        DeviceWidget *page() const { return editor->findChild<DeviceWidget *>(QStringLiteral("QL7222PWidget")); }
        // The first table of the "Measure" child page. It is null when that page is absent.
        QTableWidget *measureTable() const
        {
            DeviceWidget *measure = page()->childPage(QStringLiteral("Measure"));
            return measure ? measure->findChild<QTableWidget *>() : nullptr;
        }
    };

    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        QVERIFY(installRussian(m_russian));
    }

    void factoryPicksThePage()
    {
        // Here a template name that only starts with "QL-7222P" falls to DefaultEditor, and the v2
        // name must not get this editor.
        QCOMPARE(wrongEditorClasses({{"QL-7222P", "QL7222PEditor"},
                                     {"QL-7222P lab", "DefaultEditor"},
                                     {"QL-7222Pv2", "QL7222P2Editor"}}),
                 QStringList());
        Bench b(false);
        QVERIFY(qobject_cast<QL7222PEditor *>(b.editor));
    }

    void measurementPage()
    {
        Bench b;
        auto *main = b.find<QTabWidget>("tabMainWidget");
        // Tab 3 holds the measurements.
        QCOMPARE(main->tabText(3), QStringLiteral("Измерения"));
        QCOMPARE(b.find<QTabWidget>("tabWidgetRele")->currentIndex(), 0);
        QTableWidget *table = b.measureTable();
        QVERIFY(table);
        QStringList columns;
        // Column 0 is skipped. The rest name the four plotted values and the consumption, and only
        // the four values are plotted.
        for (int column = 1; column < table->columnCount(); ++column)
            columns << table->horizontalHeaderItem(column)->text();
        QCOMPARE(columns, (QStringList{"pH(ОВП) 1", "Температура 1", "pH(ОВП) 2", "Температура 2", "Расход"}));
        QCOMPARE(b.editor->plotTagsList(),
                 (QStringList{"ch1_pH_value", "ch1_t_value", "ch2_pH_value", "ch2_t_value"}));

        // Every channel changes, so the refresh completes a row.
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831}); // 7.126
        // The other four channels, each set to 10 (float words 0x4120, 0x0000).
        for (int address : {0x16B, 0x173, 0x177, 0x17B})
            b.fixture.setRegisters(address, {0x4120, 0x0000}); // 10
        refresh(b.editor);
        // The newest row is last. Column 1 holds input 1's value, whose text starts with 7.1.
        const int last = table->rowCount() - 1;
        QVERIFY(last >= 0);
        const QTableWidgetItem *value = table->item(last, 1);
        QVERIFY(value);
        QVERIFY2(value->text().startsWith(QStringLiteral("7.1")), qPrintable(value->text()));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_11")->value(), 7.13);
    }

    void modesAfterAFill_data()
    {
        // Mode 0 is pH and mode 1 is redox. Each is paired with compensation 0 and 1.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("compensation");
        for (int mode = 0; mode <= 1; ++mode) {
            for (int compensation = 0; compensation <= 1; ++compensation)
                QTest::addRow("mode %d, compensation %d", mode, compensation) << mode << compensation;
        }
    }

    void modesAfterAFill()
    {
        QFETCH(int, mode);
        QFETCH(int, compensation);
        Bench b;
        b.fixture.setRegisters(InputMode1Reg, {quint16(mode)});
        b.fixture.setRegisters(Compensation1Reg, {quint16(compensation)});
        readAll(b.editor);
        // The use-term and φ stacks show page 0 for pH and page 1 otherwise, and the
        // sensor-parameter stack follows compensation directly. Mode 1 with compensation 0 gives
        // pages 1, 1 and 0, with the pH fields and the sensor fields hidden.
        const bool ph = mode == 0;
        const bool hand = ph && compensation == 1;
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetUseTerm_1")->currentIndex(), ph ? 0 : 1);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPH_1")->currentIndex(), ph ? 0 : 1);
        for (const char *name : {"cmbVeryCleanWater_1", "cmbCompensationMode_1", "dspnpHi_1"})
            QCOMPARE(!b.hidden(name), ph);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetTermParam_1")->currentIndex(), compensation);
        for (const QString &name : kSensorFields1)
            QCOMPARE(!b.hidden(name), ph && compensation == 0);
        QCOMPARE(!b.hidden("dspnHandSetTemperature_1"), hand);
        QVERIFY(!b.hidden("dspnEi_1"));
        QVERIFY(!b.hidden("dspnS_1"));
        QCOMPARE(testsupport::markedTags(b.fixture.device()), QStringList());
    }

    void secondInputTakesTheFirstOnesTemperature()
    {
        Bench b;
        // Compensation 2 takes input 1's temperature. Input 2 then needs neither a hand-set
        // temperature nor its own sensor fields.
        b.fixture.setRegisters(Compensation2Reg, {2});
        readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbCompensationMode_2")->currentText(), QStringLiteral("температура канала 1"));
        QVERIFY(!b.hidden("cmbCompensationMode_2"));
        QVERIFY(b.hidden("dspnHandSetTemperature_2"));
        for (const char *name : {"cmbResistorType_2", "dspnResistanceTS0celsius_2", "dspnThermalCorrection_2",
                                 "spnAverageTime_2"})
            QVERIFY2(b.hidden(name), name);
    }

    void userSwitchesToMillivolts()
    {
        Bench b;
        const QStringList phFields = {"very_clean_water_1_compensation", "thermal_compensation_mode_1",
                                      "phi_1_isopotential_point", "izm_t_1_resistor_type",
                                      "izm_t_1_resistance_ts_0celsius", "izm_t_1_value_for_correction",
                                      "izm_t_1_average_time"};
        // The user measures pH; the pH fields marked for writing: the
        // compensation chosen again (its sensor fields shown again are
        // marked), the others edited.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        // Choosing 1 and then 0 brings the sensor fields back, and they become marked. Clean water
        // is set to the other of its first two entries so it counts as an edit, and φ is raised by
        // 1.
        auto *compensation = b.find<QComboBox>("cmbCompensationMode_1");
        compensation->setCurrentIndex(1);
        compensation->setCurrentIndex(0);
        auto *cleanWater = b.find<QComboBox>("cmbVeryCleanWater_1");
        cleanWater->setCurrentIndex(cleanWater->currentIndex() == 1 ? 0 : 1);
        auto *phi = b.find<QDoubleSpinBox>("dspnpHi_1");
        phi->setValue(phi->value() + 1);
        for (const QString &tag : phFields)
            QVERIFY2(b.isModified(tag), qPrintable(tag));
        // The sensor-out temperature was neither edited nor shown again, so it stays unmarked.
        QVERIFY(!b.isModified("izm_t_1_value_if_sensor_out"));

        // The redox mode takes every mark of the fields it hides; the
        // hand-set temperature, hidden already, is not marked by it.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetUseTerm_1")->currentIndex(), 1);
        for (const QString &tag : phFields)
            QVERIFY2(!b.isModified(tag), qPrintable(tag));
        QVERIFY(!b.isModified("izm_t_1_value_if_sensor_out"));
        QVERIFY(b.isModified("ei_1_isopotential_point"));
        QVERIFY(b.isModified("steepness_1"));
        for (const char *name : {"lbPlotUnitMin_1", "lbPlotUnitMax_1", "lbArchPlotUnitMin_1", "lbArchPlotUnitMax_1"})
            QCOMPARE(b.text(name), QStringLiteral("мВ"));
        // Back to pH: the group returns with the sensor page.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetUseTerm_1")->currentIndex(), 0);
        QVERIFY(!b.hidden("cmbVeryCleanWater_1"));
        QVERIFY(!b.hidden("cmbResistorType_1"));
        QVERIFY(b.hidden("dspnHandSetTemperature_1"));
        QCOMPARE(b.text("lbPlotUnitMax_1"), QStringLiteral("pH"));
    }

    // Fault: the mode change stored 0 as the input's reading, and the page
    // passed it on to the measurement table, plot and file.
    void modeChangeRecordsNoFalseZero()
    {
        Bench b;
        // The row count is taken after a real reading, as the baseline.
        QTableWidget *table = b.measureTable();
        QVERIFY(table);
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        refresh(b.editor);
        const int rows = table->rowCount();
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 0.0);
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_11")->value(), 0.0);
        // The other channels' next readings would complete a row with the zero.
        for (const char *tag : {"ch1_t_value", "ch2_pH_value", "ch2_t_value", "ch_consumption_value"})
            b.tag(tag)->setValue(1.5);
        // After the mode change zeroed input 1, updating the four other tags must add no row.
        QCOMPARE(table->rowCount(), rows);
        refresh(b.editor);
        // Only the refresh adds a row, and exactly one.
        QCOMPARE(table->rowCount(), rows + 1);
    }

    void veryCleanWaterIsWritten()
    {
        Bench b;
        // 1 is shown as "включена". Choosing "отключена" must send one write of the single word 0.
        b.fixture.setRegisters(VeryCleanWater1Reg, {1});
        readAll(b.editor);
        auto *box = b.find<QComboBox>("cmbVeryCleanWater_1");
        QCOMPARE(box->currentText(), QStringLiteral("включена"));
        box->setCurrentIndex(box->findText(QStringLiteral("отключена")));
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().function, 16);
        QCOMPARE(writes.first().address, int(VeryCleanWater1Reg));
        QCOMPARE(writes.first().words, QVector<quint16>{0x0000});
    }

    void lamps_data()
    {
        // 0 clears all four lamp bits and 15 sets them all. Every label must then be empty or lit.
        QTest::addColumn<int>("bits");
        QTest::addColumn<QString>("shown");
        QTest::newRow("all off") << 0 << QString();
        QTest::newRow("all on") << 15 << kLampOn;
    }

    void lamps()
    {
        QFETCH(int, bits);
        QFETCH(QString, shown);
        Bench b;
        b.fixture.setRegisters(LampsReg, {quint16(bits)});
        refresh(b.editor);
        for (int lamp = 1; lamp <= 4; ++lamp)
            QCOMPARE(b.text(qPrintable(QStringLiteral("lbLD%1State").arg(lamp))), shown);
    }

    void refreshOverRtu()
    {
        // Starts unchecked over RTU. The refresh itself must mark the device checked.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 7.13);
    }

    void clockFieldOfTheTemplateIsHidden()
    {
        // The built-in template has no realtimer_correction tag, so its widgets stay hidden and
        // unbound.
        Bench b;
        for (const char *name : {"spnTimerCorrection", "lbTimerCorrection", "lbUnitTimerCorrection"})
            QVERIFY2(b.hidden(name), name);
        QVERIFY(!b.editor->fieldByTag(QStringLiteral("realtimer_correction")));
    }

    // Fault: a device with the clock correction had the field bound, but the
    // settings list left the tag out and the edit was never written.
    void clockCorrectionIsWrittenWhereTheDeviceHasIt()
    {
        // A device with an int16 realtimer_correction at 0x014, limited to -99..99. The page then
        // shows and binds the field, and -5 goes out as the single word 0xFFFB with function 16.
        PageFixture fixture;
        TagDef clock;
        clock.name = QStringLiteral("realtimer_correction");
        clock.type = QStringLiteral("int16");
        clock.address = 0x014;
        clock.limits = {-99, 99};
        fixture.addDevice(testsupport::deviceMap(kTemplate, {clock}));
        DeviceEditor *editor = fixture.openEditor();
        QVERIFY(qobject_cast<QL7222PEditor *>(editor));
        editor->checkDevice(-1, -1);
        auto *field = fixture.find<QSpinBox>(QStringLiteral("spnTimerCorrection"));
        QVERIFY(field && !field->isHidden());
        field->setValue(-5);
        fixture.clearRequests();
        writeChanges(fixture);
        const QList<ModbusRequest> writes = fixture.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().function, 16);
        QCOMPARE(writes.first().address, 0x014);
        QCOMPARE(writes.first().words, QVector<quint16>{0xFFFB});
    }

    void variantAndRelayBlock()
    {
        Bench b;
        QCOMPARE(b.fixture.device()->variant(), QString());
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 7);
        // The form holds the relay block on, the instrument off: the wall
        // variant shows the instrument's choice.
        b.tag("hxn_6")->setValue(1);
        b.fixture.setRegisters(HxnReg, {0});
        // Relay 8's block starting at 0x058: function 1, binding 2, on-delay 17 at 0x05A, and 47
        // at 0x05B. It is read while relay 8 is still disabled.
        b.fixture.setRegisters(0x058, {1, 2, 17, 47}); // relay 8
        readAll(b.editor);
        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QVERIFY(!b.hidden("cmbHXN6"));
        QCOMPARE(b.find<QComboBox>("cmbHXN6")->currentIndex(), 0);
        QVERIFY(b.hidden("gbxRele2"));
        QVERIFY(!b.tag("relay2_binding")->isEnabled());
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 6);
        b.find<QComboBox>("cmbHXN6")->setCurrentIndex(1);
        QVERIFY(!b.hidden("gbxRele2"));
        QVERIFY(b.tag("relay8_binding")->isEnabled());
        QVERIFY(b.find<QTabWidget>("tabWidgetRele")->isTabEnabled(3));
        QCOMPARE(b.find<QComboBox>("cmbRelay8_Param")->currentData().toInt(), 2);
        QCOMPARE(b.find<QSpinBox>("spnRelay8_DelayOn")->value(), 17);
        // Enabling relay 8 through the relay block sends its read values along with hxn_6 = 1.
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, HxnReg), QVector<quint16>{1});
        QCOMPARE(wordsWrittenAt(b.fixture, 0x058), QVector<quint16>{1});
        QCOMPARE(wordsWrittenAt(b.fixture, 0x05A), QVector<quint16>{17});
        QCOMPARE(wordsWrittenAt(b.fixture, 0x05B), QVector<quint16>{47});
    }

    void languageChange()
    {
        Bench b;
        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        b.find<QComboBox>("cmbIout1_Param")->setCurrentIndex(2);
        b.find<QComboBox>("cmbInputMode_2")->setCurrentIndex(1);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // The test has no running event loop: the change is sent by hand.
        QEvent languageChange(QEvent::LanguageChange);
        // Current output 1 at index 2 must give °C. Input 2 in mode 1 must give the ОВП-метр
        // caption and the мВ plot unit. Tab 3 keeps its caption, and the variant keeps "1".
        QCoreApplication::sendEvent(b.page(), &languageChange);
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentText(), QStringLiteral("Настенное"));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(b.text("lbIout1_UnitMin"), QStringLiteral("°C"));
        QCOMPARE(b.text("lbIzmParam_22"), QStringLiteral("ОВП-метр (мВ)"));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("pH-метр (pH)"));
        QCOMPARE(b.text("lbPlotUnitMin_2"), QStringLiteral("мВ"));
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(3), QStringLiteral("Измерения"));
    }

    // The order the instrument takes the settings in; the clock correction
    // comes last, written when a device has it.
    void settingsList()
    {
        Bench b(false);
        // 128 entries. Here the pH tags of each input follow its compensation mode, with the
        // very-clean-water tag right after it.
        const QStringList tags = b.editor->settingsTagList();
        QCOMPARE(tags.size(), 128);
        QCOMPARE(tags.mid(7, 3), (QStringList{"thermal_compensation_mode_1", "very_clean_water_1_compensation",
                                             "izm_t_1_value_if_sensor_out"}));
        QCOMPARE(tags.mid(28, 1), QStringList{"input_mode_2"});
        QCOMPARE(tags.mid(35, 2), (QStringList{"thermal_compensation_mode_2", "very_clean_water_2_compensation"}));
        QCOMPARE(tags.mid(54, 2), (QStringList{"relay1_function", "relay1_binding"}));
        QCOMPARE(tags.mid(124), (QStringList{"hxn_6", "measure_mode", "signal_by_sound", "realtimer_correction"}));
    }

    void fillMarksNothing()
    {
        Bench b;
        b.fixture.device()->setVariant(QStringLiteral("1"));
        // Refilling with the wall variant set must count no changed or modified signal and mark no
        // tag.
        const testsupport::FillReport fill = testsupport::refillPage(b.editor, b.fixture.device());
        QCOMPARE(fill.changed, 0);
        QCOMPARE(fill.modified, 0);
        QCOMPARE(fill.marked, QStringList());
    }

    // Fault: fields narrower than their registers clamped the shown value,
    // and "Write All" then overwrote the instrument's value with it.
    void fieldsCoverTheirTagLimits()
    {
        Bench b;
        // More than 40 checked fields keeps an empty report from passing just because nothing was
        // inspected.
        const testsupport::FieldRangeReport report = testsupport::checkFieldRanges(b.editor, b.fixture.device());
        QVERIFY(report.checked > 40);
        QVERIFY2(report.narrower.isEmpty(), qPrintable(report.narrower.join(QLatin1Char('\n'))));
    }

    void millivoltSetpointSurvivesWriteAll()
    {
        Bench b;
        // On this model mode 1 is the millivolt mode. The setpoint of 50 must be read unclamped
        // and written back as the same two words.
        b.fixture.setRegisters(InputMode1Reg, {1});
        b.fixture.setRegisters(BigSignalSetpoint1Reg, {0x4248, 0x0000}); // 50
        readAll(b.editor);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnBigSignalSetpoint_1")->value(), 50.0);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, BigSignalSetpoint1Reg), (QVector<quint16>{0x4248, 0x0000}));
    }
};

QTEST_MAIN(QL7222PPageTest)
#include "tst_ql7222ppage.moc"
