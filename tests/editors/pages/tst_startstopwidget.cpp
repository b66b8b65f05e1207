// The start/stop page on the default page of a hand-made device against the
// simulated instrument: starting and stopping periodic polling in each unit,
// the 2 s watch, the channel choice, the period shown without being stored,
// and starts that cannot poll.

#include "editors/pages/commonpages.h"
#include "support/pageactions.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "editors/device/defaulteditor.h"
#include "editors/device/defaultwidget.h"
#include "editors/pages/startstopwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLCDNumber>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

using testsupport::PageFixture;

namespace {

struct Bench {
    Bench()
    {
        // The simulated instrument is seeded before the device is added, so checks and polls find
        // its values, such as 12.5 and −2.0 on the two channels.
        commonpages::seed(fixture.instrument());
        device = fixture.addDevice(commonpages::deviceMap());
        editor = fixture.openEditor();
        page = editor->findChild<StartStopWidget *>();
        // Controls are found by object name on the StartStopWidget of the default page.
        chkPeriod = page->findChild<QCheckBox *>(QStringLiteral("chkPeriod"));
        spnPeriod = page->findChild<QSpinBox *>(QStringLiteral("spnPeriod"));
        cmbTimes = page->findChild<QComboBox *>(QStringLiteral("cmbTimes"));
        cmbChannels = page->findChild<QComboBox *>(QStringLiteral("cmbChannels"));
        btnStartStop = page->findChild<QPushButton *>(QStringLiteral("btnStartStop"));
    }
    // The period as the user sets it: the switch on, a unit, a value.
    void setPeriod(int unit, int value)
    {
        // The unit is chosen before the value, because a change of unit clamps the spin box range
        // (at most 99 in minutes, at least 10 in milliseconds). For example, setPeriod(2, 99)
        // stores 99 × 60000 = 5940000 ms.
        chkPeriod->setChecked(true);
        cmbTimes->setCurrentIndex(unit);
        spnPeriod->setValue(value);
    }
    // True while the StatePolled bit is set in the device's tag state.
    bool polled() const { return device->tagState() & Device::StatePolled; }
    // Shows the device as the editor does when it is bound again.
    void showState() { editor->showTagsInFields(); }

    PageFixture fixture;
    Device *device = nullptr;
    DeviceEditor *editor = nullptr;
    StartStopWidget *page = nullptr;
    QCheckBox *chkPeriod = nullptr;
    QSpinBox *spnPeriod = nullptr;
    QComboBox *cmbTimes = nullptr;
    QComboBox *cmbChannels = nullptr;
    QPushButton *btnStartStop = nullptr;
};

QString paragraph(const char *colour, const QString &text)
{
    // Formats the status text as the editor's HTML paragraph; for example, paragraph("green", "x")
    // gives <p style="color: green;">x</p>.
    return QStringLiteral("<p style=\"color: %1;\">%2</p>").arg(QLatin1String(colour), text);
}

} // namespace

class TestStartStopWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsAndStopsInEachUnit_data();
    void startsAndStopsInEachUnit();
    void liveValuesArriveWhilePolled();
    void pollingResumesAfterTheInstrumentRestarts_data();
    void pollingResumesAfterTheInstrumentRestarts();
    void watchShowsAStoppedThread();
    void releaseFromPollingResetsTheButtons();
    void unitChangeClampsAndStores();
    void showingAPeriodStoresNothing_data();
    void showingAPeriodStoresNothing();
    void channelChoiceIsKeptInTheVariant_data();
    void channelChoiceIsKeptInTheVariant();
    void storedChoiceIsQueuedWhenShown();
    void startOnADeviceThatFailsTheCheck();
    void startWithTheSwitchOffDoesNothing();
    void startThatCannotPollSaysWhy_data();
    void startThatCannotPollSaysWhy();
    void nothingStartsWhileAnotherEditorIsBusy();
};

void TestStartStopWidget::startsAndStopsInEachUnit_data()
{
    // Unit index 0 is milliseconds, 1 is seconds and 2 is minutes. The expected period in
    // milliseconds is value × 1, × 1000 or × 60000; for example, 5 min gives 300000.
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("period");
    QTest::newRow("10 ms") << 0 << 10 << 10;
    QTest::newRow("999 ms") << 0 << 999 << 999;
    QTest::newRow("1 sec") << 1 << 1 << 1000;
    QTest::newRow("999 sec") << 1 << 999 << 999000;
    QTest::newRow("1 min") << 2 << 1 << 60000;
    QTest::newRow("5 min") << 2 << 5 << 300000;
    QTest::newRow("99 min") << 2 << 99 << 5940000;
}

void TestStartStopWidget::startsAndStopsInEachUnit()
{
    QFETCH(int, unit);
    QFETCH(int, value);
    QFETCH(int, period);
    Bench bench;
    QVERIFY(bench.fixture.isValid());
    QSignalSpy started(bench.editor, &DeviceEditor::startPeriod);
    bench.setPeriod(unit, value);
    QCOMPARE(bench.spnPeriod->value(), value);
    // Setting the period already stores it on the device, before any start.
    QCOMPARE(bench.device->pollingPeriod(), period);

    // Not checked yet: the start asks the network page for the check first.
    QVERIFY(!bench.editor->isDeviceChecked());
    // The first click runs the device check. Only after it passes does the polling thread start,
    // the editor attach to the period request, and startPeriod fire once.
    bench.btnStartStop->click();
    QVERIFY(bench.editor->isDeviceChecked());
    QVERIFY(bench.fixture.port()->isThreadRunning());
    QVERIFY(bench.editor->isAttachedToPeriodRequest());
    QVERIFY(bench.polled());
    QCOMPARE(started.count(), 1);
    QCOMPARE(bench.device->pollingPeriod(), period);
    // Both channel tags take the device's polling period.
    for (const char *name : {"ch1_value", "ch2_value"})
        QCOMPARE(bench.fixture.tag(QLatin1String(name))->period(), period);
    QCOMPARE(bench.editor->statusText(), paragraph("green", "Periodic update of measurement results starting..."));
    QVERIFY(bench.btnStartStop->isChecked());
    QCOMPARE(bench.btnStartStop->text(), QStringLiteral("Stop"));
    // While polling runs, the switch, the value and the unit are locked.
    for (QWidget *w : {static_cast<QWidget *>(bench.chkPeriod), static_cast<QWidget *>(bench.spnPeriod),
                       static_cast<QWidget *>(bench.cmbTimes)})
        QVERIFY(!w->isEnabled());

    // The switch is disabled but checked: Stop goes through.
    bench.btnStartStop->click();
    // After Stop the editor is no longer attached, the port's thread has ended and the controls
    // are unlocked.
    QVERIFY(!bench.editor->isAttachedToPeriodRequest());
    QVERIFY(!bench.fixture.port()->isThreadRunning());
    QVERIFY(!bench.polled());
    QCOMPARE(bench.editor->statusText(), paragraph("green", "Periodic update of measurement results stopped."));
    QVERIFY(!bench.btnStartStop->isChecked());
    QCOMPARE(bench.btnStartStop->text(), QStringLiteral("Start"));
    QVERIFY(bench.chkPeriod->isEnabled() && bench.spnPeriod->isEnabled() && bench.cmbTimes->isEnabled());
}

void TestStartStopWidget::liveValuesArriveWhilePolled()
{
    Bench bench;
    QSignalSpy values(bench.device, &Device::appendChannelData);
    // A 100 ms period brings values in quickly enough for the QTRY checks.
    bench.setPeriod(0, 100);
    bench.btnStartStop->click();
    QVERIFY(bench.polled());
    QTRY_COMPARE(bench.fixture.tag(QStringLiteral("ch1_value"))->value().toFloat(), 12.5f);
    QTRY_COMPARE(bench.fixture.tag(QStringLiteral("ch2_value"))->value().toFloat(), -2.0f);
    // At least four values are awaited, so each channel has had time to report, including the
    // error tag.
    QTRY_VERIFY(values.count() >= 4);
    QSet<QString> channels;
    for (const QList<QVariant> &args : values)
        channels.insert(args.at(0).toString());
    // The error code is a channel tag too, queued since the device was loaded.
    QCOMPARE(channels, QSet<QString>({"ch1_value", "ch2_value", "error"}));
    // Only the channels are polled, at their addresses.
    for (const testsupport::ModbusRequest &r : bench.fixture.requests()) {
        // Function 3 is the Modbus read of holding registers; no such read may touch the setting's
        // address.
        if (r.function == 3)
            QVERIFY2(r.address != commonpages::SettingAddress, qPrintable(r.toString()));
    }
    bench.btnStartStop->click();
    QVERIFY(!bench.fixture.port()->isThreadRunning());
}

void TestStartStopWidget::pollingResumesAfterTheInstrumentRestarts_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("connections closed") << false;
    QTest::newRow("connections reset") << true;
}

// The instrument's TCP server goes away while polled and comes back:
// polling reconnects by itself, with no click of the user. Meanwhile the
// status line and the traffic log say that the link is lost, and since
// when; once the instrument answers, the device is checked again and the
// display shows its value.
void TestStartStopWidget::pollingResumesAfterTheInstrumentRestarts()
{
    // false makes the instrument close its connections; true makes it reset them.
    QFETCH(bool, reset);
    Bench bench;
    ModbusSimulator &instrument = bench.fixture.instrument();
    Tag *ch1 = bench.fixture.tag(QStringLiteral("ch1_value"));
    auto *display = bench.editor->findChild<QLCDNumber *>(QStringLiteral("lcdCh1Value"));
    QVERIFY(display);
    // One second: the 2 s watch calls a channel late once the whole second
    // has changed since its last value, and below a second it then may find
    // every value late, always at the same point of the polling cycle.
    bench.setPeriod(1, 1);
    bench.btnStartStop->click();
    QVERIFY(bench.polled());
    // The first value takes up to ten seconds: the device check comes before it, and a poll comes
    // only once a second.
    QTRY_COMPARE_WITH_TIMEOUT(ch1->value().toFloat(), 12.5f, 10000);
    // The page's display follows the device's state when it is shown.
    bench.showState();
    QCOMPARE(display->value(), 12.5);
    QTRY_COMPARE_WITH_TIMEOUT(bench.editor->statusText(),
                              paragraph("green", "Periodic update of measurement is successful."), 10000);
    // Lines logged from here on belong to the outage and its end.
    const int before = int(bench.device->messages().size());

    // The two ways of taking the instrument away, picked by the data row.
    reset ? instrument.stopWithReset() : instrument.stop();
    QTRY_COMPARE_WITH_TIMEOUT(ch1->state(), int(ServerItem::LinkError), 10000);
    // The status line gives the moment the link was lost as dd.MM.yyyy hh:mm:ss.
    static const QRegularExpression lost(QRegularExpression::anchoredPattern(QStringLiteral(
        "<p style=\"color: red;\">Periodic update of measurement: no link to the device since "
        "\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\\.</p>")));
    QTRY_VERIFY_WITH_TIMEOUT(lost.match(bench.editor->statusText()).hasMatch(), 10000);
    // A lost link also clears the device's checked state, so that it is checked again once the
    // instrument answers.
    QVERIFY(!bench.editor->isDeviceChecked());
    // Matches the hh:mm:ss.zzz time that opens a timed log line.
    static const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d{3} "));
    const QStringList outage = bench.device->messages().mid(before);
    int lostLine = -1;
    for (int i = 0; i < outage.size(); ++i) {
        const QString &line = outage.at(i);
        // Only the announcement of a request and its success go without a time.
        if (!line.startsWith(QLatin1String("reading ")) && !line.startsWith(QLatin1String("Success")))
            QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        // The first line that announces the loss marks where the outage starts in the log.
        if (lostLine < 0 && line.endsWith(QLatin1String(" Link to the device lost")))
            lostLine = i;
    }
    QVERIFY2(lostLine >= 0, qPrintable(outage.join(QLatin1Char('\n'))));

    // The instrument is given a new value before it comes back, so the value that arrives after
    // the restart is known to be fresh.
    instrument.setRegisters(commonpages::Channel1Address, testsupport::floatWords(33.25f));
    // The server restarts on its old port, so the link can be picked up without any change to the
    // device.
    QVERIFY(instrument.startTcp(instrument.tcpPort()));
    QTRY_COMPARE_WITH_TIMEOUT(ch1->value().toFloat(), 33.25f, 10000);
    QCOMPARE(ch1->state(), int(ServerItem::NoError));
    QVERIFY(bench.editor->isDeviceChecked());
    bench.showState();
    QCOMPARE(display->value(), 33.25);
    QTRY_COMPARE_WITH_TIMEOUT(bench.editor->statusText(),
                              paragraph("green", "Periodic update of measurement is successful."), 10000);
    const QStringList after = bench.device->messages().mid(before + lostLine);
    // The first eight characters of the "lost" line are its hh:mm:ss time, which the "restored"
    // line repeats as "lost since".
    const QString since = after.first().left(8);
    const auto restored = std::find_if(after.cbegin(), after.cend(), [](const QString &line) {
        return line.contains(QLatin1String("Link to the device restored"));
    });
    QVERIFY2(restored != after.cend(), qPrintable(after.join(QLatin1Char('\n'))));
    QVERIFY2(stamp.match(*restored).hasMatch(), qPrintable(*restored));
    QVERIFY(restored->endsWith(QStringLiteral(" Link to the device restored (lost since %1)").arg(since)));
    // Polling went on through the outage: the device is still polled and the button still shows
    // Stop.
    QVERIFY(bench.polled());
    QVERIFY(bench.btnStartStop->isChecked());
    bench.btnStartStop->click();
    QVERIFY(!bench.fixture.port()->isThreadRunning());
}

void TestStartStopWidget::watchShowsAStoppedThread()
{
    Bench bench;
    bench.setPeriod(1, 1);
    bench.btnStartStop->click();
    QVERIFY(bench.polled());
    QTRY_COMPARE_WITH_TIMEOUT(bench.editor->statusText(),
                              paragraph("green", "Periodic update of measurement is successful."), 5000);
    // The polling thread ends behind the editor's back: the watch notices.
    bench.fixture.port()->stopThread();
    QTRY_COMPARE_WITH_TIMEOUT(bench.editor->statusText(),
                              paragraph("red", "Timeout of periodic update  of measurement."), 8000);
    // The button is still checked, so this click stops polling.
    bench.btnStartStop->click();
    QVERIFY(!bench.polled());
}

void TestStartStopWidget::releaseFromPollingResetsTheButtons()
{
    Bench bench;
    bench.setPeriod(1, 1);
    bench.btnStartStop->click();
    QVERIFY(bench.btnStartStop->isChecked());
    // The polling engine lets go of the device (its tags are about to go).
    bench.fixture.port()->releaseDevice(bench.device);
    QVERIFY(!bench.polled());
    QVERIFY(!bench.btnStartStop->isChecked());
    QCOMPARE(bench.btnStartStop->text(), QStringLiteral("Start"));
    QVERIFY(bench.chkPeriod->isEnabled() && bench.spnPeriod->isEnabled() && bench.cmbTimes->isEnabled());
}

void TestStartStopWidget::unitChangeClampsAndStores()
{
    Bench bench;
    QSignalSpy modified(bench.editor, &DeviceEditor::modified);
    // 500 in seconds is stored as 500 × 1000 = 500000 ms.
    bench.cmbTimes->setCurrentIndex(1);
    bench.spnPeriod->setValue(500);
    QCOMPARE(bench.device->pollingPeriod(), 500000);
    // Only the signals from the next change of unit are counted.
    modified.clear();
    // Minutes allow at most 99, so 500 is clamped to 99 and 99 × 60000 ms is stored.
    bench.cmbTimes->setCurrentIndex(2);
    QCOMPARE(bench.spnPeriod->value(), 99);
    QCOMPARE(bench.spnPeriod->maximum(), 99);
    QCOMPARE(bench.device->pollingPeriod(), 99 * 60000);
    QVERIFY(modified.count() >= 1);
    // Back in milliseconds the value 99 stays within the new minimum of 10, and 99 ms is stored.
    bench.cmbTimes->setCurrentIndex(0);
    QCOMPARE(bench.spnPeriod->minimum(), 10);
    QCOMPARE(bench.device->pollingPeriod(), 99);
}

void TestStartStopWidget::showingAPeriodStoresNothing_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("value");
    // Stored milliseconds and how they should be shown. 90000 is a whole number of seconds. 0 and
    // 5 are raised to the 10 ms minimum. 1500 is shown as 1 s, the whole seconds it contains.
    // 6000000 is 100 min, clamped to 99.
    QTest::newRow("90000 in seconds") << 90000 << 1 << 90;
    QTest::newRow("0 as 10 ms") << 0 << 0 << 10;
    QTest::newRow("5 as 10 ms") << 5 << 0 << 10;
    QTest::newRow("300000 in minutes") << 300000 << 2 << 5;
    QTest::newRow("1500 as 1 sec") << 1500 << 1 << 1;
    QTest::newRow("100 min as 99 min") << 6000000 << 2 << 99;
    QTest::newRow("250 ms") << 250 << 0 << 250;
}

void TestStartStopWidget::showingAPeriodStoresNothing()
{
    QFETCH(int, stored);
    QFETCH(int, unit);
    QFETCH(int, value);
    Bench bench;
    // A page that showed another period before.
    bench.cmbTimes->setCurrentIndex(1);
    bench.spnPeriod->setValue(1);
    bench.device->setPollingPeriod(stored);
    QSignalSpy modified(bench.editor, &DeviceEditor::modified);
    // Showing the device converts the stored milliseconds for display, but neither changes the
    // stored period nor emits modified.
    bench.showState();
    QCOMPARE(bench.cmbTimes->currentIndex(), unit);
    QCOMPARE(bench.spnPeriod->value(), value);
    QCOMPARE(bench.device->pollingPeriod(), stored);
    QCOMPARE(modified.count(), 0);
}

void TestStartStopWidget::channelChoiceIsKeptInTheVariant_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("queued");
    // The error code, a channel without a channel number, stays queued.
    QTest::newRow("empty, channel 2") << "" << 2 << "    2" << QStringList{"ch2_value", "error"};
    QTest::newRow("short, channel 2") << "ab" << 2 << "ab  2" << QStringList{"ch2_value", "error"};
    QTest::newRow("channel 1") << "abcd0ef" << 1 << "abcd1ef" << QStringList{"ch1_value", "error"};
    QTest::newRow("both") << "abcd2" << 0 << "abcd0" << QStringList{"ch1_value", "ch2_value", "error"};
}

void TestStartStopWidget::channelChoiceIsKeptInTheVariant()
{
    QFETCH(QString, variant);
    QFETCH(int, choice);
    QFETCH(QString, stored);
    QFETCH(QStringList, queued);
    Bench bench;
    bench.device->setVariant(variant);
    // The second constructor argument makes the page show its channel box, unlike the default
    // page.
    auto *page = new StartStopWidget(bench.editor, true);
    page->showDeviceState();
    auto *box = page->findChild<QComboBox *>(QStringLiteral("cmbChannels"));
    QVERIFY(!box->isHidden());
    QCOMPARE(box->count(), 3);
    QSignalSpy modified(bench.editor, &DeviceEditor::modified);
    QSignalSpy queueing(bench.editor, &DeviceEditor::channelTagQueued);
    // Each change of choice rewrites the variant, emits modified once and queues the chosen
    // channel tags. The error tag stays queued in every case.
    box->setCurrentIndex(choice);
    QCOMPARE(bench.device->variant(), stored);
    QCOMPARE(modified.count(), 1);
    QStringList names = bench.device->queuedChannels();
    names.sort();
    QCOMPARE(names, queued);
    // At least two channelTagQueued signals, even when a single channel is chosen.
    QVERIFY(queueing.count() >= 2);
}

void TestStartStopWidget::storedChoiceIsQueuedWhenShown()
{
    Bench bench;
    // The default page hides its channel box and queues the stored choice:
    // "Both channels" when the variant has none.
    QVERIFY(bench.cmbChannels->isHidden());
    QVERIFY(!bench.cmbChannels->isEnabled());
    QStringList names = bench.device->queuedChannels();
    names.sort();
    QCOMPARE(names, QStringList({"ch1_value", "ch2_value", "error"}));

    QSignalSpy modified(bench.editor, &DeviceEditor::modified);
    // Digit 2 at position 4 stands for channel 2.
    bench.device->setVariant(QStringLiteral("xxxx2yy"));
    // Showing the state applies the stored choice to the box and to the queue, but does not write
    // the variant or emit modified.
    bench.showState();
    QCOMPARE(bench.cmbChannels->currentIndex(), 2);
    names = bench.device->queuedChannels();
    names.sort();
    QCOMPARE(names, QStringList({"ch2_value", "error"}));
    QCOMPARE(bench.device->variant(), QStringLiteral("xxxx2yy"));
    QCOMPARE(modified.count(), 0);
}

void TestStartStopWidget::startOnADeviceThatFailsTheCheck()
{
    Bench bench;
    // A silent instrument does not answer, so the check run by the start fails.
    bench.fixture.instrument().setSilent(true);
    bench.setPeriod(1, 1);
    bench.btnStartStop->click();
    QVERIFY(!bench.editor->isDeviceChecked());
    // The status names the device, and nothing is started.
    QCOMPARE(bench.editor->statusText(),
             paragraph("red", QStringLiteral("Device %1 checking error.").arg(bench.device->name())));
    QVERIFY(!bench.btnStartStop->isChecked());
    QVERIFY(!bench.fixture.port()->isThreadRunning());
    QVERIFY(!bench.polled());
}

void TestStartStopWidget::startWithTheSwitchOffDoesNothing()
{
    Bench bench;
    QVERIFY(!bench.chkPeriod->isChecked());
    // With the switch off, the click still runs the check and passes it, but polling does not
    // start.
    bench.btnStartStop->click();
    QVERIFY(bench.editor->isDeviceChecked());
    QVERIFY(!bench.btnStartStop->isChecked());
    QVERIFY(!bench.fixture.port()->isThreadRunning());
    QVERIFY(!bench.polled());
}

void TestStartStopWidget::startThatCannotPollSaysWhy_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("message");
    // %1 is filled in with the device's name.
    QTest::newRow("no channel chosen") << true << "Periodic update was not started: no channel of device %1 is chosen for it.";
    QTest::newRow("device not enabled") << false << "Periodic update was not started: device %1 is not enabled.";
}

void TestStartStopWidget::startThatCannotPollSaysWhy()
{
    QFETCH(bool, enabled);
    QFETCH(QString, message);
    Bench bench;
    // The device is checked beforehand, so it is the missing channel or the disabled device that
    // stops the start.
    QVERIFY(bench.editor->checkDevice(-1, -1));
    if (enabled) {
        // Unqueuing every channel leaves nothing to poll.
        for (const QString &name : bench.editor->channelNames())
            bench.editor->setChannelTagQueued(name, false);
    } else {
        bench.device->setEnabled(false);
    }
    QSignalSpy started(bench.editor, &DeviceEditor::startPeriod);
    bench.setPeriod(1, 1);
    bench.btnStartStop->click();
    QCOMPARE(bench.editor->statusText(), paragraph("red", message.arg(bench.device->name())));
    // startPeriod is never emitted, and no polling state is left behind.
    QCOMPARE(started.count(), 0);
    QVERIFY(!bench.editor->isAttachedToPeriodRequest());
    QVERIFY(!bench.fixture.port()->isThreadRunning());
    QVERIFY(!bench.polled());
    // The buttons are as before the start.
    QVERIFY(!bench.btnStartStop->isChecked());
    QCOMPARE(bench.btnStartStop->text(), QStringLiteral("Start"));
    QVERIFY(bench.chkPeriod->isEnabled() && bench.spnPeriod->isEnabled() && bench.cmbTimes->isEnabled());
}

// While another device's operation runs the button is off, and a click
// that reaches it starts nothing.
void TestStartStopWidget::nothingStartsWhileAnotherEditorIsBusy()
{
    Bench bench;
    // A second device on the same port, loaded from the same map and bound to its own
    // DefaultEditor.
    Device *other = bench.fixture.port()->addDevice(QStringLiteral("other"), -1);
    other->load(commonpages::deviceMap());
    DefaultEditor second;
    second.setItem(other);
    bench.setPeriod(1, 1);
    QVERIFY(bench.btnStartStop->isEnabled());
    {
        // While the other editor is busy within this scope, this page's button is disabled.
        DeviceEditor::BusyScope busy(&second);
        QVERIFY(!bench.btnStartStop->isEnabled());
        // Calling the click slot by name bypasses the disabled button; even so, nothing attaches
        // and the button stays unchecked.
        QMetaObject::invokeMethod(bench.page, "on_btnStartStop_clicked");
        QVERIFY(!bench.editor->isAttachedToPeriodRequest());
        QVERIFY(!bench.btnStartStop->isChecked());
    }
    // Leaving the scope ends the busy state and enables the button again.
    QVERIFY(bench.btnStartStop->isEnabled());
    // The second editor is disconnected before it goes out of scope.
    second.disconnectEditor();
}

// QTEST_MAIN creates the application and runs the private slots as tests. The moc include is
// needed for the Q_OBJECT class declared in this .cpp file.
QTEST_MAIN(TestStartStopWidget)
#include "tst_startstopwidget.moc"
