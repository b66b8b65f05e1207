#include "core/debugqt.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"
#include "polling/scheduler.h"
#include "polling/worker.h"

#include <QTest>

// Periods to timers and ticks to read requests. The worker is never started
// here, so every tick's requests stay countable: offered (scheduled), and
// queued once per tag while its first read waits.
class TstScheduler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    void oneTimerPerDistinctPeriod()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 40);
        Tag *b = PollingTree::addChannel(device, QStringLiteral("B"), 2, 10, 40);
        Tag *c = PollingTree::addChannel(device, QStringLiteral("C"), 3, 10, 3600000);
        QCOMPARE(scheduler.addTag(a), 40);
        scheduler.addTag(b);
        scheduler.addTag(c);
        QCOMPARE(scheduler.timerCount(), 0); // no timers before start
        scheduler.start();
        QCOMPARE(scheduler.timerCount(), 2);
        QCOMPARE(scheduler.tagCount(), 3);
        QCOMPARE(scheduler.minPeriod(), 40);

        // Each tick of the 40 ms timer offers one read of each of its two tags.
        QTRY_VERIFY(worker.scheduledCount() >= 4);
        QCOMPARE(worker.scheduledCount() % 2, 0);

        scheduler.removeTag(a, 40);
        QCOMPARE(scheduler.timerCount(), 2);
        scheduler.removeTag(b, 40);
        QCOMPARE(scheduler.timerCount(), 1);
        QCOMPARE(scheduler.minPeriod(), 3600000);
        scheduler.removeTag(c, 3600000);
        QCOMPARE(scheduler.timerCount(), 0);
        QCOMPARE(scheduler.minPeriod(), 0);

        scheduler.addTag(a);
        scheduler.stop();
        QCOMPARE(scheduler.timerCount(), 0);
        QCOMPARE(scheduler.tagCount(), 1);
        scheduler.start();
        QCOMPARE(scheduler.timerCount(), 1);
    }

    void sameTagTwice()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 30);
        scheduler.addTag(a);
        scheduler.addTag(a);
        scheduler.start();
        QCOMPARE(scheduler.tagCount(), 2);
        QTRY_VERIFY(worker.queueSize() >= 2);
        scheduler.removeTag(a, 30);
        QCOMPARE(scheduler.tagCount(), 1);
        QCOMPARE(scheduler.timerCount(), 1);
    }

    // A tag is taken out under the period it was scheduled with, whatever
    // its "period" says by then.
    void removalUsesTheScheduledPeriod()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 30);
        const int period = scheduler.addTag(a);
        a->setPeriod(5000);
        scheduler.removeTag(a);
        QCOMPARE(scheduler.tagCount(), 1);
        scheduler.removeTag(a, period);
        QCOMPARE(scheduler.tagCount(), 0);

        // Unchanged, the present period finds it.
        a->setPeriod(period);
        scheduler.addTag(a);
        scheduler.removeTag(a);
        QCOMPARE(scheduler.tagCount(), 0);
    }

    void ticksSkipDisabledAndUnreadableTags_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("access");
        QTest::addColumn<bool>("queued");
        QTest::newRow("enabled ReadOnly") << true << int(AccessReadOnly) << true;
        QTest::newRow("enabled ReadWrite") << true << int(AccessReadWrite) << true;
        QTest::newRow("enabled WriteOnly") << true << int(AccessWriteOnly) << false;
        QTest::newRow("disabled ReadOnly") << false << int(AccessReadOnly) << false;
    }
    // The probe (register 1) ticks with the tag under test (register 2) on
    // one timer. The queued requests are then carried out against the
    // simulated instrument: every request reads (none is refused for its
    // access), and the tag is read exactly as often as the probe, or never.
    void ticksSkipDisabledAndUnreadableTags()
    {
        QFETCH(bool, enabled);
        QFETCH(int, access);
        QFETCH(bool, queued);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        Tag *probe = PollingTree::addChannel(device, QStringLiteral("Probe"), 1, 10, 20);
        Tag *tag = PollingTree::addChannel(device, QStringLiteral("T"), 2, 10, 20);
        tag->setEnabled(enabled);
        tag->setAccess(access);
        scheduler.addTag(probe);
        scheduler.addTag(tag);
        scheduler.start();
        QTRY_VERIFY(worker.scheduledCount() >= 3);
        scheduler.stop();

        worker.setRunOnce();
        worker.start();
        QVERIFY(worker.wait(10000));
        // One read of each queued tag waited; the later ticks' were dropped.
        const QList<int> reads = tree.readAddresses();
        QCOMPARE(int(reads.count(1)), 1);
        QCOMPARE(int(reads.count(2)), queued ? 1 : 0);
        QCOMPARE(worker.processedCount(), qint64(reads.size()));
        QCOMPARE(worker.scheduledCount(), worker.processedCount() + worker.droppedCount());
        QCOMPARE(worker.scheduledCount() % (queued ? 2 : 1), 0);
    }

    // A port that cannot keep up (here: a worker not running) keeps one read
    // per tag waiting; a tag whose read has been taken gets the next tick's.
    void aWaitingReadGetsNoSecondOne()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        scheduler.addTag(PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 20));
        scheduler.addTag(PollingTree::addChannel(device, QStringLiteral("B"), 2, 10, 20));
        scheduler.start();
        QTRY_VERIFY(worker.scheduledCount() >= 6);
        QCOMPARE(worker.queueSize(), 2);
        QCOMPARE(worker.droppedCount(), worker.scheduledCount() - 2);

        // Once the worker gets on, every tick's reads go through again: both
        // tags' (the two counts may differ while the worker is between them).
        worker.start();
        QTRY_VERIFY(tree.readAddresses().count(1) >= 3 && tree.readAddresses().count(2) >= 3);
        scheduler.stop();
    }

    void clearFlagDropsThePreviousTick()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        Scheduler scheduler(&worker);
        scheduler.addTag(PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 20));
        scheduler.addTag(PollingTree::addChannel(device, QStringLiteral("B"), 2, 10, 20));
        scheduler.setClearQueueIfTimeout(true);
        QVERIFY(scheduler.clearQueueIfTimeout());
        scheduler.start();
        QTRY_VERIFY(worker.droppedCount() >= 4);
        // Whatever was queued went on the next tick: never more than one tick's worth.
        QVERIFY(worker.queueSize() <= 2);
    }

    // Added from the GUI thread, the timer starts in the port thread.
    void timersLiveInThePortThread()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        PortThread thread(tree.port);
        thread.start();
        Scheduler *scheduler = thread.scheduler();
        QTRY_VERIFY(scheduler->isRunning());
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 1, 10, 25);
        const int period = scheduler->addTag(a);
        QTRY_COMPARE(scheduler->timerCount(), 1);
        QTRY_VERIFY(thread.scheduledCount() >= 2);
        scheduler->removeTag(a, period);
        QTRY_COMPARE(scheduler->timerCount(), 0);
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TstScheduler)
#include "tst_scheduler.moc"
