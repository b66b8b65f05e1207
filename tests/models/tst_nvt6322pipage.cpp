// The NVT-6322PI page against the simulated instrument: the factory, the live
// display, the measuring modes with their units, thermal compensation, the
// mounting variant with the relay block, the language change and the faults
// the page mends.

#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pageprobe.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "models/nvt6322pi/nvt6322PIeditor.h"
#include "models/nvt6322pi/nvt6322PIwidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using testsupport::ModbusRequest;
using testsupport::PageFixture;
using namespace testsupport::page;

namespace {

// The exact name the factory must map to NVT6322PIEditor.
const QString kTemplate = QStringLiteral("NVT-6322PI");

// Registers of the built-in template.
enum Register {
    // Register addresses of the simulated instrument, used wherever a test seeds or checks a raw
    // value.
    HxnReg = 0x012,
    DecimalPoint1Reg = 0x10C,
    InputMode1Reg = 0x10F,
    ThermComp1Reg = 0x128,
    ThermCompMode1Reg = 0x12A,
    Reduction1Reg = 0x12B,
    Ratio1Reg = 0x12D,
    ErrorReg = 0x168,
    Ch1ValueReg = 0x16D,
    Output1Reg = 0x183,
};

QString numbered(const char *pattern, int number)
{
    // Replaces %1 with the number, e.g. ("relay%1_binding", 3) gives "relay3_binding".
    return QString::fromLatin1(pattern).arg(number);
}

} // namespace

class NVT6322PIPageTest : public QObject
{
    Q_OBJECT

private:
    struct Bench : testsupport::page::PageBench {
        // Passing false skips check(), so a test can see the page before the device is checked or
        // let refresh do the check itself.
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(kTemplate, transport)
        {
            if (checked)
                check();
        }
        // Null if the factory built some other editor class, which factoryOpensThePage asserts
        // against.
        NVT6322PIEditor *model() const { return qobject_cast<NVT6322PIEditor *>(editor); }
        // The first child of that class; the page lives inside the editor's widget tree.
        NVT6322PIWidget *page() const { return editor->findChild<NVT6322PIWidget *>(); }
        void chooseVariant(int index) { find<QComboBox>("cmbVariant")->setCurrentIndex(index); }
        QString errorText() const { return find<QPlainTextEdit>("txtErrorText")->toPlainText(); }
    };

    // Installed once for the whole run, so every expected caption below is Russian.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        QVERIFY(installRussian(m_russian));
    }

    void factoryPicksThePageByName()
    {
        // wrongEditorClasses returns the names whose editor differs from the one paired with them,
        // so an empty list means every pair matched: a prefix before the name still picks this
        // page, the shorter name picks its sibling, and lower case falls back to the default
        // editor.
        QCOMPARE(wrongEditorClasses({{kTemplate, "NVT6322PIEditor"},
                                        {"A NVT-6322PI", "NVT6322PIEditor"},
                                        {"NVT-6322P", "NVT6322PEditor"},
                                        {"nvt-6322pi", "DefaultEditor"}}),
                 QStringList());
    }

    void factoryOpensThePage()
    {
        Bench b(false);
        QVERIFY(b.model());
        QVERIFY(b.page());
        // Russian tab text proves the translator from initTestCase reached the page.
        QCOMPARE(b.find<QTabWidget>("tabMainWidget")->tabText(0), QStringLiteral("Главная"));
        // The placeholder of the input tabs is no page.
        auto *input = b.find<QTabWidget>("tabWidgetInputConfig");
        for (int i = 0; i < input->count(); ++i)
            QVERIFY(input->widget(i)->objectName() != QLatin1String("tab_7"));
    }

    // The order the instrument takes the settings in: each channel's input
    // and plots (the archive lines after channel 1), relays, lamps, current
    // outputs, then the general settings.
    void settingsList()
    {
        Bench b(false);
        QStringList expected;
        // Channel 1 gets 15 input settings, 12 plot limits and the 2 archive lines, 29 in all;
        // channel 2 gets 27.
        for (int channel = 1; channel <= 2; ++channel) {
            for (const char *pattern :
                 {"input_mode_%1", "sensor_%1_constant", "decimal_point_%1", "small_signal_%1_average_time",
                  "big_signal_%1_average_time", "big_signal_%1_setpoint", "thermal_compensation_%1",
                  "thermal_compensation_mode_%1", "t_reduction_%1", "thermal_compensation_ratio_%1", "hand_t_%1",
                  "izm_t_%1_resistor_type", "izm_t_%1_resistance_ts_0", "izm_t_%1_value_for_correction",
                  "izm_t_%1_average_time"})
                expected << numbered(pattern, channel);
            for (const char *plot : {"plot_%1", "plot_t%1", "arch_plot_%1", "arch_plot_t%1"}) {
                for (const char *limit : {"_autoscaling", "_min_autoscaling", "_max_autoscaling"})
                    expected << numbered(plot, channel) + QLatin1String(limit);
            }
            if (channel == 1)
                expected << "arch_plot_solid_line" << "arch_plot_dotted_line";
        }
        // 8 relays of 6, 4 lamps of 3 and 2 outputs of 4 add 68, so with the 3 general settings
        // the total is 56 + 68 + 3 = 127.
        for (int relay = 1; relay <= 8; ++relay) {
            for (const char *pattern : {"relay%1_function", "relay%1_binding", "relay%1_setpoint", "relay%1_hysteresis",
                                        "relay%1_on_delay", "relay%1_off_delay"})
                expected << numbered(pattern, relay);
        }
        for (int lamp = 1; lamp <= 4; ++lamp) {
            for (const char *pattern : {"lightdiod%1_function", "lightdiod%1_binding", "lightdiod%1_setpoint"})
                expected << numbered(pattern, lamp);
        }
        for (int output = 1; output <= 2; ++output) {
            for (const char *pattern : {"current_output%1_diap", "current_output%1_binding", "current_output%1_min_ip",
                                        "current_output%1_max_ip"})
                expected << numbered(pattern, output);
        }
        expected << "hxn_6" << "measure_mode" << "signal_by_sound";
        QCOMPARE(expected.size(), 127);
        // The editor must return the names in exactly this order, not merely the same set.
        QCOMPARE(b.editor->settingsTagList(), expected);
    }

    void liveValuesAreRounded_data()
    {
        QTest::addColumn<quint16>("high");
        QTest::addColumn<quint16>("low");
        QTest::addColumn<double>("shown");
        // The LCDs round to two decimals: 3.14159 gives 3.14 and -0.006 gives -0.01.
        QTest::newRow("3.14159") << quint16(0x4049) << quint16(0x0FD0) << 3.14;
        QTest::newRow("-0.006") << quint16(0xBBC4) << quint16(0x9BA6) << -0.01;
    }

    void liveValuesAreRounded()
    {
        QFETCH(quint16, high);
        QFETCH(quint16, low);
        QFETCH(double, shown);
        Bench b;
        b.fixture.setRegisters(Ch1ValueReg, {high, low});
        b.fixture.setRegisters(Output1Reg, {0x4145, 0x8937}); // 12.3460
        refresh(b.editor);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), shown);
        // The second LCD repeats the channel 1 value and must round the same way.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), shown);
        // The output current is rounded to two decimals yet printed with four, so 12.3460 becomes
        // "12.3500".
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QStringLiteral("12.3500"));
    }

    void refreshOverRtu()
    {
        // Unchecked and over RTU: refresh itself must check the device before it reads.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x4049, 0x0FD0});
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        // The status text is expected to carry a green mark once the check succeeds; the message
        // shows the text on failure.
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 3.14);
    }

    void uncheckedDeviceShowsNoReading()
    {
        // Tags are given values directly while the device is unchecked, and the page must still
        // show nothing for them.
        Bench b(false);
        b.tag("ch1_value")->setValue(45.0);
        b.tag("rele_outputs")->setValue(0xFF);
        b.tag("error")->setValue(3);
        b.editor->showDeviceState();
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcd_Value_1")));
        // A relay state without a checked device shows the live display's none text, not on or
        // off.
        QCOMPARE(b.text("lbRele1State"), LiveReading::noneText());
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
        QCOMPARE(b.errorText(), QString());
    }

    void modesDecideCaptionsAndUnits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("decimalPoint");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("plotUnit");
        QTest::addColumn<QString>("relayUnit");
        // Only conductivity (0) hides the decimal point; in oleum mode (2) the plots show % while
        // relay 1 keeps the conductivity unit.
        QTest::newRow("conductivity") << 0 << false << "УЭП (мСм/см)" << "мСм/см" << "мСм/см";
        QTest::newRow("concentration") << 1 << true << "Концентрация (г/л)" << "г/л" << "г/л";
        QTest::newRow("oleum") << 2 << true << "Конц.Олеум 16...26%" << "%" << "мСм/см";
    }

    void modesDecideCaptionsAndUnits()
    {
        QFETCH(int, mode);
        QFETCH(bool, decimalPoint);
        QFETCH(QString, caption);
        QFETCH(QString, plotUnit);
        QFETCH(QString, relayUnit);
        Bench b;
        b.fixture.setRegisters(InputMode1Reg, {quint16(mode)});
        // Binds relay 1 to channel 1, so its unit follows that channel's mode.
        b.fixture.setRegisters(0x021, {0}); // relay 1 follows channel 1
        readAll(b.editor);
        QCOMPARE(b.find<QWidget>("cmbDecimalPoint_1")->isHidden(), !decimalPoint);
        QCOMPARE(b.find<QWidget>("lbDecimalPoint_1")->isHidden(), !decimalPoint);
        QCOMPARE(b.text("lbIzmParam_11"), caption);
        for (const char *label : {"lbPlotUnitMin_1", "lbPlotUnitMax_1", "lbArchPlotUnitMin_1", "lbArchPlotUnitMax_1"})
            QCOMPARE(b.text(label), plotUnit);
        QCOMPARE(b.text("lbRelay1_Unit"), relayUnit);
    }

    void compensationShowsItsParameters_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        // Off shows nothing; automatic hides only the hand-set temperature; hand-set (mode 1)
        // shows all.
        QTest::newRow("off") << 0 << 0 << QStringList{}
                             << QStringList{"cmbThermCompMode_1", "lbThermCompMode_1", "dspnThermalReduction_1",
                                            "dspnThermalRatio_1", "dspnHandSetTemperature_1"};
        QTest::newRow("automatic") << 1 << 0
                                   << QStringList{"cmbThermCompMode_1", "dspnThermalReduction_1", "dspnThermalRatio_1"}
                                   << QStringList{"dspnHandSetTemperature_1", "lbHandSetTemperature_1"};
        QTest::newRow("hand-set") << 1 << 1
                                  << QStringList{"cmbThermCompMode_1", "dspnThermalReduction_1", "dspnThermalRatio_1",
                                                 "dspnHandSetTemperature_1", "lbHandSetTemperature_1"}
                                  << QStringList{};
    }

    void compensationShowsItsParameters()
    {
        QFETCH(int, state);
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        Bench b;
        b.fixture.setRegisters(ThermComp1Reg, {quint16(state)});
        b.fixture.setRegisters(ThermCompMode1Reg, {quint16(mode)});
        readAll(b.editor);
        auto *stack = b.find<QStackedWidget>("stackedWidgetTermParam_1");
        // With compensation off the stack's current page has no child widgets.
        QCOMPARE(stack->currentWidget()->findChildren<QWidget *>().isEmpty(), state == 0);
        for (const QString &name : shown)
            QVERIFY2(!b.widget(name)->isHidden(), qPrintable(name));
        // A widget on a page the stack is not showing keeps isHidden() false, so it also counts as
        // hidden when it is not visible to the stack's parent.
        for (const QString &name : hidden)
            QVERIFY2(b.widget(name)->isHidden() || !b.widget(name)->isVisibleTo(stack->parentWidget()),
                     qPrintable(name));
    }

    void compensationTurnedOnWritesItsParameters()
    {
        Bench b;
        b.fixture.setRegisters(ThermComp1Reg, {0});
        b.fixture.setRegisters(ThermCompMode1Reg, {0});
        readAll(b.editor);
        // Turning compensation on marks its mode, reduction and ratio too, so all four go out in
        // one write of changes.
        b.find<QComboBox>("cmbThermCompState_1")->setCurrentIndex(1);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // The order is that of settingsTagList, which here also runs up through the addresses.
        QCOMPARE(writtenAddresses(b.fixture),
                 (QList<int>{ThermComp1Reg, ThermCompMode1Reg, Reduction1Reg, Ratio1Reg}));
        for (const ModbusRequest &r : b.fixture.writes())
            QCOMPARE(r.function, 16);
        // The state is a single word, so only the value 1 is sent.
        QCOMPARE(wordsWrittenAt(b.fixture, ThermComp1Reg), QVector<quint16>{1});
    }

    // Fault: the reduction temperature's field spanned +-9.9, so the usual
    // 20 or 25 degC could be neither shown nor entered.
    void reductionTemperatureSpansItsTag()
    {
        Bench b;
        b.fixture.setRegisters(ThermComp1Reg, {1});
        b.fixture.setRegisters(Reduction1Reg, {0x41C8, 0x0000}); // 25
        readAll(b.editor);
        auto *field = b.find<QDoubleSpinBox>("dspnThermalReduction_1");
        QCOMPARE(field->value(), 25.0);
        // The field covers -10 to 130 in steps of 0.1, so typical reduction temperatures fit.
        QCOMPARE(field->minimum(), -10.0);
        QCOMPARE(field->maximum(), 130.0);
        QCOMPARE(field->singleStep(), 0.1);
        b.fixture.clearRequests();
        // Write All sends the read 25 back unchanged, showing the value fitted the field and was
        // not clamped.
        writeAll(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, Reduction1Reg), (QVector<quint16>{0x41C8, 0x0000}));
        field->setValue(20.0);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // 0x41A00000 is 20.0 as an IEEE 754 single, high word first.
        QCOMPARE(wordsWrittenAt(b.fixture, Reduction1Reg), (QVector<quint16>{0x41A0, 0x0000}));
    }

    void errorBitsFollowTheVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // Code 3 sets bits 0 and 1; the panel (empty variant) and the wall (variant "1") give
        // those bits different meanings, and bit 7 (128) has no text in either.
        QTest::newRow("panel") << QString() << 3
                               << QStringLiteral("Внутренняя ошибка (канал 1)\nВнутренняя ошибка (канал 2)");
        QTest::newRow("wall") << QStringLiteral("1") << 3
                              << QStringLiteral("ошибка связи с ХКН-6\nВнутренняя ошибка (канал 1)");
        QTest::newRow("no such bit") << QString() << 128 << QString();
    }

    void errorBitsFollowTheVariant()
    {
        QFETCH(QString, variant);
        QFETCH(int, code);
        QFETCH(QString, text);
        Bench b;
        // The variant is set on the device first and then filled into the page, so the error list
        // is built for that layout.
        b.fixture.device()->setVariant(variant);
        b.editor->showTagsInFields();
        b.fixture.setRegisters(ErrorReg, {quint16(code)});
        refresh(b.editor);
        // The code itself is always shown, even when no bit has a text.
        QCOMPARE(b.text("lbErrorCode"), QString::number(code));
        QCOMPARE(b.errorText(), text);
    }

    // Fault: the state was shown before the fill set the variant, and a
    // variant change redrew nothing, so the bits were read in the old layout.
    void errorListFollowsTheVariantOnSelection()
    {
        Bench b;
        b.fixture.device()->setVariant(QStringLiteral("1"));
        // Bit 0, which the wall layout reads as a link error and the panel layout as an internal
        // error.
        b.fixture.setRegisters(0x168, {1});
        QVERIFY(b.editor->checkDevice(-1, -1));
        QVERIFY(b.editor->readTag(QStringLiteral("error")));
        // The probe, put in as a child tab, records every tag the page passes on, so the test can
        // tell whether a redraw forwards readings.
        auto *probe = new testsupport::PageProbe(b.editor);
        b.page()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
        b.editor->showTagsInFields();
        QCOMPARE(b.errorText(), QStringLiteral("ошибка связи с ХКН-6"));
        // Choosing the panel must rebuild the list from the reading already held, without another
        // read.
        b.chooseVariant(0);
        QCOMPARE(b.errorText(), QStringLiteral("Внутренняя ошибка (канал 1)"));
        // Redrawing hands no reading on.
        QVERIFY(!probe->tags.contains(QStringLiteral("error")));
    }

    void variantAndRelayBlockDecideTheRelays()
    {
        Bench b;
        // Zero in the relay block register: no block fitted.
        b.fixture.setRegisters(HxnReg, {0});
        readAll(b.editor);
        // Reading alone leaves the variant empty, which the page treats as the panel.
        QCOMPARE(b.fixture.device()->variant(), QString());
        // A relay counts as usable when its binding tag is enabled.
        const auto relayUsable = [&b](int relay) {
            return b.tag(numbered("relay%1_binding", relay))->isEnabled();
        };
        const auto expectRelays = [&](int usableUpTo, const char *step) {
            for (int relay = 1; relay <= 8; ++relay) {
                const bool usable = relay <= usableUpTo;
                QVERIFY2(relayUsable(relay) == usable, qPrintable(QStringLiteral("%1 relay %2").arg(step).arg(relay)));
                QVERIFY2(b.tag(numbered("relay%1_off_delay", relay))->isEnabled() == usable, step);
                // Relay 1's state labels are not checked, since at least one relay is usable in
                // every variant.
                if (relay > 1) {
                    QVERIFY2(b.widget(numbered("lbRele%1StateN", relay))->isHidden() == !usable, step);
                    QVERIFY2(b.widget(numbered("lbRele%1State", relay))->isHidden() == !usable, step);
                }
            }
            auto *pages = b.find<QTabWidget>("tabWidgetRele");
            QVERIFY2(pages->isTabEnabled(0), step);
            // The relay tabs open with the relays: tab 1 from four relays, tabs 2 and 3 only with
            // all eight.
            QVERIFY2(pages->isTabEnabled(1) == (usableUpTo >= 4), step);
            QVERIFY2(pages->isTabEnabled(2) == (usableUpTo == 8), step);
            QVERIFY2(pages->isTabEnabled(3) == (usableUpTo == 8), step);
            QVERIFY2(b.widget(QStringLiteral("gbxRele2"))->isHidden() == (usableUpTo < 2), step);
        };
        expectRelays(4, "panel");
        QVERIFY(b.find<QWidget>("cmbHXN6")->isHidden());
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        // The panel's lamp bindings run 0 to 6, the wall's 0 to 5, matching the six items of the
        // wall's combo.
        QCOMPARE(b.tag("lightdiod1_binding")->limits(), (QVariantList{0, 6}));

        b.chooseVariant(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        expectRelays(1, "wall without block");
        QVERIFY(!b.find<QWidget>("cmbHXN6")->isHidden());
        QVERIFY(!b.find<QWidget>("lbHXN6")->isHidden());
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 6);
        QCOMPARE(b.tag("lightdiod4_binding")->limits(), (QVariantList{0, 5}));

        // Choosing the block by its text opens all eight relays on the wall.
        b.find<QComboBox>("cmbHXN6")->setCurrentIndex(b.find<QComboBox>("cmbHXN6")->findText("ХКН-6"));
        expectRelays(8, "wall with block");

        b.chooseVariant(0);
        // Choosing the panel stores "0", not the empty string read at first, yet it behaves the
        // same.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("0"));
        expectRelays(4, "panel again");
        QVERIFY(b.find<QWidget>("cmbHXN6")->isHidden());
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        QCOMPARE(b.tag("lightdiod1_binding")->limits(), (QVariantList{0, 6}));
    }

    // The variant reloads the lamps' bindings without their own slots: a lamp
    // that follows a relay has no item in the wall variant and keeps its value.
    void lampFollowingARelayIsBlankOnTheWall()
    {
        Bench b;
        // Binding 6 of lamp 1, the relay 1 state, has no item in the wall's six-item list.
        b.fixture.setRegisters(0x0E9, {6});
        readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentText(), QStringLiteral("Состояние реле 1"));
        b.chooseVariant(1);
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentIndex(), -1);
        QCOMPARE(b.text("lbLD1_Unit"), QString());
        b.fixture.clearRequests();
        // Write All still writes other settings but skips the lamp whose combo has no item, so the
        // instrument keeps 6.
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        QVERIFY(!writtenAddresses(b.fixture).contains(0x0E9));
    }

    // A value the field cannot hold is shown clamped and never written back.
    void clampedRatioIsNotWritten()
    {
        Bench b;
        b.fixture.setRegisters(ThermComp1Reg, {1});
        // Compensation on so the ratio field is shown; 9.95 comes back clamped to 9.9.
        b.fixture.setRegisters(Ratio1Reg, {0x411F, 0x3333}); // 9.95
        readAll(b.editor);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnThermalRatio_1")->value(), 9.9);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        // Writing the clamped 9.9 would change the instrument's value, so the ratio is left out.
        QVERIFY(!writtenAddresses(b.fixture).contains(Ratio1Reg));
    }

    void relayBindingDecidesItsFields()
    {
        Bench b;
        auto *binding = b.find<QComboBox>("cmbRelay3_Param");
        // Binding 4 is in litres per hour and binding 2 in degrees; bindings 5 and 6 have no unit
        // and hide the function, setpoint and hysteresis.
        binding->setCurrentIndex(4);
        QCOMPARE(b.text("lbRelay3_Unit"), QStringLiteral("л/ч"));
        binding->setCurrentIndex(2);
        QCOMPARE(b.text("lbRelay3_Unit"), QStringLiteral("°C"));
        for (int index : {5, 6}) {
            binding->setCurrentIndex(index);
            QCOMPARE(b.text("lbRelay3_Unit"), QString());
            for (const char *name : {"cmbRelay3_Function", "lbRelay3_Function", "dspnRelay3_Setpoint",
                                     "lbRelay3_Setpoint", "dspnRelay3_Hysteresis", "lbRelay3_Hysteresis"})
                QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        }
        binding->setCurrentIndex(1);
        QVERIFY(!b.find<QWidget>("dspnRelay3_Setpoint")->isHidden());
        // Showing the setpoint again marks it, so the reappeared field is written with the next
        // changes.
        QVERIFY(b.isModified("relay3_setpoint"));
    }

    // A combo bound while disabled keeps the instrument's value: the decimal
    // point of a conductivity channel is written as the instrument holds it.
    void disabledComboKeepsItsValue()
    {
        Bench b;
        b.fixture.setRegisters(DecimalPoint1Reg, {2});
        b.fixture.setRegisters(InputMode1Reg, {0});
        readAll(b.editor);
        readAll(b.editor);
        auto *mode = b.find<QComboBox>("cmbInputMode_1");
        // Concentration shows the decimal point; its tag, bound while disabled, still holds the
        // read 2.
        mode->setCurrentIndex(mode->findText(QStringLiteral("Концентрация")));
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // The mode goes first though its address is higher: writes follow settingsTagList, where
        // input_mode comes before decimal_point.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{InputMode1Reg, DecimalPoint1Reg}));
        QCOMPARE(wordsWrittenAt(b.fixture, InputMode1Reg), QVector<quint16>{1});
        QCOMPARE(wordsWrittenAt(b.fixture, DecimalPoint1Reg), QVector<quint16>{2});
    }

    // Each of the eight plots: autoscaling hides its limits and takes their
    // marks; switched off, both limits come back marked for writing.
    void autoscalingHidesTheLimits_data()
    {
        QTest::addColumn<QString>("plot");     // the form's name of the plot
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("stack");
        QTest::addColumn<QString>("tag");      // before "_autoscaling", "_min_…", "_max_…"
        // Autoscaling at reg, the minimum float at reg+1 and the maximum at reg+3, so each plot
        // spans five registers (0x0A8, 0x0AD, ...).
        QTest::addColumn<int>("reg");          // of the autoscaling tag, the limits follow
        QTest::newRow("live, channel 1") << "PlotIP" << 1 << "stackedWidgetPlot_1" << "plot_1" << 0x0A8;
        QTest::newRow("live, channel 2") << "PlotIP" << 2 << "stackedWidgetPlot_2" << "plot_2" << 0x0AD;
        QTest::newRow("live t, channel 1") << "PlotT" << 1 << "stackedWidgetPlotT_1" << "plot_t1" << 0x0B2;
        QTest::newRow("live t, channel 2") << "PlotT" << 2 << "stackedWidgetPlotT_2" << "plot_t2" << 0x0B7;
        QTest::newRow("archive, channel 1") << "ArchPlotIP" << 1 << "stackedWidgetArchPlot_1" << "arch_plot_1" << 0x0CA;
        QTest::newRow("archive, channel 2") << "ArchPlotIP" << 2 << "stackedWidgetArchPlot_2" << "arch_plot_2" << 0x0CF;
        QTest::newRow("archive t, channel 1") << "ArchPlotT" << 1 << "stackedWidgetArchPlotT_1" << "arch_plot_t1" << 0x0D4;
        QTest::newRow("archive t, channel 2") << "ArchPlotT" << 2 << "stackedWidgetArchPlotT_2" << "arch_plot_t2" << 0x0D9;
    }

    void autoscalingHidesTheLimits()
    {
        QFETCH(QString, plot);
        QFETCH(int, channel);
        QFETCH(QString, stack);
        QFETCH(QString, tag);
        QFETCH(int, reg);
        Bench b;
        // 1 switches autoscaling on, showing page 1 of the stack, where the limits are hidden.
        b.fixture.setRegisters(reg, {1});
        b.fixture.setRegisters(reg + 1, {0x4148, 0x0000}); // 12.5
        b.fixture.setRegisters(reg + 3, {0x42C8, 0x0000}); // 100
        readAll(b.editor);
        auto *scaling = b.find<QComboBox>(QStringLiteral("cmb%1_Autoscaling_%2").arg(plot).arg(channel));
        auto *pages = b.find<QStackedWidget>(stack);
        auto *minimum = b.find<QDoubleSpinBox>(QStringLiteral("dspn%1_Min_%2").arg(plot).arg(channel));
        auto *maximum = b.find<QDoubleSpinBox>(QStringLiteral("dspn%1_Max_%2").arg(plot).arg(channel));
        const QString minTag = tag + QStringLiteral("_min_autoscaling");
        const QString maxTag = tag + QStringLiteral("_max_autoscaling");
        QCOMPARE(scaling->currentIndex(), 1);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(minimum->isHidden() && !minimum->isEnabled());
        QVERIFY(maximum->isHidden() && !maximum->isEnabled());
        // Hidden limits are disabled and unmarked, so they are not written.
        QVERIFY(!b.isModified(minTag) && !b.isModified(maxTag));

        scaling->setCurrentIndex(0);
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(!minimum->isHidden() && minimum->isEnabled());
        QVERIFY(!maximum->isHidden() && maximum->isEnabled());
        QCOMPARE(minimum->value(), 12.5);
        QCOMPARE(maximum->value(), 100.0);
        // Switched off, the limits show the instrument's values and are both marked, so they are
        // written with the autoscaling change.
        QVERIFY(b.isModified(minTag) && b.isModified(maxTag));

        // Switched on after an edit: the edit stays in the tag, unmarked.
        minimum->setValue(20);
        scaling->setCurrentIndex(1);
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(minimum->isHidden() && maximum->isHidden());
        QVERIFY(!b.isModified(minTag) && !b.isModified(maxTag));
        QCOMPARE(b.tag(minTag)->value().toDouble(), 20.0);
    }

    void archiveLineTwins()
    {
        Bench b;
        // The two solid-line combos share one tag, so a choice in either shows in both.
        auto *solid2 = b.find<QComboBox>("cmbSolidLine_2");
        solid2->setCurrentIndex(solid2->findText(QStringLiteral("Температура канал-2")));
        QVERIFY(solid2->currentIndex() >= 0);
        QCOMPARE(b.find<QComboBox>("cmbSolidLine")->currentText(), QStringLiteral("Температура канал-2"));
        // The channel 2 temperature item stands for 3 in the tag.
        QCOMPARE(b.tag("arch_plot_solid_line")->value().toInt(), 3);
    }

    void channelTabsStayTogether()
    {
        Bench b;
        // Each channel's tab choice is copied to the other, in both directions.
        b.find<QTabWidget>("tabWidgetChannel1")->setCurrentIndex(1);
        QCOMPARE(b.find<QTabWidget>("tabWidgetChannel2")->currentIndex(), 1);
        b.find<QTabWidget>("tabWidgetChannel2")->setCurrentIndex(0);
        QCOMPARE(b.find<QTabWidget>("tabWidgetChannel1")->currentIndex(), 0);
    }

    void languageChangeKeepsTheVariant()
    {
        Bench b;
        b.chooseVariant(1);
        // Concentration on channel 1 with relay 1 bound to it, so the units checked below depend
        // on the mode surviving retranslation.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(0);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::installTranslator(&m_russian);
        // Posted LanguageChange events are delivered now so the page retranslates before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentText(), QStringLiteral("Настенное"));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        // Retranslating emits neither changed nor modified and sends no requests; the combos keep
        // their indexes and the device its variant.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(b.fixture.requestCount(), 0);
        QCOMPARE(b.text("lbPlotUnitMin_1"), QStringLiteral("г/л"));
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("г/л"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Концентрация (г/л)"));
    }

    void fillMarksNothing()
    {
        Bench b;
        b.fixture.device()->setVariant(QStringLiteral("1"));
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // A fill alone must emit no signals, mark no tag and send no request, and it keeps the
        // variant set on the device.
        b.editor->showTagsInFields();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QCOMPARE(b.fixture.requestCount(), 0);
    }

    // Fault: a mode change stored 0 in the channel's results, which reached
    // the measurement table, plot and file as a reading nobody made.
    void modeChangeRecordsNoFalseZero()
    {
        Bench b;
        // The measurement page is the child that keeps the table of readings.
        auto *measure = b.page()->childPage(QStringLiteral("Measure"));
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>();
        QVERIFY(table);
        b.fixture.setRegisters(Ch1ValueReg, {0x4049, 0x0FD0});
        b.fixture.setRegisters(InputMode1Reg, {0});
        readAll(b.editor);
        refresh(b.editor);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 3.14);
        auto *probe = new testsupport::PageProbe(b.editor);
        // Put in after the first refresh, so the probe records only what the mode change hands on.
        b.page()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
        const int rows = table->rowCount();

        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        // The LCDs clear to 0 on the mode change, but the probe receives no tags, so no reading is
        // published.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 0.0);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), 0.0);
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Концентрация (г/л)"));
        QCOMPARE(probe->tags, QStringList());
        // The other channels' next readings would complete a row with a zero.
        for (const char *tag : {"ch1_C_value", "ch1_T_value", "ch2_value", "ch2_C_value", "ch2_T_value"})
            b.tag(QLatin1String(tag))->setValue(1.5);
        QCOMPARE(table->rowCount(), rows);
        refresh(b.editor);
        // A real refresh adds rows, and the check below requires that none of them holds a 0 under
        // channel 1's conductivity column.
        QVERIFY(table->rowCount() > rows);
        int column = -1;
        for (int i = 0; i < table->columnCount(); ++i) {
            if (table->horizontalHeaderItem(i) && table->horizontalHeaderItem(i)->text() == QStringLiteral("УЭП 1"))
                column = i;
        }
        QVERIFY(column >= 0);
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem *cell = table->item(row, column))
                QVERIFY2(cell->text().isEmpty() || cell->text().toDouble() != 0.0, qPrintable(cell->text()));
        }
    }
};

// QTEST_MAIN builds the application object the widgets need; the moc include serves the Q_OBJECT
// class declared in this file.
QTEST_MAIN(NVT6322PIPageTest)
#include "tst_nvt6322pipage.moc"
