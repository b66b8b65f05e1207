// The QL-7222Pv2 page against the simulated instrument: the factory, the
// clock correction field, the input and compensation modes, the live
// display, the mounting variant with the relay block, the language change
// with the archive captions, and the faults the page mends.

#include "support/pagechecks.h"
#include "support/pageinspect.h"
#include "support/pagebench.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/devicewidget.h"
#include "editors/device/livedisplay.h"
#include "models/ql7222p2/ql7222P2editor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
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

const QString kTemplate = QStringLiteral("QL-7222Pv2");
const QString kOn = QStringLiteral("<p style=\"color: red;\">ВКЛ</p>");
const QString kOff = QStringLiteral("<p style=\"color: grey;\">ВЫКЛ</p>");
const QString kLampOn = QStringLiteral("<p style=\"color: red;\">o</p>");

// Registers of the built-in template.
enum Register {
    // Addresses the tests preload in the simulated instrument or look for among the sent requests.
    // They must match the built-in template, or the reads and writes land elsewhere.
    ClockCorrectionReg = 0x012,
    HxnReg = 0x013,
    Lamp1BindingReg = 0x0E9,
    BigSignalSetpoint1Reg = 0x10A,
    InputMode1Reg = 0x112,
    Compensation1Reg = 0x120,
    ErrorReg = 0x168,
    // The channel 1 value spans two registers, high word first. 0x40E4, 0x0831 form the IEEE float
    // near 7.126, which the LCDs round to 7.13.
    Ch1ValueReg = 0x16F,
    // Bit n-1 of RelaysReg drives relay n's label, and bit n-1 of LampsReg drives lamp n. In
    // liveDisplay, 0x0081 sets bits 0 and 7, so relays 1 and 8 are on, and 0x0002 lights lamp 2.
    RelaysReg = 0x179,
    LampsReg = 0x17A,
};

// Gives an empty string for a column without a header item, so each position in the list matches
// its column number.
QStringList headerTexts(const QTableWidget *table)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem *item = table->horizontalHeaderItem(column);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

} // namespace

class QL7222P2PageTest : public QObject
{
    Q_OBJECT

private:
    // The constructor runs checkDevice by default, so the page treats the instrument as checked
    // and shows live readings. Passing checked = false keeps the page in its "not checked" state.
    // prepare goes to PageBench unchanged.
    struct Bench : PageBench {
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp,
                       const std::function<void(PageFixture &, Device *)> &prepare = {})
            : PageBench(kTemplate, transport, prepare)
        {
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        // isHidden reads the widget's own hidden flag, not whether its window is on screen. It
        // answers the same way while the page is never shown.
        bool hidden(const char *name) const { return find<QWidget>(name)->isHidden(); }
        // Looked up by object name among the editor's children. It is null if no child has that
        // name.
        DeviceWidget *page() const { return editor->findChild<DeviceWidget *>(QStringLiteral("QL7222P2Widget")); }
    };

    // Kept for the whole run so the Russian captions compared below stay installed.
    QTranslator m_russian;

private slots:
    // Every caption this class compares is Russian, so a failed install stops the run here.
    void initTestCase()
    {
        QVERIFY(installRussian(m_russian));
    }

    void factoryPicksThePage()
    {
        // Each pair is a template name and the editor class the factory must return. The call
        // lists the names that got another class, so an empty list means all three matched.
        QCOMPARE(wrongEditorClasses({{"QL-7222Pv2", "QL7222P2Editor"},
                                     {"Lab QL-7222Pv2 copy", "QL7222P2Editor"},
                                     {"QL-7222P", "QL7222PEditor"}}),
                 QStringList());
        Bench b(false);
        QVERIFY(qobject_cast<QL7222P2Editor *>(b.editor));
    }

    void pageFrame()
    {
        // Unchecked, so the status text must still report that the instrument was not checked.
        Bench b(false);
        auto *main = b.find<QTabWidget>("tabMainWidget");
        QStringList titles;
        for (int i = 0; i < main->count(); ++i)
            titles << main->tabText(i);
        QCOMPARE(titles, (QStringList{"Главная", "Вход", "Выходы", "Архив прибора", "Сеть", "Журнал сети",
                                      "Карта регистров"}));
        QCOMPARE(b.find<QLCDNumber>("lcdConsumptionValue")->digitCount(), 6);
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Прибор не проверялся")));
    }

    void clockCorrectionField()
    {
        // The built-in template holds realtimer_correction. The field, its caption and its unit
        // show, and the tag is bound to the spin box.
        Bench b;
        QVERIFY(!b.hidden("spnTimerCorrection"));
        QVERIFY(!b.hidden("lbTimerCorrection"));
        QCOMPARE(b.find<QLabel>("lbUnitTimerCorrection")->text(), QStringLiteral("секунд в день"));
        QVERIFY(!b.hidden("lbUnitTimerCorrection"));
        QCOMPARE(b.editor->fieldByTag(QStringLiteral("realtimer_correction")), b.find<QWidget>("spnTimerCorrection"));

        // This device's map holds only input_mode_1. Without a realtimer_correction tag, the three
        // widgets stay hidden and no field is bound to the tag.
        PageFixture bare;
        TagDef mode;
        mode.name = QStringLiteral("input_mode_1");
        mode.address = InputMode1Reg;
        bare.addDevice(testsupport::deviceMap(kTemplate, {mode}));
        QVERIFY(bare.openEditor());
        for (const char *name : {"spnTimerCorrection", "lbTimerCorrection", "lbUnitTimerCorrection"})
            QVERIFY2(bare.findWidget(QLatin1String(name))->isHidden(), name);
        QVERIFY(!bare.editor()->fieldByTag(QStringLiteral("realtimer_correction")));
    }

    // Fault: the clock correction was bound but never in the settings list,
    // so "Write changes" dropped the edit without a word.
    void clockCorrectionIsWritten()
    {
        Bench b;
        // As a 16-bit two's-complement word, -5 is 0xFFFB. Only this tag is marked, so exactly one
        // request must follow: function 16, write multiple registers.
        b.find<QSpinBox>("spnTimerCorrection")->setValue(-5);
        QVERIFY(b.isModified("realtimer_correction"));
        // Drops the reads made while checking the device, so writes() holds only what writeChanges
        // sends.
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().function, 16);
        QCOMPARE(writes.first().address, int(ClockCorrectionReg));
        QCOMPARE(writes.first().words, QVector<quint16>{0xFFFB});
    }

    // Rows cover modes 0 to 3 with compensation 0 and 1. Modes 0 and 1 are pH: the compensation
    // choice shows and the φ stack is on page 0. The hand-set temperature applies only to pH with
    // compensation 1; it turns the sensor stack to page 1 and hides the sensor fields. Mode 1 with
    // compensation 1 gives: shown, page 0, sensor page 1, sensors hidden, hand shown. Mode 2 with
    // compensation 1 gives: hidden, page 1, sensor page 0, sensors shown, hand hidden.
    void modesAfterAFill_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("compensation");
        QTest::addColumn<bool>("compensationShown");
        QTest::addColumn<int>("phiPage");
        QTest::addColumn<int>("sensorPage");
        QTest::addColumn<bool>("sensorShown");
        QTest::addColumn<bool>("handShown");
        for (int mode = 0; mode <= 3; ++mode) {
            for (int compensation = 0; compensation <= 1; ++compensation) {
                const bool ph = mode <= 1;
                const bool hand = ph && compensation == 1;
                QTest::addRow("mode %d, compensation %d", mode, compensation)
                    << mode << compensation << ph << (ph ? 0 : 1) << (hand ? 1 : 0) << !hand << hand;
            }
        }
    }

    void modesAfterAFill()
    {
        QFETCH(int, mode);
        QFETCH(int, compensation);
        QFETCH(bool, compensationShown);
        QFETCH(int, phiPage);
        QFETCH(int, sensorPage);
        QFETCH(bool, sensorShown);
        QFETCH(bool, handShown);
        Bench b;
        b.fixture.setRegisters(InputMode1Reg, {quint16(mode)});
        b.fixture.setRegisters(Compensation1Reg, {quint16(compensation)});
        // readAll fills the page from the preloaded registers. The layout must follow them, and a
        // fill is not an edit, so no tag may be left marked.
        readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbInputMode_1")->currentIndex(), mode);
        QCOMPARE(!b.hidden("cmbCompensationMode_1"), compensationShown);
        QCOMPARE(!b.hidden("lbCompensationMode_1"), compensationShown);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPH_1")->currentIndex(), phiPage);
        QCOMPARE(!b.hidden("dspnpHi_1"), compensationShown);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetTermParam_1")->currentIndex(), sensorPage);
        for (const char *name : {"cmbResistorType_1", "dspnResistanceTS0celsius_1", "dspnThermalCorrection_1",
                                 "spnAverageTime_1"})
            QCOMPARE(!b.hidden(name), sensorShown);
        QCOMPARE(!b.hidden("dspnHandSetTemperature_1"), handShown);
        QVERIFY(!b.hidden("dspnEi_1"));
        QVERIFY(!b.hidden("dspnS_1"));
        // The group stays in view in every mode.
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetUseTerm_1")->currentIndex(), 0);
        QCOMPARE(testsupport::markedTags(b.fixture.device()), QStringList());
    }

    void userSwitchesToMillivolts()
    {
        Bench b;
        // Loads the 7.126 reading so the later drop to 0 on the mode switch can be seen.
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        readAll(b.editor);
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 7.13);
        // Edits of the pH fields are marked for writing ...
        b.find<QComboBox>("cmbCompensationMode_1")->setCurrentIndex(1);
        auto *phi = b.find<QDoubleSpinBox>("dspnpHi_1");
        phi->setValue(phi->value() + 1);
        QVERIFY(b.isModified("thermal_compensation_mode_1"));
        QVERIFY(b.isModified("phi_1_isopotential_point"));
        // ... and lose the mark when the millivolt mode hides them.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(2);
        QVERIFY(!b.isModified("thermal_compensation_mode_1"));
        QVERIFY(!b.isModified("phi_1_isopotential_point"));
        QVERIFY(b.isModified("ei_1_isopotential_point"));
        QVERIFY(b.isModified("steepness_1"));
        QVERIFY(b.hidden("cmbCompensationMode_1"));
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetTermParam_1")->currentIndex(), 0);
        QVERIFY(!b.hidden("cmbResistorType_1"));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 0.0);
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_11")->value(), 0.0);
        for (const char *name : {"lbPlotUnitMin_1", "lbPlotUnitMax_1", "lbArchPlotUnitMin_1", "lbArchPlotUnitMax_1"})
            QCOMPARE(b.text(name), QStringLiteral("мВ"));
        // Back to pH with the hand-set temperature.
        b.find<QComboBox>("cmbCompensationMode_1")->setCurrentIndex(1);
        // Compensation 1 was chosen while in millivolts, so returning to pH opens sensor page 1
        // with the hand-set temperature and hides the resistor type.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        QVERIFY(!b.hidden("cmbCompensationMode_1"));
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetTermParam_1")->currentIndex(), 1);
        QVERIFY(!b.hidden("dspnHandSetTemperature_1"));
        QVERIFY(b.hidden("cmbResistorType_1"));
        QCOMPARE(b.text("lbPlotUnitMin_1"), QStringLiteral("pH"));
    }

    // The value captions follow the stored mode, the plot captions the combo box.
    void twoCaptionSources()
    {
        Bench b;
        // Stored mode 2, read by the fill, gives the millivolt caption on the value labels.
        b.fixture.setRegisters(InputMode1Reg, {2});
        readAll(b.editor);
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("ОВП-метр (мВ)"));
        // The plot captions follow the combo box at once. Both value captions keep the millivolt
        // text until a reading arrives.
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("ОВП-метр (мВ)"));
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("ОВП-метр (мВ)"));
        QCOMPARE(b.text("lbPlotUnitMin_1"), QStringLiteral("pH"));
        QCOMPARE(b.text("lbArchPlotUnitMax_1"), QStringLiteral("pH"));
        // The next value shows the stored mode's caption.
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        // The reading makes the page rebuild the value caption, which now shows pH.
        refresh(b.editor);
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("pH-метр (pH)"));
    }

    void liveDisplay_data()
    {
        // Code 5 has bits 0 and 2 set, and each bit has its own text line. Code 32 has one bit
        // with no text, so the number shows and the text box stays empty. Code 0 shows a single
        // space as the code.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("lines");
        QTest::newRow("two bits") << 5 << QStringLiteral("5")
                                  << QStringLiteral("ошибка связи с ХКН-6\nВнутренняя ошибка (канал 2)");
        QTest::newRow("no text") << 32 << QStringLiteral("32") << QString();
        QTest::newRow("none") << 0 << QStringLiteral(" ") << QString();
    }

    void liveDisplay()
    {
        QFETCH(int, error);
        QFETCH(QString, code);
        QFETCH(QString, lines);
        Bench b;
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831}); // 7.126
        b.fixture.setRegisters(ErrorReg, {quint16(error)});
        b.fixture.setRegisters(RelaysReg, {0x0081});
        b.fixture.setRegisters(LampsReg, {0x0002});
        // A refresh of the checked device reads every preloaded register once, then the page
        // updates the value, error, relay and lamp labels from them.
        refresh(b.editor);
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 7.13);
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_11")->value(), 7.13);
        QCOMPARE(b.text("lbErrorCode"), code);
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), lines);
        for (int relay = 1; relay <= 8; ++relay)
            QCOMPARE(b.text(qPrintable(QStringLiteral("lbRele%1State").arg(relay))),
                     relay == 1 || relay == 8 ? kOn : kOff);
        for (int lamp = 1; lamp <= 4; ++lamp)
            QCOMPARE(b.text(qPrintable(QStringLiteral("lbLD%1State").arg(lamp))), lamp == 2 ? kLampOn : QStringLiteral(" "));
    }

    void uncheckedDeviceShowsNoReading()
    {
        // The tags are set directly, with no read. Because the device was never checked,
        // showDeviceState must leave the LCD blank, put LiveReading::noneText in the relay and
        // lamp labels, and show a space as the error code.
        Bench b(false);
        b.tag("ch1_pH_value")->setValue(7.5);
        b.tag("rele_outputs")->setValue(0xFF);
        b.tag("lightdiods_outputs")->setValue(0x0F);
        b.tag("error")->setValue(3);
        b.editor->showDeviceState();
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcd_pH_Value_11")));
        QCOMPARE(b.text("lbRele1State"), LiveReading::noneText());
        QCOMPARE(b.text("lbLD1State"), LiveReading::noneText());
        QCOMPARE(b.text("lbErrorCode"), QStringLiteral(" "));
    }

    void refreshOverRtu()
    {
        // Starts unchecked over Modbus RTU. A successful refresh alone must mark the device
        // checked and show the reading.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_pH_Value_1")->value(), 7.13);
    }

    void variantAndRelayBlock()
    {
        // Walks three setups: panel (empty variant, relays 1 to 4), wall without the relay block
        // (relay 1 only), and wall with the block (all eight). Each step checks the enabled
        // binding tags, the hidden widgets, the enabled relay tabs and the size of the lamp
        // binding list.
        Bench b;
        auto *variant = b.find<QComboBox>("cmbVariant");
        auto *relayTabs = b.find<QTabWidget>("tabWidgetRele");
        // Numbers of the relays whose relayN_binding tag is enabled.
        const auto relaysEnabled = [&b] {
            QList<int> relays;
            for (int relay = 1; relay <= 8; ++relay) {
                if (b.tag(qPrintable(QStringLiteral("relay%1_binding").arg(relay)))->isEnabled())
                    relays << relay;
            }
            return relays;
        };
        // Indexes of the relay tabs that can be opened.
        const auto tabsEnabled = [relayTabs] {
            QList<int> tabs;
            for (int tab = 0; tab < relayTabs->count(); ++tab) {
                if (relayTabs->isTabEnabled(tab))
                    tabs << tab;
            }
            return tabs;
        };

        // A new device: panel-mounted.
        QCOMPARE(variant->currentText(), QStringLiteral("Щитовое"));
        // The panel variant is stored as an empty string; the wall variant stores "1".
        QCOMPARE(b.fixture.device()->variant(), QString());
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        QVERIFY(b.hidden("cmbHXN6"));
        QVERIFY(b.hidden("lbHXN6"));
        QCOMPARE(relaysEnabled(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(!b.hidden("gbxRele2"));
        QVERIFY(!b.hidden("lbRele4State"));
        QVERIFY(b.hidden("lbRele5State"));
        QVERIFY(b.hidden("lbRele5StateN"));
        QCOMPARE(tabsEnabled(), (QList<int>{0, 1}));
        // Seven lamp binding entries on the panel variant, six on the wall one.
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 7);

        // Wall-mounted without the relay block: the form holds the block
        // on, the instrument off, and the choice shows the instrument's.
        b.tag("hxn_6")->setValue(1);
        b.fixture.setRegisters(HxnReg, {0});
        // Relay 5's block starting at 0x040: function 2, binding 3, 25 at 0x042, and 45, which the
        // page shows as the off delay. It is loaded while relay 5 is still disabled.
        b.fixture.setRegisters(0x040, {2, 3, 25, 45}); // relay 5
        readAll(b.editor);
        variant->setCurrentIndex(1);
        // Choosing the wall variant writes "1" into the device.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QVERIFY(b.tag("hxn_6")->isEnabled());
        QCOMPARE(b.tag("hxn_6")->value().toInt(), 0);
        QCOMPARE(b.find<QComboBox>("cmbHXN6")->currentIndex(), 0);
        QVERIFY(!b.hidden("cmbHXN6"));
        QVERIFY(!b.hidden("lbHXN6"));
        QCOMPARE(relaysEnabled(), (QList<int>{1}));
        QVERIFY(b.hidden("gbxRele2"));
        QVERIFY(b.hidden("lbRele2State"));
        QVERIFY(b.hidden("lbRele8StateN"));
        QCOMPARE(tabsEnabled(), (QList<int>{0}));
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 6);

        // The relay block attached: all eight.
        b.find<QComboBox>("cmbHXN6")->setCurrentIndex(1);
        QCOMPARE(relaysEnabled(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(!b.hidden("gbxRele2"));
        QVERIFY(!b.hidden("lbRele8State"));
        QCOMPARE(tabsEnabled(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(b.tag("hxn_6")->value().toInt(), 1);
        QCOMPARE(b.find<QComboBox>("cmbLD4_Param")->count(), 6);
        // Read from the instrument as they came into use.
        QCOMPARE(b.find<QComboBox>("cmbRelay5_Function")->currentData().toInt(), 2);
        QCOMPARE(b.find<QComboBox>("cmbRelay5_Param")->currentData().toInt(), 3);
        QCOMPARE(b.find<QSpinBox>("spnRelay5_DelayOff")->value(), 45);
        // The relay 5 fields enabled by the relay block must go out with the values read from the
        // instrument, along with hxn_6 = 1.
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, HxnReg), QVector<quint16>{1});
        QCOMPARE(wordsWrittenAt(b.fixture, 0x040), QVector<quint16>{2});
        QCOMPARE(wordsWrittenAt(b.fixture, 0x042), QVector<quint16>{25});
    }

    // Contract: a lamp bound to its relay cannot be shown on the wall
    // variant; the combo box stays blank and the value is not replaced.
    void lampOutOfTheWallList()
    {
        // Binding 6 is the panel list's "relay 1 state" entry. The wall variant narrows the tag
        // limits to 0..5, so 6 has no entry and the combo box stays at index -1.
        Bench b;
        b.fixture.setRegisters(Lamp1BindingReg, {6});
        readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentText(), QStringLiteral("Состояние реле 1"));
        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentIndex(), -1);
        QCOMPARE(b.tag("lightdiod1_binding")->limits(), (QVariantList{0, 5}));
        // Neither writeChanges nor writeAll sends the lamp register. writeAll still sends other
        // registers, so the instrument keeps 6.
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QVERIFY(wordsWrittenAt(b.fixture, Lamp1BindingReg).isEmpty());
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        QVERIFY(wordsWrittenAt(b.fixture, Lamp1BindingReg).isEmpty());
    }

    void unitsFollowTheBinding()
    {
        // Binding index 6 on relay 3 leaves no unit and hides the function, setpoint and
        // hysteresis with their captions. Index 3 gives °C and shows the setpoint again.
        Bench b;
        auto *relay = b.find<QComboBox>("cmbRelay3_Param");
        relay->setCurrentIndex(6);
        QCOMPARE(b.text("lbRelay3_Unit"), QString());
        for (const char *name : {"cmbRelay3_Function", "dspnRelay3_Setpoint", "dspnRelay3_Hysteresis",
                                 "lbRelay3_Function", "lbRelay3_Setpoint", "lbRelay3_Hysteresis"})
            QVERIFY2(b.hidden(name), name);
        relay->setCurrentIndex(3);
        QCOMPARE(b.text("lbRelay3_Unit"), QStringLiteral("°C"));
        QVERIFY(!b.hidden("dspnRelay3_Setpoint"));
        // Current output 2 at index 4 gives л/ч, and lamp 2 at index 0 gives pH (мВ). Each unit
        // label follows its own binding.
        b.find<QComboBox>("cmbIout2_Param")->setCurrentIndex(4);
        QCOMPARE(b.text("lbIout2_UnitBiLine"), QStringLiteral("л/ч"));
        b.find<QComboBox>("cmbLD2_Param")->setCurrentIndex(0);
        QCOMPARE(b.text("lbLD2_Unit"), QStringLiteral("pH (мВ)"));
    }

    void languageChange()
    {
        Bench b;
        b.find<QComboBox>("cmbVariant")->setCurrentIndex(1);
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(4);
        b.find<QComboBox>("cmbInputMode_2")->setCurrentIndex(3);
        // Kept so the check after retranslation can show that the variant was not rewritten.
        const QString variant = b.fixture.device()->variant();
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // The test has no running event loop: the change is sent by hand.
        QEvent languageChange(QEvent::LanguageChange);
        // sendEvent delivers at once. The page must rebuild its combo and caption texts from the
        // current choices without touching the device: the variant stays the same, and neither
        // changed nor modified fires.
        QCoreApplication::sendEvent(b.page(), &languageChange);
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentText(), QStringLiteral("Настенное"));
        QCOMPARE(b.fixture.device()->variant(), variant);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        // The archive child page rebuilds its table headers in the new language.
        DeviceWidget *archive = b.page()->childPage(QStringLiteral("Archive"));
        QVERIFY(archive);
        auto *table = archive->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        QCOMPARE(headerTexts(table),
                 (QStringList{"Дата", "pH (ОВД) 1", "pH (ОВД) 2", "Температура 1", "Температура 2"}));
        // Relay 1 at index 4 gives л/ч. Input 2 in mode 3 gives the ЭДС-метр caption and the мВ
        // plot unit. Input 1 was not touched and keeps pH.
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("л/ч"));
        QCOMPARE(b.text("lbIzmParam_2"), QStringLiteral("ЭДС-метр (мВ)"));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("pH-метр (pH)"));
        QCOMPARE(b.text("lbPlotUnitMax_2"), QStringLiteral("мВ"));
    }

    // The order the instrument takes the settings in; the clock correction
    // comes last.
    void settingsList()
    {
        Bench b(false);
        // 126 entries in the instrument's order. The spot checks sit at fixed positions, so adding
        // or moving a tag shifts them.
        const QStringList tags = b.editor->settingsTagList();
        QCOMPARE(tags.size(), 126);
        QCOMPARE(tags.mid(25, 3), (QStringList{"arch_plot_solid_line", "arch_plot_dotted_line", "input_mode_2"}));
        QCOMPARE(tags.mid(52, 2), (QStringList{"relay1_function", "relay1_binding"}));
        QCOMPARE(tags.mid(100, 3), (QStringList{"lightdiod1_function", "lightdiod1_binding", "lightdiod1_setpoint"}));
        QCOMPARE(tags.mid(112, 1), QStringList{"current_output1_diap"});
        QCOMPARE(tags.mid(122), (QStringList{"hxn_6", "measure_mode", "signal_by_sound", "realtimer_correction"}));
    }

    void fillMarksNothing()
    {
        Bench b;
        b.fixture.device()->setVariant(QStringLiteral("1"));
        // Refilling from the device with the wall variant set must count no changed or modified
        // signal, mark no tag and leave the variant "1".
        const testsupport::FillReport fill = testsupport::refillPage(b.editor, b.fixture.device());
        QCOMPARE(fill.changed, 0);
        QCOMPARE(fill.modified, 0);
        QCOMPARE(fill.marked, QStringList());
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
    }

    // Fault: fields narrower than their registers clamped the shown value,
    // and "Write All" then overwrote the instrument's value with it.
    void fieldsCoverTheirTagLimits()
    {
        Bench b;
        // Compares each bound field's range with its tag limits. Requiring more than 40 checked
        // fields keeps an empty report from passing just because nothing was inspected.
        const testsupport::FieldRangeReport report = testsupport::checkFieldRanges(b.editor, b.fixture.device());
        QVERIFY(report.checked > 40);
        QVERIFY2(report.narrower.isEmpty(), qPrintable(report.narrower.join(QLatin1Char('\n'))));
    }

    void millivoltSetpointSurvivesWriteAll()
    {
        Bench b;
        b.fixture.setRegisters(InputMode1Reg, {2});
        // In millivolt mode, the setpoint 50 (float words 0x4248, 0x0000, high word first) must
        // reach the field unclamped, and writeAll must send the same two words back.
        b.fixture.setRegisters(BigSignalSetpoint1Reg, {0x4248, 0x0000}); // 50
        readAll(b.editor);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnBigSignalSetpoint_1")->value(), 50.0);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, BigSignalSetpoint1Reg), (QVector<quint16>{0x4248, 0x0000}));
    }
};

QTEST_MAIN(QL7222P2PageTest)
#include "tst_ql7222p2page.moc"
