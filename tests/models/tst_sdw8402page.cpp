// The SDW-8402 page against the simulated instrument: the factory, the live
// display, the channel and output rules, the mounting variant with the relay
// block, the language change and the faults the page mends.

#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pageprobe.h"
#include "support/registerseeds.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "models/sdw8402/sdw8402editor.h"
#include "models/sdw8402/sdw8402widget.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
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

// Template name shared by every bench and by the factory test; the factory must map exactly this
// name to SDW8402Editor, and a neighbouring template such as SDW-8401 must get some other editor.
const QString kTemplate = QStringLiteral("SDW-8402");

// Registers of the built-in template.
enum Register {
    // Holding-register addresses on the simulated instrument; the values that fill two words
    // (channel value, concentration, pressure) are seeded as two 16-bit words starting at the
    // listed address.
    HxnReg = 0x012,
    InputMode1Reg = 0x114,
    AverageTime1Reg = 0x118,
    ErrorReg = 0x188,
    Ch1ValueReg = 0x18D,
    Ch1ConcentrationReg = 0x18F,
    PressureReg = 0x199,
    RelaysReg = 0x19F,
};

} // namespace

// Each slot builds its own Bench, so no page state leaks between tests; only the Russian
// translator installed in initTestCase is shared, and every expected caption below is Russian text
// from it.
class SDW8402PageTest : public QObject
{
    Q_OBJECT

private:
    // Bench opens the SDW-8402 page over a fresh fixture and adds shortcuts for the widgets and
    // tags the tests touch by name.
    struct Bench : testsupport::page::PageBench {
        // With checked true the editor is told the device was checked, so live values are drawn;
        // tests of the "not checked" status line and blank readings pass false instead.
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(kTemplate, transport)
        {
            // The editor pointer is tested first so a factory that returns nothing fails in the
            // test body rather than here.
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        // Null when the factory picked another editor class, which lets tests reach
        // SDW8402Editor-only members such as widget().
        SDW8402Editor *model() const { return qobject_cast<SDW8402Editor *>(editor); }
        // Tags are looked up on the device by their template name; an unknown name gives whatever
        // fixture.tag returns for it, so misspelt names show up as failures where the tag is used.
        Tag *tag(const char *name) const { return fixture.tag(QLatin1String(name)); }
        // Index 0 is the panel variant and index 1 the wall variant, as the variant strings "0"
        // and "1" asserted below show.
        void chooseVariant(int index) { find<QComboBox>("cmbVariant")->setCurrentIndex(index); }
        QString errorText() const { return find<QPlainTextEdit>("txtErrorText")->toPlainText(); }
    };

    // Kept as a member so removeTranslator and installTranslator in the language test act on the
    // same object that initTestCase loaded.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        // If the resource fails to load, every Russian comparison in the suite would fail, so the
        // suite stops here instead.
        QVERIFY(m_russian.load(QStringLiteral(":/lang/ru_ru.qm")));
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
    }

    void factoryPicksThePageForItsTemplateOnly()
    {
        PageFixture fixture;
        fixture.addDeviceFromTemplate(kTemplate);
        QVERIFY(qobject_cast<SDW8402Editor *>(fixture.openEditor()));

        PageFixture other;
        other.addDeviceFromTemplate(QStringLiteral("SDW-8401"));
        QVERIFY(other.openEditor());
        QVERIFY(!qobject_cast<SDW8402Editor *>(other.editor()));
    }

    void pageFrameAndTabs()
    {
        // Left unchecked so the status line still reads that the device was never checked.
        Bench b(false);
        auto *main = b.find<QTabWidget>("tabMainWidget");
        QStringList titles;
        for (int i = 0; i < main->count(); ++i)
            titles << main->tabText(i);
        // Only the first three tab titles are fixed; the child pages checked next may sit at any
        // index from 3 on.
        QCOMPARE(titles.mid(0, 3), (QStringList{"Главная", "Вход", "Выходы"}));
        // Then the measurement, network, traffic log and register map pages.
        for (const char *key : {"Measure", "Net", "ModbusLog", "Tags"}) {
            // childPage looks a child page up by key; each one must exist and be hosted in the
            // main tab widget after the three fixed tabs.
            DeviceWidget *child = b.model()->widget()->childPage(QLatin1String(key));
            QVERIFY2(child, key);
            QVERIFY2(main->indexOf(child) >= 3, key);
        }
        // The concentration display keeps 7 digits and the temperature display 6, so long readings
        // are not cut.
        QCOMPARE(b.find<QLCDNumber>("lcd_C_Value_1")->digitCount(), 7);
        QCOMPARE(b.find<QLCDNumber>("lcd_T_Value_22")->digitCount(), 6);
        QCOMPARE(b.editor->statusText(), QStringLiteral("<p style=\"color: red;\">Прибор не проверялся</p>"));
        // The placeholder page is gone, also after a second initialisation,
        // which clears the status line.
        auto *input = b.find<QTabWidget>("tabWidgetInputConfig");
        // A second initialisation must not bring the placeholder tab back: the input tabs stay at
        // three, led by "Канал 1".
        b.editor->initWidget();
        QCOMPARE(input->count(), 3);
        QCOMPARE(input->tabText(0), QStringLiteral("Канал 1"));
        // The same call also clears the status line, so after it the status is an empty string,
        // not the red "not checked" notice.
        QCOMPARE(b.editor->statusText(), QString());
    }

    void newDeviceIsPanelMounted()
    {
        // A device added from the template carries no variant; the test expects the page to treat
        // that as panel mounting ("Щитовое").
        Bench b(false);
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentText(), QStringLiteral("Щитовое"));
        QVERIFY(b.find<QComboBox>("cmbHXN6")->isHidden());
        QVERIFY(b.find<QLabel>("lbHXN6")->isHidden());
        // The relay block setting (hxn_6) has no meaning for a panel device, so both its combo and
        // its tag are disabled and never written.
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        // Panel mounting offers relays 1 to 4; relays 5 to 8 have their tags disabled and their
        // state labels hidden. Relay 1 is skipped for the labels because it is never hidden.
        for (int relay = 1; relay <= 8; ++relay) {
            const bool usable = relay <= 4;
            QCOMPARE(b.tag(qPrintable(QStringLiteral("relay%1_binding").arg(relay)))->isEnabled(), usable);
            QCOMPARE(b.tag(qPrintable(QStringLiteral("relay%1_off_delay").arg(relay)))->isEnabled(), usable);
            if (relay > 1) {
                QCOMPARE(b.find<QLabel>(qPrintable(QStringLiteral("lbRele%1State").arg(relay)))->isHidden(), !usable);
                QCOMPARE(b.find<QLabel>(qPrintable(QStringLiteral("lbRele%1StateN").arg(relay)))->isHidden(), !usable);
            }
        }
        // Relay settings are spread over tabs; for the panel only tab 0 and tab 1 are usable, tabs
        // 2 and 3 are disabled.
        auto *pages = b.find<QTabWidget>("tabWidgetRele");
        QVERIFY(pages->isTabEnabled(1));
        QVERIFY(!pages->isTabEnabled(2));
        QVERIFY(!pages->isTabEnabled(3));
        // The lamp binding list has 8 entries for the panel; the last one, index 7, is the state
        // of relay 4.
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 8);
        QCOMPARE(b.find<QComboBox>("cmbLD4_Param")->itemText(7), QStringLiteral("Состояние реле 4"));
        // Choosing nothing leaves the stored variant empty; the page does not write "0" just by
        // being shown.
        QCOMPARE(b.fixture.device()->variant(), QString());
    }

    void wallVariantWithoutRelayBlockWritesOnlyRelayOne()
    {
        Bench b;
        // The form holds the relay block on, the instrument off: the wall
        // variant shows the instrument's choice, read as it comes into use.
        b.tag("hxn_6")->setValue(1);
        b.fixture.setRegisters(HxnReg, {0});
        // Relays 2 to 8 hold settings of their own.
        for (int relay = 2; relay <= 8; ++relay) {
            // Each relay owns 8 registers from 0x020 + 8*(relay-1). Relay 2 starts at 0x028 and
            // relay 8 at 0x058, so relays 2 to 8 fill 0x028 to 0x05F, the range the writes below
            // are checked against.
            const int base = 0x020 + 8 * (relay - 1);
            // The words are function, parameter, on delay 10+relay and off delay 40+relay. For
            // relay 5 that is {2, 1, 15, 45}, the values asserted once the block is switched on.
            b.fixture.setRegisters(base, {2, 1, quint16(10 + relay), quint16(40 + relay)});
            // The setpoint is 12.5+relay, so relay 8 gets 20.5, checked through
            // dspnRelay8_Setpoint; the two words after it hold 0.5.
            b.fixture.setRegisters(base + 4, testsupport::floatWords(12.5f + float(relay)));
            b.fixture.setRegisters(base + 6, testsupport::floatWords(0.5f));
        }
        readAll(b.editor);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // Switching to wall mounting stores "1" as the variant and must emit modified at least
        // once, since the device's saved state changed.
        b.chooseVariant(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QVERIFY(modified.count() >= 1);
        QVERIFY(!b.find<QComboBox>("cmbHXN6")->isHidden());
        // The combo shows "отключен", the instrument's 0, not the 1 the form held.
        QCOMPARE(b.find<QComboBox>("cmbHXN6")->currentText(), QStringLiteral("отключен"));
        for (int relay = 2; relay <= 8; ++relay)
            QVERIFY(!b.tag(qPrintable(QStringLiteral("relay%1_binding").arg(relay)))->isEnabled());
        QVERIFY(b.find<QWidget>("gbxRele2")->isHidden());
        for (int page = 1; page <= 3; ++page)
            QVERIFY(!b.find<QTabWidget>("tabWidgetRele")->isTabEnabled(page));
        // Without relays 5 to 8 in the wall layout the lamp list loses its relay-state entry and
        // drops to 7 items.
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 7);

        b.fixture.clearRequests();
        // A full write with the block off may send many registers, but none may fall in 0x028 to
        // 0x05F: disabled relays 2 to 8 are never written.
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address < 0x028 || r.address > 0x05F, qPrintable(r.toString()));

        // The relay block on: relays 2 to 8 come back as the instrument
        // holds them, and the block's setting is written first.
        b.find<QComboBox>("cmbHXN6")->setCurrentIndex(1);
        for (int relay = 2; relay <= 8; ++relay) {
            QVERIFY(b.tag(qPrintable(QStringLiteral("relay%1_binding").arg(relay)))->isEnabled());
            QVERIFY(!b.find<QLabel>(qPrintable(QStringLiteral("lbRele%1State").arg(relay)))->isHidden());
        }
        QCOMPARE(b.find<QComboBox>("cmbRelay5_Function")->currentData().toInt(), 2);
        QCOMPARE(b.find<QComboBox>("cmbRelay5_Param")->currentData().toInt(), 1);
        QCOMPARE(b.find<QSpinBox>("spnRelay5_DelayOn")->value(), 15);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnRelay8_Setpoint")->value(), 20.5);
        QVERIFY(!b.find<QWidget>("gbxRele2")->isHidden());
        QVERIFY(b.find<QTabWidget>("tabWidgetRele")->isTabEnabled(3));
        // Only hxn_6 is marked changed by the switch; the relay values it reveals match the
        // instrument and so are not edits.
        QVERIFY(b.tag("hxn_6")->isModified());
        // Snapshot of registers 0 to 0x0FF as the instrument holds them, taken before writing, to
        // compare every written word against.
        const testsupport::RegisterImage held(b.fixture, 0, 0x100);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        const QList<ModbusRequest> writes = b.fixture.writes();
        QVERIFY(!writes.isEmpty());
        // Function 16 writes multiple registers. The block setting must go out first, as the
        // single word 1 at HxnReg, so the instrument accepts the relay registers written after it.
        QCOMPARE(writes.first().function, 16);
        QCOMPARE(writes.first().address, int(HxnReg));
        QCOMPARE(writes.first().words, QVector<quint16>{1});
        bool relayWritten = false;
        for (const ModbusRequest &r : writes)
            relayWritten = relayWritten || (r.address >= 0x028 && r.address <= 0x05F);
        QVERIFY(relayWritten);
        // Besides the block, nothing but what the instrument held.
        QCOMPARE(held.foreignWords(writes, {HxnReg}), QStringList());

        // Back to the panel: relays 5 to 8 go, whatever the block holds.
        b.chooseVariant(0);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("0"));
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        QVERIFY(b.tag("relay4_binding")->isEnabled());
        QVERIFY(!b.tag("relay5_binding")->isEnabled());
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->count(), 8);
    }

    void lampOutOfTheWallListIsBlankAndNotWritten()
    {
        Bench b;
        // Value 7 is valid only in the panel's 8-item list.
        b.fixture.setRegisters(0x0E9, {7}); // lamp 1 bound to the state of relay 1
        readAll(b.editor);
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentText(), QStringLiteral("Состояние реле 1"));
        b.chooseVariant(1);
        // In the 7-item wall list index 7 does not exist, so the combo is left with no selection
        // instead of being clamped to another choice.
        QCOMPARE(b.find<QComboBox>("cmbLD1_Param")->currentIndex(), -1);
        // The tag's allowed range shrinks to 0..6, so the stored 7 falls outside it and is left
        // out of the write below.
        QCOMPARE(b.tag("lightdiod1_binding")->limits(), (QVariantList{0, 6}));
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        for (const ModbusRequest &r : b.fixture.writes())
            QVERIFY2(r.address != 0x0E9, qPrintable(r.toString()));
    }

    void errorBitsFollowTheVariant_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QStringList>("lines");
        // Error register value 3 sets bits 0 and 1. For the panel these read as internal errors of
        // channels 1 and 2.
        QTest::newRow("panel") << QString() << QStringList{"Внутренняя ошибка (канал 1)", "Внутренняя ошибка (канал 2)"};
        // The wall layout puts the HXN-6 link error first, so the same bits 0 and 1 read as that
        // link error and channel 1's internal error.
        QTest::newRow("wall") << QStringLiteral("1")
                              << QStringList{"ошибка связи с ХКН-6", "Внутренняя ошибка (канал 1)"};
    }

    void errorBitsFollowTheVariant()
    {
        QFETCH(QString, variant);
        QFETCH(QStringList, lines);
        Bench b;
        b.fixture.setRegisters(ErrorReg, {3});
        refresh(b.editor);
        // The variant is applied after the state is shown: the list is read
        // again in its layout.
        b.fixture.device()->setVariant(variant);
        b.editor->showTagsInFields();
        // The raw code is shown unchanged whatever the variant; only the decoded lines differ.
        QCOMPARE(b.find<QLabel>("lbErrorCode")->text(), QStringLiteral("3"));
        QCOMPARE(b.errorText(), lines.join(QLatin1Char('\n')));
    }

    void variantChangeRedrawsTheErrorList()
    {
        Bench b;
        b.fixture.device()->setVariant(QStringLiteral("1"));
        b.editor->showTagsInFields();
        // Bit 0 alone: the link error in the wall layout, channel 1's internal error in the panel
        // layout.
        b.fixture.setRegisters(ErrorReg, {1});
        refresh(b.editor);
        QCOMPARE(b.errorText(), QStringLiteral("ошибка связи с ХКН-6"));
        // The variant combo redraws the error list at once, with no new read from the instrument.
        b.chooseVariant(0);
        QCOMPARE(b.errorText(), QStringLiteral("Внутренняя ошибка (канал 1)"));
    }

    void liveValuesFollowTheMeasuringMode()
    {
        Bench b;
        b.fixture.setRegisters(Ch1ValueReg, {0x4236, 0xB646});        // 45.678
        b.fixture.setRegisters(Ch1ConcentrationReg, {0x40E8, 0x0000}); // 7.25
        // Mode 1 is the saturation mode, as the "Насыщение (%)" caption checked below shows.
        b.fixture.setRegisters(InputMode1Reg, {1});
        b.fixture.setRegisters(PressureReg, {0x443E, 0x0042});        // 760.004
        // 0x0081 sets bits 0 and 7, so relays 1 and 8 show as on in red and relay 2 as off in
        // grey.
        b.fixture.setRegisters(RelaysReg, {0x0081});
        // 5 sets bits 0 and 2; an unlit lamp shows an empty label rather than an off marker.
        b.fixture.setRegisters(0x1A0, {5});                           // lamps 1 and 3
        // The two words form 3725 seconds, which is 1 h 2 min 5 s and is shown as "01h02m05s".
        b.fixture.setRegisters(0x19B, {0x0000, 0x0E8D});              // 3725 s
        // Read in tenths: 35 is shown as "3.5".
        b.fixture.setRegisters(0x19D, {35});
        b.fixture.setRegisters(0x1A4, {0x4145, 0x851F});              // 12.345
        readAll(b.editor);
        // 45.678 is drawn rounded to 45.68; in saturation mode the combined display _11 shows the
        // channel value too.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 45.68);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), 45.68);
        QCOMPARE(b.find<QLabel>("lbIzmParam_11")->text(), QStringLiteral("Насыщение (%)"));
        // Pressure is drawn on both the main and the second display, each rounded to 760.0.
        QCOMPARE(b.find<QLCDNumber>("lcdPressValue")->value(), 760.0);
        QCOMPARE(b.find<QLCDNumber>("lcdPressValue_2")->value(), 760.0);
        QCOMPARE(b.find<QLabel>("lbRele1State")->text(), QStringLiteral("<p style=\"color: red;\">ВКЛ</p>"));
        QCOMPARE(b.find<QLabel>("lbRele8State")->text(), QStringLiteral("<p style=\"color: red;\">ВКЛ</p>"));
        QCOMPARE(b.find<QLabel>("lbRele2State")->text(), QStringLiteral("<p style=\"color: grey;\">ВЫКЛ</p>"));
        QCOMPARE(b.find<QLabel>("lbLD1State")->text(), QStringLiteral("<p style=\"color: red;\">o</p>"));
        QCOMPARE(b.find<QLabel>("lbLD2State")->text(), QString());
        QCOMPARE(b.find<QLabel>("lbLD3State")->text(), QStringLiteral("<p style=\"color: red;\">o</p>"));
        QCOMPARE(b.find<QLabel>("lbTimeToStartCleaning")->text(), QStringLiteral("01h02m05s"));
        QCOMPARE(b.find<QLabel>("lbCleaningTime")->text(), QStringLiteral("3.5"));
        // 12.345 is expected as "12.3500" in the current output field of channel 5.
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QStringLiteral("12.3500"));

        // Concentration mode: the combined view shows the concentration.
        b.fixture.setRegisters(InputMode1Reg, {0});
        // In concentration mode the main display keeps the channel value while the combined
        // display switches to the concentration register, here 12.5 against 7.25.
        b.fixture.setRegisters(Ch1ValueReg, {0x4148, 0x0000}); // 12.5
        readAll(b.editor);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 12.5);
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->value(), 7.25);
    }

    void uncheckedDeviceShowsNoReading()
    {
        Bench b(false);
        // The tags hold values, but an unchecked device must show none of them: a blank LCD, the
        // LiveReading placeholder, a single space for the error code and empty texts.
        b.tag("ch1_value")->setValue(45.0);
        b.tag("rele_outputs")->setValue(0xFF);
        b.tag("error")->setValue(3);
        b.editor->showDeviceState();
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcd_Value_1")));
        QCOMPARE(b.find<QLabel>("lbRele1State")->text(), LiveReading::noneText());
        QCOMPARE(b.find<QLabel>("lbErrorCode")->text(), QStringLiteral(" "));
        QCOMPARE(b.errorText(), QString());
        QCOMPARE(b.find<QLabel>("lbTimeToStartCleaning")->text(), LiveReading::noneText());
        QCOMPARE(b.find<QLineEdit>("txtCh6OutputCurrent")->text(), QString());
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Прибор не проверялся")));
    }

    void refreshReadsTheChannelsOverRtu()
    {
        // Same page over the RTU transport; isValid confirms the serial fixture came up before
        // relying on it.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x4236, 0xB646});
        refresh(b.editor);
        // A successful refresh counts as a check, so the page's status turns green and readings
        // are drawn.
        QVERIFY(b.editor->isDeviceChecked());
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 45.68);
    }

    void handTemperatureFollowsTheSource()
    {
        Bench b;
        auto *source = b.find<QComboBox>("cmbThermCompMode_2");
        auto *hand = b.find<QDoubleSpinBox>("dspnHandSetTemperature_2");
        // A source nobody gave: none chosen, and no hand-set temperature.
        QCOMPARE(source->currentIndex(), -1);
        QVERIFY(hand->isHidden());
        // Source index 1 is the one that shows and enables the hand-set temperature and marks
        // hand_t_2 as changed, so it will be written.
        source->setCurrentIndex(1);
        QVERIFY(!hand->isHidden());
        QVERIFY(hand->isEnabled());
        QVERIFY(!b.find<QLabel>("lbHandSetTemperature_2")->isHidden());
        QVERIFY(b.tag("hand_t_2")->isModified());
        // Channel 1's twin field is not affected by channel 2's source.
        QVERIFY(b.find<QDoubleSpinBox>("dspnHandSetTemperature_1")->isHidden());
        // Going back to index 0 hides the field and drops hand_t_2 from the change set, so a
        // hidden value is never written.
        source->setCurrentIndex(0);
        QVERIFY(hand->isHidden());
        QVERIFY(!b.tag("hand_t_2")->isModified());
    }

    void unitsFollowBindingAndMode()
    {
        Bench b;
        auto *relay = b.find<QComboBox>("cmbRelay1_Param");
        // Index 4 binds relay 1 to pressure, with the unit mm Hg and the setpoint still shown.
        relay->setCurrentIndex(4);
        QCOMPARE(b.find<QLabel>("lbRelay1_Unit")->text(), QStringLiteral("мм.рт.ст."));
        QVERIFY(!b.find<QWidget>("dspnRelay1_Setpoint")->isHidden());
        // Index 5 gives "л/ч" and hides function, setpoint and hysteresis, with their labels; only
        // the delays stay in use.
        relay->setCurrentIndex(5);
        QCOMPARE(b.find<QLabel>("lbRelay1_Unit")->text(), QStringLiteral("л/ч"));
        for (const char *name : {"cmbRelay1_Function", "dspnRelay1_Setpoint", "dspnRelay1_Hysteresis",
                                 "lbRelay1_Function", "lbRelay1_Setpoint", "lbRelay1_Hysteresis"})
            QVERIFY2(b.find<QWidget>(name)->isHidden(), name);
        QVERIFY(!b.find<QWidget>("spnRelay1_DelayOn")->isHidden());

        // Everything bound to channel 1 follows its measuring mode.
        b.find<QComboBox>("cmbRelay2_Param")->setCurrentIndex(0);
        b.find<QComboBox>("cmbLD1_Param")->setCurrentIndex(0);
        b.find<QComboBox>("cmbIout1_Param")->setCurrentIndex(0);
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        QCOMPARE(b.find<QLabel>("lbRelay2_Unit")->text(), QStringLiteral("% нас"));
        // Back to concentration: every unit label bound to channel 1, plot and archive limits
        // included, reads "мкг/дм3".
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        for (const char *name : {"lbRelay2_Unit", "lbLD1_Unit", "lbIout1_UnitMin", "lbIout1_UnitMax",
                                 "lbIout1_UnitBiLine", "lbPlotUnitMin_1", "lbArchPlotUnitMax_1"})
            QCOMPARE(b.find<QLabel>(name)->text(), QStringLiteral("мкг/дм3"));
        // The mode combo writes straight into its tag, so the stored mode and the captions agree.
        QCOMPARE(b.tag("input_mode_1")->value().toInt(), 0);
        // The caption names the new mode at once.
        QCOMPARE(b.find<QLabel>("lbIzmParam_11")->text(), QStringLiteral("Концентрация (мкг/дм3)"));
    }

    void bilinearRangeShowsItsSwitchingPoint()
    {
        Bench b;
        auto *range = b.find<QComboBox>("cmbIout1_Diap");
        // Range index 3 is bilinear: stacked page 0 shows the switching point and enables it.
        range->setCurrentIndex(3);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), 0);
        QVERIFY(b.find<QWidget>("dspnIout1_BiLine")->isEnabled());
        // Any other range, here index 2, shows page 1 and hides the switching point.
        range->setCurrentIndex(2);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), 1);
        QVERIFY(b.find<QWidget>("dspnIout1_BiLine")->isHidden());
    }

    void autoscalingHidesTheLimits()
    {
        Bench b;
        auto *scaling = b.find<QComboBox>("cmbPlotT_Autoscaling_2");
        // With no value given, the combo starts with nothing chosen.
        QCOMPARE(scaling->currentIndex(), -1); // nobody gave it
        scaling->setCurrentIndex(0);
        auto *minimum = b.find<QDoubleSpinBox>("dspnPlotT_Min_2");
        // Editing the minimum while limits are in use marks its tag as changed.
        minimum->setValue(minimum->value() + 5);
        QVERIFY(b.tag("plot_t2_min_autoscaling")->isModified());
        // Index 1 turns autoscaling on: the limits page is swapped out, both limits are hidden and
        // the pending edit is dropped from the change set.
        scaling->setCurrentIndex(1);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPlotT_2")->currentIndex(), 1);
        QVERIFY(minimum->isHidden());
        QVERIFY(b.find<QWidget>("dspnPlotT_Max_2")->isHidden());
        QVERIFY(!b.tag("plot_t2_min_autoscaling")->isModified());
        // Turning autoscaling off again marks both limits as changed, so the instrument gets the
        // full pair back, not only the one edited before.
        scaling->setCurrentIndex(0);
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPlotT_2")->currentIndex(), 0);
        QVERIFY(b.tag("plot_t2_min_autoscaling")->isModified());
        QVERIFY(b.tag("plot_t2_max_autoscaling")->isModified());
    }

    void channelTabsStayTogether()
    {
        Bench b;
        // The two channel tab widgets are linked both ways: a tab chosen in either one is chosen
        // in the other.
        b.find<QTabWidget>("tabWidgetChannel1")->setCurrentIndex(1);
        QCOMPARE(b.find<QTabWidget>("tabWidgetChannel2")->currentIndex(), 1);
        b.find<QTabWidget>("tabWidgetChannel2")->setCurrentIndex(0);
        QCOMPARE(b.find<QTabWidget>("tabWidgetChannel1")->currentIndex(), 0);
    }

    void archiveLineTwins()
    {
        Bench b;
        auto *dotted2 = b.find<QComboBox>("cmbDottedLine_2");
        // The item is found by text rather than index, so the test does not depend on the list's
        // order.
        dotted2->setCurrentIndex(dotted2->findText(QStringLiteral("Не отображать")));
        QCOMPARE(b.find<QComboBox>("cmbDottedLine")->currentText(), QStringLiteral("Не отображать"));
        // Both combos edit the same tag, whose stored value for "Не отображать" is 4.
        QCOMPARE(b.tag("arch_plot_dotted_line")->value().toInt(), 4);
    }

    void languageChangeKeepsTheVariant()
    {
        Bench b;
        // Settings are changed before the language change so the test can see whether derived
        // texts and the variant survive it.
        b.chooseVariant(1);
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(1);
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(4);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // Removing and reinstalling the translator queues LanguageChange events; sendPostedEvents
        // delivers them now, so the page retranslates within the test.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::installTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.find<QComboBox>("cmbVariant")->currentIndex(), 1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        // Retranslating must not count as an edit: no changed or modified signal and no request to
        // the instrument.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(b.fixture.requestCount(), 0);
        auto *input = b.find<QTabWidget>("tabWidgetInputConfig");
        for (int i = 0; i < input->count(); ++i)
            QVERIFY(input->tabText(i) != QStringLiteral("Пустая Страница"));
        // Texts that follow the settings are derived again.
        QCOMPARE(b.find<QLabel>("lbPlotUnitMin_1")->text(), QStringLiteral("% нас"));
        QCOMPARE(b.find<QLabel>("lbRelay1_Unit")->text(), QStringLiteral("мм.рт.ст."));
        QCOMPARE(b.find<QLabel>("lbIzmParam_11")->text(), QStringLiteral("Насыщение (%)"));
    }

    void fillMarksNothing()
    {
        Bench b;
        // The wall variant is set before filling so the fill also covers variant-dependent
        // widgets.
        b.fixture.device()->setVariant(QStringLiteral("1"));
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // Filling the fields from tags must leave every tag unmodified and emit neither signal;
        // otherwise merely opening the page would mark the device dirty.
        b.editor->showTagsInFields();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
    }

    // Fault: the averaging time of the temperature was bound to a name no
    // template has, so the field showed nothing and an edit was lost.
    void temperatureAveragingTimeIsBound()
    {
        Bench b;
        b.fixture.setRegisters(AverageTime1Reg, {12});
        readAll(b.editor);
        // The spin box must both show the register's 12 and carry an edit back to the instrument.
        auto *field = b.find<QSpinBox>("spnTempAverageTime_1");
        QCOMPARE(field->value(), 12);
        field->setValue(30);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        const QList<ModbusRequest> writes = b.fixture.writes();
        // Exactly one request: function 16 at AverageTime1Reg with the single word 0x001E, which
        // is 30.
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().function, 16);
        QCOMPARE(writes.first().address, int(AverageTime1Reg));
        QCOMPARE(writes.first().words, QVector<quint16>{0x001E});
    }

    // Fault: a mode change stored 0 in the channel's results, which reached
    // the child pages as a measurement nobody made.
    void modeChangeFeedsNoFalseZero()
    {
        Bench b;
        b.fixture.setRegisters(Ch1ValueReg, {0x4236, 0xB646});
        b.fixture.setRegisters(InputMode1Reg, {1});
        readAll(b.editor);
        // The probe is hosted as a child page and collects the names of the tags passed to child
        // pages, so the test can see which values reach them.
        auto *probe = new testsupport::PageProbe(b.editor);
        b.model()->widget()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        // After a mode change the displays and the ch1_value tag read 0, but the probe must
        // receive no tags: a zero that was not measured is not passed on.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_1")->value(), 0.0);
        QCOMPARE(b.find<QLCDNumber>("lcd_C_Value_1")->value(), 0.0);
        QCOMPARE(b.tag("ch1_value")->value().toDouble(), 0.0);
        QCOMPARE(probe->tags, QStringList());
        // A real reading is passed on.
        refresh(b.editor);
        QVERIFY(probe->tags.contains(QStringLiteral("ch1_value")));
    }

    void modeChangeAddsNoMeasurementRow()
    {
        Bench b;
        auto *measure = b.model()->widget()->childPage(QStringLiteral("Measure"));
        QVERIFY(measure);
        // The measurement page's table grows by one row per complete set of channel readings.
        auto *table = measure->findChild<QTableWidget *>();
        QVERIFY(table);
        b.fixture.setRegisters(InputMode1Reg, {1});
        readAll(b.editor);
        const int rows = table->rowCount();
        b.find<QComboBox>("cmbInputMode_1")->setCurrentIndex(0);
        // The other channels' next readings would complete a row with a zero.
        for (const char *tag : {"ch1_T_value", "ch2_value", "ch2_C_value", "ch2_T_value"})
            b.tag(tag)->setValue(1.5);
        QCOMPARE(table->rowCount(), rows);
        refresh(b.editor);
        // A real refresh supplies every channel and adds exactly one row.
        QCOMPARE(table->rowCount(), rows + 1);
    }
};

// QTEST_MAIN supplies main with an application object, which the widgets and translators need; the
// moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SDW8402PageTest)
#include "tst_sdw8402page.moc"
