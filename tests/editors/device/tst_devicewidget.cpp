// The page base and the helpers the model pages share: child pages and
// their fan-out, the standard pages with their check road, the refresh, the
// command helper, access marks, field tables and families, the limits
// question and the live displays.

#include "support/samplepage.h"

#include "core/tag.h"
#include "editors/helpers/fieldfamily.h"
#include "editors/helpers/limitscheck.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/pages/tagmodelwidget.h"
#include "shell/application.h"

#include <QAction>
#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

using testsupport::PageFixture;

namespace {

// A child page that records what reaches it.
class RecordingPage : public DeviceWidget
{
    Q_OBJECT
public:
    // The valid flag is the answer validateInput gives. It defaults to true, so a child only
    // refuses when a test asks for that.
    explicit RecordingPage(DeviceEditor *editor, bool valid = true)
        : DeviceWidget(editor)
        , valid(valid)
    {
    }
    // Each override appends one marker to calls. The test can then compare both which calls
    // reached this child and the order they came in.
    void initWidget() override { calls << QStringLiteral("init"); }
    void showTagsInFields() override { calls << QStringLiteral("fill"); }
    void showDeviceState() override { calls << QStringLiteral("state"); }
    // Records the tag and the value as text. For example, tag "ch1_value" with value 2.5 is stored
    // as "ch1_value=2.5", which is the entry fanOutToChildren expects.
    void showDeviceChannels(const QString &tag, QVariant value) override
    {
        calls << tag + QLatin1Char('=') + value.toString();
    }
    // Records that it was asked before it answers, so a refusal still shows up in calls.
    bool validateInput() override
    {
        calls << QStringLiteral("validate");
        return valid;
    }
    void disconnectWidget() override { calls << QStringLiteral("disconnect"); }

    bool valid;
    // Grows with every call that reaches this child and is never cleared, so it holds the whole
    // history since the page was made.
    QStringList calls;
};

// A composite page with the helpers in reach of the test.
class HelperPage : public DeviceWidget
{
    Q_OBJECT
public:
    // Takes the editor and passes it on unchanged. The using declarations that follow make the
    // base's protected helpers callable from the test slots.
    explicit HelperPage(DeviceEditor *editor)
        : DeviceWidget(editor)
    {
    }
    using DeviceWidget::addCommandButton;
    using DeviceWidget::addStandardPages;
    using DeviceWidget::canRunCommand;
    using DeviceWidget::childPages;
    using DeviceWidget::enterChildPage;
    using DeviceWidget::liveReading;
    using DeviceWidget::refreshDevice;
    using DeviceWidget::runCommand;
    using DeviceWidget::showAccessMarks;
    using DeviceWidget::tabs;

    // Counts each state display and then forwards to the base. The refresh test can then tell that
    // the state was shown after a failed check as well as after a successful one.
    void showDeviceState() override
    {
        ++stateShown;
        DeviceWidget::showDeviceState();
    }
    // Starts at 0 and only goes up, one step per showDeviceState call.
    int stateShown = 0;
};

} // namespace

// Each private slot is one test case. Most of them build a fresh Bench, so no device, editor or
// page state carries over from one case to the next.
class DeviceWidgetTest : public QObject
{
    Q_OBJECT

private:
    // Builds the same starting point for each case: a seeded instrument, one device, its open
    // editor and a helper page bound to that editor.
    struct Bench {
        Bench()
        {
            // Seeding comes before addDevice and before the editor opens, so every later read sees
            // the sample values.
            sample::seed(fixture.instrument());
            fixture.addDevice(sample::deviceMap());
            editor = fixture.openEditorOf<SampleEditor>();
            // The page is made last because its constructor needs the editor that openEditorOf has
            // just returned.
            page = new HelperPage(editor);
        }
        // Declared first, so it is constructed before the constructor body runs and the editor and
        // page can be made from it.
        PageFixture fixture;
        SampleEditor *editor = nullptr;
        HelperPage *page = nullptr;
    };

private slots:
    // One child sits in a tab and the other is entered with no container. Every call on the parent
    // must still reach both children in the same order.
    void fanOutToChildren()
    {
        Bench b;
        auto *first = new RecordingPage(b.editor);
        auto *second = new RecordingPage(b.editor, false);
        QTabWidget tabs;
        // setChildWidgetInTab returns the index of the new tab, here 0 for the first tab of an
        // empty widget.
        QCOMPARE(b.page->setChildWidgetInTab(first, &tabs, QStringLiteral("Net")), 0);
        // A null container still registers the child, so it receives the fanned-out calls like the
        // tabbed one.
        b.page->enterChildPage(second, nullptr, QStringLiteral("Comment"));

        // The five calls go in this order because the expected list compares each child's calls
        // entry by entry.
        b.page->initWidget();
        b.page->showTagsInFields();
        b.page->showDeviceChannels(QStringLiteral("ch1_value"), 2.5);
        QVERIFY(!b.page->validateInput()); // one child says no ...
        b.page->disconnectWidget();
        const QStringList expected{QStringLiteral("init"), QStringLiteral("fill"), QStringLiteral("ch1_value=2.5"),
                                   QStringLiteral("validate"), QStringLiteral("disconnect")};
        QCOMPARE(first->calls, expected); // ... and every child was asked
        QCOMPARE(second->calls, expected);
        QCOMPARE(tabs.tabText(0), QStringLiteral("Net")); // titled on initWidget
    }

    void pageWithoutChildren()
    {
        Bench b;
        QVERIFY(b.page->validateInput());
        b.page->removeChildWidgetFromTab(QStringLiteral("Archive")); // nothing to remove
        QVERIFY(b.page->childPageList().isEmpty());
    }

    // Checks where tabs land, how they are retitled and how a removed page is deleted. Tab order
    // is Net 0, ModbusLog 1, Tags 2, all inside the first widget.
    void tabsAndTheirTitles()
    {
        Bench b;
        QTabWidget first;
        QTabWidget second;
        auto *net = new RecordingPage(b.editor);
        auto *log = new RecordingPage(b.editor);
        auto *tags = new RecordingPage(b.editor);
        b.page->setChildWidgetInTab(net, &first, QStringLiteral("Net"));
        // A later tab widget still adds to the first one.
        QCOMPARE(b.page->setChildWidgetInTab(log, &second, QStringLiteral("ModbusLog")), 1);
        // The Tags page also lands in the first widget, so it ends up at index 2 there and the
        // second widget stays empty.
        b.page->setChildWidgetInTab(tags, &second, QStringLiteral("Tags"));
        QCOMPARE(second.count(), 0);
        QCOMPARE(first.tabText(1), QStringLiteral("ModbusLog"));
        // A language change sent to the page retitles the tabs. "ModbusLog" becomes "Modbus Log"
        // and "Tags" becomes "Register Map", while "Net" keeps its text.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(b.page, &change);
        QCOMPARE(first.tabText(0), QStringLiteral("Net"));
        QCOMPARE(first.tabText(1), QStringLiteral("Modbus Log"));
        QCOMPARE(first.tabText(2), QStringLiteral("Register Map"));

        // A guarded pointer turns null once the page is destroyed, which lets the test see the
        // deletion.
        QPointer<RecordingPage> gone = log;
        b.page->removeChildWidgetFromTab(QStringLiteral("ModbusLog"));
        // Removing the middle tab leaves two tabs, and the child is no longer found under its
        // name.
        QCOMPARE(first.count(), 2);
        QCOMPARE(b.page->childPage(QStringLiteral("ModbusLog")), nullptr);
        // The removed page is only destroyed when deferred deletions are processed, so they are
        // flushed here before the guard is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
    }

    // Builds the standard pages into a tab widget and a stacked widget, then triggers the check
    // road through the page's own connecting signal.
    void standardPagesAndTheCheckRoad()
    {
        Bench b;
        QTabWidget tabs;
        QStackedWidget startStack;
        PageFrame frame;
        frame.tabs = &tabs;
        frame.startStopStack = &startStack;
        // Six kinds are requested, but made holds only the pages actually built. The checks below
        // rely on made and not on the request list.
        const QList<DeviceWidget *> made = b.page->addStandardPages(
            frame, {StandardPage::StartStop, StandardPage::Measure, StandardPage::Net, StandardPage::ModbusLog,
                    StandardPage::Tags, StandardPage::Archive});
        // The pages built so far; the others are simply absent.
        for (DeviceWidget *page : made)
            QCOMPARE(b.page->childPage(b.page->childPages.value(page)), page);
        // The Tags page is a TagModelWidget, so the cast gives a non-null pointer.
        QVERIFY(qobject_cast<TagModelWidget *>(b.page->childPage(QStringLiteral("Tags"))));
        QVERIFY(b.page->childPage(QStringLiteral("Net")));
        // The start/stop page goes into its stacked widget, the others are tabs.
        QCOMPARE(startStack.currentWidget(), b.page->childPage(QStringLiteral("StartStop")));
        // Every built page lands in exactly one of the two containers, so their counts add up to
        // the size of made.
        QCOMPARE(tabs.count() + startStack.count(), int(made.size()));

        // The page's own request for a check reaches the "Net" page, which
        // checks the device before the emission returns.
        QVERIFY(!b.editor->isDeviceChecked());
        emit b.page->connecting();
        QVERIFY(b.editor->isDeviceChecked());
        // The check runs synchronously inside the emission, so its last request is already logged
        // when emit returns.
        QCOMPARE(b.fixture.requests().last().function, 17);
    }

    // Covers a failed refresh, a successful one with its requests in order, and a refresh that is
    // ignored while the editor is busy.
    void refresh()
    {
        Bench b;
        QTabWidget tabs;
        PageFrame frame;
        frame.tabs = &tabs;
        b.page->addStandardPages(frame, {StandardPage::Net});

        // The instrument does not answer: the check fails.
        b.fixture.instrument().setSilent(true);
        // With a silent instrument the check fails. The status names the device and the state is
        // still shown once.
        QVERIFY(!b.page->refreshDevice());
        QVERIFY(b.editor->statusText().contains(QStringLiteral("Device %1 checking error.").arg(b.editor->deviceName())));
        QCOMPARE(b.page->stateShown, 1);

        b.fixture.instrument().setSilent(false);
        // Clearing the log first means the three requests counted below come from this refresh
        // alone.
        b.fixture.clearRequests();
        QVERIFY(b.page->refreshDevice());
        QVERIFY(b.editor->statusText().contains(QLatin1String("Update of measurement results completed successfully")));
        QCOMPARE(b.page->stateShown, 2);
        // The check, the channel, then the state tag.
        const auto log = b.fixture.requests();
        // Three requests: the check first, then the channel register, then the access register
        // that holds the state tag.
        QCOMPARE(log.size(), 3);
        QCOMPARE(log.at(1).address, sample::ChannelReg);
        QCOMPARE(log.at(2).address, sample::AccessReg);

        // A Refresh while an editor is busy is ignored.
        {
            // The editor is busy for as long as this scope lives and stops being busy when it
            // ends, as the checks at its close show.
            DeviceEditor::BusyScope busy(b.editor);
            b.fixture.clearRequests();
            // The refresh returns false without sending anything, and the busy state set from
            // outside stays in place.
            QVERIFY(!b.page->refreshDevice());
            QVERIFY(b.fixture.requests().isEmpty());
            QVERIFY(b.editor->isBusy());
        }
        QVERIFY(!b.editor->isBusy());
    }

    // A read that ends its own busy period inside an outer BusyScope must not clear the busy state
    // of the outer scope.
    void refreshNestedInABusyScopeKeepsTheOuterBusy()
    {
        Bench b;
        // The device is checked first so that the state tag read can succeed.
        QVERIFY(b.editor->checkDevice(-1, -1));
        DeviceEditor::BusyScope outer(b.editor);
        QVERIFY(b.editor->readStateTags());
        // The inner read ended; the outer operation still runs.
        QVERIFY(b.editor->isBusy());
        QVERIFY(b.editor->busyFlag());
    }

    // A command asks first. Cancel sends nothing, Yes writes the tag, an unknown tag is reported
    // without a question, and a busy editor blocks the command.
    void command()
    {
        Bench b;
        QVERIFY(b.editor->checkDevice(-1, -1));
        DeviceCommand command;
        command.tag = QStringLiteral("setpoint");
        command.value = 42;
        command.question = QStringLiteral("Send 42?");

        b.fixture.clearRequests();
        // Queues the answer for the next message box, so the confirmation is answered without user
        // input.
        b.fixture.boxes().queue(QMessageBox::Cancel);
        QVERIFY(!b.page->runCommand(command));
        QVERIFY(b.fixture.writes().isEmpty());
        const auto box = b.fixture.boxes().boxes.last();
        QCOMPARE(box.title, QStringLiteral("fieldtune"));
        // The question box defaults to Cancel, so just pressing Enter would not send the write.
        QCOMPARE(box.defaultButton, QMessageBox::Cancel);

        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(b.page->runCommand(command));
        QCOMPARE(b.fixture.writes().size(), 1);
        QCOMPARE(b.fixture.writes().first().address, sample::SetpointReg);
        // The value 42 is written to the setpoint register as the single word 42.
        QCOMPARE(b.fixture.writes().first().words, QVector<quint16>{42});
        QVERIFY(b.fixture.device()->tagState() & Device::StateWrittenToDevice);

        // A tag the device lacks is reported, nothing asked or sent.
        command.tag = QStringLiteral("no_such_register");
        // The box count is saved so the test can prove no question was shown for the unknown tag.
        const int boxes = b.fixture.boxes().boxes.size();
        QVERIFY(!b.page->runCommand(command));
        QCOMPARE(b.fixture.boxes().boxes.size(), boxes);
        QVERIFY(b.editor->statusText().contains(QLatin1String("Tag 'no_such_register' not found.")));

        // Nothing starts while an editor is busy.
        command.tag = QStringLiteral("setpoint");
        // This scope lasts to the end of the method, so both the check and the run below happen
        // while the editor is busy.
        DeviceEditor::BusyScope busy(b.editor);
        QVERIFY(!b.page->canRunCommand());
        QVERIFY(!b.page->runCommand(command));
        // The write count is still 1, the single write from the accepted command.
        QCOMPARE(b.fixture.writes().size(), 1);
    }

    // A button added without a predicate follows only the busy state. A button added with one also
    // needs its predicate to return true.
    void commandButtonsFollowTheBusyState()
    {
        Bench b;
        QPushButton refresh;
        QPushButton command;
        bool allowed = true;
        b.page->addCommandButton(&refresh);
        // The predicate captures allowed by reference, so later changes to it are seen the next
        // time the buttons are re-evaluated.
        b.page->addCommandButton(&command, [&] { return allowed; });
        QVERIFY(refresh.isEnabled());
        {
            DeviceEditor::BusyScope busy(b.editor);
            QVERIFY(!refresh.isEnabled());
            QVERIFY(!command.isEnabled());
        }
        QVERIFY(refresh.isEnabled());
        allowed = false;
        // Changing allowed has no effect on its own, and updateButtons is what re-evaluates the
        // predicate.
        b.editor->updateButtons();
        QVERIFY(!command.isEnabled());
    }

    // Each label gets "+" when the access tag has the bit named by its group and "-" otherwise,
    // including for group names that match no bit.
    void accessMarksFollowTheGroupNames()
    {
        Bench b;
        QLabel settings;
        QLabel iface;
        QLabel metrology;
        b.fixture.tag(QStringLiteral("access"))->setValue(2); // the bit named "Settings"
        b.page->showAccessMarks({{&settings, QStringLiteral("Settings")},
                                 {&iface, QStringLiteral("Interface")},
                                 {&metrology, QStringLiteral("Metrology")}});
        QCOMPARE(settings.text(), QStringLiteral("+"));
        QCOMPARE(iface.text(), QStringLiteral("-"));
        QCOMPARE(metrology.text(), QStringLiteral("-")); // no bit has that name
        // The mark says what the write check says.
        QVERIFY(b.editor->checkTagAccessByInterface(QStringLiteral("gain")));
        QVERIFY(!b.editor->checkTagAccessByInterface(QStringLiteral("address")));
    }

    // A live display shows what the instrument gave: a value the program
    // put into the tag is no reading, and a reading turns old, not 0, when
    // the device is no longer checked.
    void liveReadings()
    {
        Bench b;
        const QString ch1 = QStringLiteral("ch1_value");
        // This value is set by the program and not read from the instrument, so it counts as no
        // reading even after the check below.
        b.fixture.tag(ch1)->setValue(7.25f);
        QVERIFY(b.page->liveReading(ch1).isNone());
        QVERIFY(b.editor->checkDevice(-1, -1));
        QVERIFY(b.page->liveReading(ch1).isNone());
        // Reading the tag from the instrument replaces 7.25 with the instrument's 7.0, which
        // becomes the live reading.
        QVERIFY(b.editor->readTag(ch1));
        QCOMPARE(b.page->liveReading(ch1).value().toFloat(), 7.0f);
        QVERIFY(!b.page->liveReading(ch1).isOld());
        // A later program-set value does not change the reading, which stays 7.0.
        b.fixture.tag(ch1)->setValue(3.5f);
        QCOMPARE(b.page->liveReading(ch1).value().toFloat(), 7.0f);
        // Checking the device off keeps 7.0 but marks it old instead of clearing it.
        b.editor->checkOffDevice();
        QCOMPARE(b.page->liveReading(ch1).value().toFloat(), 7.0f);
        QVERIFY(b.page->liveReading(ch1).isOld());
        QVERIFY(b.page->liveReading(QStringLiteral("missing")).isNone());

        // A six-digit LCD and a label both receive the old reading, and each is marked old.
        QLCDNumber lcd(6);
        QLabel label;
        b.page->liveReading(ch1).show(&lcd, 2);
        b.page->liveReading(ch1).show(&label, QStringLiteral("7"));
        QCOMPARE(lcd.value(), 7.0);
        QVERIFY(LiveReading::isMarkedOld(&lcd));
        // The tooltip on an old reading begins its text with the time of the last reading.
        QVERIFY(lcd.toolTip().contains(QLatin1String("Last reading at")));
        QVERIFY(LiveReading::isMarkedOld(&label));
        // The "error" tag has no reading, so the label shows the none text and loses the old mark
        // and tooltip left by the call before.
        b.page->liveReading(QStringLiteral("error")).show(&label, QStringLiteral("3"));
        QCOMPARE(label.text(), LiveReading::noneText());
        QVERIFY(!LiveReading::isMarkedOld(&label));
        QVERIFY(label.toolTip().isEmpty());
    }

    void displays()
    {
        // roundedValue keeps two decimals, so 7.346 becomes 7.35, and a whole number like -1999
        // passes through unchanged.
        QCOMPARE(PageDisplay::roundedValue(7.346), 7.35);
        QCOMPARE(PageDisplay::roundedValue(-1999), -1999.0);
        QLCDNumber lcd(6);
        PageDisplay::showLcdValue(&lcd, 7.346);
        QCOMPARE(lcd.value(), 7.35);

        QLabel code;
        QPlainTextEdit text;
        // A nonzero code shows both the code and its text.
        PageDisplay::showErrorCode(&code, &text, 3, QStringLiteral("sensor fault"));
        QCOMPARE(code.text(), QStringLiteral("3"));
        QCOMPARE(text.toPlainText(), QStringLiteral("sensor fault"));
        // Code 0 blanks the label to a single space and empties the text, ignoring the message
        // passed in, while the text box stays enabled.
        PageDisplay::showErrorCode(&code, &text, 0, QStringLiteral("ignored"));
        QCOMPARE(code.text(), QStringLiteral(" "));
        QVERIFY(text.toPlainText().isEmpty());
        QVERIFY(text.isEnabled());
    }

    // Builds two relays whose widget names take the member number through %1, binds them as a
    // family of members 1 to 2, and applies a rule to the selector index.
    void fieldFamily()
    {
        Bench b;
        // Two relays: a binding combo, a unit label, two fields with captions.
        QWidget form;
        for (int n = 1; n <= 2; ++n) {
            auto *binding = new QComboBox(&form);
            binding->setObjectName(QStringLiteral("cmbRelay%1_Param").arg(n));
            binding->addItems({QStringLiteral("value"), QStringLiteral("temperature"), QStringLiteral("error")});
            auto *unit = new QLabel(&form);
            unit->setObjectName(QStringLiteral("lbRelay%1_Unit").arg(n));
            auto *setpoint = new QDoubleSpinBox(&form);
            setpoint->setObjectName(QStringLiteral("dspnRelay%1_Setpoint").arg(n));
            auto *caption = new QLabel(&form);
            caption->setObjectName(QStringLiteral("lbRelay%1_Setpoint").arg(n));
        }
        // The arguments are the selector pattern, the unit label patterns, the pairs of field and
        // caption, an empty string, and the first and last member numbers.
        FieldFamily relays(b.editor, &form,
                           {QStringLiteral("cmbRelay%1_Param"),
                            {QStringLiteral("lbRelay%1_Unit")},
                            {{QStringLiteral("dspnRelay%1_Setpoint"), QStringLiteral("lbRelay%1_Setpoint")}},
                            QString()},
                           1, 2);
        // With indexBelow(2) a member's fields are in use only while its selector index is under
        // 2.
        relays.setRule(FieldFamily::indexBelow(2));
        relays.setUnitText([](int index) { return index == 1 ? QStringLiteral("°C") : QString(); });
        auto *setpoint2 = form.findChild<QDoubleSpinBox *>(QStringLiteral("dspnRelay2_Setpoint"));
        auto *caption2 = form.findChild<QLabel *>(QStringLiteral("lbRelay2_Setpoint"));
        QCOMPARE(relays.memberOf(relays.selector(2)), 2);
        // memberOf returns 2 for the second relay's selector and 0 for its setpoint field.
        QCOMPARE(relays.memberOf(setpoint2), 0);

        // Index 2 is not below 2, so member 2's setpoint is disabled and hidden, and so is its
        // caption.
        relays.apply(2, 2);
        QVERIFY(!setpoint2->isEnabled());
        QVERIFY(setpoint2->isHidden());
        QVERIFY(caption2->isHidden());
        // Index 1 enables the setpoint, and the unit callback gives "°C" for index 1.
        relays.apply(2, 1);
        QVERIFY(setpoint2->isEnabled());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lbRelay2_Unit"))->text(), QStringLiteral("°C"));
        relays.apply(2, -1); // an empty selector counts as below
        // With index -1 the callback gives an empty unit text, so the unit label is cleared.
        QVERIFY(setpoint2->isEnabled());
        QCOMPARE(form.findChild<QLabel *>(QStringLiteral("lbRelay2_Unit"))->text(), QString());
    }

    void fieldTableBindsNumberedMembers()
    {
        Bench b;
        // member substitutes 3 for %1 in both patterns, giving the field "spnRelay3" and the tag
        // "relay3_delay".
        const auto rows = FieldTable::member({{QStringLiteral("spnRelay%1"), QStringLiteral("relay%1_delay"), QString()}}, 3);
        QCOMPARE(rows.first().field, QStringLiteral("spnRelay3"));
        QCOMPARE(rows.first().tag, QStringLiteral("relay3_delay"));
        // Fields are bound by kind, subclasses included.
        FieldTable::bind(b.editor, b.editor->page, {{QStringLiteral("dspnOffset"), QStringLiteral("offset"), QString()}});
        // After bind, the editor finds the page's offset spin box by the tag "offset".
        QCOMPARE(b.editor->fieldByTag(QStringLiteral("offset")), b.editor->page->dspnOffset);
    }

    // Two enabled limit fields holding equal values produce the pair's message, and confirm asks
    // with that message followed by the suffix.
    void equalLimitsQuestion()
    {
        Bench b;
        SampleWidget *page = b.editor->page;
        page->dspnGain->setValue(5);
        page->dspnOffset->setValue(5);
        const QList<LimitPair> pairs{{page->dspnGain, page->dspnOffset, QStringLiteral("The min and max values should not be equal\n")}};
        QCOMPARE(LimitsCheck::equalLimits(b.editor, pairs), QStringLiteral("The min and max values should not be equal\n"));
        b.fixture.boxes().queue(QMessageBox::Cancel);
        // Cancel makes confirm return false. The box text is the message followed by the suffix
        // passed in.
        QVERIFY(!LimitsCheck::confirm(b.editor, page, pairs, QStringLiteral("\nDo you really want to continue?")));
        QCOMPARE(b.fixture.boxes().boxes.last().text,
                 QStringLiteral("The min and max values should not be equal\n\nDo you really want to continue?"));
        b.fixture.boxes().queue(QMessageBox::Yes);
        QVERIFY(LimitsCheck::confirm(b.editor, page, pairs, QString()));
        // Fields not in use are not compared.
        page->dspnGain->setEnabled(false);
        page->dspnOffset->setEnabled(false);
        // With both fields disabled the pair is skipped, so the equal values no longer produce a
        // message.
        QVERIFY(LimitsCheck::equalLimits(b.editor, pairs).isEmpty());
        page->dspnOffset->setValue(6);
        page->dspnOffset->setEnabled(true);
        // The values now differ and the gain field is still disabled, so the pair is not reported
        // and confirm passes.
        QVERIFY(LimitsCheck::confirm(b.editor, page, pairs, QString()));
    }

    void russianTitlesAndTexts()
    {
        Bench b;
        QTabWidget tabs;
        PageFrame frame;
        frame.tabs = &tabs;
        b.page->addStandardPages(frame, {StandardPage::Net, StandardPage::Tags});
        // Translations are loaded before the language is set. processEvents delivers the resulting
        // change before initWidget retitles the tabs.
        Application::loadTranslations(QStringLiteral(":/lang"));
        Application::setLanguage(QStringLiteral("ru_RU"));
        QCoreApplication::processEvents();
        b.page->initWidget();
        QCOMPARE(tabs.tabText(0), QStringLiteral("Сеть"));
        QCOMPARE(tabs.tabText(1), QStringLiteral("Карта регистров"));
        QCOMPARE(b.editor->findChild<QAction *>(QStringLiteral("actionWriteAll"))->text(), QStringLiteral("Записать все"));
        // Here the read of gain fails, and its status message comes out in Russian.
        QVERIFY(!b.editor->readTag(QStringLiteral("gain")));
        QVERIFY(b.editor->statusText().startsWith(QStringLiteral("Ошибка чтения тега 'gain'")));
        // Switching back to en_US turns the editor's action text back to English.
        Application::setLanguage(QStringLiteral("en_US"));
        QCoreApplication::processEvents();
        QCOMPARE(b.editor->findChild<QAction *>(QStringLiteral("actionWriteAll"))->text(), QStringLiteral("Write All"));
    }
};

// QTEST_MAIN supplies main and runs each private slot of the test class as a separate test case.
QTEST_MAIN(DeviceWidgetTest)
#include "tst_devicewidget.moc"
