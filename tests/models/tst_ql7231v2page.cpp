// The QL-7231V2 page (also for the QL-7210v2) against the simulated
// instrument: the factory and the frame, the input and compensation rules,
// the outputs' units and fields on both register maps, the live display,
// the writes and the language change.

#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pageprobe.h"

#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "measure/archivewidget.h"
#include "models/ql7231v2/ql7231v2editor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using namespace testsupport::page;

namespace {

const QString k7231 = QStringLiteral("QL-7231v2");
const QString k7210 = QStringLiteral("QL-7210v2");

// Registers of the built-in templates (both maps share them).
enum Register {
    // Each address is the first word of its value. The float values take two consecutive
    // registers, high word first: the seed pair {0x42C8, 0x0000} is marked 100.0, and the
    // resistance rows below name their columns high and low.
    MeasureModeReg = 0x010,
    Relay1BindingReg = 0x021,
    Relay1SetpointReg = 0x024,
    Output1BindingReg = 0x078,
    Output1RangeReg = 0x079,
    Lamp1BindingReg = 0x0E9,
    // The test that changes the input mode expects this register and SteepnessReg to be written
    // right after InputModeReg, even though the user changed neither value.
    EiReg = 0x10E,
    SteepnessReg = 0x110,
    InputModeReg = 0x112,
    ResistorTypeReg = 0x119,
    ResistanceReg = 0x11A,
    CompensationReg = 0x120,
    CleaningDurationReg = 0x141,
    // The error register is a bit field. Bits 0 and 1 each have a text line, so code 3 gives two
    // lines. Bit 2 has no text, so code 4 shows its number with an empty text box.
    ErrorReg = 0x148,
    TemperatureReg = 0x14B,
    PhReg = 0x14F,
    RcpReg = 0x151,
    RiReg = 0x153,
    // The time to cleaning is a two-word count of seconds. For the pair {0x0005, 0x7EBD}: 5 ×
    // 65536 + 32445 = 360125 s, which is 100 h 2 min 5 s and is shown as "100h02m05s".
    TimeToCleaningReg = 0x155,
    // The cleaning time is held in tenths: a stored 25 is shown as "2.5". The hold time next to it
    // is shown as stored.
    CleaningTimeReg = 0x157,
    HoldTimeReg = 0x158,
    // One bit per relay, starting at bit 0. The value 5 sets bits 0 and 2, so relays 1 and 3 show
    // ON and relay 2 shows OFF.
    RelaysReg = 0x159,
    // One bit per LED. The value 9 sets bits 0 and 3, so LEDs 1 and 4 get the red marker. An unlit
    // LED shows empty text rather than a grey marker.
    LampsReg = 0x15A,
    Output1CurrentReg = 0x15E,
};

// Every settings register in the order "Write All" sends them.
const QList<int> kSettingsOrder = {
    0x112, 0x010, 0x10E, 0x110, 0x10C, 0x108, 0x109, 0x10A, 0x120,          // input
    0x11C, 0x119, 0x11A, 0x11E, 0x118,                                      // temperature
    0x140, 0x141, 0x142,                                                    // cleaning
    0x0A8, 0x0A9, 0x0AB, 0x0AD, 0x0AE, 0x0B0,                               // plots
    0x0CA, 0x0CB, 0x0CD, 0x0CF, 0x0D0, 0x0D2,                               // archive plots
    0x020, 0x021, 0x024, 0x026, 0x022, 0x023, 0x028, 0x029, 0x02C, 0x02E,  // relays
    0x02A, 0x02B, 0x030, 0x031, 0x034, 0x036, 0x032, 0x033,
    0x0E8, 0x0E9, 0x0EA, 0x0EC, 0x0ED, 0x0EE, 0x0F0, 0x0F1, 0x0F2,          // LEDs
    0x0F4, 0x0F5, 0x0F6,
    0x079, 0x078, 0x07A, 0x07C, 0x07E, 0x087, 0x086, 0x088, 0x08A, 0x08C,  // current outputs
    0x012, 0x011};                                                          // clock, sound

// Values every field can show (the instrument's zeros lie outside some
// fields' ranges, and a field does not rewrite what it cannot show).
void seedShowableSettings(PageFixture &fixture)
{
    // Steepness and resistance are two-word floats. These seeds keep them inside their fields'
    // ranges, so "Write All" sends them back unchanged instead of skipping them.
    fixture.setRegisters(SteepnessReg, {0x42C8, 0x0000});  // 100.0
    fixture.setRegisters(ResistanceReg, {0x42C8, 0x0000}); // 100.0
    // The cleaning duration is a single word, so one value is enough here.
    fixture.setRegisters(CleaningDurationReg, {10});
}

using Seed = std::function<void(PageFixture &)>;

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows that the slot of the
// same name reads through QFETCH.
class QL7231V2PageTest : public QObject
{
    Q_OBJECT

private:
    // The device opened, checked and read "From device" after the seed.
    struct Bench : PageBench {
        // The test's seed runs after seedShowableSettings, so a seed that sets SteepnessReg,
        // ResistanceReg or CleaningDurationReg overrides those defaults.
        explicit Bench(const QString &templateName = k7231, const Seed &seed = {},
                       PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(templateName, transport, [seed](PageFixture &fixture, Device *) {
                seedShowableSettings(fixture);
                if (seed)
                    seed(fixture);
            })
        {
            // readAll runs only when the device check succeeds. If the check fails, the page keeps
            // the values it was built with and no settings are read.
            if (editor && editor->checkDevice(-1, -1))
                readAll(editor);
        }
        // qobject_cast gives null when the factory built another editor class. This lets a test
        // detect a wrong class without crashing on the cast.
        QL7231V2Editor *model() const { return qobject_cast<QL7231V2Editor *>(editor); }
        DeviceWidget *page() const { return find<DeviceWidget>("QL7231V2Widget"); }
        // isHidden reflects only the widget's own hide flag, not its ancestors'. This lets the
        // tests check which fields the rules hid, even though the page is never shown on screen.
        bool shown(const QString &name) const { return !find<QWidget>(qPrintable(name))->isHidden(); }
        QStringList archiveHeaders() const
        {
            // The headers come from the table inside the "Archive" child page, found by its object
            // name.
            auto *table = page()->childPage(QStringLiteral("Archive"))->findChild<QTableWidget *>("tableWidget");
            QStringList headers;
            for (int column = 0; column < table->columnCount(); ++column)
                headers << (table->horizontalHeaderItem(column) ? table->horizontalHeaderItem(column)->text() : QString());
            return headers;
        }
    };

    // Installed once in initTestCase for the whole run. languageChangeSetsTheDerivedTextsAgain
    // removes it and installs it again, so every other test can expect Russian texts.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        // All expected captions in this class are Russian. If the translator fails to install,
        // QtTest skips every test rather than letting each one fail on its texts.
        QVERIFY(installRussian(m_russian));
    }

    void factoryChoosesByTemplateName()
    {
        // wrongEditorClasses returns the template names whose editor has a different class, so an
        // empty list means every pair matched. The "(spare)" row shows that a suffix after the
        // name still selects the v2 editor.
        QCOMPARE(wrongEditorClasses({{k7231, "QL7231V2Editor"},
                                     {k7210, "QL7231V2Editor"},
                                     {"QL-7231", "QL7210Editor"},
                                     {"QL-7210", "QL7210Editor"},
                                     {"QL-7231v2 (spare)", "QL7231V2Editor"}}),
                 QStringList());
    }

    void factoryPicksThePageForBothTemplates_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::newRow("QL-7231v2") << k7231;
        QTest::newRow("QL-7210v2") << k7210;
    }

    void factoryPicksThePageForBothTemplates()
    {
        QFETCH(QString, templateName);
        // A bare fixture with no seed and no device check, so this test sees the page exactly as
        // the factory built it.
        PageFixture fixture;
        fixture.addDeviceFromTemplate(templateName);
        DeviceEditor *editor = fixture.openEditor();
        QVERIFY(qobject_cast<QL7231V2Editor *>(editor));
        auto *tabs = fixture.find<QTabWidget>(QStringLiteral("tabMainWidget"));
        QStringList titles;
        for (int i = 0; i < tabs->count(); ++i)
            titles << tabs->tabText(i);
        QCOMPARE(titles, (QStringList{"Главная", "Вход", "Выходы", "Архив прибора", "Сеть", "Журнал сети",
                                      "Карта регистров"}));
        QCOMPARE(tabs->currentIndex(), 0);
        // 71 equals the number of entries in kSettingsOrder: 9 input, 5 temperature, 3 cleaning, 6
        // plot, 6 archive plot, 18 relay, 12 LED, 10 current output, 2 clock and sound.
        QCOMPARE(editor->settingsTagList().size(), 71);
        // The start/stop and comment pages sit in their stacks, not in tabs.
        auto *page = fixture.find<DeviceWidget>(QStringLiteral("QL7231V2Widget"));
        for (const char *key : {"StartStop", "Comment"}) {
            // childPage must find both pages, while indexOf returning -1 shows that neither became
            // a tab.
            DeviceWidget *child = page->childPage(QLatin1String(key));
            QVERIFY2(child, key);
            QCOMPARE(tabs->indexOf(child), -1);
        }
        // This model builds no "Measure" child page.
        QVERIFY(page->childPage(QStringLiteral("Measure")) == nullptr);
        QCOMPARE(fixture.find<QLCDNumber>(QStringLiteral("lcd_T_Value"))->digitCount(), 6);
    }

    void electrodeResistanceOnlyWhereTheMapHasIt_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<bool>("shown");
        QTest::newRow("QL-7231v2") << k7231 << true;
        QTest::newRow("QL-7210v2") << k7210 << false;
    }

    void electrodeResistanceOnlyWhereTheMapHasIt()
    {
        QFETCH(QString, templateName);
        QFETCH(bool, shown);
        // Per the resistance rows below, this pair reads as 12.36, which the display rounds to
        // 12.4.
        Bench b(templateName, [](PageFixture &f) { f.setRegisters(RiReg, {0x4145, 0xC28F}); });
        for (const char *name : {"lbRi", "lcd_Ri_Value", "lbRiUnits"})
            QCOMPARE(b.shown(QLatin1String(name)), shown);
        auto *ri = b.find<QLCDNumber>("lcd_Ri_Value");
        if (shown) {
            // QCOMPARE on doubles is a fuzzy comparison, so the display's value matches 12.4
            // exactly as written.
            QCOMPARE(ri->value(), 12.4);
        } else {
            // The hidden display gets no value: the state display skips it.
            ri->display(5.5);
            b.editor->showDeviceState();
            QCOMPARE(ri->value(), 5.5);
        }
    }

    void resistancesKeepTheirDecimal_data()
    {
        QTest::addColumn<quint16>("high");
        QTest::addColumn<quint16>("low");
        QTest::addColumn<QString>("shown");
        // "12.0" checks that the trailing zero stays, "0.04" rounds down to "0.0", and "350.0" has
        // a three-digit whole part that still fits with its decimal.
        QTest::newRow("12.0") << quint16(0x4140) << quint16(0x0000) << "12.0";
        QTest::newRow("12.34") << quint16(0x4145) << quint16(0x70A4) << "12.3";
        QTest::newRow("12.36") << quint16(0x4145) << quint16(0xC28F) << "12.4";
        QTest::newRow("0.04") << quint16(0x3D23) << quint16(0xD70A) << "0.0";
        QTest::newRow("350.0") << quint16(0x43AF) << quint16(0x0000) << "350.0";
    }

    // The electrode resistances always show one decimal: a reading of 12.0
    // is not "12" beside a later "12.4".
    void resistancesKeepTheirDecimal()
    {
        QFETCH(quint16, high);
        QFETCH(quint16, low);
        QFETCH(QString, shown);
        Bench b(k7231, [high, low](PageFixture &f) {
            f.setRegisters(RcpReg, {high, low});
            f.setRegisters(RiReg, {high, low});
        });
        // The first pass checks the displays as readAll filled them. The second pass checks them
        // after showDeviceState redraws from the stored tags, so both paths must format the same
        // way.
        for (int pass = 0; pass < 2; ++pass) {
            for (const char *name : {"lcd_Rcp_Value", "lcd_Ri_Value"})
                QVERIFY2(lcdLooksLike(b.find<QLCDNumber>(name), shown), name);
            // Shown again from the readings, as after a refresh.
            b.editor->showDeviceState();
        }
        // A reading too wide for the five digits ("12345.6") leaves the last
        // one shown rather than its last digits.
        b.fixture.setRegisters(RcpReg, {0x4640, 0xE666}); // 12345.6
        // refresh reads the new pair into the tag, but the five-digit display cannot hold
        // "12345.6".
        refresh(b.editor);
        // The comparison is done in float because the register pair holds single precision, in
        // which 12345.6 is not exact. A double comparison against 12345.6 would fail.
        QCOMPARE(b.tag(QStringLiteral("ch_Rcp_value"))->value().toFloat(), 12345.6f);
        // shown is still this row's text, meaning the display kept the earlier reading.
        QVERIFY(lcdLooksLike(b.find<QLCDNumber>("lcd_Rcp_Value"), shown));
    }

    void inputAndCompensationModesDecideTheFields_data()
    {
        QTest::addColumn<int>("inputMode");
        QTest::addColumn<int>("compensation");
        QTest::addColumn<bool>("pH");       // compensation combo, its caption and pHi
        QTest::addColumn<bool>("sensor");   // the four temperature-sensor fields
        QTest::addColumn<QString>("plotUnit");
        // Modes 2 and 3 are not pH modes, so compensation does not apply: even with hand-set
        // compensation (1), the sensor fields stay shown and the hand-set temperature stays
        // hidden.
        QTest::newRow("ORP, hand-set ignored") << 2 << 1 << false << true << QStringLiteral("мВ");
        QTest::newRow("EMF, sensor") << 3 << 0 << false << true << QStringLiteral("мВ");
        QTest::newRow("pH, hand-set") << 0 << 1 << true << false << QStringLiteral("pH");
        QTest::newRow("pH pure water, sensor") << 1 << 0 << true << true << QStringLiteral("pH");
    }

    void inputAndCompensationModesDecideTheFields()
    {
        QFETCH(int, inputMode);
        QFETCH(int, compensation);
        QFETCH(bool, pH);
        QFETCH(bool, sensor);
        QFETCH(QString, plotUnit);
        Bench b(k7231, [=](PageFixture &f) {
            f.setRegisters(InputModeReg, {quint16(inputMode)});
            f.setRegisters(CompensationReg, {quint16(compensation)});
        });
        for (const char *name : {"cmbCompensationMode", "lbCompensationMode", "dspnpHi"})
            QCOMPARE(b.shown(QLatin1String(name)), pH);
        // The pH stack shows page 0 in the pH modes and page 1 otherwise. The temperature stack
        // below follows the sensor flag the same way.
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPH")->currentIndex(), pH ? 0 : 1);
        for (const char *name : {"cmbResistorType", "dspnResistanceTS0celsius", "dspnThermalCorrection", "spnAverageTime"})
            QCOMPARE(b.shown(QLatin1String(name)), sensor);
        // The hand-set temperature is the opposite of the four sensor fields, so exactly one of
        // the two groups is shown.
        QCOMPARE(b.shown(QStringLiteral("dspnHandSetTemperature")), !sensor);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetTermParam")->currentIndex(), sensor ? 0 : 1);
        // Ei and S appear in every input mode.
        QVERIFY(b.shown(QStringLiteral("dspnEi")) && b.shown(QStringLiteral("dspnS")));
        for (const char *name : {"lbPlotUnitMin", "lbPlotUnitMax", "lbArchPlotUnitMin", "lbArchPlotUnitMax"})
            QCOMPARE(b.text(name), plotUnit);
        // The caption is the current input-mode text followed by the plot unit in brackets, e.g.
        // "ОВП-метр (мВ)" for mode 2.
        QCOMPARE(b.text("lbIzmParam"),
                 QStringLiteral("%1 (%2)").arg(b.find<QComboBox>("cmbInputMode")->currentText(), plotUnit));
        // Refilling marks nothing.
        QVERIFY(b.editor->settingsTagList().size() == 71);
        for (const QString &name : b.editor->settingsTagList())
            QVERIFY2(!b.editor->isTagModified(name), qPrintable(name));
    }

    void captionFollowsTheStoredModeAtTheNextValue()
    {
        Bench b(k7231, [](PageFixture &f) { f.setRegisters(InputModeReg, {2}); });
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (мВ)"));
        // Changing the combo relabels the plot units at once, but the caption keeps the stored
        // mode until a channel value arrives, as the next three checks show.
        b.find<QComboBox>("cmbInputMode")->setCurrentIndex(0);
        QCOMPARE(b.text("lbPlotUnitMin"), QStringLiteral("pH"));
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (мВ)"));
        // After any channel value, the caption is rebuilt from the combo's current mode, 0 (pH).
        b.editor->showDeviceChannels(QStringLiteral("ch_pH_value"), 7.0);
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("pH-метр (pH)"));
    }

    void inputModeChangeWritesTheElectrodeAgain()
    {
        Bench b;
        // The register is unseeded, so it reads 0, which is sensor compensation.
        QCOMPARE(b.find<QComboBox>("cmbCompensationMode")->currentIndex(), 0);
        // Earlier reads are cleared so that writtenAddresses sees only the writes caused by this
        // change.
        b.fixture.clearRequests();
        b.find<QComboBox>("cmbInputMode")->setCurrentIndex(2);
        writeChanges(b.fixture);
        // Ei and S go out right after the mode, in that order. S carries the seeded 100.0 words
        // unchanged.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{InputModeReg, EiReg, SteepnessReg}));
        QCOMPARE(wordsWrittenAt(b.fixture, InputModeReg), QVector<quint16>{2});
        QCOMPARE(wordsWrittenAt(b.fixture, SteepnessReg), (QVector<quint16>{0x42C8, 0x0000}));
    }

    void resistorTypeBoundWhileHiddenKeepsItsValue()
    {
        Bench b(k7231, [](PageFixture &f) {
            // Hand-set compensation hides the resistor type, yet the combo still takes the stored
            // 2.
            f.setRegisters(CompensationReg, {1});
            f.setRegisters(ResistorTypeReg, {2});
        });
        auto *resistor = b.find<QComboBox>("cmbResistorType");
        QVERIFY(resistor->isHidden());
        QCOMPARE(resistor->currentIndex(), 2);
        b.fixture.clearRequests();
        // Switching back to sensor compensation shows the combo with 2 kept. The write then sends
        // 2, so the instrument's register stays unchanged.
        b.find<QComboBox>("cmbCompensationMode")->setCurrentIndex(0);
        QVERIFY(!resistor->isHidden());
        QCOMPARE(resistor->currentIndex(), 2);
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, ResistorTypeReg), QVector<quint16>{2});
        QCOMPARE(wordsWrittenAt(b.fixture, CompensationReg), QVector<quint16>{0});
        QCOMPARE(b.fixture.registerValue(ResistorTypeReg), quint16(2));
    }

    void bilinearRangeShowsItsSwitchingPoint_data()
    {
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("page");
        // Only range 3 is the bilinear one, which shows page 0 with the switching-point field
        // enabled. Every other range shows page 1.
        QTest::newRow("(4...12...20) mA") << 3 << 0;
        QTest::newRow("(4...20) mA") << 2 << 1;
        QTest::newRow("(0...5) mA") << 0 << 1;
    }

    void bilinearRangeShowsItsSwitchingPoint()
    {
        QFETCH(int, range);
        QFETCH(int, page);
        Bench b(k7231, [=](PageFixture &f) { f.setRegisters(Output1RangeReg, {quint16(range)}); });
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), page);
        QCOMPARE(b.find<QWidget>("dspnIout1_BiLine")->isEnabled(), page == 0);
        // The user's choice goes the same way and marks the field when it appears.
        b.find<QComboBox>("cmbIout1_Diap")->setCurrentIndex(page == 0 ? 1 : 3);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), page == 0 ? 1 : 0);
        // The switching-point tag is marked only when its page appears, i.e. when moving to the
        // bilinear range.
        QCOMPARE(b.isModified("current_output1_biline_ip"), page != 0);
    }

    void autoscalingHidesTheLimits()
    {
        // With archive temperature autoscaling on (1), its stack shows page 1 and the minimum
        // field is disabled. The live plot's own setting stays at zero, so its stack stays on page
        // 0.
        Bench b(k7231, [](PageFixture &f) { f.setRegisters(0x0CF, {1}); });
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetArchPlotT")->currentIndex(), 1);
        QVERIFY(!b.find<QWidget>("dspnArchPlotT_Min")->isEnabled());
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPlot")->currentIndex(), 0);
        // Turning off autoscaling marks both archive limit tags but not the live plot's.
        b.find<QComboBox>("cmbArchPlotT_Autoscaling")->setCurrentIndex(0);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetArchPlotT")->currentIndex(), 0);
        QVERIFY(b.isModified("arch_plot_t_min_autoscaling"));
        QVERIFY(b.isModified("arch_plot_t_max_autoscaling"));
        QVERIFY(!b.isModified("plot_t_min_autoscaling"));
    }

    void liveValuesOnTheDisplays()
    {
        Bench b(k7231, [](PageFixture &f) {
            f.setRegisters(PhReg, {0x40E4, 0x0831});             // 7.126
            f.setRegisters(TemperatureReg, {0x4148, 0x0000});    // 12.5
            f.setRegisters(RcpReg, {0x4145, 0xC28F});            // 12.36
            f.setRegisters(Output1CurrentReg, {0x4145, 0x8794}); // 12.3456
            f.setRegisters(TimeToCleaningReg, {0x0005, 0x7EBD}); // 100 h 2 min 5 s
            f.setRegisters(CleaningTimeReg, {25});
            f.setRegisters(HoldTimeReg, {17});
            f.setRegisters(RelaysReg, {5});
            f.setRegisters(LampsReg, {9});
        });
        // pH shows two decimals (7.126 gives 7.13), and resistance shows one (12.36 gives 12.4).
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value")->value(), 7.13);
        QCOMPARE(b.find<QLCDNumber>("lcd_T_Value")->value(), 12.5);
        QCOMPARE(b.find<QLCDNumber>("lcd_Rcp_Value")->value(), 12.4);
        // The current is rounded to two decimals and then printed with four: 12.3456 becomes
        // "12.3500".
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QStringLiteral("12.3500"));
        QCOMPARE(b.text("lbTimeToStartCleaning"), QStringLiteral("100h02m05s"));
        QCOMPARE(b.text("lbCleaningTime"), QStringLiteral("2.5"));
        QCOMPARE(b.text("lbHoldTime"), QStringLiteral("17"));
        // Relays use red ON and grey OFF paragraphs. Lamps have only a red "o", and an unlit lamp
        // shows empty text.
        const QString on = QStringLiteral("<p style=\"color: red;\">ВКЛ</p>");
        const QString off = QStringLiteral("<p style=\"color: grey;\">ВЫКЛ</p>");
        QCOMPARE((QStringList{b.text("lbRele1State"), b.text("lbRele2State"), b.text("lbRele3State")}),
                 (QStringList{on, off, on}));
        const QString lit = QStringLiteral("<p style=\"color: red;\">o</p>");
        QCOMPARE((QStringList{b.text("lbLD1State"), b.text("lbLD2State"), b.text("lbLD3State"), b.text("lbLD4State")}),
                 (QStringList{lit, QString(), QString(), lit}));
    }

    void errorCodeAndLines_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("codeText");
        QTest::addColumn<QString>("lines");
        // Code 0 shows a single space rather than "0" and leaves the text box empty.
        QTest::newRow("none") << 0 << QStringLiteral(" ") << QString();
        QTest::newRow("both bits") << 3 << QStringLiteral("3")
                                   << QStringLiteral("Внутренняя ошибка\nНеисправность датчика температуры");
        QTest::newRow("bit without a text") << 4 << QStringLiteral("4") << QString();
    }

    void errorCodeAndLines()
    {
        QFETCH(int, code);
        QFETCH(QString, codeText);
        QFETCH(QString, lines);
        Bench b(k7231, [=](PageFixture &f) { f.setRegisters(ErrorReg, {quint16(code)}); });
        QCOMPARE(b.text("lbErrorCode"), codeText);
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), lines);
    }

    void uncheckedDeviceShowsNoReading()
    {
        // A plain PageBench with no seed, no check and no read. Values set by hand on the tags
        // must still stay off the page while the device is unchecked.
        PageBench b(k7231);
        b.tag(QStringLiteral("ch_pH_value"))->setValue(7.5);
        b.tag(QStringLiteral("rele_outputs"))->setValue(7);
        b.tag(QStringLiteral("error"))->setValue(3);
        b.editor->showDeviceState();
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcd_pH_Value")));
        // Relay states and the cleaning countdown fall back to LiveReading's placeholder text. The
        // error code shows a blank space, and the output current shows empty text.
        QCOMPARE(b.text("lbRele1State"), LiveReading::noneText());
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
        QCOMPARE(b.text("lbTimeToStartCleaning"), LiveReading::noneText());
        QCOMPARE(b.find<QLineEdit>("txtCh6OutputCurrent")->text(), QString());
        // The status text carries the unchecked message.
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Прибор не проверялся")));
    }

    void liveValuesReachNoChildPage()
    {
        Bench b;
        // The probe records the tag names it receives. It is parented to the editor, so it is
        // deleted with the editor.
        auto *probe = new testsupport::PageProbe(b.editor);
        b.page()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
        refresh(b.editor);
        b.editor->showDeviceChannels(QStringLiteral("ch_pH_value"), 7.0);
        // Neither refresh nor showDeviceChannels may deliver a value to a child page. Live values
        // go only to the main page.
        QCOMPARE(probe->tags, QStringList());
        // After a successful poll, the status text contains "green".
        QVERIFY(b.editor->statusText().contains(QStringLiteral("green")));
    }

    void refreshReadsTheChannelsOverRtu()
    {
        // The RTU bench seeds only pH and does no readAll. refresh alone must check the device and
        // read the channel.
        PageBench b(k7231, PageFixture::Rtu, [](PageFixture &f, Device *) { f.setRegisters(PhReg, {0x40E4, 0x0831}); });
        QVERIFY(b.fixture.isValid());
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value")->value(), 7.13);
    }

    void bindingOutsideTheListIsNotRewritten()
    {
        // Binding 8 is outside the combo's list, so the combo shows no item (-1) and the unit
        // label stays empty.
        Bench b(k7231, [](PageFixture &f) { f.setRegisters(Relay1BindingReg, {8}); });
        QCOMPARE(b.find<QComboBox>("cmbRelay1_Param")->currentIndex(), -1);
        QCOMPARE(b.text("lbRelay1_Unit"), QString());
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!writtenAddresses(b.fixture).isEmpty());
        // "Write All" still sends other settings but skips this one, so the instrument keeps its
        // 8.
        QVERIFY(!writtenAddresses(b.fixture).contains(Relay1BindingReg));
        QCOMPARE(b.fixture.registerValue(Relay1BindingReg), quint16(8));
    }

    // Every field but the hidden hand-set temperature (a hidden field writes
    // nothing) goes out, in the settings' order, with the instrument's words.
    void writeAllSendsEverySettingInListOrder()
    {
        // Non-zero seeds make written words distinguishable from defaults. Mode 1 with sensor
        // compensation hides the hand-set temperature.
        Bench b(k7231, [](PageFixture &f) {
            f.setRegisters(InputModeReg, {1});
            f.setRegisters(MeasureModeReg, {1});
            f.setRegisters(EiReg, {0xC145, 0x70A4});             // -12.34
            f.setRegisters(Relay1SetpointReg, {0x4148, 0x0000}); // 12.5
            f.setRegisters(Lamp1BindingReg, {4});
            f.setRegisters(Output1BindingReg, {4});
            f.setRegisters(Output1RangeReg, {3});
            f.setRegisters(0x087, {3});
            // -5 is stored as the two's-complement word 0xFFFB (65531).
            f.setRegisters(0x012, {quint16(-5)});
        });
        QVERIFY(b.find<QWidget>("dspnHandSetTemperature")->isHidden());
        QMap<int, quint16> seeded;
        // The snapshot covers every settings address: the highest is 0x142 and no value spans past
        // 0x14F.
        for (int address = 0; address < 0x150; ++address)
            seeded.insert(address, b.fixture.registerValue(address));
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QList<int> expected = kSettingsOrder;
        // 0x11C is dropped because the hidden hand-set temperature writes nothing.
        expected.removeOne(0x11C);
        QCOMPARE(writtenAddresses(b.fixture), expected);
        for (const ModbusRequest &r : b.fixture.writes()) {
            // Function 16 is Modbus "write multiple registers". Each word must equal the snapshot
            // at address + i, so every multi-word value goes out exactly as it was read.
            QCOMPARE(r.function, 16);
            for (int i = 0; i < r.words.size(); ++i)
                QVERIFY2(r.words.at(i) == seeded.value(r.address + i), qPrintable(r.toString()));
        }
    }

    // Fault: the rules read a QL-7210v2 binding index in the QL-7231v2's
    // lists, which have "Сопротивление Rи" at 3, so flow showed "MOm" and a
    // measurement error showed "l/h" with function, setpoint and hysteresis.
    void bindingRulesFollowTheDevicesLists_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<int>("bindingReg");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("index");
        // The binding index counts into the selected device's own list: on QL-7231v2, 3 is Rи in
        // MΩ and 5 is an error; on QL-7210v2, 3 is flow in l/h and 4 is an error.
        QTest::addColumn<QStringList>("unitLabels");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QStringList>("fields"); // shown with function and setpoint, or hidden
        QTest::addColumn<bool>("shown");
        // A relay's function, setpoint and hysteresis and their captions are all shown or all
        // hidden together. A lamp has no hysteresis, and an output has no such fields.
        const QStringList relay1 = {"cmbRelay1_Function", "lbRelay1_Function", "dspnRelay1_Setpoint",
                                    "lbRelay1_Setpoint", "dspnRelay1_Hysteresis", "lbRelay1_Hysteresis"};
        const QStringList lamp4 = {"cmbLD4_Function", "lbLD4_Function", "dspnLD4_Setpoint", "lbLD4_Setpoint"};
        const QStringList output1 = {"lbIout1_UnitMin", "lbIout1_UnitMax", "lbIout1_UnitBiLine"};
        QTest::newRow("7231 relay Ri") << k7231 << 0x021 << QStringLiteral("cmbRelay1_Param") << 3 << QStringList{"lbRelay1_Unit"}
                                       << QStringLiteral("МОм") << relay1 << true;
        QTest::newRow("7231 relay error") << k7231 << 0x021 << QStringLiteral("cmbRelay1_Param") << 5
                                          << QStringList{"lbRelay1_Unit"} << QString() << relay1 << false;
        QTest::newRow("7210 relay flow") << k7210 << 0x021 << QStringLiteral("cmbRelay1_Param") << 3
                                         << QStringList{"lbRelay1_Unit"} << QStringLiteral("л/ч") << relay1 << true;
        QTest::newRow("7210 relay error") << k7210 << 0x021 << QStringLiteral("cmbRelay1_Param") << 4
                                          << QStringList{"lbRelay1_Unit"} << QString() << relay1 << false;
        QTest::newRow("7210 LED error") << k7210 << 0x0F5 << QStringLiteral("cmbLD4_Param") << 4 << QStringList{"lbLD4_Unit"}
                                        << QString() << lamp4 << false;
        QTest::newRow("7210 LED relay state") << k7210 << 0x0ED << QStringLiteral("cmbLD2_Param") << 5
                                              << QStringList{"lbLD2_Unit"} << QString()
                                              << QStringList{"cmbLD2_Function", "dspnLD2_Setpoint"} << false;
        QTest::newRow("7210 output flow") << k7210 << 0x078 << QStringLiteral("cmbIout1_Param") << 3 << output1 << QStringLiteral("л/ч")
                                          << QStringList() << true;
    }

    void bindingRulesFollowTheDevicesLists()
    {
        QFETCH(QString, templateName);
        QFETCH(int, bindingReg);
        QFETCH(QString, selector);
        QFETCH(int, index);
        QFETCH(QStringList, unitLabels);
        QFETCH(QString, unit);
        QFETCH(QStringList, fields);
        QFETCH(bool, shown);
        Bench b(templateName, [=](PageFixture &f) { f.setRegisters(bindingReg, {quint16(index)}); });
        // The checks run twice, once after filling from the device and once after the user picks
        // the index, so both paths must use the device's list.
        const auto check = [&](const char *road) {
            for (const QString &label : unitLabels)
                QVERIFY2(b.text(qPrintable(label)) == unit, road);
            for (const QString &field : fields)
                QVERIFY2(b.shown(field) == shown, qPrintable(QStringLiteral("%1 %2").arg(road, field)));
        };
        check("filled");
        auto *combo = b.find<QComboBox>(qPrintable(selector));
        // Index 0 is chosen first so that the later setCurrentIndex is a real change. Index 0
        // always gives "pH (мВ)".
        combo->setCurrentIndex(0);
        QCOMPARE(b.text(qPrintable(unitLabels.first())), QStringLiteral("pH (мВ)"));
        combo->setCurrentIndex(index);
        check("picked");
    }

    void languageChangeSetsTheDerivedTextsAgain()
    {
        // Mode 2 and bindings 4 and 2 give the caption, the relay-1 unit and the output-1 units
        // that the checks below expect in both languages.
        Bench b(k7231, [](PageFixture &f) {
            f.setRegisters(InputModeReg, {2});
            f.setRegisters(Relay1BindingReg, {4});
            f.setRegisters(Output1BindingReg, {2});
        });
        QCoreApplication::removeTranslator(&m_russian);
        // processEvents lets any queued language-change handling run before the texts are read.
        QCoreApplication::processEvents();
        // In English, the pH header ends with a space and "R cp" is not translated. The caption
        // keeps the combo's Russian mode text but takes the English unit.
        QCOMPARE(b.archiveHeaders(),
                 (QStringList{"Date", "pH (OVD) ", "Temperature", "R cp", "Consumption"}));
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (mV)"));
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("l/h"));
        QCOMPARE(b.text("lbRelay2_Unit"), QStringLiteral("pH (mV)"));
        QCOMPARE(b.text("lbPlotUnitMax"), QStringLiteral("mV"));
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(3), QStringLiteral("Archive"));

        // Reinstalling restores Russian for the tests that QtTest runs after this one.
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
        QCoreApplication::processEvents();
        QCOMPARE(b.archiveHeaders(), (QStringList{"Дата", "pH (ОВД)", "Температура", "R cp", "Расход"}));
        QCOMPARE(b.text("lbIzmParam"), QStringLiteral("ОВП-метр (мВ)"));
        const QStringList units = {"lbRelay1_Unit", "lbRelay2_Unit", "lbRelay3_Unit", "lbLD1_Unit", "lbLD2_Unit",
                                   "lbLD3_Unit", "lbLD4_Unit", "lbIout1_UnitMin", "lbIout1_UnitMax",
                                   "lbIout1_UnitBiLine", "lbIout2_UnitMin", "lbIout2_UnitMax", "lbIout2_UnitBiLine"};
        QStringList texts;
        for (const QString &label : units)
            texts << b.text(qPrintable(label));
        // Relay 1 is bound to flow (l/h), and output 1 is bound to 2, which shows kΩ on all three
        // labels. Every unseeded binding is 0, shown as "pH (мВ)".
        QCOMPARE(texts, (QStringList{"л/ч", "pH (мВ)", "pH (мВ)", "pH (мВ)", "pH (мВ)", "pH (мВ)", "pH (мВ)", "кОм",
                                     "кОм", "кОм", "pH (мВ)", "pH (мВ)", "pH (мВ)"}));
        for (const char *label : {"lbPlotUnitMin", "lbPlotUnitMax", "lbArchPlotUnitMin", "lbArchPlotUnitMax"})
            QCOMPARE(b.text(label), QStringLiteral("мВ"));
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(3), QStringLiteral("Архив прибора"));
        // Rebuilding the texts after a language change marks no setting as modified.
        for (const QString &name : b.editor->settingsTagList())
            QVERIFY2(!b.editor->isTagModified(name), qPrintable(name));
    }
};

QTEST_MAIN(QL7231V2PageTest)
#include "tst_ql7231v2page.moc"
