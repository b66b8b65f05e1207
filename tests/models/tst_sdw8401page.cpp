// The SDW-8401 page against the simulated instrument: the factory, the live
// display, the rules of the pressure source, the outputs and the plots, the
// writes of the settings list, the language change and the faults the page
// mends.

#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pageprobe.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "models/sdw8401/sdw8401editor.h"
#include "models/sdw8401/sdw8401widget.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using namespace testsupport::page;

namespace {

const QString kTemplate = QStringLiteral("SDW-8401");

// Registers of the built-in template.
enum Register {
    // Relay 1's function and binding are adjacent words (020h, 021h); the binding decides whether
    // the function field is shown.
    Relay1FunctionReg = 0x020,
    Relay1BindingReg = 0x021,
    // 0 selects the measured pressure and 1 the hand-set one, as pressureSource_data pairs them.
    PressSourceReg = 0x119,
    TemperatureSourceReg = 0x13C,
    HandTemperatureReg = 0x13D,
    ErrorReg = 0x150,
    Ch1ValueReg = 0x155,
    // Two words, high word first, read as one count of seconds: {0x0005, 0x7E40} is 5 × 65536 +
    // 32320 = 360000 s, shown as "100h00m00s".
    CountdownReg = 0x15B,
    // One word in tenths, going by stateTexts: 5 shows "0.5", 125 shows "12.5".
    CleaningTimeReg = 0x15D,
    // Bit masks, bit 0 for the first output: relays 5 (binary 101) switches relays 1 and 3 on;
    // lamps 9 (binary 1001) lights LD1 and LD4.
    RelaysReg = 0x15F,
    LampsReg = 0x160,
};

// One setting as the instrument holds it.
struct Setting {
    // First register of the setting; a float spans address and address + 1.
    int address;
    // One word for integers and choices, two for floats, in the order the instrument holds them.
    QVector<quint16> words;
};

// The settings whose fields the seeded values hide: the hand-set pressure
// (measured pressure), the limits of the three plots that scale themselves,
// function, setpoint and hysteresis of relay 2 and of lamps 1 and 4 (bound
// to a state, not to a value). A hidden field gives no value to write.
const QList<int> kHiddenBySeed = {0x11A, 0x0AE, 0x0B0, 0x0CB, 0x0CD, 0x0D5, 0x0D7, 0x028,
                                  0x02C, 0x02E, 0x0E8, 0x0EA, 0x0F4, 0x0F6};

// The 86 settings in the order "Write All" walks them, each seeded with a
// value its field can hold (floats big-endian, high word first).
const QList<Setting> kSettings = {
    {0x010, {2}},              {0x011, {1}},              {0x119, {0}},
    {0x11C, {0x4148, 0x0000}}, {0x118, {7}},              {0x11A, {0x443E, 0x0000}},
    {0x148, {6}},              {0x149, {150}},            {0x14A, {3}},
    {0x112, {0x4060, 0x0000}}, {0x108, {4}},              {0x109, {9}},
    {0x10A, {0x42C8, 0x0000}}, {0x13C, {1}},              {0x10E, {0x4020, 0x0000}},
    {0x110, {0x3FA0, 0x0000}}, {0x10C, {0x41C8, 0x0000}}, {0x13D, {0x41A0, 0x0000}},
    {0x139, {3}},              {0x13A, {0x42C8, 0x0000}}, {0x13F, {0xBF00, 0x0000}},
    {0x138, {5}},
    {0x0A8, {0}},              {0x0A9, {0x4120, 0x0000}}, {0x0AB, {0x447A, 0x0000}},
    {0x0AD, {1}},              {0x0AE, {0x0000, 0x0000}}, {0x0B0, {0x4316, 0x0000}},
    {0x0B2, {0}},              {0x0B3, {0xC120, 0x0000}}, {0x0B5, {0x4248, 0x0000}},
    {0x0B7, {0}},              {0x0B8, {0x442F, 0x0000}}, {0x0BA, {0x4448, 0x0000}},
    {0x0CA, {1}},              {0x0CB, {0x3F00, 0x0000}}, {0x0CD, {0x44FA, 0x0000}},
    {0x0CF, {0}},              {0x0D0, {0x3F80, 0x0000}}, {0x0D2, {0x42C8, 0x0000}},
    {0x0D4, {1}},              {0x0D5, {0x0000, 0x0000}}, {0x0D7, {0x4220, 0x0000}},
    {0x0D9, {0}},              {0x0DA, {0x4416, 0x0000}}, {0x0DC, {0x4461, 0x0000}},
    {0x0C8, {2}},              {0x0C9, {4}},
    {0x020, {1}},              {0x021, {0}},              {0x024, {0x40A0, 0x0000}},
    {0x026, {0x3E80, 0x0000}}, {0x022, {10}},             {0x023, {20}},
    {0x028, {2}},              {0x029, {6}},              {0x02C, {0xC248, 0x0000}},
    {0x02E, {0x0000, 0x0000}}, {0x02A, {255}},            {0x02B, {0}},
    {0x030, {0}},              {0x031, {4}},              {0x034, {0x469C, 0x4000}},
    {0x036, {0x3FC0, 0x0000}}, {0x032, {1}},              {0x033, {2}},
    {0x0E8, {1}},              {0x0E9, {6}},              {0x0EA, {0x4040, 0x0000}},
    {0x0EC, {0}},              {0x0ED, {1}},              {0x0EE, {0x41AC, 0x0000}},
    {0x0F0, {2}},              {0x0F1, {2}},              {0x0F2, {0x4212, 0x0000}},
    {0x0F4, {1}},              {0x0F5, {5}},              {0x0F6, {0x4000, 0x0000}},
    {0x079, {1}},              {0x078, {3}},              {0x07A, {0x4416, 0x0000}},
    {0x07C, {0x4448, 0x0000}}, {0x087, {2}},              {0x086, {4}},
    {0x088, {0x0000, 0x0000}}, {0x08A, {0x437A, 0x0000}}};

// The eleven labels that show the unit of an output's binding.
const char *const kUnitLabels[] = {"lbRelay1_Unit",   "lbRelay2_Unit",   "lbRelay3_Unit",   "lbLD1_Unit",
                                   "lbLD2_Unit",      "lbLD3_Unit",      "lbLD4_Unit",      "lbIout1_UnitMin",
                                   "lbIout1_UnitMax", "lbIout2_UnitMin", "lbIout2_UnitMax"};

// The hand-made device: the built-in template without the named tag (while
// a fixture's data folder is in place).
QVariantMap templateWithout(const QString &missing)
{
    // The catalog is loaded only when it has no names yet, so a catalog a fixture already filled
    // is reused as it is.
    DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    if (catalog->templateNames().isEmpty())
        catalog->loadTemplates(AppSettings::templatesDir());
    // Only the "device" part of the template data is kept; its "tags" list is rebuilt below.
    QVariantMap map = catalog->templateData(kTemplate).value(QStringLiteral("device")).toMap();
    QVariantList tags;
    for (const QVariant &tag : map.value(QStringLiteral("tags")).toList()) {
        // Tags are dropped by exact name; a name that no tag has leaves the list whole.
        if (tag.toMap().value(QStringLiteral("name")).toString() != missing)
            tags.append(tag);
    }
    map.insert(QStringLiteral("tags"), tags);
    // Records the built-in template's name in the map the fixture is given; this is the form
    // pressureSource's "tag missing" row passes to addDevice.
    map.insert(QStringLiteral("template"), kTemplate);
    return map;
}

} // namespace

// Drives the SDW-8401 page through PageBench and PageFixture: it seeds simulated registers, runs
// refresh, "From device", "Write All" or "Write changes", then checks widgets, tag flags and the
// Modbus requests that went out.
class SDW8401PageTest : public QObject
{
    Q_OBJECT

private:
    // A PageBench bound to the built-in SDW-8401 template, with helpers for seeding every setting,
    // adding a probe page and finding the measurement table.
    struct Bench : testsupport::page::PageBench {
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(kTemplate, transport)
        {
            // Bench(false) leaves the device unchecked, which is what
            // uncheckedDeviceShowsNoReading and refreshOverRtu start from.
            if (checked)
                check();
        }
        // Null when the editor is not an SDW8401Editor; probe() and measureTable() dereference it
        // without a check.
        SDW8401Editor *model() const { return qobject_cast<SDW8401Editor *>(editor); }
        bool hidden(const QString &name) const { return widget(name)->isHidden(); }
        // Writes each kSettings value into the simulated registers; it must run before readAll for
        // the page to pick the values up.
        void seedSettings()
        {
            for (const Setting &s : kSettings)
                fixture.setRegisters(s.address, s.words);
        }
        // A probe child page that records what the page hands on.
        testsupport::PageProbe *probe()
        {
            // The probe is parented to the editor and added as an extra tab, so it receives
            // whatever the page hands on to its child pages.
            auto *probe = new testsupport::PageProbe(editor);
            model()->widget()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
            return probe;
        }
        QTableWidget *measureTable() const
        {
            // Returns null when the page has no "Measure" child or that child has no table;
            // callers test with QVERIFY before using it.
            DeviceWidget *measure = model()->widget()->childPage(QStringLiteral("Measure"));
            return measure ? measure->findChild<QTableWidget *>() : nullptr;
        }
    };

    // Loaded once in initTestCase and installed only inside languageChangeKeepsTheBoundUnits.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        // A missing translation resource fails the whole test case before any test runs.
        QVERIFY(m_russian.load(QStringLiteral(":/lang/ru_ru.qm")));
    }

    void factoryChoosesByTemplateName()
    {
        // wrongEditorClasses lists the names whose editor class differs from the one given; an
        // empty list means each pair matched, including the user template "SDW-8401 boiler".
        QCOMPARE(wrongEditorClasses({{"SDW-8401", "SDW8401Editor"},
                                     {"SDW-8401 boiler", "SDW8401Editor"},
                                     {"SDW-8402", "SDW8402Editor"},
                                     {"SDW-8412C", "SDW8412CEditor"}}),
                 QStringList());
    }

    void factoryPicksThePage_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("built-in") << kTemplate;
        QTest::newRow("user template") << QStringLiteral("SDW-8401 boiler");
    }

    void factoryPicksThePage()
    {
        QFETCH(QString, templateName);
        PageFixture fixture;
        // The device comes from the built-in template and is only renamed, so the factory's choice
        // rests on the template name alone.
        fixture.addDeviceFromTemplate(kTemplate)->setTemplateName(templateName);
        auto *editor = qobject_cast<SDW8401Editor *>(fixture.openEditor());
        QVERIFY(editor);

        auto *tabs = fixture.find<QTabWidget>(QStringLiteral("tabMainWidget"));
        QVERIFY(tabs);
        // Seven tabs: "Main", "Input" and "Outputs" at 0 to 2, followed by the four child pages
        // checked below.
        QCOMPARE(tabs->count(), 7);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Main"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Input"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Outputs"));
        const QStringList keys = {"Measure", "Net", "ModbusLog", "Tags"};
        // Each key's page sits at index 3 + i, so "Measure" is 3 and "Tags" is 6.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(tabs->indexOf(editor->widget()->childPage(keys.at(i))), 3 + i);
        // The start/stop and comment pages sit on "Main", the former with its channel choice.
        DeviceWidget *startStop = editor->widget()->childPage(QStringLiteral("StartStop"));
        QVERIFY(startStop && editor->widget()->childPage(QStringLiteral("Comment")));
        // indexOf gives -1 because the start/stop page is embedded in "Main" rather than being a
        // tab of its own.
        QCOMPARE(tabs->indexOf(startStop), -1);
        auto *channels = startStop->findChild<QComboBox *>(QStringLiteral("cmbChannels"));
        QVERIFY(channels && !channels->isHidden());
        QCOMPARE(fixture.find<QLCDNumber>(QStringLiteral("lcd_C_Value"))->digitCount(), 7);
        QCOMPARE(fixture.find<QLCDNumber>(QStringLiteral("lcdConsumptionValue"))->digitCount(), 4);
    }

    void stateTexts_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QVector<quint16>>("words");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("countdown 0") << int(CountdownReg) << QVector<quint16>{0, 0} << "lbTimeToStartCleaning"
                                     << "00h00m00s";
        QTest::newRow("countdown 59") << int(CountdownReg) << QVector<quint16>{0, 59} << "lbTimeToStartCleaning"
                                      << "00h00m59s";
        // 0x0E8D is 3725 s: 1 h, 2 min and 5 s.
        QTest::newRow("countdown 3725") << int(CountdownReg) << QVector<quint16>{0, 0x0E8D}
                                        << "lbTimeToStartCleaning" << "01h02m05s";
        // The hours field is not capped at two digits: 360000 s shows as three digits of hours.
        QTest::newRow("countdown 100 h") << int(CountdownReg) << QVector<quint16>{0x0005, 0x7E40}
                                         << "lbTimeToStartCleaning" << "100h00m00s";
        QTest::newRow("cleaning 5") << int(CleaningTimeReg) << QVector<quint16>{5} << "lbCleaningTime" << "0.5";
        QTest::newRow("cleaning 125") << int(CleaningTimeReg) << QVector<quint16>{125} << "lbCleaningTime"
                                      << "12.5";
        // An error code of 0 shows a single space, not an empty text.
        QTest::newRow("error 0") << int(ErrorReg) << QVector<quint16>{0} << "lbErrorCode" << " ";
        QTest::newRow("error 5") << int(ErrorReg) << QVector<quint16>{5} << "lbErrorCode" << "5";
        QTest::newRow("error 16") << int(ErrorReg) << QVector<quint16>{16} << "lbErrorCode" << "16";
    }

    void stateTexts()
    {
        QFETCH(int, address);
        QFETCH(QVector<quint16>, words);
        QFETCH(QString, label);
        QFETCH(QString, text);
        Bench b;
        b.fixture.setRegisters(address, words);
        refresh(b.editor);
        // "green" in the status text is taken as the sign that the refresh reached the instrument.
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.fixture.find<QLabel>(label)->text(), text);
    }

    void errorLines_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << 0 << QStringList();
        // Bit 0 gives "Internal error" and bit 2 "Break in temperature sensor"; the lines follow
        // bit order.
        QTest::newRow("bits 0 and 2") << 5 << QStringList{"Internal error", "Break in temperature sensor"};
        QTest::newRow("bits 0 to 3") << 15
                                     << QStringList{"Internal error", "Temperature sensor short circuit",
                                                    "Break in temperature sensor", "Pressure measurement error"};
        // 16 sets only bit 4, which has no text, so the field comes out empty rather than showing
        // a placeholder.
        QTest::newRow("bit 4 has no text") << 16 << QStringList();
    }

    void errorLines()
    {
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        Bench b;
        b.fixture.setRegisters(ErrorReg, {quint16(code)});
        refresh(b.editor);
        auto *text = b.find<QPlainTextEdit>("txtErrorText");
        QCOMPARE(text->toPlainText(), lines.join(QLatin1Char('\n')));
        // The error text field must stay enabled whatever the code, including when no line is
        // shown.
        QVERIFY(text->isEnabled());
    }

    void relayAndLampStates()
    {
        Bench b;
        b.fixture.setRegisters(RelaysReg, {5});
        b.fixture.setRegisters(LampsReg, {9});
        refresh(b.editor);
        const QString on = QStringLiteral("<p style=\"color: red;\">ON</p>");
        const QString off = QStringLiteral("<p style=\"color: grey;\">OFF</p>");
        QCOMPARE(b.text("lbRele1State"), on);
        QCOMPARE(b.text("lbRele2State"), off);
        QCOMPARE(b.text("lbRele3State"), on);
        const QString lit = QStringLiteral("<p style=\"color: red;\">o</p>");
        QCOMPARE(b.text("lbLD1State"), lit);
        // An unlit lamp shows an empty label, while an off relay shows a grey "OFF".
        QCOMPARE(b.text("lbLD2State"), QString());
        QCOMPARE(b.text("lbLD3State"), QString());
        QCOMPARE(b.text("lbLD4State"), lit);
    }

    void measuredValueIsRoundedButRecordedWhole()
    {
        Bench b;
        QTableWidget *table = b.measureTable();
        QVERIFY(table);
        b.fixture.setRegisters(Ch1ValueReg, {0x41A7, 0xE560}); // 20.987
        refresh(b.editor);
        // The LCD shows two decimals while the last row of the measurement table keeps the full
        // 20.987 in column 1.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value")->value(), 20.99);
        QVERIFY(table->rowCount() > 0);
        QTableWidgetItem *recorded = table->item(table->rowCount() - 1, 1);
        QVERIFY(recorded);
        QCOMPARE(recorded->text(), QStringLiteral("20.987"));
    }

    void showDeviceStateOfACheckedDevicePassesNothingOn()
    {
        Bench b;
        b.fixture.setRegisters(Ch1ValueReg, {0x41A7, 0xE560});
        refresh(b.editor);
        auto *probe = b.probe();
        // With the device checked, showDeviceState hands nothing on to child pages and leaves the
        // refreshed LCD value in place.
        b.editor->showDeviceState();
        QCOMPARE(probe->tags, QStringList());
        QCOMPARE(b.find<QLCDNumber>("lcd_Value")->value(), 20.99);
    }

    void uncheckedDeviceShowsNoReading()
    {
        Bench b(false);
        for (const char *tag : {"ch1_value", "ch_C_value", "ch_T_value", "ch_P_value", "ch_consumption_value",
                                "ch_current_output1"})
            b.tag(tag)->setValue(45.5);
        b.tag("time_to_start_cleaning")->setValue(3725);
        b.tag("cleaning_time")->setValue(125);
        b.tag("hold_time")->setValue(4);
        b.tag("error")->setValue(5);
        b.tag("rele_outputs")->setValue(7);
        b.tag("lightdiods_outputs")->setValue(15);
        QTableWidget *table = b.measureTable();
        QVERIFY(table);
        // Rows counted before the call, so the check at the end shows that no row was added.
        const int rows = table->rowCount();
        auto *probe = b.probe();

        b.editor->showDeviceState();
        for (const char *lcd : {"lcd_Value", "lcd_C_Value", "lcd_T_Value", "lcdPressValue", "lcdConsumptionValue"})
            QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>(lcd)));
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QString());
        QCOMPARE(b.text("lbTimeToStartCleaning"), LiveReading::noneText());
        QCOMPARE(b.text("lbCleaningTime"), LiveReading::noneText());
        QCOMPARE(b.text("lbHoldTime"), LiveReading::noneText());
        // Same single-space text as an error code of 0.
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), QString());
        QCOMPARE(b.text("lbRele3State"), LiveReading::noneText());
        QCOMPARE(b.text("lbLD4State"), LiveReading::noneText());
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Device is NOT checked")));

        // Nothing is handed on: no value nobody measured reaches the table.
        QCOMPARE(probe->tags, QStringList());
        QCOMPARE(table->rowCount(), rows);
    }

    void refreshOverRtu()
    {
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x41A7, 0xE560});
        refresh(b.editor);
        // Starting from an unchecked bench, refresh over RTU leaves the device checked.
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_Value")->value(), 20.99);
        QVERIFY(b.find<QPushButton>("btnRefresh")->isEnabled());
    }

    void relayBindingDecidesTheFields_data()
    {
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("shown");
        // Binding 4 shows function, setpoint and hysteresis with the unit "l/h"; bindings 5 and 7
        // hide them along with their captions and leave no unit.
        QTest::newRow("flow") << 4 << QStringLiteral("l/h") << true;
        QTest::newRow("measuring error") << 5 << QString() << false;
        QTest::newRow("cleaning") << 7 << QString() << false;
    }

    void relayBindingDecidesTheFields()
    {
        QFETCH(int, binding);
        QFETCH(QString, unit);
        QFETCH(bool, shown);
        Bench b;
        b.fixture.setRegisters(Relay1BindingReg, {quint16(binding)});
        readAll(b.editor);
        QCOMPARE(b.text("lbRelay1_Unit"), unit);
        for (const char *name : {"cmbRelay1_Function", "dspnRelay1_Setpoint", "dspnRelay1_Hysteresis",
                                 "lbRelay1_Function", "lbRelay1_Setpoint", "lbRelay1_Hysteresis"})
            QVERIFY2(b.hidden(name) != shown, name);
        // The on and off delays stay visible and enabled whatever the binding.
        for (const char *name : {"spnRelay1_DelayOn", "spnRelay1_DelayOff"}) {
            QVERIFY2(!b.hidden(name), name);
            QVERIFY2(b.find<QWidget>(name)->isEnabled(), name);
        }
        // Picked by hand the other way round, with the same result.
        auto *param = b.find<QComboBox>("cmbRelay2_Param");
        // The binding number is used as the combo index, so this relies on the items being ordered
        // by binding value.
        param->setCurrentIndex(binding);
        QCOMPARE(b.text("lbRelay2_Unit"), unit);
        QCOMPARE(b.hidden("dspnRelay2_Hysteresis"), !shown);
        // Showing or hiding the hysteresis field must not mark its tag as modified.
        QCOMPARE(b.isModified("relay2_hysteresis"), false);
    }

    void lampAndOutputUnits()
    {
        Bench b;
        // Index 5 hides LD4's function and setpoint and clears its unit.
        b.find<QComboBox>("cmbLD4_Param")->setCurrentIndex(5);
        QVERIFY(b.hidden("cmbLD4_Function"));
        QVERIFY(b.hidden("dspnLD4_Setpoint"));
        QCOMPARE(b.text("lbLD4_Unit"), QString());
        b.find<QComboBox>("cmbLD4_Param")->setCurrentIndex(2);
        QVERIFY(!b.hidden("dspnLD4_Setpoint"));
        // Bringing the setpoint back into view marks its tag, so its value goes out with the next
        // "Write changes".
        QVERIFY(b.isModified("lightdiod4_setpoint"));
        QCOMPARE(b.text("lbLD4_Unit"), QStringLiteral("\u00B0C"));
        b.find<QComboBox>("cmbIout2_Param")->setCurrentIndex(3);
        QCOMPARE(b.text("lbIout2_UnitMin"), QStringLiteral("mmHg"));
        QCOMPARE(b.text("lbIout2_UnitMax"), QStringLiteral("mmHg"));
    }

    void pressureSource_data()
    {
        QTest::addColumn<int>("source"); // -1: the device has no "press_source"
        QTest::addColumn<bool>("measured");
        QTest::addColumn<bool>("handSet");
        QTest::newRow("measured") << 0 << true << false;
        QTest::newRow("hand-set") << 1 << false << true;
        QTest::newRow("tag missing") << -1 << false << false;
    }

    void pressureSource()
    {
        QFETCH(int, source);
        QFETCH(bool, measured);
        QFETCH(bool, handSet);
        PageFixture fixture;
        // Row -1 builds the device from a template without "press_source"; the register below is
        // still set, to qMax(-1, 0) = 0.
        if (source < 0)
            QVERIFY(fixture.addDevice(templateWithout(QStringLiteral("press_source"))));
        else
            QVERIFY(fixture.addDeviceFromTemplate(kTemplate));
        DeviceEditor *editor = fixture.openEditor();
        QVERIFY(qobject_cast<SDW8401Editor *>(editor));
        QVERIFY(editor->checkDevice(-1, -1));
        fixture.setRegisters(PressSourceReg, {quint16(qMax(source, 0))});
        readAll(editor);
        // qFatal stops the run with the widget's name, rather than crashing on a null pointer when
        // an object name is wrong.
        const auto hidden = [&fixture](const char *name) {
            QWidget *w = fixture.findWidget(QLatin1String(name));
            if (!w)
                qFatal("no widget %s", name);
            return w->isHidden();
        };
        for (const char *name : {"dspnPressCorrection", "lbPressCorrection", "lbUnitPressCorrection",
                                 "spnPressAverageTime", "lbPressAverageTime", "lbUnitPressAverageTime"})
            QVERIFY2(hidden(name) != measured, name);
        for (const char *name : {"dspnHandSetPress", "lbHandSetPress", "lbUnitHandSetPress"})
            QVERIFY2(hidden(name) != handSet, name);
    }

    void pressureSourceBackAndForthWritesTheShownFields()
    {
        Bench b;
        b.seedSettings();
        readAll(b.editor);
        auto *source = b.find<QComboBox>("cmbPressSource");
        QCOMPARE(source->currentIndex(), 0);
        // Switching to hand-set marks hand_press; switching back unmarks it, and average time is
        // never marked along the way.
        source->setCurrentIndex(1);
        QVERIFY(b.isModified("hand_press"));
        QVERIFY(!b.isModified("press_average_time"));
        source->setCurrentIndex(0);
        QVERIFY(!b.isModified("hand_press"));
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // Expected order and contents: the source word (0), then the two fields of the measured
        // group that became visible again, press correction at 0x11C and average time at 0x118,
        // each with the instrument's value. The hand-set pressure at 0x11A is absent because
        // switching back unmarked it and its field is hidden again.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{0x119, 0x11C, 0x118}));
        QCOMPARE(wordsWrittenAt(b.fixture, 0x119), (QVector<quint16>{0}));
        QCOMPARE(wordsWrittenAt(b.fixture, 0x11C), (QVector<quint16>{0x4148, 0x0000}));
        QCOMPARE(wordsWrittenAt(b.fixture, 0x118), (QVector<quint16>{7}));
    }

    void autoscalingHidesTheLimits_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("plot");
        QTest::newRow("oxygen µg/l") << 0x0A8 << "PlotO";
        QTest::newRow("oxygen %") << 0x0AD << "PlotOp";
        QTest::newRow("temperature") << 0x0B2 << "PlotT";
        QTest::newRow("pressure") << 0x0B7 << "PlotP";
        QTest::newRow("archive oxygen µg/l") << 0x0CA << "ArchPlotO";
        QTest::newRow("archive oxygen %") << 0x0CF << "ArchPlotOp";
        QTest::newRow("archive temperature") << 0x0D4 << "ArchPlotT";
        QTest::newRow("archive pressure") << 0x0D9 << "ArchPlotP";
    }

    void autoscalingHidesTheLimits()
    {
        QFETCH(int, address);
        QFETCH(QString, plot);
        const QStringList all = {"PlotO", "PlotOp", "PlotT", "PlotP", "ArchPlotO", "ArchPlotOp", "ArchPlotT",
                                 "ArchPlotP"};
        Bench b;
        b.seedSettings();
        // All eight autoscaling words are cleared before the plot under test is set to 1, so only
        // that plot's limits may be hidden.
        for (int reg : {0x0A8, 0x0AD, 0x0B2, 0x0B7, 0x0CA, 0x0CF, 0x0D4, 0x0D9})
            b.fixture.setRegisters(reg, {0});
        b.fixture.setRegisters(address, {1});
        readAll(b.editor);
        for (const QString &other : all) {
            for (const char *object : {"dspn%1_Min", "lb%1_Min", "dspn%1_Max", "lb%1_Max"}) {
                const QString name = QString::fromLatin1(object).arg(other);
                // Each plot's min and max fields and their captions must be hidden only for the
                // plot under test.
                QVERIFY2(b.hidden(name) == (other == plot), qPrintable(name));
            }
        }
        // Autoscaling off by hand: the limits return and are written again.
        b.fixture.find<QComboBox>(QStringLiteral("cmb%1_Autoscaling").arg(plot))->setCurrentIndex(0);
        QVERIFY(!b.hidden(QStringLiteral("dspn%1_Max").arg(plot)));
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // Turning autoscaling off by hand writes three settings: the switch at address, min at
        // address + 1 and max at address + 3. For 0A8h that is 0A8h, 0A9h and 0ABh.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{address, address + 1, address + 3}));
    }

    void languageChangeKeepsTheBoundUnits()
    {
        Bench b;
        b.seedSettings();
        readAll(b.editor);
        QCoreApplication::installTranslator(&m_russian);
        // Delivers the posted LanguageChange events, so the page retranslates within this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(0), QStringLiteral("Главная"));
        // Relay 1's binding of 0 gives the oxygen unit; relay 2's and LD1's hidden units stay
        // empty.
        const QStringList units = {"мкг/л", QString(), "л/ч", QString(), "%", "\u00B0C", QString(),
                                   "мм.рт.ст.", "мм.рт.ст.", "л/ч", "л/ч"};
        QStringList shown;
        for (const char *label : kUnitLabels)
            shown << b.text(label);
        // The Russian translator is removed before any comparison, so a failing QCOMPARE cannot
        // leave it installed for the tests that follow.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(shown, units);
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(0), QStringLiteral("Main"));
        // In English, relay 1's unit is the plain-text "mkg/l".
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("mkg/l"));
    }

    void writeAllSendsTheListInOrder()
    {
        Bench b;
        b.seedSettings();
        readAll(b.editor);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QList<Setting> expected;
        for (const Setting &s : kSettings) {
            if (!kHiddenBySeed.contains(s.address))
                expected.append(s);
        }
        // 86 settings minus 14 hidden gives 72 writes. The size check also catches a hidden
        // address that is not in kSettings.
        QCOMPARE(expected.size(), kSettings.size() - kHiddenBySeed.size());
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), expected.size());
        for (int i = 0; i < writes.size(); ++i) {
            const ModbusRequest &r = writes.at(i);
            // Each write is a function-16 request with exactly the seeded address and words, in
            // the list's order.
            QVERIFY2(r.function == 16 && r.address == expected.at(i).address && r.words == expected.at(i).words,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(r.toString())));
        }
        // Nothing was changed on the instrument.
        for (const Setting &s : kSettings) {
            // Because every write carries what was read, each register still holds its seeded word
            // afterwards.
            for (int i = 0; i < s.words.size(); ++i)
                QCOMPARE(b.fixture.registerValue(s.address + i), s.words.at(i));
        }
    }

    // A hidden function combo holds the instrument's value: it is never
    // replaced by the first item, and it is written again once shown.
    void hiddenRelayFunctionKeepsItsValue()
    {
        Bench b;
        b.fixture.setRegisters(Relay1BindingReg, {5});
        b.fixture.setRegisters(Relay1FunctionReg, {2});
        readAll(b.editor);
        // The second read checks that a repeated fill does not reset the hidden combo to its first
        // item.
        readAll(b.editor);
        auto *function = b.find<QComboBox>("cmbRelay1_Function");
        QVERIFY(function->isHidden());
        QCOMPARE(function->currentData().toInt(), 2);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        // "Write All" skips the hidden function, so 020h receives nothing and still holds 2.
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg), QVector<quint16>());
        QCOMPARE(b.fixture.registerValue(Relay1FunctionReg), quint16(2));

        // Index 1 binds relay 1 to a value, so the function field reappears and both words go out:
        // the kept 2 and the new binding 1.
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(1);
        QVERIFY(!function->isHidden());
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1FunctionReg), (QVector<quint16>{2}));
        QCOMPARE(wordsWrittenAt(b.fixture, Relay1BindingReg), (QVector<quint16>{1}));
    }

    // Fault: the hand-set temperature field ran from 0 to 100 while the
    // instrument keeps -10 .. 130, so a stored -5 was written back as 0.
    void handSetTemperatureKeepsNegativeValues()
    {
        Bench b;
        b.fixture.setRegisters(TemperatureSourceReg, {1}); // set by hand: the field is shown
        // 0xC0A0, 0x0000 is -5.0, inside the field's -10 to 130 range.
        b.fixture.setRegisters(HandTemperatureReg, {0xC0A0, 0x0000}); // -5.0
        readAll(b.editor);
        QVERIFY(!b.hidden("dspnHandSetTemperature"));
        auto *field = b.find<QDoubleSpinBox>("dspnHandSetTemperature");
        QCOMPARE(field->value(), -5.0);
        QCOMPARE(field->minimum(), -10.0);
        QCOMPARE(field->maximum(), 130.0);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        // The same two words are sent back, not a value clamped at 0.
        QCOMPARE(wordsWrittenAt(b.fixture, HandTemperatureReg), (QVector<quint16>{0xC0A0, 0x0000}));
        QCOMPARE(b.fixture.registerValue(HandTemperatureReg), quint16(0xC0A0));
    }

    void fillMarksNothing()
    {
        Bench b;
        b.seedSettings();
        readAll(b.editor);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // Filling the fields twice from unchanged tags must emit no modified signal and mark no
        // tag.
        b.editor->showTagsInFields();
        b.editor->showTagsInFields();
        QCOMPARE(modified.count(), 0);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
    }
};

// QTEST_MAIN creates the application object that the widgets and the translator need.
QTEST_MAIN(SDW8401PageTest)
#include "tst_sdw8401page.moc"
