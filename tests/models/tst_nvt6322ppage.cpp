// The NVT-6322P page against the simulated instrument, for both template
// generations: the factory, the tabs and panels each generation gets, the
// live display and its units, the error bits by variant, the variant with
// the relay block, the thermal compensation and the ranges of its fields,
// the language change and the faults the page mends.

#include "support/pageactions.h"
#include "support/pagebench.h"
#include "support/pageinspect.h"
#include "support/pageprobe.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/livedisplay.h"
#include "editors/iserveritemeditor.h"
#include "models/nvt6322p/nvt6322Peditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLCDNumber>
#include <QLabel>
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

// The two templates under test; kFirst lacks the archive tags that kSecond carries, which decides
// the fourth tab and the coefficient panels.
const QString kFirst = QStringLiteral("NVT-6322P");
const QString kSecond = QStringLiteral("NVT-6322Pv2");

// Registers of the template with archive access.
enum Register {
    // A value of 0 here, read at 390, leaves the wall-mounted variant with no relay block chosen,
    // so only relay 1 is in use.
    HxnReg = 0x012,
    // Float settings take two words, so the next float field starts two addresses on, as
    // Reduction1Reg, Alfa1Reg and Beta1Reg do.
    BigSignalSetpoint1Reg = 0x10A,
    DecimalPoint1Reg = 0x10C,
    InputMode1Reg = 0x10F,
    // CompensationState1Reg and CompensationMode1Reg are adjacent single words, so one
    // setRegisters call with two words sets both at once.
    CompensationState1Reg = 0x128,
    CompensationMode1Reg = 0x129,
    Reduction1Reg = 0x12A,
    Alfa1Reg = 0x12C,
    Beta1Reg = 0x12E,
    // A bit mask whose meaning per bit depends on the device variant, as errorBitsFollowTheVariant
    // traces.
    ErrorReg = 0x168,
    // The channel 1 value is a two-word float; the test at 234 puts the concentration two words on
    // (0x16F) and the resistance four words on (0x171).
    Ch1ValueReg = 0x16D,
    // Two words: the first holds one bit per relay, the second one bit per lamp.
    RelaysReg = 0x17F,
};

// The device map of a built-in template, to be changed by a test.
QVariantMap templateDevice(const QString &name)
{
    // Templates are read from the Qt resource tree; qFatal ends the run because every test that
    // edits a template cannot go on without it.
    QFile file(QStringLiteral(":/templates/%1.tpl").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no template %s", qPrintable(name));
    // Only the "device" object is kept, and the map is a fresh copy, so a test can add tags
    // without touching the resource or other tests.
    return QJsonDocument::fromJson(file.readAll()).toVariant().toMap().value(QStringLiteral("device")).toMap();
}

// Tab texts in display order, so tests can compare whole lists or test positions.
QStringList tabTitles(const QTabWidget *tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

} // namespace

class NVT6322PPageTest : public QObject
{
    Q_OBJECT

private:
    // Each test builds its own Bench, so no page, device or register state carries over between
    // tests.
    struct Bench : PageBench {
        // The defaults give the archive template over TCP with the device marked as checked;
        // prepare is handed to PageBench before the body calls checkDevice.
        explicit Bench(const QString &templateName = kSecond, bool checked = true,
                       const std::function<void(PageFixture &, Device *)> &prepare = {},
                       PageFixture::Transport transport = PageFixture::Tcp)
            : PageBench(templateName, transport, prepare)
        {
            // Marking the device checked lets displays show readings;
            // uncheckedDeviceShowsNoReading passes false to see the blank state instead.
            if (checked && editor)
                editor->checkDevice(-1, -1);
        }
        QComboBox *combo(const char *name) const { return find<QComboBox>(name); }
        QString errorText() const { return find<QPlainTextEdit>("txtErrorText")->toPlainText(); }
        double lcd(const char *name) const { return find<QLCDNumber>(name)->value(); }
        // The page is found by object name, so it is null when the editor built some other widget.
        DeviceWidget *page() const { return qobject_cast<DeviceWidget *>(fixture.findWidget("NVT6322PWidget")); }
        // Child pages are looked up by key, such as "Measure" for the measurement table or
        // "Archive" for the instrument archive.
        DeviceWidget *child(const char *key) const { return page()->childPage(QLatin1String(key)); }
        // Runs the fill that pushes tag values into the widgets; tests call it after setting the
        // variant straight on the device, which by itself does not redraw the page.
        void select() { editor->showTagsInFields(); }
    };

    // Installed once for the whole run; languageChangeKeepsTheVariant removes and reinstalls it to
    // raise a language change.
    QTranslator m_russian;

private slots:
    void initTestCase()
    {
        // Every expected text below is Russian, so the translator has to be in place before the
        // first page is built.
        QVERIFY(installRussian(m_russian));
    }

    void factoryPicksThePage()
    {
        // wrongEditorClasses returns the templates that got another editor class, so an empty list
        // means all three mapped as listed, including NVT-6322PI, which has to get its own editor.
        QCOMPARE(wrongEditorClasses({{kFirst, "NVT6322PEditor"},
                                     {kSecond, "NVT6322PEditor"},
                                     {"NVT-6322PI", "NVT6322PIEditor"}}),
                 QStringList());
    }

    // One list serves both generations: every writable tag of either, in
    // the order the instrument wants them, the interface tags left to "Net".
    void settingsListCoversBothTemplates()
    {
        // Built unchecked, since the settings list is a fixed property of the editor.
        Bench b(kFirst, false);
        QStringList settings = b.editor->settingsTagList();
        // removeDuplicates returns how many entries it dropped, so 0 proves all 137 names are
        // distinct.
        QCOMPARE(settings.size(), 137);
        QCOMPARE(settings.removeDuplicates(), 0);
        QCOMPARE(settings.first(), QStringLiteral("input_mode_1"));
        // Fixed positions pin the order in which settings are written, not just their presence.
        QCOMPARE(settings.indexOf("arch_plot_dotted_line"), 32);
        QCOMPARE(settings.indexOf("relay1_function"), 64);
        // Positions 134 to 136 are the last three of the 137 entries.
        QCOMPARE(settings.mid(134), (QStringList{"hxn_6", "measure_mode", "signal_by_sound"}));
        for (const QString &name : {kFirst, kSecond}) {
            for (const QVariant &tag : templateDevice(name).value(QStringLiteral("tags")).toList()) {
                const QVariantMap map = tag.toMap();
                const QString tagName = map.value(QStringLiteral("name")).toString();
                // A tag belongs to a channel when the first entry of its config_group is
                // "Channel".
                const bool channel = map.value(QStringLiteral("config_group")).toList().value(0) == QStringLiteral("Channel");
                const bool net = QStringList{"baudrate", "parity", "address"}.contains(tagName);
                // The != acts as an exclusive or: a tag must be in the list exactly when it is
                // neither a channel tag nor one of the three interface tags.
                QVERIFY2(settings.contains(tagName) != (channel || net), qPrintable(tagName));
            }
        }
    }

    void tabsAndPanelsFollowTheTemplate_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("extraTag");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<int>("averagePage");
        QTest::addColumn<int>("coefficientPage");
        // averagePage and coefficientPage are the indexes the stacked widgets of both channels
        // must show.
        QTest::newRow("first generation") << kFirst << QString() << false << 1 << 0;
        QTest::newRow("archive generation") << kSecond << QString() << true << 0 << 1;
        // One archive tag is enough for the archive; the panels want both of a pair.
        QTest::newRow("first with beta") << kFirst << QStringLiteral("beta_const_1") << true << 1 << 0;
    }

    void tabsAndPanelsFollowTheTemplate()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, extraTag);
        QFETCH(bool, archive);
        QFETCH(int, averagePage);
        QFETCH(int, coefficientPage);

        PageFixture fixture;
        if (extraTag.isEmpty()) {
            fixture.addDeviceFromTemplate(templateName);
        } else {
            // The template map is edited in place, then the fixture gets the changed device
            // instead of the template name.
            QVariantMap device = templateDevice(templateName);
            QVariantList tags = device.value(QStringLiteral("tags")).toList();
            // Only the named tag is copied from the archive template, so the device differs from
            // kFirst by exactly one tag.
            for (const QVariant &tag : templateDevice(kSecond).value(QStringLiteral("tags")).toList()) {
                if (tag.toMap().value(QStringLiteral("name")) == extraTag)
                    tags << tag;
            }
            device.insert(QStringLiteral("tags"), tags);
            fixture.addDevice(device);
        }
        // The cast checks that the factory built an NVT6322PEditor for the edited device as well.
        QVERIFY(qobject_cast<NVT6322PEditor *>(fixture.openEditor()));

        const QStringList titles = tabTitles(fixture.find<QTabWidget>(QStringLiteral("tabMainWidget")));
        // The first three tabs never change; only the fourth depends on the archive tags.
        QCOMPARE(titles.mid(0, 3), (QStringList{"Главная", "Вход", "Выходы"}));
        QCOMPARE(titles.value(3), archive ? QStringLiteral("Архив прибора") : QStringLiteral("Измерения"));
        QCOMPARE(titles.contains(QStringLiteral("Архив прибора")), archive);
        for (int channel = 1; channel <= 2; ++channel) {
            const QString average = QStringLiteral("stackedWidgetAverage_%1").arg(channel);
            const QString coefficients = QStringLiteral("stackedWidgetTermParam_%1").arg(channel);
            // Both channels must show the same pages, so a page chosen for channel 1 only would
            // fail here.
            QCOMPARE(fixture.find<QStackedWidget>(average)->currentIndex(), averagePage);
            QCOMPARE(fixture.find<QStackedWidget>(coefficients)->currentIndex(), coefficientPage);
        }
        // The placeholder of the input tab is gone; channel 1 comes first.
        const QStringList inputTabs = tabTitles(fixture.find<QTabWidget>(QStringLiteral("tabWidgetInputConfig")));
        QCOMPARE(inputTabs, (QStringList{"Канал 1", "Канал 2"}));
        // Resistance and temperature displays have different digit counts, six and five.
        QCOMPARE(fixture.find<QLCDNumber>(QStringLiteral("lcd_R_Value_1"))->digitCount(), 6);
        QCOMPARE(fixture.find<QLCDNumber>(QStringLiteral("lcd_T_Value_11"))->digitCount(), 5);
    }

    void valuesReachDisplaysAndTable()
    {
        Bench b;
        // Mode 0 is conductivity, so channel 1's main value goes to lcd_Value_1 and to the
        // both-channels display lcd_Value_11.
        b.fixture.setRegisters(InputMode1Reg, {0});
        // Two words of one float, which the LCDs show rounded to 3.14 and the table to 3.142.
        b.fixture.setRegisters(Ch1ValueReg, {0x4049, 0x0FD0});
        readAll(b.editor);
        QCOMPARE(b.lcd("lcd_Value_1"), 3.14);
        QCOMPARE(b.lcd("lcd_Value_11"), 3.14);
        auto *table = b.child("Measure")->findChild<QTableWidget *>();
        QVERIFY(table);
        int column = -1;
        for (int i = 0; i < table->columnCount(); ++i) {
            // The column is found by header text, so a reordered table still passes; with repeated
            // headers the last match wins.
            if (table->horizontalHeaderItem(i) && table->horizontalHeaderItem(i)->text() == QStringLiteral("УЭП 1"))
                column = i;
        }
        QVERIFY(column >= 0);
        // Each refresh completes a row of the measurement table; the newest row is the last one.
        refresh(b.editor);
        QVERIFY(table->rowCount() > 0);
        QCOMPARE(table->item(table->rowCount() - 1, column)->text(), QStringLiteral("3.142"));
    }

    void bothChannelsViewFollowsTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("shownTag");
        QTest::addColumn<bool>("resistanceShown");
        QTest::addColumn<bool>("concentrationShown");
        QTest::newRow("conductivity") << 0 << "ch1_value" << false << false;
        QTest::newRow("resistance") << 1 << "ch1_R_value" << true << false;
        QTest::newRow("concentration") << 2 << "ch1_C_value" << false << true;
    }

    void bothChannelsViewFollowsTheMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, shownTag);
        QFETCH(bool, resistanceShown);
        QFETCH(bool, concentrationShown);
        Bench b;
        // The input mode picks which of the three channel 1 values the both-channels display
        // shows.
        b.fixture.setRegisters(InputMode1Reg, {quint16(mode)});
        const QStringList tags = {"ch1_value", "ch1_R_value", "ch1_C_value"};
        // Addresses pair with tags by index and get 10, 11 and 12, so the value on lcd_Value_11
        // tells which tag reached it: resistance mode expects 10 + 1 = 11.
        const QList<int> registers = {0x16D, 0x171, 0x16F};
        for (int i = 0; i < tags.size(); ++i)
            b.fixture.setRegisters(registers.at(i), testsupport::floatWords(float(10.0 + i)));
        readAll(b.editor);
        for (int i = 0; i < tags.size(); ++i) {
            QVERIFY(b.editor->readTag(tags.at(i)));
            // Each tag is delivered with its own value, so only the mode's choice can decide what
            // lands on the display.
            b.editor->showDeviceChannels(tags.at(i), 10.0 + i);
        }
        QCOMPARE(b.lcd("lcd_Value_11"), 10.0 + tags.indexOf(shownTag));
        QCOMPARE(!b.find<QLCDNumber>("lcd_R_Value_1")->isHidden(), resistanceShown);
        QCOMPARE(!b.find<QLCDNumber>("lcd_C_Value_1")->isHidden(), concentrationShown);
    }

    void unitsFollowModeAndCode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plotUnit");
        // The code is the index of cmbIspCode; index 2 is "K", under which conductivity and
        // concentration lose their unit and resistance keeps MOhm.
        QTest::newRow("code 1") << 0 << 0 << "lbIzmParam_1" << "УЭП (мкСм/см)" << "мкСм/см";
        QTest::newRow("code 2") << 0 << 1 << "lbIzmParam_1" << "УЭП (мСм/см)" << "мСм/см";
        QTest::newRow("code K") << 0 << 2 << "lbIzmParam_1" << "УЭП" << "";
        QTest::newRow("concentration, K") << 2 << 2 << "lbConcentration_1" << "Концентрация" << "";
        QTest::newRow("concentration, 1") << 2 << 0 << "lbConcentration_1" << "Концентрация (мг/л)" << "мг/л";
        QTest::newRow("resistance, K") << 1 << 2 << "lbResistance_1" << "Сопротивление (МОм)" << "МОм";
    }

    void unitsFollowModeAndCode()
    {
        QFETCH(int, mode);
        QFETCH(int, code);
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(QString, plotUnit);
        Bench b;
        b.fixture.setRegisters(InputMode1Reg, {quint16(mode)});
        readAll(b.editor);
        // Set after readAll, so the read cannot overwrite the chosen code before the labels are
        // checked.
        b.combo("cmbIspCode")->setCurrentIndex(code);
        QCOMPARE(b.text(qPrintable(label)), text);
        QCOMPARE(b.text("lbPlotUnitMin_1"), plotUnit);
        QCOMPARE(b.text("lbArchPlotUnitMax_1"), plotUnit);
        // A relay bound to channel 1 takes its unit; a temperature has its own.
        b.combo("cmbRelay1_Param")->setCurrentIndex(0);
        QCOMPARE(b.text("lbRelay1_Unit"), plotUnit);
        b.combo("cmbRelay1_Param")->setCurrentIndex(2);
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("\u00B0C"));
        b.combo("cmbRelay1_Param")->setCurrentIndex(4);
        QCOMPARE(b.text("lbRelay1_Unit"), QStringLiteral("л/ч"));
        // The variant string holds the execution digit then the code digit; with the execution
        // blank, code 2 gives " 2", and code 0 leaves the string empty.
        QCOMPARE(b.fixture.device()->variant(), code == 0 ? QString() : QStringLiteral(" %1").arg(code));
    }

    void errorBitsFollowTheVariant_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("lines");
        // Code 5 sets bits 0 and 2: panel-mounted reads them as channel 1's internal error and its
        // temperature sensor short, wall-mounted as the lost link to ХКН-6 and channel 2's
        // internal error.
        QTest::newRow("panel, 5") << 0 << 5
                                  << QStringList{"Внутренняя ошибка (канал 1)",
                                                 "Короткое замыкание датчика температуры (канал 1)"};
        QTest::newRow("wall, 5") << 1 << 5
                                 << QStringList{"ошибка связи с ХКН-6", "Внутренняя ошибка (канал 2)"};
        // Code 64 is bit 6 alone, which the panel-mounted variant lists nothing for.
        QTest::newRow("panel, 64") << 0 << 64 << QStringList{};
        // Code 127 sets bits 0 to 6, and the lines follow in bit order.
        QTest::newRow("wall, 127") << 1 << 127
                                   << QStringList{"ошибка связи с ХКН-6",
                                                  "Внутренняя ошибка (канал 1)",
                                                  "Внутренняя ошибка (канал 2)",
                                                  "Короткое замыкание датчика температуры (канал 1)",
                                                  "Обрыв датчика температуры (канал 1)",
                                                  "Короткое замыкание датчика температуры (канал 2)",
                                                  "Обрыв датчика температуры (канал 2)"};
    }

    void errorBitsFollowTheVariant()
    {
        QFETCH(int, variant);
        QFETCH(int, code);
        QFETCH(QStringList, lines);
        Bench b;
        // Setting the variant on the device does not redraw, so select() runs the fill before the
        // error register is read.
        b.fixture.device()->setVariant(QString::number(variant));
        b.select();
        b.fixture.setRegisters(ErrorReg, {quint16(code)});
        refresh(b.editor);
        // The error label shows the raw register value in decimal.
        QCOMPARE(b.text("lbErrorCode"), QString::number(code));
        QCOMPARE(b.errorText(), lines.join(QLatin1Char('\n')));
        // Shown again, the list does not grow.
        b.editor->showDeviceState();
        QCOMPARE(b.errorText(), lines.join(QLatin1Char('\n')));
    }

    // Fault: the list was decoded before the fill set the variant, and a
    // variant change redrew nothing: a wall-mounted instrument's lost link
    // to the relay block read as an internal error.
    void errorListFollowsTheVariantShown()
    {
        // The variant is set in prepare, before checkDevice and the first read, so the list must
        // be decoded with the wall-mounted meaning from the start.
        Bench b(kSecond, true, [](PageFixture &, Device *device) { device->setVariant(QStringLiteral("1")); });
        // Code 1 is bit 0 alone, whose meaning differs between the two variants.
        b.fixture.setRegisters(ErrorReg, {1});
        refresh(b.editor);
        b.select();
        QCOMPARE(b.errorText(), QStringLiteral("ошибка связи с ХКН-6"));
        // Changing the variant in the combo must redecode the same code at once, without a new
        // read.
        b.combo("cmbVariant")->setCurrentIndex(0);
        QCOMPARE(b.errorText(), QStringLiteral("Внутренняя ошибка (канал 1)"));
        b.combo("cmbVariant")->setCurrentIndex(1);
        QCOMPARE(b.errorText(), QStringLiteral("ошибка связи с ХКН-6"));
    }

    void relayAndLampStates()
    {
        Bench b;
        // 129 sets bits 0 and 7, so relays 1 and 8 are on; 9 sets bits 0 and 3, so lamps 1 and 4
        // light and lamp 2 stays empty.
        b.fixture.setRegisters(RelaysReg, {129, 9});
        refresh(b.editor);
        for (int relay = 1; relay <= 8; ++relay) {
            const QString state = b.text(qPrintable(QStringLiteral("lbRele%1State").arg(relay)));
            QVERIFY2(state.contains(relay == 1 || relay == 8 ? "ВКЛ" : "ВЫКЛ"), qPrintable(state));
        }
        // The lamp label holds rich text, so only the marker inside it is checked.
        QVERIFY(b.text("lbLD1State").contains(QStringLiteral(">o<")));
        QCOMPARE(b.text("lbLD2State"), QString());
        QVERIFY(b.text("lbLD4State").contains(QStringLiteral(">o<")));
    }

    void uncheckedDeviceShowsNoReading()
    {
        Bench b(kSecond, false);
        // The probe records every tag and value delivered to it, in parallel lists, once it is set
        // as a child tab.
        auto *probe = new testsupport::PageProbe(b.editor);
        b.page()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));
        // The value is set while the device is still unchecked, so the page has a reading it must
        // not show.
        b.tag("ch1_value")->setValue(7.5);
        b.editor->showDeviceState();
        QVERIFY(testsupport::page::lcdIsBlank(b.find<QLCDNumber>("lcd_Value_1")));
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Прибор не проверялся")));
        // The child pages get the value delivered, never a 0 in its place.
        QCOMPARE(probe->values.value(probe->tags.indexOf(QStringLiteral("ch1_value"))).toDouble(), 7.5);
    }

    void variantDecidesRelaysAndLamps()
    {
        Bench b;
        auto *pages = b.find<QTabWidget>("tabWidgetRele");
        // A relay counts as in use when its binding tag is enabled.
        const auto relaysInUse = [&b] {
            QList<int> used;
            for (int relay = 1; relay <= 8; ++relay) {
                if (b.tag(qPrintable(QStringLiteral("relay%1_binding").arg(relay)))->isEnabled())
                    used << relay;
            }
            return used;
        };
        // A new device is panel-mounted: relays 1 to 4, seven lamp choices.
        QCOMPARE(b.combo("cmbVariant")->currentIndex(), 0);
        QCOMPARE(relaysInUse(), (QList<int>{1, 2, 3, 4}));
        QVERIFY(b.find<QWidget>("cmbHXN6")->isHidden());
        QVERIFY(!b.tag("hxn_6")->isEnabled());
        // Panel-mounted enables only the first of relay tabs 1 to 3.
        QVERIFY(pages->isTabEnabled(1) && !pages->isTabEnabled(2) && !pages->isTabEnabled(3));
        QCOMPARE(b.combo("cmbLD1_Param")->count(), 7);
        QVERIFY(!b.find<QLabel>("lbRele4State")->isHidden());
        QVERIFY(b.find<QLabel>("lbRele5State")->isHidden());

        // Wall-mounted without the relay block: relay 1 alone, six lamp choices.
        b.fixture.setRegisters(HxnReg, {0});
        readAll(b.editor);
        b.combo("cmbVariant")->setCurrentIndex(1);
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        QCOMPARE(relaysInUse(), (QList<int>{1}));
        QVERIFY(!b.find<QWidget>("cmbHXN6")->isHidden());
        QVERIFY(b.find<QWidget>("gbxRele2")->isHidden());
        QVERIFY(!pages->isTabEnabled(1) && !pages->isTabEnabled(2) && !pages->isTabEnabled(3));
        QCOMPARE(b.combo("cmbLD1_Param")->count(), 6);
        // The binding's second limit, 5, is the highest index of the six lamp choices.
        QCOMPARE(b.tag("lightdiod1_binding")->limits().value(1).toInt(), 5);

        // The relay block brings relays 2 to 8, without a changed() of its own tags.
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        // Chosen by text, since the index of ХКН-6 in the combo is not fixed here.
        b.combo("cmbHXN6")->setCurrentIndex(b.combo("cmbHXN6")->findText(QStringLiteral("ХКН-6")));
        QCOMPARE(relaysInUse(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QVERIFY(pages->isTabEnabled(1) && pages->isTabEnabled(2) && pages->isTabEnabled(3));
        QVERIFY(!b.find<QLabel>("lbRele8State")->isHidden());
        // Exactly one changed(): the combo's own tag; enabling relays 2 to 8 must not emit for
        // each of them.
        QCOMPARE(changed.count(), 1); // the block's own choice

        // The execution digit leaves the code digit alone.
        b.fixture.device()->setVariant(QStringLiteral("05"));
        b.select();
        b.combo("cmbVariant")->setCurrentIndex(1);
        // Only the first digit changes to 1; the code digit 5 stays.
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("15"));
    }

    void compensationOnMarksItsFieldsInOrder()
    {
        Bench b;
        // Two words set both the compensation state and its mode to 0, so the coefficient fields
        // start hidden.
        b.fixture.setRegisters(CompensationState1Reg, {0, 0});
        readAll(b.editor);
        QVERIFY(b.find<QWidget>("dspnAlfa_1")->isHidden());
        QVERIFY(b.find<QWidget>("lbAlfaUnit_1")->isHidden());
        b.combo("cmbThermCompState_1")->setCurrentIndex(1);
        QVERIFY(!b.find<QWidget>("dspnAlfa_1")->isHidden());
        QVERIFY(!b.find<QWidget>("lbBetaUnit_1")->isHidden());
        QVERIFY(b.find<QWidget>("dspnHandSetTemperature_1")->isHidden());
        // Requests from the reads are cleared, so only the writes of this change are counted.
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // The write order is not address order, since Reduction1Reg lies below Alfa1Reg, so this
        // pins the page's own order: state, mode, alfa, beta, reduction.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{CompensationState1Reg, CompensationMode1Reg, Alfa1Reg,
                                                          Beta1Reg, Reduction1Reg}));
        for (const ModbusRequest &r : b.fixture.writes())
            QCOMPARE(r.function, 16);
        // Manual mode brings the hand-set temperature; off hides everything again.
        b.combo("cmbThermCompMode_1")->setCurrentIndex(1);
        QVERIFY(b.isModified("hand_t_1"));
        // Turning compensation off must unmark the fields it marked, so nothing hidden is written
        // later.
        b.combo("cmbThermCompState_1")->setCurrentIndex(0);
        QVERIFY(b.find<QWidget>("dspnHandSetTemperature_1")->isHidden());
        QVERIFY(!b.isModified("hand_t_1"));
        QVERIFY(!b.isModified("alfa_const_1"));
    }

    void firstGenerationCompensationUsesRatioAndType()
    {
        Bench b(kFirst);
        b.combo("cmbThermCompState_1")->setCurrentIndex(1);
        QVERIFY(!b.find<QWidget>("dspnCompRatio_1")->isHidden());
        QVERIFY(!b.find<QWidget>("cmbCompType_1")->isHidden());
        QVERIFY(b.isModified("compensation_ratio_1"));
        QVERIFY(b.isModified("compensation_type_1"));
        // The first template has no alfa tag at all; its compensation uses the ratio and type
        // instead.
        QVERIFY(!b.fixture.tag(QStringLiteral("alfa_const_1")));
    }

    // A decimal point bound while out of use keeps the instrument's value and
    // is written with it once the mode needs it.
    void decimalPointKeepsTheInstrumentsValue()
    {
        Bench b;
        // The decimal point reads as 2 while mode 0 keeps its combo hidden.
        b.fixture.setRegisters(DecimalPoint1Reg, {2});
        b.fixture.setRegisters(InputMode1Reg, {0});
        readAll(b.editor);
        // A second read must leave the kept value in place as well.
        readAll(b.editor);
        QVERIFY(b.find<QWidget>("cmbDecimalPoint_1")->isHidden());
        // Chosen by text; the write at 468 shows that resistance is mode 1.
        b.combo("cmbInputMode_1")->setCurrentIndex(b.combo("cmbInputMode_1")->findText(QStringLiteral("Сопротивление")));
        QVERIFY(!b.find<QWidget>("cmbDecimalPoint_1")->isHidden());
        b.fixture.clearRequests();
        writeChanges(b.fixture);
        // The mode is written before the decimal point it brings into use.
        QCOMPARE(writtenAddresses(b.fixture), (QList<int>{InputMode1Reg, DecimalPoint1Reg}));
        QCOMPARE(wordsWrittenAt(b.fixture, InputMode1Reg), QVector<quint16>{1});
        // The written value is the instrument's 2, not the combo's default.
        QCOMPARE(wordsWrittenAt(b.fixture, DecimalPoint1Reg), QVector<quint16>{2});
    }

    // The reduction temperature takes the instrument's whole range; a
    // threshold beyond the form's range is shown clamped and never written.
    void fieldRangesKeepTheInstrumentsValues()
    {
        Bench b;
        b.fixture.setRegisters(CompensationState1Reg, {1});
        // Two words of the float the spin box shows as 25.0.
        b.fixture.setRegisters(Reduction1Reg, {0x41C8, 0x0000});
        // A setpoint beyond the form's range, which the spin box shows clamped to 14.0.
        b.fixture.setRegisters(BigSignalSetpoint1Reg, {0x4248, 0x0000});
        readAll(b.editor);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnThermalReduction_1")->value(), 25.0);
        QCOMPARE(b.find<QDoubleSpinBox>("dspnBigSignalSetpoint_1")->value(), 14.0);
        auto *reduction = b.find<QDoubleSpinBox>("dspnThermalReduction_1");
        // The reduction temperature spans -10 to 130, so 25.0 needs no clamping and comes back
        // unchanged.
        QCOMPARE(reduction->minimum(), -10.0);
        QCOMPARE(reduction->maximum(), 130.0);
        b.fixture.clearRequests();
        // writeAll writes every setting, yet the clamped setpoint must be left out rather than
        // written as 14.0.
        writeAll(b.fixture);
        QCOMPARE(wordsWrittenAt(b.fixture, Reduction1Reg), (QVector<quint16>{0x41C8, 0x0000}));
        QVERIFY(!writtenAddresses(b.fixture).contains(BigSignalSetpoint1Reg));
    }

    // Fault: a mode change stored 0 in the channel's results, which reached
    // the measurement table, plot and file as a reading nobody made.
    void modeChangeRecordsNoFalseZero()
    {
        Bench b;
        // A nonzero reading in conductivity mode, read and recorded in one table row before the
        // mode changes.
        b.fixture.setRegisters(InputMode1Reg, {0});
        b.fixture.setRegisters(Ch1ValueReg, {0x4048, 0xF5C3});
        readAll(b.editor);
        auto *table = b.child("Measure")->findChild<QTableWidget *>();
        QVERIFY(table);
        refresh(b.editor);
        // The row count before the mode change, to show the change adds none.
        const int rows = table->rowCount();
        auto *probe = new testsupport::PageProbe(b.editor);
        b.page()->setChildWidgetInTab(probe, nullptr, QStringLiteral("Probe"));

        // Mode index 1 is resistance; the change must clear channel 1's displays.
        b.combo("cmbInputMode_1")->setCurrentIndex(1);
        for (const char *lcd : {"lcd_Value_1", "lcd_Value_11", "lcd_T_Value_1", "lcd_C_Value_1", "lcd_R_Value_1"})
            QCOMPARE(b.lcd(lcd), 0.0);
        QCOMPARE(b.tag("input_mode_1")->value().toInt(), 1);
        QCOMPARE(b.text("lbIzmParam_11"), QStringLiteral("Сопротивление (МОм)"));
        // The probe must receive nothing from the mode change, so no zero reaches child pages.
        QCOMPARE(probe->tags, QStringList());
        // The other channel's next readings complete no row with the zeros.
        for (const char *tag : {"ch2_value", "ch2_C_value", "ch2_T_value"})
            b.tag(tag)->setValue(1.5);
        QCOMPARE(table->rowCount(), rows);
        refresh(b.editor);
        // The next refresh reads channel 1 again and adds exactly one row.
        QCOMPARE(table->rowCount(), rows + 1);
        QVERIFY(probe->tags.contains(QStringLiteral("ch1_value")));
    }

    void plotsAndChannelTabs()
    {
        Bench b;
        // Autoscaling index 1 hides the manual minimum and switches the plot stack to its second
        // page.
        b.combo("cmbPlotIP_Autoscaling_1")->setCurrentIndex(1);
        QVERIFY(b.find<QWidget>("dspnPlotIP_Min_1")->isHidden());
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetPlot_1")->currentIndex(), 1);
        b.combo("cmbPlotIP_Autoscaling_1")->setCurrentIndex(0);
        // Going back to manual marks the autoscaling tag for writing.
        QVERIFY(b.isModified("plot_1_min_autoscaling"));
        // The channel tab widgets follow each other, so picking a tab in one picks it in the
        // other.
        b.find<QTabWidget>("tabWidgetChannel_1")->setCurrentIndex(1);
        QCOMPARE(b.find<QTabWidget>("tabWidgetChannel_2")->currentIndex(), 1);
        // Both line combos share the tag arch_plot_solid_line, so a choice in either shows in
        // both.
        b.combo("cmbSolidLine_2")->setCurrentIndex(3);
        QCOMPARE(b.combo("cmbSolidLine_1")->currentIndex(), 3);
        QCOMPARE(b.tag("arch_plot_solid_line")->value().toInt(), 3);
        // The bi-line range brings its switching point.
        b.combo("cmbIout1_Diap")->setCurrentIndex(3);
        QVERIFY(b.find<QWidget>("dspnIout1_BiLine")->isEnabled());
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), 0);
        b.combo("cmbIout1_Diap")->setCurrentIndex(1);
        QVERIFY(!b.find<QWidget>("dspnIout1_BiLine")->isEnabled());
        QCOMPARE(b.find<QStackedWidget>("stackedWidgetBiLine1")->currentIndex(), 1);
    }

    void languageChangeKeepsTheVariant()
    {
        Bench b;
        b.combo("cmbVariant")->setCurrentIndex(1);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        b.fixture.clearRequests();
        // Removing and reinstalling the translator posts language change events; sendPostedEvents
        // delivers them now, before the checks.
        QCoreApplication::removeTranslator(&m_russian);
        QCoreApplication::installTranslator(&m_russian);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(b.combo("cmbVariant")->currentIndex(), 1);
        QCOMPARE(b.combo("cmbVariant")->currentText(), QStringLiteral("Настенное"));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("1"));
        // Retranslating must emit no change, mark nothing and send no request to the instrument.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        QCOMPARE(b.fixture.requestCount(), 0);
        auto *archive = b.child("Archive")->findChild<QTableWidget *>();
        QVERIFY(archive);
        QStringList headers;
        for (int i = 0; i < archive->columnCount(); ++i)
            headers << archive->horizontalHeaderItem(i)->text();
        // The archive headers are rebuilt in Russian after the language change.
        QCOMPARE(headers, (QStringList{"Дата", "УЭП 1", "УЭП 2", "Температура 1", "Температура 2"}));
        QCOMPARE(b.text("lbIzmParam_1"), QStringLiteral("УЭП (мкСм/см)"));
    }

    void fillMarksNothing()
    {
        // Prepare sets variant "12", a present relay block, and compensation on in mode 1, so the
        // fill has nonzero values in every field it touches.
        Bench b(kSecond, true, [](PageFixture &fixture, Device *device) {
            device->setVariant(QStringLiteral("12"));
            fixture.setRegisters(HxnReg, {1});
            fixture.setRegisters(CompensationState1Reg, {1, 1});
        });
        // Read before the spies, so only the fill that follows is counted.
        readAll(b.editor);
        QSignalSpy changed(b.editor, &IServerItemEditor::changed);
        QSignalSpy modified(b.editor, &DeviceEditor::modified);
        // The fill pushes values into widgets whose handlers would normally mark tags; none must
        // be marked.
        b.select();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(modified.count(), 0);
        for (Tag *tag : b.fixture.device()->tags())
            QVERIFY2(!tag->isModified(), qPrintable(tag->name()));
        QCOMPARE(b.fixture.device()->variant(), QStringLiteral("12"));
        // Variant "12" gives execution index 1 and code digit 2, which the code combo shows as
        // "K".
        QCOMPARE(b.combo("cmbVariant")->currentIndex(), 1);
        QCOMPARE(b.combo("cmbIspCode")->currentText(), QStringLiteral("K"));
        QVERIFY(!b.find<QWidget>("dspnHandSetTemperature_1")->isHidden());
    }

    void refreshReadsTheChannelsOverRtu()
    {
        // The first template over RTU, to check the channel read outside TCP.
        Bench b(kFirst, true, {}, PageFixture::Rtu);
        // The channel 1 value address, with two words the display reads as 10.0.
        b.fixture.setRegisters(0x16D, {0x4120, 0x0000});
        b.fixture.clearRequests();
        refresh(b.editor);
        // The status text is printed on failure to show what went wrong.
        QVERIFY2(b.editor->statusText().contains(QStringLiteral("успешно")), qPrintable(b.editor->statusText()));
        QCOMPARE(b.lcd("lcd_Value_1"), 10.0);
    }
};

// QTEST_MAIN builds the application and runs the private slots in order, starting with
// initTestCase.
QTEST_MAIN(NVT6322PPageTest)
#include "tst_nvt6322ppage.moc"
