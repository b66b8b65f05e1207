// The SDW-8412A page against the simulated instrument: the factory and the
// tabs, the averaging filter bound as a set, the relay, lamp, plot and
// output rules, the live display and what it hands on, the clock
// correction, "Write all" in list order, the wide setpoints and the
// language change.

#include "support/pageactions.h"
#include "support/pageinspect.h"
#include "support/pagebench.h"
#include "support/pageprobe.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "models/sdw8412a/sdw8412Aeditor.h"
#include "models/sdw8412a/sdw8412Awidget.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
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
using testsupport::requestLines;
using namespace testsupport::page;

namespace {

// Name of the instrument template that every Bench loads and that the factory check expects to map
// to SDW8412AEditor.
const QString kTemplate = QStringLiteral("SDW-8412A");
// Exact markup a relay-state label must hold when its bit is set; the comparison is on the whole
// string, so a change in colour or tag fails relayStates.
const QString kOn = QStringLiteral("<p style=\"color: red;\">ON</p>");
const QString kOff = QStringLiteral("<p style=\"color: grey;\">OFF</p>");

// Registers of the built-in template.
enum Register {
    // Addresses the tests seed in the simulated instrument. Float values take two consecutive
    // registers, so Relay1SetpointReg at 0x024 fills 0x024 and 0x025, and hysteresis follows at
    // 0x026.
    MeasureModeReg = 0x010,
    SoundReg = 0x011,
    ClockCorrectionReg = 0x012,
    Relay1FunctionReg = 0x020,
    Relay1BindingReg = 0x021,
    Relay1SetpointReg = 0x024,
    Relay1HysteresisReg = 0x026,
    Relay2SetpointReg = 0x02C,
    Output1RangeReg = 0x079,
    Output1MaxReg = 0x07C,
    Output2RangeReg = 0x087,
    Plot1AutoscalingReg = 0x0A8,
    Lamp1BindingReg = 0x0E9,
    SmallSignal1Reg = 0x108,
    CleaningDurationReg = 0x169,
    ErrorReg = 0x178,
    Ch1ValueReg = 0x17D,
    CleaningStartReg = 0x181,
    CleaningTimeReg = 0x183,
    RelaysReg = 0x185,
    LampsReg = 0x186,
    Output1CurrentReg = 0x18A,
};

// Widgets that appear and disappear together with relay 1's thresholds; the binding tests check
// each one and report its name on failure.
const QStringList kRelay1Thresholds = {"cmbRelay1_Function", "lbRelay1_Function", "dspnRelay1_Setpoint",
                                       "lbRelay1_Setpoint", "dspnRelay1_Hysteresis", "lbRelay1_Hysteresis"};
// The lamp counterpart of the relay list: function and setpoint with their labels, without a
// hysteresis.
const QStringList kLamp1Thresholds = {"cmbLD1_Function", "lbLD1_Function", "dspnLD1_Setpoint", "lbLD1_Setpoint"};

} // namespace

// Drives one SDW-8412A page per test against the simulated instrument, over TCP unless a test asks
// for RTU.
class SDW8412APageTest : public QObject
{
    Q_OBJECT

private:
    // A PageBench for this template with shortcuts to the page's widgets and tags. It is checked
    // by default so that reads and writes reach the instrument.
    struct Bench : PageBench {
        explicit Bench(bool checked = true, PageFixture::Transport transport = PageFixture::Tcp,
                       const std::function<void(PageFixture &, Device *)> &prepare = {})
            : PageBench(kTemplate, transport, prepare)
        {
            // checkDevice runs only when an editor was built; Bench(false) leaves the device
            // unchecked for tests that look at the unchecked state.
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        SDW8412AEditor *model() const { return qobject_cast<SDW8412AEditor *>(editor); }
        Tag *tag(const char *name) const { return fixture.tag(QLatin1String(name)); }
        double lcd(const char *name) const { return find<QLCDNumber>(name)->value(); }
        bool hidden(const QString &name) const { return find<QWidget>(qPrintable(name))->isHidden(); }
        QWidget *boundField(const char *tag) const { return editor->fieldByTag(QLatin1String(tag)); }
        // The page a stacked widget shows; the stack is found by one of its pages.
        QString currentPageBeside(const char *pageName) const
        {
            // The stack is the parent of the named page. An empty string comes back if that parent
            // is not a QStackedWidget or shows no page.
            auto *stack = qobject_cast<QStackedWidget *>(find<QWidget>(pageName)->parentWidget());
            return stack && stack->currentWidget() ? stack->currentWidget()->objectName() : QString();
        }
        // Registers that show every settings field: both outputs in the
        // bilinear range, a cleaning duration the field can hold.
        void seedAllFieldsShown()
        {
            // Range value 3 is the one the bilinear test selects by index to reveal the
            // switch-over field, so both outputs then show it.
            fixture.setRegisters(Output1RangeReg, {3});
            fixture.setRegisters(Output2RangeReg, {3});
            fixture.setRegisters(CleaningDurationReg, {5});
        }
        // A probe behind the page's child pages: what the page hands on.
        testsupport::PageProbe *probe() const
        {
            // Registered as a child page in a tab named Probe, so it receives whatever the page
            // hands on to its child pages; tests read its tags list afterwards.
            auto *probe = new testsupport::PageProbe(editor);
            model()->widget()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
            return probe;
        }
    };

    // Loaded once in initTestCase and installed only inside languageChange, which removes it again
    // before it ends, so every other test sees English text.
    QTranslator m_russian;

private slots:
    // A failed load stops the whole run here rather than failing later inside languageChange.
    void initTestCase() { QVERIFY(m_russian.load(QStringLiteral(":/lang/ru_ru.qm"))); }

    void factoryPicksThePageWithItsTabs()
    {
        // An empty list means each template name yields the editor class paired with it, including
        // the sibling SDW-8412C model.
        QCOMPARE(wrongEditorClasses({{kTemplate, "SDW8412AEditor"}, {"SDW-8412C", "SDW8412CEditor"}}), QStringList());
        Bench b(false);
        QVERIFY(b.model());
        auto *tabs = b.find<QTabWidget>("tabMainWidget");
        SDW8412AWidget *page = b.model()->widget();
        QStringList order;
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget *tab = tabs->widget(i);
            QString key = tab->objectName();
            // A tab that is one of the page's child pages is recorded by its child-page name; any
            // other tab is recorded by its object name.
            for (const char *candidate : {"Archive", "Measure", "Net", "ModbusLog", "Tags"}) {
                if (page->childPage(QLatin1String(candidate)) == tab)
                    key = QLatin1String(candidate);
            }
            order << key;
        }
        // The three form tabs come first, then the five shared child pages, and the first tab is
        // the current one when the page opens.
        QCOMPARE(order, (QStringList{"tabCurrentState", "tabInputConfig", "tabOutputConfig", "Archive", "Measure",
                                     "Net", "ModbusLog", "Tags"}));
        QCOMPARE(b.find<QStackedWidget>("stackedStartWidget")->currentWidget(), page->childPage("StartStop"));
        QCOMPARE(b.find<QStackedWidget>("stackedCommentWidget")->currentWidget(), page->childPage("Comment"));
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // Channel 2 lacks one averaging time: none of its three fields is bound.
    void averagingIsBoundAsASet()
    {
        // The prepare hook deletes one channel-2 tag before the page binds its fields.
        Bench b(true, PageFixture::Tcp,
                [](PageFixture &, Device *device) { device->removeTag(QStringLiteral("big_signal_2_average_time")); });
        // Removing big_signal_2_average_time alone also leaves its two siblings unbound, while all
        // three channel-1 fields stay bound.
        for (const char *tag : {"small_signal_2_average_time", "big_signal_2_setpoint"})
            QVERIFY2(!b.boundField(tag), tag);
        QCOMPARE(b.boundField("small_signal_1_average_time"), b.find<QWidget>("spnAvTimeSmallSignal_1"));
        QCOMPARE(b.boundField("big_signal_1_average_time"), b.find<QWidget>("spnAvTimeBigSignal_1"));
        QCOMPARE(b.boundField("big_signal_1_setpoint"), b.find<QWidget>("dspnBigSignalSetpoint_1"));
        b.seedAllFieldsShown();
        readAll(b.editor);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        // Three fewer writes than the 80 in writeAllFollowsTheSettingsList, one for each unbound
        // channel-2 field.
        QCOMPARE(b.fixture.writes().size(), 77);
        QVERIFY(wordsWrittenAt(b.fixture, 0x120).isEmpty());
    }

    void relayFollowsItsBinding_data()
    {
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("thresholds");
        // Bindings 0 and 2 show a unit and the thresholds; bindings 3 and 4 show neither.
        QTest::newRow("channel 1") << 0 << "mkg/dm3" << true;
        QTest::newRow("flow") << 2 << "l/h" << true;
        QTest::newRow("error") << 3 << "" << false;
        QTest::newRow("power") << 4 << "" << false;
    }

    void relayFollowsItsBinding()
    {
        QFETCH(int, binding);
        QFETCH(QString, unit);
        QFETCH(bool, thresholds);
        Bench b;
        b.fixture.setRegisters(Relay1BindingReg, {quint16(binding)});
        readAll(b.editor);
        QCOMPARE(b.text("lbRelay1_Unit"), unit);
        for (const QString &name : kRelay1Thresholds)
            QVERIFY2(b.hidden(name) == !thresholds, qPrintable(name));
        // The on and off delays stay visible whatever the binding.
        QVERIFY(!b.hidden("spnRelay1_DelayOn"));
        QVERIFY(!b.hidden("spnRelay1_DelayOff"));
    }

    void lampFollowsItsBinding_data()
    {
        QTest::addColumn<int>("binding");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("thresholds");
        QTest::newRow("channel 2") << 1 << "mkg/dm3" << true;
        // Unlike the relay, a lamp bound to error (3) keeps its thresholds; only binding 4 hides
        // them.
        QTest::newRow("error") << 3 << "" << true;
        QTest::newRow("relay state") << 4 << "" << false;
    }

    void lampFollowsItsBinding()
    {
        QFETCH(int, binding);
        QFETCH(QString, unit);
        QFETCH(bool, thresholds);
        Bench b;
        b.fixture.setRegisters(Lamp1BindingReg, {quint16(binding)});
        readAll(b.editor);
        QCOMPARE(b.text("lbLD1_Unit"), unit);
        for (const QString &name : kLamp1Thresholds)
            QVERIFY2(b.hidden(name) == !thresholds, qPrintable(name));
    }

    // A binding the page does not offer is kept, in the form and the instrument.
    void lampBindingOutsideTheListIsKept()
    {
        Bench b;
        // 101 is not among the combo's entries.
        b.fixture.setRegisters(Lamp1BindingReg, {101});
        readAll(b.editor);
        auto *binding = b.find<QComboBox>("cmbLD1_Param");
        // With no matching entry the combo shows nothing and the unit is empty, yet the thresholds
        // stay visible.
        QCOMPARE(binding->currentIndex(), -1);
        QCOMPARE(binding->currentText(), QString());
        QCOMPARE(b.text("lbLD1_Unit"), QString());
        for (const QString &name : kLamp1Thresholds)
            QVERIFY2(!b.hidden(name), qPrintable(name));
        b.fixture.clearRequests();
        writeAll(b.fixture);
        QVERIFY(!b.fixture.writes().isEmpty());
        // Write all skips the binding register, so the instrument keeps the 101 it had.
        QVERIFY(wordsWrittenAt(b.fixture, Lamp1BindingReg).isEmpty());
        QCOMPARE(b.fixture.registerValue(Lamp1BindingReg), quint16(101));
    }

    // Thresholds shown again are written with the binding, the function as
    // the instrument has it.
    void relayThresholdsShownAgainAreWritten()
    {
        Bench b;
        // Function 2 with binding 4 starts relay 1 with its thresholds hidden.
        b.fixture.setRegisters(Relay1FunctionReg, {2});
        b.fixture.setRegisters(Relay1BindingReg, {4});
        b.fixture.setRegisters(Relay1SetpointReg, {0x3FC0, 0x0000}); // 1.5
        readAll(b.editor);
        QVERIFY(b.hidden("cmbRelay1_Function"));
        // Selecting binding 0 shows the thresholds again; the function combo still holds the 2
        // read from the instrument.
        b.find<QComboBox>("cmbRelay1_Param")->setCurrentIndex(0);
        QCOMPARE(b.find<QComboBox>("cmbRelay1_Function")->currentData().toInt(), 2);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // Each line is function code, hex address and hex words: function, binding, setpoint and
        // hysteresis go out together although only the binding was changed.
        QCOMPARE(requestLines(b.fixture.writes()),
                 (QStringList{"16 0020 2", "16 0021 0", "16 0024 3fc0 0", "16 0026 0 0"}));
    }

    void bilinearRangeShowsTheSwitchOver()
    {
        Bench b;
        // With range 2 the stack shows page_20 and the switch-over field is disabled.
        b.fixture.setRegisters(Output1RangeReg, {2});
        readAll(b.editor);
        QCOMPARE(b.currentPageBeside("page_19"), QStringLiteral("page_20"));
        QVERIFY(!b.find<QWidget>("dspnIout1_BiLine")->isEnabled());
        // Index 3 is the bilinear range; choosing it switches to page_19, enables the field and
        // marks its tag modified, so the next write includes it.
        b.find<QComboBox>("cmbIout1_Diap")->setCurrentIndex(3);
        QCOMPARE(b.currentPageBeside("page_19"), QStringLiteral("page_19"));
        QVERIFY(b.find<QWidget>("dspnIout1_BiLine")->isEnabled());
        QVERIFY(!b.hidden("dspnIout1_BiLine"));
        QVERIFY(b.isModified("current_output1_biline_ip"));
    }

    void autoscalingHidesTheLimits()
    {
        Bench b;
        // Autoscaling on plot 1 hides only plot 1's limits; plot 2's limits stay visible.
        b.fixture.setRegisters(Plot1AutoscalingReg, {1});
        readAll(b.editor);
        QCOMPARE(b.currentPageBeside("page_9"), QStringLiteral("page_10"));
        QVERIFY(b.hidden("dspnPlotIP_Min_1"));
        QVERIFY(b.hidden("dspnPlotIP_Max_1"));
        QVERIFY(!b.hidden("dspnPlotIP_Min_2"));
    }

    void errorCodeAndTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("lines");
        // Code 3 lists the two internal errors, code 4 shows the number with no text, and code 0
        // shows a single space with no text.
        QTest::newRow("3") << 3 << "3" << "Internal error (channel 1)\nInternal error (channel 2)";
        QTest::newRow("4") << 4 << "4" << "";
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
        QCOMPARE(b.find<QPlainTextEdit>("txtErrorText")->toPlainText(), lines);
    }

    void relayStates()
    {
        Bench b;
        // 5 is binary 0101: relays 1 and 3 read ON, 2 and 4 read OFF.
        b.fixture.setRegisters(RelaysReg, {5});
        refresh(b.editor);
        QCOMPARE((QStringList{b.text("lbRele1State"), b.text("lbRele2State"), b.text("lbRele3State"),
                              b.text("lbRele4State")}),
                 (QStringList{kOn, kOff, kOn, kOff}));
    }

    void cleaningCountersAndLamps()
    {
        Bench b;
        // 3725 s is 3600 + 120 + 5, so the label reads 01h02m05s.
        b.fixture.setRegisters(CleaningStartReg, {0x0000, 0x0E8D}); // 3725 s
        b.fixture.setRegisters(CleaningTimeReg, {25, 7});            // 2.5 s, hold 7 s
        // 8 is binary 1000, so only lamp 4 shows its red mark and lamps 1 to 3 stay empty.
        b.fixture.setRegisters(LampsReg, {8});
        b.fixture.setRegisters(Output1CurrentReg, {0x4145, 0x8794}); // 12.3456
        refresh(b.editor);
        QCOMPARE(b.text("lbTimeToStartCleaning"), QStringLiteral("01h02m05s"));
        QCOMPARE(b.text("lbCleaningTime"), QStringLiteral("2.5"));
        QCOMPARE(b.text("lbHoldTime"), QStringLiteral("7"));
        QCOMPARE((QStringList{b.text("lbLD1State"), b.text("lbLD2State"), b.text("lbLD3State"), b.text("lbLD4State")}),
                 (QStringList{"", "", "", "<p style=\"color: red;\">o</p>"}));
        // 12.3456 is shown rounded to two places and padded to four, hence 12.3500.
        QCOMPARE(b.find<QLineEdit>("txtCh5OutputCurrent")->text(), QStringLiteral("12.3500"));
    }

    void oxygenIsShownRoundedAndRecordedWhole()
    {
        Bench b;
        auto *measure = b.model()->widget()->childPage(QStringLiteral("Measure"));
        QVERIFY(measure);
        auto *table = measure->findChild<QTableWidget *>();
        QVERIFY(table);
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831}); // 7.126
        refresh(b.editor);
        // The two LCDs show the reading to two places, 7.13, while the last row of the Measure
        // table records the full 7.126.
        QCOMPARE(b.lcd("lcd_Value_1"), 7.13);
        QCOMPARE(b.lcd("lcd_Value_11"), 7.13);
        const QTableWidgetItem *recorded = table->item(table->rowCount() - 1, 1);
        QVERIFY(recorded);
        QCOMPARE(recorded->text(), QStringLiteral("7.126"));
    }

    // Showing the state again hands nothing on, and shows the instrument's
    // reading: none where no read was made.
    void stateDisplayHandsNothingOn()
    {
        Bench checked;
        checked.fixture.setRegisters(Ch1ValueReg, testsupport::floatWords(4.5f));
        // The read stores the instrument's 4.5; setting the tag to 9.5 afterwards changes only the
        // local value.
        QVERIFY(checked.editor->readTag(QStringLiteral("ch1_value")));
        checked.tag("ch1_value")->setValue(9.5);
        auto *probe = checked.probe();
        // The display shows 4.5, the value last read, not the local 9.5, and the probe receives no
        // tags.
        checked.editor->showDeviceState();
        QCOMPARE(probe->tags, QStringList());
        QCOMPARE(checked.lcd("lcd_Value_1"), 4.5);

        // An unchecked device has made no read, so the LCD stays blank even though the tag holds
        // 4.5.
        Bench unchecked(false);
        unchecked.tag("ch1_value")->setValue(4.5);
        probe = unchecked.probe();
        unchecked.editor->showDeviceState();
        QCOMPARE(probe->tags, QStringList());
        QVERIFY(testsupport::page::lcdIsBlank(unchecked.find<QLCDNumber>("lcd_Value_1")));
    }

    void clockCorrectionIsWritten()
    {
        Bench b;
        b.fixture.setRegisters(ClockCorrectionReg, {0xFFFB}); // -5
        readAll(b.editor);
        auto *correction = b.find<QSpinBox>("spnTimerCorrection_2");
        QCOMPARE(correction->value(), -5);
        // 12 is 0xc, so the one change produces a single function-16 write at 0x012.
        correction->setValue(12);
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        QCOMPARE(requestLines(b.fixture.writes()), QStringList{"16 0012 c"});
    }

    void writeAllFollowsTheSettingsList()
    {
        Bench b;
        b.fixture.setRegisters(MeasureModeReg, {2});
        b.fixture.setRegisters(SoundReg, {3});
        // Values read back from the instrument, so a write that altered any of them would fail the
        // word comparison below.
        b.fixture.setRegisters(SmallSignal1Reg, {17});
        b.fixture.setRegisters(ClockCorrectionReg, {0xFFFB});
        b.fixture.setRegisters(Relay1SetpointReg, {0x3FC0, 0x0000}); // 1.5
        b.seedAllFieldsShown();
        readAll(b.editor);
        QMap<int, quint16> seeded;
        // Snapshot of every register up to 0x16F after the read; each written word is compared
        // against it.
        for (int address = 0; address < 0x170; ++address)
            seeded.insert(address, b.fixture.registerValue(address));
        b.fixture.clearRequests();
        writeAll(b.fixture);

        // Hidden fields (a switch-over value outside the bilinear range) are not written.
        const QList<ModbusRequest> writes = b.fixture.writes();
        QCOMPARE(writes.size(), 80);
        QList<int> expected;
        for (const QString &name : b.editor->settingsTagList())
            expected << int(b.fixture.tag(name)->registerAddress());
        // Writes follow settingsTagList order: measure mode, sound and small signal 1 first, clock
        // correction last.
        QCOMPARE(writtenAddresses(b.fixture), expected);
        QCOMPARE(expected.mid(0, 3), (QList<int>{0x010, 0x011, 0x108}));
        QCOMPARE(expected.last(), 0x012);
        // Each request uses function 16 and writes back exactly the words read, so read followed
        // by write all leaves the instrument unchanged.
        for (const ModbusRequest &r : writes) {
            QCOMPARE(r.function, 16);
            for (int i = 0; i < r.words.size(); ++i)
                QVERIFY2(r.words.at(i) == seeded.value(r.address + i), qPrintable(r.toString()));
        }
    }

    // Values above the form's 2000 come back from the instrument unchanged.
    void wideSetpointsAreWrittenBackWhole()
    {
        Bench b;
        // Both values are above the form's 2000.
        b.fixture.setRegisters(Relay2SetpointReg, {0x451C, 0x4000}); // 2500
        b.fixture.setRegisters(Relay1BindingReg, {2});
        b.fixture.setRegisters(Output1MaxReg, {0x45FA, 0x0000}); // 8000
        readAll(b.editor);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnRelay2_Setpoint")->value(), 2500.0);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnIout1_MaxIP")->value(), 8000.0);
        b.fixture.clearRequests();
        writeAll(b.fixture);
        // The exact words read come back on write, so nothing is clipped to the form's range.
        QCOMPARE(wordsWrittenAt(b.fixture, Relay2SetpointReg), (QVector<quint16>{0x451C, 0x4000}));
        QCOMPARE(wordsWrittenAt(b.fixture, Output1MaxReg), (QVector<quint16>{0x45FA, 0x0000}));
    }

    void languageChange()
    {
        Bench b;
        // Binding 2 gives relay 1 a flow unit, so the translated l/h can be checked.
        b.fixture.setRegisters(Relay1BindingReg, {2});
        readAll(b.editor);
        QVERIFY(QCoreApplication::installTranslator(&m_russian));
        // Delivers the queued LanguageChange events at once so the page retranslates before the
        // checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        auto *archive = b.model()->widget()->childPage(QStringLiteral("Archive"));
        QVERIFY(archive);
        auto *table = archive->findChild<QTableWidget *>(QStringLiteral("tableWidget"));
        QVERIFY(table);
        QStringList headers;
        for (int i = 0; i < table->columnCount(); ++i) {
            if (const QTableWidgetItem *header = table->horizontalHeaderItem(i))
                headers << header->text();
        }
        // Archive headers, units and tab titles are all retranslated.
        QCOMPARE(headers, (QStringList{"Дата", "Кислород 1", "Кислород 2", "Расход"}));
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("л/ч"));
        QCOMPARE(b.text("lbRelay2_Unit"), QStringLiteral("мкг/дм3"));
        auto *tabs = b.find<QTabWidget>("tabMainWidget");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Главная"));
        QCOMPARE(tabs->tabText(3), QStringLiteral("Архив прибора"));
        // The digit counts of these two LCDs are checked after the change of language.
        QCOMPARE(b.find<QLCDNumber>("lcd_Value_11")->digitCount(), 6);
        QCOMPARE(b.find<QLCDNumber>("lcdConsumptionValue")->digitCount(), 5);
        // Removing the translator and delivering the events again brings back the English unit.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("l/h"));
    }

    void refreshOverRtu()
    {
        // An unchecked bench over RTU: the refresh itself must check the device.
        Bench b(false, PageFixture::Rtu);
        QVERIFY(b.fixture.isValid());
        b.fixture.setRegisters(Ch1ValueReg, {0x40E4, 0x0831});
        refresh(b.editor);
        QVERIFY(b.editor->isDeviceChecked());
        // The status text must contain green; on failure the full text is printed.
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("green")), qPrintable(b.editor->statusText()));
        // Only channel 1 was seeded, so lcd_Value_22 stays at 0 while lcd_Value_11 shows 7.13.
        QCOMPARE(b.lcd("lcd_Value_22"), 0.0);
        QCOMPARE(b.lcd("lcd_Value_11"), 7.13);
    }
};

// Builds the test application and runs every private slot, initTestCase first, then the tests in
// order, each with its data rows.
QTEST_MAIN(SDW8412APageTest)
#include "tst_sdw8412apage.moc"
