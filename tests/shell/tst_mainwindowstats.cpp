#include "tst_mainwindowfixture.h"

#include "core/exchangefixture.h"
#include "shell/statisticsreport.h"
#include "support/answersaftergivingup.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>

using namespace fixture;

namespace {

PortThreadCounters counters(qint64 droppedInWindow, bool jammed)
{
    PortThreadCounters c;
    c.threadId = 42;
    c.scheduled = 10;
    c.processed = 8;
    c.pending = 1;
    c.scheduledTags = 3;
    c.droppedInWindow = droppedInWindow;
    c.failed = 2;
    c.dropped = droppedInWindow;
    c.minTime = 1;
    c.avgTime = 2;
    c.maxTime = 3;
    c.jammed = jammed;
    return c;
}

// A queued channel of the device that has failed twice: a problem tag
// once the device is attached to polling.
void addFailingChannel(Device *device)
{
    Tag *tag = device->createTag(QStringLiteral("ch"));
    tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
    device->addChannel(tag);
    device->setEnabled(true);
    device->queueChannelTag(QStringLiteral("ch"));
    tag->setState(ServerItem::TimeoutError);
    tag->setState(ServerItem::TimeoutError);
}

} // namespace

// The "Statistics" page: the report's lines, the thread blocks with their
// warnings, and the refresh while a port's polling thread runs.
class TestMainWindowStats : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void reportWithoutPorts();
    void portLines();
    void portLineCountsDroppedReplies();
    void threadBlock_data();
    void threadBlock();
    void problemMessageAppendedOnce();
    void overdueIsJudgedByTheMilliseconds();
    void problemWarningFollowsTheLanguage_data();
    void problemWarningFollowsTheLanguage();
    void theWarningGoesWhenTheProblemsEnd_data();
    void theWarningGoesWhenTheProblemsEnd();
    void playActionSelectsPage();
    void polledPort();
    void aRefreshWithoutProblemsClearsTheMessage();
    void pageFollowsTheLanguageWhileNothingPolls();
    void pageFollowsThreadsWhilePolling();

private:
    QString config() const { return m_folder->path(QStringLiteral("cfg/fldtune.cfg")); }
    void startWith(const QVariantMap &srv);
    // A window in English whose one device is polled with a channel that
    // keeps failing.
    Device *startPollingAFailingChannel();
    QString pageText() const
    {
        return m_window->findChild<QPlainTextEdit *>(QStringLiteral("statTextEdit"))->toPlainText();
    }

    std::unique_ptr<DataFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowStats::initTestCase()
{
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestMainWindowStats::init()
{
    m_folder = std::make_unique<DataFolder>();
    QVERIFY(m_folder->isValid());
}

void TestMainWindowStats::cleanup()
{
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

void TestMainWindowStats::startWith(const QVariantMap &srv)
{
    AppSettings::initDefaults();
    writeConfig(config(), srv);
    m_window = makeWindow();
}

Device *TestMainWindowStats::startPollingAFailingChannel()
{
    Application::setLanguage(QStringLiteral("en_US"));
    startWith(treeMap({{"COM1", {"Dev"}}}));
    Device *device = m_window->port(QStringLiteral("COM1"))->devices().first();
    addFailingChannel(device);
    return device->port()->attachDeviceToPeriodRequest(device) ? device : nullptr;
}

void TestMainWindowStats::reportWithoutPorts()
{
    m_window = makeWindow();
    m_window->serverModified();
    static const QRegularExpression expected(QStringLiteral(
        "^Time: \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\n"
        "------------------- statistics --------------------\n"
        "-------------------Thread statistics--------------------\n$"));
    QVERIFY2(expected.match(pageText()).hasMatch(), qPrintable(pageText()));
    QCOMPARE(StatisticsReport::header(QDateTime(QDate(2014, 5, 7), QTime(9, 5, 3))).section('\n', 0, 0),
             QStringLiteral("Time: 07.05.2014 09:05:03"));
}

void TestMainWindowStats::portLines()
{
    Server server;
    Port *port = server.addPort(QStringLiteral("COM1"), -1);
    Device *device = port->addDevice(QStringLiteral("A"), -1);
    device->createTag(QStringLiteral("t1"));
    device->createTag(QStringLiteral("t2"));
    port->addDevice(QStringLiteral("B"), -1);
    server.addPort(QStringLiteral("COM2"), -1);
    startWith(server.save());

    const QStringList lines = pageText().split('\n');
    QCOMPARE(lines.mid(2, 3), (QStringList{"Port:COM1 Devices:2 Tags:2", "Port:COM2 Devices:0 Tags:0",
                                           "-------------------Thread statistics--------------------"}));
}

// A reply that came after its request timed out is dropped before the next
// request: the port's line says how many.
void TestMainWindowStats::portLineCountsDroppedReplies()
{
    ModbusSimulator sim;
    QVERIFY(sim.startRtu());
    SimulatedLine line(sim, false);
    // The late reply may come for a time-out after the time-out: a second,
    // which no busy machine uses up before the reply has come.
    line.device->setResponseTimeout(1000);
    Tag *late = line.addTag(QStringLiteral("Late"), TypeUInt16, QStringLiteral("900"));
    Tag *next = line.addTag(QStringLiteral("Next"), TypeUInt16, QStringLiteral("6"));
    QCOMPARE(StatisticsReport::portLine(line.port), QStringLiteral("Port:P Devices:1 Tags:2\n"));
    // The reply to 900 comes once the next read has begun, before its request goes.
    const testsupport::AnswersAfterGivingUp lateReply(sim, line.device,
                                                      testsupport::AnswersAfterGivingUp::atAddress(900, false),
                                                      QStringLiteral("reading P/D/Next "));

    late->read();
    next->read();
    QCOMPARE(next->state(), int(ServerItem::NoError));
    QCOMPARE(StatisticsReport::portLine(line.port),
             QStringLiteral("Port:P Devices:1 Tags:2\n  replies that answered no request, dropped: 1\n"));
}

void TestMainWindowStats::threadBlock_data()
{
    QTest::addColumn<qint64>("droppedInWindow");
    QTest::addColumn<bool>("jammed");
    QTest::addColumn<QString>("warning");

    QTest::newRow("quiet") << qint64(0) << false << QString();
    QTest::newRow("dropped") << qint64(4) << false << "WARNING! There are dropped requests!!!";
    QTest::newRow("jammed") << qint64(0) << true << "WARNING! There there was a traffic jam in queue!!!";
    QTest::newRow("dropped and jammed") << qint64(4) << true << "WARNING! There are dropped requests!!!";
}

void TestMainWindowStats::threadBlock()
{
    QFETCH(qint64, droppedInWindow);
    QFETCH(bool, jammed);
    QFETCH(QString, warning);

    Server server;
    Port *port = server.addPort(QStringLiteral("COM1"), -1);
    port->addDevice(QStringLiteral("Dev"), -1);

    StatisticsReport report(QStringLiteral("Configuration saved"));
    const QString text = report.threadBlock(port, counters(droppedInWindow, jammed));
    const QString dropped = QString::number(droppedInWindow);
    QStringList expected = {
        "COM1: Thread ID:42  0 devices scheduled",
        "  scheduled requests:...................10",
        "    processed requests:.................8",
        "    current queue size:.................3",
        "    pending requests:...................1",
        "    dropped requests:..................." + dropped,
        "    *total failed requests:.............2",
        "    *total dropped requests:............" + dropped,
        "    processing time, ms(min/avg/max):...1/2/3",
    };
    if (!warning.isEmpty()) {
        expected += {"", warning, "There are devices with non-updated tags!!!",
                     "It's necessary to change the number of devices or their periodically polls", "",
                     "Devices with tags timeout timestamp:"};
    }
    expected += QStringLiteral("-"); // the end of the (empty) problem tag list
    QCOMPARE(text.split('\n'), expected);
    QCOMPARE(report.hasProblem(), !warning.isEmpty());
    QCOMPARE(report.isStatusChanged(), !warning.isEmpty());
    QCOMPARE(report.statusMessage(), warning.isEmpty() ? QStringLiteral("Configuration saved") : warning);
}

void TestMainWindowStats::problemMessageAppendedOnce()
{
    // Problem tags belong to devices attached to polling.
    Server server;
    Port *port = server.addPort(QStringLiteral("COM1"), -1);
    Device *device = port->addDevice(QStringLiteral("Dev"), -1);
    addFailingChannel(device);
    if (!port->attachDeviceToPeriodRequest(device))
        QSKIP("Port::attachDeviceToPeriodRequest does not start a polling thread yet");

    StatisticsReport report(QStringLiteral("Scan finished"));
    const QString text = report.problemTags(port);
    port->detachDeviceFromPeriodRequest(device);

    QVERIFY2(text.startsWith(QStringLiteral("\nDevices with problem tags:\n \nCOM1")), qPrintable(text));
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("\n    ch\\.+(\\d+|Timeout)\n"))), qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("\n \n-")));
    QCOMPARE(report.statusMessage(), QStringLiteral("Scan finished There are devices with problems!!!"));
    // A second port with problems adds nothing to the message.
    port->attachDeviceToPeriodRequest(device);
    report.problemTags(port);
    QCOMPARE(report.statusMessage(), QStringLiteral("Scan finished There are devices with problems!!!"));

    // The next refresh builds on the same base: the same message, not a longer one.
    StatisticsReport again(QStringLiteral("Scan finished"));
    again.problemTags(port);
    port->detachDeviceFromPeriodRequest(device);
    QVERIFY(again.isStatusChanged());
    QCOMPARE(again.statusMessage(), report.statusMessage());
}

// A channel polled every 500 ms whose last value is 300 ms old is not
// overdue, also when that value lies in the previous whole second; one 2 s
// old is. Overdue is what raises the problem warning.
void TestMainWindowStats::overdueIsJudgedByTheMilliseconds()
{
    Server server;
    Port *port = server.addPort(QStringLiteral("COM1"), -1);
    Device *device = port->addDevice(QStringLiteral("Dev"), -1);
    Tag *tag = device->createTag(QStringLiteral("ch"));
    tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
    tag->setPeriod(500);
    device->addChannel(tag);
    device->setEnabled(true);
    device->queueChannelTag(QStringLiteral("ch"));
    QVERIFY(port->attachDeviceToPeriodRequest(device));

    const auto overdue = [port, tag](qint64 ageMs, bool *timely) -> bool {
        // Just after a whole second, so that the value lies in the one before.
        *timely = QTest::qWaitFor([] { return QDateTime::currentMSecsSinceEpoch() % 1000 < 100; }, 5000);
        const qint64 set = QDateTime::currentMSecsSinceEpoch();
        tag->setTime(QDateTime::fromMSecsSinceEpoch(set - ageMs));
        StatisticsReport report;
        report.problemTags(port);
        // A report made more than half a second later says nothing of 300 ms.
        *timely = *timely && QDateTime::currentMSecsSinceEpoch() - set < 500;
        return report.hasProblem();
    };
    bool timely = false;
    for (int attempt = 0; attempt < 10 && !timely; ++attempt) {
        const bool problem = overdue(300, &timely);
        if (timely)
            QVERIFY(!problem);
    }
    QVERIFY(timely);
    bool unused = false;
    QVERIFY(overdue(2000, &unused));
    port->detachDeviceFromPeriodRequest(device);
}

// Fault: after a language switch the status bar read "WARNING! There are
// devices with problems!!! Есть приборы с проблемами!!!" and grew with each
// refresh: the warning was added whenever the message lacked it in the
// current language. It is one part of the message, replaced on each
// refresh and built again in the new language, like the message before it.
void TestMainWindowStats::problemWarningFollowsTheLanguage_data()
{
    QTest::addColumn<bool>("afterSave");
    QTest::newRow("after a save") << true;
    QTest::newRow("alone") << false;
}

void TestMainWindowStats::problemWarningFollowsTheLanguage()
{
    QFETCH(bool, afterSave);
    Device *device = startPollingAFailingChannel();
    QVERIFY(device);
    Port *port = device->port();

    QStatusBar *bar = m_window->statusBar();
    QString english = QStringLiteral("WARNING! There are devices with problems!!!");
    QString russian = QString::fromUtf8("ВНИМАНИЕ! Есть приборы с проблемами!!!");
    if (afterSave) {
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "save"));
        const QString saved = bar->currentMessage();
        const QString prefix = QStringLiteral("Configuration saved on ");
        QVERIFY2(saved.startsWith(prefix), qPrintable(saved));
        // The date stays as Qt writes it.
        const QString date = saved.mid(prefix.size());
        english = saved + QStringLiteral(" There are devices with problems!!!");
        russian = QString::fromUtf8("Конфигурация сохранена ") + date + QString::fromUtf8(" Есть приборы с проблемами!!!");
    } else {
        bar->clearMessage();
    }
    const auto refresh = [this] { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "updateStatistics")); };
    const auto switchTo = [](const char *language) {
        Application::setLanguage(QLatin1String(language));
        QCoreApplication::sendPostedEvents();
    };

    refresh();
    QCOMPARE(bar->currentMessage(), english);
    refresh();
    refresh();
    QCOMPARE(bar->currentMessage(), english);

    switchTo("ru_RU");
    QCOMPARE(bar->currentMessage(), russian);
    refresh();
    refresh();
    QCOMPARE(bar->currentMessage(), russian);

    switchTo("en_US");
    QCOMPARE(bar->currentMessage(), english);
    refresh();
    QCOMPARE(bar->currentMessage(), english);
    port->detachDeviceFromPeriodRequest(device);
}

void TestMainWindowStats::theWarningGoesWhenTheProblemsEnd_data()
{
    QTest::addColumn<bool>("afterSave");
    QTest::newRow("after a save") << true;
    QTest::newRow("alone") << false;
}

// When the problems end, the status bar is cleared: the message the warning
// was added to does not come back, where it would read as a new one.
void TestMainWindowStats::theWarningGoesWhenTheProblemsEnd()
{
    QFETCH(bool, afterSave);
    Device *device = startPollingAFailingChannel();
    QVERIFY(device);
    Port *port = device->port();
    QStatusBar *bar = m_window->statusBar();
    const auto refresh = [this] { QVERIFY(QMetaObject::invokeMethod(m_window.get(), "updateStatistics")); };

    QString before;
    if (afterSave) {
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "save"));
        before = bar->currentMessage();
        QVERIFY2(before.startsWith(QStringLiteral("Configuration saved on ")), qPrintable(before));
    } else {
        bar->clearMessage();
    }
    refresh();
    QCOMPARE(bar->currentMessage(), afterSave ? before + QStringLiteral(" There are devices with problems!!!")
                                              : QStringLiteral("WARNING! There are devices with problems!!!"));
    port->detachDeviceFromPeriodRequest(device);
    refresh();
    QCOMPARE(bar->currentMessage(), QString());
    refresh();
    QCOMPARE(bar->currentMessage(), QString());

    QVERIFY(port->attachDeviceToPeriodRequest(device));
    refresh();
    QVERIFY(bar->currentMessage().endsWith(QStringLiteral("There are devices with problems!!!")));
    // A message shown after the warning goes with the next refresh too.
    bar->showMessage(QStringLiteral("Scan finished"));
    port->detachDeviceFromPeriodRequest(device);
    refresh();
    QCOMPARE(bar->currentMessage(), QString());
}

void TestMainWindowStats::playActionSelectsPage()
{
    m_window = makeWindow();
    auto *tabs = m_window->findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    action(*m_window, "actionPlay")->trigger();
    QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("tabStats"));
}

void TestMainWindowStats::polledPort()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *device = port->devices().first();
    if (!port->attachDeviceToPeriodRequest(device))
        QSKIP("Port::attachDeviceToPeriodRequest does not start a polling thread yet");
    QVERIFY(port->isThreadRunning());

    m_window->serverModified();
    const QString text = pageText();
    static const QRegularExpression block(QStringLiteral(
        "\nCOM1: Thread ID:\\d+  1 devices scheduled\n"
        "  scheduled requests:\\.+\\d+\n"
        "    processed requests:\\.+\\d+\n"
        "    current queue size:\\.+\\d+\n"
        "    pending requests:\\.+\\d+\n"
        "    dropped requests:\\.+\\d+\n"
        "    \\*total failed requests:\\.+\\d+\n"
        "    \\*total dropped requests:\\.+\\d+\n"
        "    processing time, ms\\(min/avg/max\\):\\.+\\d+/\\d+/\\d+\n"));
    QVERIFY2(block.match(text).hasMatch(), qPrintable(text));
    // The problem list ends in "-" without a line end; the separator continues that line.
    QVERIFY(text.contains(QStringLiteral("\n \n-") + StatisticsReport::threadSeparator()));

    QTreeWidgetItem *item = itemOf(*m_window, port);
    QCOMPARE(item->text(0), QStringLiteral("COM1 [@]"));
    QCOMPARE(item->foreground(0).color(), QColor(Qt::darkGreen));
    // The play action blinks while the statistics timer runs.
    QTRY_VERIFY_WITH_TIMEOUT(action(*m_window, "actionPlay")->isVisible(), 3000);

    port->detachDeviceFromPeriodRequest(device);
    QVERIFY(!port->isThreadRunning());
    m_window->serverModified();
    QCOMPARE(item->text(0), QStringLiteral("COM1"));
    QCOMPARE(item->foreground(0).color(), QColor(Qt::black));
    QVERIFY(!action(*m_window, "actionPlay")->isVisible());
    QVERIFY(!pageText().contains(QStringLiteral("Thread ID")));
}

// While a port polls, a refresh that finds no problem clears the status
// bar's message, a save's message too: it stood until the next refresh.
void TestMainWindowStats::aRefreshWithoutProblemsClearsTheMessage()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *device = port->devices().first();
    QVERIFY(port->attachDeviceToPeriodRequest(device));
    m_window->serverModified();
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "save"));
    const QString saved = m_window->statusBar()->currentMessage();
    QVERIFY2(saved.startsWith(QStringLiteral("Configuration saved on ")), qPrintable(saved));
    QVERIFY(QMetaObject::invokeMethod(m_window.get(), "updateStatistics"));
    QVERIFY(pageText().contains(QStringLiteral("COM1: Thread ID:")));
    QCOMPARE(m_window->statusBar()->currentMessage(), QString());
    port->detachDeviceFromPeriodRequest(device);
}

// Fault: with nothing polled the page kept the language and the time of its
// last refresh after a language switch. It is made again in the new one.
void TestMainWindowStats::pageFollowsTheLanguageWhileNothingPolls()
{
    Application::setLanguage(QStringLiteral("en_US"));
    startWith(treeMap({{"COM1", {"Dev"}}}));
    QVERIFY(pageText().startsWith(QStringLiteral("Time: ")));
    const QString format = QStringLiteral("dd.MM.yyyy hh:mm:ss");
    const QDateTime before = QDateTime::fromString(pageText().section('\n', 0, 0).mid(6), format);
    QVERIFY(before.isValid());
    // A second later than the page says.
    QTRY_VERIFY(QDateTime::currentDateTime().toSecsSinceEpoch() > before.toSecsSinceEpoch());

    Application::setLanguage(QStringLiteral("ru_RU"));
    QCoreApplication::sendPostedEvents();
    const QString first = pageText().section('\n', 0, 0);
    const QString russian = QString::fromUtf8("Время: ");
    QVERIFY2(first.startsWith(russian), qPrintable(first));
    const QDateTime after = QDateTime::fromString(first.mid(russian.size()), format);
    QVERIFY2(after > before, qPrintable(first));
    QVERIFY(pageText().contains(QString::fromUtf8("Порт:COM1")));
    Application::setLanguage(QStringLiteral("en_US"));
    QCoreApplication::sendPostedEvents();
    QVERIFY(pageText().startsWith(QStringLiteral("Time: ")));
}

// While ports poll, the statistics timer keeps the page current; a port
// thread that starts or stops shows at once.
void TestMainWindowStats::pageFollowsThreadsWhilePolling()
{
    startWith(treeMap({{"COM1", {"A"}}, {"COM2", {"B"}}}));
    Port *first = m_window->port(QStringLiteral("COM1"));
    Port *second = m_window->port(QStringLiteral("COM2"));
    QVERIFY(first->attachDeviceToPeriodRequest(first->devices().first()));
    m_window->serverModified();
    QVERIFY(pageText().contains(QStringLiteral("\nCOM1: Thread ID:")));
    QVERIFY(!pageText().contains(QStringLiteral("\nCOM2: Thread ID:")));

    QVERIFY(second->attachDeviceToPeriodRequest(second->devices().first()));
    m_window->serverModified();
    QVERIFY(pageText().contains(QStringLiteral("\nCOM2: Thread ID:")));

    // The timer rewrites the page (the time in its first line) on its own.
    const QString shown = pageText().section('\n', 0, 0);
    QTRY_VERIFY_WITH_TIMEOUT(pageText().section('\n', 0, 0) != shown, 5000);

    second->detachDeviceFromPeriodRequest(second->devices().first());
    m_window->serverModified();
    QVERIFY(pageText().contains(QStringLiteral("\nCOM1: Thread ID:")));
    QVERIFY(!pageText().contains(QStringLiteral("\nCOM2: Thread ID:")));
    first->detachDeviceFromPeriodRequest(first->devices().first());
    m_window->serverModified();
    QVERIFY(!pageText().contains(QStringLiteral("Thread ID")));
}

QTEST_MAIN(TestMainWindowStats)
#include "tst_mainwindowstats.moc"
