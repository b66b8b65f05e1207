#include "core/debugqt.h"
#include "core/exchangelease.h"
#include "core/handover.h"
#include "core/logcapture.h"
#include "polling/pollingtree.h"
#include "polling/request.h"
#include "polling/worker.h"
#include "support/watchdog.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>

// The request loop against the simulated instrument: queue order, the
// bound, the four ways a hand-over ends, the counters.
class TstWorker : public QObject
{
    Q_OBJECT

private:
    static void runAndWait(Worker &worker, qint64 processed)
    {
        if (!worker.isRunning())
            worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), processed, 10000);
    }

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    void highestPriorityLeavesFirst_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::newRow("ascending") << QList<int>{1, 2, 3, 4};
        QTest::newRow("descending") << QList<int>{9, 7, 5, 0};
        QTest::newRow("ties") << QList<int>{9, 10, 10, 9, 10};
        QTest::newRow("no priority") << QList<int>{0, 5, 0};
    }
    void highestPriorityLeavesFirst()
    {
        QFETCH(QList<int>, priorities);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        QMap<int, int> priorityOfRegister;
        for (int i = 0; i < priorities.size(); ++i) {
            Tag *tag = PollingTree::addRegister(device, QStringLiteral("T%1").arg(i), 100 + i);
            tag->setPriority(priorities.at(i));
            priorityOfRegister.insert(100 + i, priorities.at(i));
            QVERIFY(worker.addRequest(Request::read(tag)));
        }
        runAndWait(worker, priorities.size());

        const QList<int> order = tree.readAddresses();
        QCOMPARE(order.size(), priorities.size());
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(priorityOfRegister.value(order.at(i - 1)) >= priorityOfRegister.value(order.at(i)));
    }

    void laterHigherPrioritiesOvertakeWhileBusy()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *slow = PollingTree::addRegister(device, QStringLiteral("Slow"), 1);
        Tag *low = PollingTree::addRegister(device, QStringLiteral("Low"), 5, AccessReadWrite, 5);
        Tag *high1 = PollingTree::addRegister(device, QStringLiteral("High1"), 10, AccessReadWrite, 10);
        Tag *high2 = PollingTree::addRegister(device, QStringLiteral("High2"), 11, AccessReadWrite, 10);
        // The first read stays on the line until all three are queued.
        tree.sim.holdRepliesAt(1);
        Worker worker;
        worker.start();
        worker.addRequest(Request::read(slow));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        worker.addRequest(Request::read(low));
        worker.addRequest(Request::read(high1));
        worker.addRequest(Request::read(high2));
        tree.sim.releaseHeld();
        runAndWait(worker, 4);
        const QList<int> order = tree.readAddresses();
        QCOMPARE(order.size(), 4);
        QCOMPARE(order.first(), 1);
        QCOMPARE(order.last(), 5);
    }

    // Requests of one priority leave in the order they came, also when the
    // heap is deep and later ones of another priority come between them.
    void equalPrioritiesLeaveInArrivalOrder_data()
    {
        QTest::addColumn<QList<int>>("priorities");
        QTest::newRow("thirty of one priority") << QList<int>(30, 10);
        QTest::newRow("two priorities interleaved")
            << QList<int>{10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9, 10, 9};
        QTest::newRow("a higher one late") << QList<int>{10, 10, 10, 10, 10, 10, 10, 10, 20, 10, 10, 10};
    }
    void equalPrioritiesLeaveInArrivalOrder()
    {
        QFETCH(QList<int>, priorities);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker; // all queued before the loop takes the first
        QList<QPair<int, int>> expected; // (priority, register) in arrival order
        for (int i = 0; i < priorities.size(); ++i) {
            Tag *tag = PollingTree::addRegister(device, QStringLiteral("T%1").arg(i), 100 + i);
            tag->setPriority(priorities.at(i));
            expected.append({priorities.at(i), 100 + i});
            QVERIFY(worker.addRequest(Request::read(tag)));
        }
        std::stable_sort(expected.begin(), expected.end(),
                         [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first > b.first; });
        runAndWait(worker, priorities.size());

        QList<int> wanted;
        for (const auto &entry : std::as_const(expected))
            wanted.append(entry.second);
        QCOMPARE(tree.readAddresses(), wanted);
    }

    // A hand-over learns what leaves before it: the request in progress and
    // the queued ones of its priority or above, not those below it.
    void handOverSeesWhatIsAheadOfIt()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *slow = PollingTree::addRegister(device, QStringLiteral("Slow"), 1);
        Tag *same = PollingTree::addRegister(device, QStringLiteral("Same"), 2, AccessReadWrite, 10);
        Tag *low = PollingTree::addRegister(device, QStringLiteral("Low"), 3, AccessReadWrite, 5);
        Tag *high = PollingTree::addRegister(device, QStringLiteral("High"), 4, AccessReadWrite, 20);
        Tag *mine = PollingTree::addRegister(device, QStringLiteral("Mine"), 5, AccessReadWrite, 10);
        Tag *later = PollingTree::addRegister(device, QStringLiteral("Later"), 6, AccessReadWrite, 10);
        // The first read stays on the line until the hand-over has looked.
        tree.sim.holdRepliesAt(1);
        Worker worker;
        worker.start();
        QVERIFY(worker.addRequest(Request::read(slow)));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        for (Tag *tag : {same, low, high})
            QVERIFY(worker.addRequest(Request::read(tag)));

        Request handOver = Request::read(mine);
        handOver.setHandOver(mine->tagRequesting());
        std::vector<const Tag *> ahead;
        QVERIFY(worker.addRequest(handOver, &ahead));
        QVERIFY(worker.addRequest(Request::read(later)));
        QCOMPARE(ahead.size(), size_t(3));
        QCOMPARE(ahead.front(), slow);
        QVERIFY(std::find(ahead.begin(), ahead.end(), same) != ahead.end());
        QVERIFY(std::find(ahead.begin(), ahead.end(), high) != ahead.end());

        tree.sim.releaseHeld();
        QVERIFY(mine->waitTagRequested(QDeadlineTimer(10000)));
        runAndWait(worker, 6);
        QCOMPARE(tree.readAddresses(), (QList<int>{1, 4, 2, 5, 6, 3}));
    }

    void fullQueueRefusesAtOnce()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker worker; // not started: nothing leaves the queue
        QCOMPARE(worker.maxQueueSize(), 10000);
        for (int i = 0; i < Worker::DefaultMaxQueueSize; ++i)
            QVERIFY(worker.addRequest(Request::read(tag)));

        Request handOver = Request::read(tag);
        const quint64 ticket = tag->tagRequesting();
        handOver.setHandOver(ticket);
        QVERIFY(!worker.addRequest(handOver));
        QVERIFY(!tag->isHandOverPending()); // the waiter goes on at once
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(0)));
        QCOMPARE(worker.queueSize(), 10000);
        QCOMPARE(worker.scheduledCount(), 10001);
        QCOMPARE(worker.droppedCount(), 1);
        QCOMPARE(worker.processedCount(), 0);

        QCOMPARE(worker.clearQueue(), 10000);
        QCOMPARE(worker.droppedCount(), 10001);
        QCOMPARE(worker.queueSize(), 0);
    }

    void clearingAnEmptyQueue()
    {
        DebugQt::instance()->setFlags(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelInfo);
        Worker worker;
        {
            LogCapture log;
            QCOMPARE(worker.clearQueue(), 0);
            QVERIFY(log.contains(QStringLiteral("*** dropping 0 requests")));
        }
        DebugQt::instance()->setFlags(DebugQt::FormatFlags | DebugQt::LevelError);
        QCOMPARE(worker.droppedCount(), 0);
    }

    // A request that does not fit its tag's access sends nothing, counts as
    // failed and still ends its hand-over.
    void incompatibleAccessEndsTheHandOver_data()
    {
        QTest::addColumn<int>("access");
        QTest::addColumn<int>("type");
        QTest::newRow("write of ReadOnly") << int(AccessReadOnly) << int(Request::Write);
        QTest::newRow("read of WriteOnly") << int(AccessWriteOnly) << int(Request::Read);
    }
    void incompatibleAccessEndsTheHandOver()
    {
        QFETCH(int, access);
        QFETCH(int, type);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7, access);
        tag->setValue(11);
        Worker worker;
        Request request = type == Request::Write ? Request::write(tag, 99) : Request::read(tag);
        request.setHandOver(tag->tagRequesting());
        QVERIFY(worker.addRequest(request));
        worker.start();
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(5000)));
        QTRY_COMPARE(worker.failedCount(), 1);
        QCOMPARE(tree.sim.requestCount(), 0);
        QCOMPARE(tag->value().toInt(), 11);
        QCOMPARE(tag->stateFlag(), int(ServerItem::StateNone));
    }

    // The four endings of a hand-over, seen from the worker.
    void handOverEndings_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("processed") << QStringLiteral("processed");
        QTest::newRow("cleared") << QStringLiteral("cleared");
        QTest::newRow("stopped") << QStringLiteral("stopped");
    }
    void handOverEndings()
    {
        QFETCH(QString, ending);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(7, 4321);
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker worker;
        Request request = Request::read(tag);
        request.setHandOver(tag->tagRequesting());
        QVERIFY(worker.addRequest(request));
        if (ending == QLatin1String("processed"))
            worker.start();
        else if (ending == QLatin1String("cleared"))
            QCOMPARE(worker.clearQueue(), 1);
        else
            worker.stop();
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(5000)));
        if (ending == QLatin1String("processed")) {
            QCOMPARE(tag->value().toInt(), 4321);
            QTRY_COMPARE(worker.processedCount(), 1);
        } else {
            QCOMPARE(worker.droppedCount(), 1);
            QCOMPARE(tree.sim.requestCount(), 0);
        }
    }

    // A hand-over whose waiter gave up is dropped when its turn comes, and
    // does not end a later hand-over of the same tag.
    void abandonedHandOverIsDroppedQuietly()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(7, 55);
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Tag *other = PollingTree::addRegister(device, QStringLiteral("Other"), 8);
        Worker worker;

        Request first = Request::write(tag, 1);
        const quint64 abandoned = tag->tagRequesting();
        first.setHandOver(abandoned);
        QVERIFY(worker.addRequest(first));
        QVERIFY(!tag->waitTagRequested(QDeadlineTimer(1)));
        QVERIFY(tag->abandonHandOver(abandoned));

        // An unrelated request first, so the abandoned one is not alone.
        worker.addRequest(Request::read(other));
        Request second = Request::read(tag);
        const quint64 current = tag->tagRequesting();
        QVERIFY(current != abandoned);
        second.setHandOver(current);
        QVERIFY(worker.addRequest(second));
        worker.start();
        QVERIFY(tag->waitTagRequested(QDeadlineTimer(5000)));
        QCOMPARE(tag->value().toInt(), 55);
        QTRY_COMPARE(worker.processedCount() + worker.cancelledCount(), 3);
        QCOMPARE(worker.cancelledCount(), 1);
        QCOMPARE(worker.droppedCount(), 0);
        QCOMPARE(tree.sim.registerValue(7), quint16(55)); // the abandoned write never went out
        QVERIFY(!tag->abandonHandOver(current));
    }

    // Hand-overs given up the moment the worker takes them: each is carried
    // out or cancelled, once, and counted once. Under the thread sanitizer:
    // giving up and the worker's look at it never race.
    void handOversGivenUpAsTheyAreTaken()
    {
        constexpr int kCount = 2000;
        // Jobs with a device: the counters take them.
        Server server;
        const Device *device = server.addPort(QStringLiteral("P"))->addDevice(QStringLiteral("D"));
        Worker worker;
        worker.start();
        std::atomic<int> ran{0};
        const auto ended = [&worker] { return worker.processedCount() + worker.cancelledCount(); };
        for (int i = 0; i < kCount; ++i) {
            auto handOver = std::make_shared<HandOver>(HandOver::Open);
            QVERIFY(worker.addRequest(Request::job(device, 0, [&ran] { return ++ran > 0; }, handOver)));
            handOver->abandon();
            // Nothing else passes between the two threads meanwhile.
            const QDeadlineTimer deadline(5000);
            while (ended() <= i && !deadline.hasExpired())
                QThread::yieldCurrentThread();
        }
        QCOMPARE(ended(), qint64(kCount));
        QCOMPARE(worker.processedCount(), qint64(ran.load()));
        QCOMPARE(worker.failedCount(), 0);
        QCOMPARE(worker.droppedCount(), 0);
    }

    void stopFinishesTheRequestInProgress()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        // The first read stays on the line until the stop.
        tree.sim.holdRepliesAt(7);
        Worker worker;
        worker.start();
        for (int i = 0; i < 6; ++i)
            worker.addRequest(Request::read(tag));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        worker.stop();
        tree.sim.releaseHeld();
        QVERIFY(worker.wait(5000));
        QCOMPARE(worker.processedCount(), 1);
        QCOMPARE(worker.failedCount(), 0);
        QCOMPARE(worker.droppedCount(), 5);
        QCOMPARE(worker.scheduledCount(), 6);
    }

    void releaseDeviceDropsOnlyItsRequests()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        // a's read is held on the line: waiting for its answer would take
        // until its time-out.
        Device *a = tree.addDevice(QStringLiteral("A"), 1, 5000);
        Device *b = tree.addDevice(QStringLiteral("B"), 2, 1000);
        Tag *ta = PollingTree::addRegister(a, QStringLiteral("T"), 7);
        Tag *tb = PollingTree::addRegister(b, QStringLiteral("T"), 8);
        tree.sim.setRegisters(7, {77, 88});
        ta->setValue(1);
        tree.sim.holdRepliesAt(7);
        Worker worker;
        worker.start();
        worker.addRequest(Request::read(ta));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        for (int i = 0; i < 3; ++i) {
            worker.addRequest(Request::read(ta));
            worker.addRequest(Request::read(tb));
        }
        // Drops a's three queued requests and abandons the one on the line,
        // without waiting for its answer; b's go on.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(worker.releaseDevice(a), 4);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(worker.cancelledCount(), 4);
        QCOMPARE(worker.droppedCount(), 0);
        tree.sim.releaseHeld();
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), 3, 5000);
        QCOMPARE(tree.readAddresses().count(7), 1);
        QCOMPARE(tb->value().toInt(), 88);
        // The abandoned answer came, and went nowhere.
        QVERIFY(tree.sim.replyCount() >= 4);
        QCOMPARE(ta->value().toInt(), 1);
    }

    // A device whose polled read timed out rests: its other polled reads
    // stay queued (and counted) until a tick reads it again, and go with the
    // device or the queue, never sent or touched afterwards.
    void restingReadsGoWithTheirDevice_data()
    {
        QTest::addColumn<bool>("release");
        QTest::newRow("device released") << true;
        QTest::newRow("queue cleared") << false;
    }
    void restingReadsGoWithTheirDevice()
    {
        QFETCH(bool, release);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({2});
        Device *silent = tree.addDevice(QStringLiteral("S"), 1, 100);
        Device *other = tree.addDevice(QStringLiteral("O"), 2, 1000);
        std::vector<Request> reads;
        for (int i = 0; i < 3; ++i)
            reads.push_back(Request::read(PollingTree::addChannel(silent, QStringLiteral("T%1").arg(i), 30 + i)));
        Tag *answering = PollingTree::addChannel(other, QStringLiteral("A"), 10);
        Worker worker;
        QCOMPARE(worker.addScheduledReads(reads), 3);
        worker.start();
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), qint64(1), 10000);
        QCOMPARE(worker.queueSize(), 2);

        QCOMPARE(release ? worker.releaseDevice(silent) : worker.clearQueue(), 2);
        QCOMPARE(worker.queueSize(), 0);
        // A device that went had nothing dropped: its reads were cancelled.
        QCOMPARE(worker.droppedCount(), qint64(release ? 0 : 2));
        QCOMPARE(worker.cancelledCount(), qint64(release ? 2 : 0));
        QCOMPARE(worker.addScheduledReads({Request::read(answering)}), 1);
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), qint64(2), 10000);
        QCOMPARE(tree.readAddresses(), QList<int>({30, 10}));
        QCOMPARE(worker.queueSize(), 0);
    }

    // A job in turns: its first turn leaves before the polled reads, each
    // further one right behind the oldest polled read of its priority that
    // fell due, of its own device or another, unless the turn before it went
    // unanswered: the job and polling alternate. Older polled reads of a
    // lower priority, or a window's read waiting before the polled ones,
    // change nothing of that. The job counts once, and its waiter hears of
    // every request that went ahead of a later turn.
    void aJobTakesItsTurnsWithThePolledReads_data()
    {
        QTest::addColumn<bool>("dueDuringATurn");
        QTest::addColumn<bool>("firstUnanswered");
        QTest::addColumn<QString>("beside");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<int>("letAhead");
        QTest::newRow("due before the job") << false << false << QString() << QList<int>{50, 10, 51, 11, 52} << 2;
        QTest::newRow("falling due during a turn")
            << true << false << QString() << QList<int>{50, 10, 51, 11, 52, 12} << 2;
        QTest::newRow("after a turn without an answer")
            << false << true << QString() << QList<int>{50, 51, 10, 52, 11} << 1;
        // Due first, but below the job's priority: it leaves last.
        QTest::newRow("polled reads of two priorities")
            << false << false << QStringLiteral("lower priority") << QList<int>{50, 10, 51, 11, 52, 20} << 2;
        // Queued after the job, before the polled reads: it leaves before
        // them, and the next turn still waits for one of them.
        QTest::newRow("a window read of another device waiting")
            << false << false << QStringLiteral("window read") << QList<int>{50, 30, 10, 51, 11, 52} << 3;
    }
    void aJobTakesItsTurnsWithThePolledReads()
    {
        QFETCH(bool, dueDuringATurn);
        QFETCH(bool, firstUnanswered);
        QFETCH(QString, beside);
        QFETCH(QList<int>, order);
        QFETCH(int, letAhead);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        // Every request is answered: no value is lost to a slow machine.
        Device *clicked = tree.addDevice(QStringLiteral("A"), 1, 5000);
        Device *polled = tree.addDevice(QStringLiteral("B"), 2, 5000);
        QList<Tag *> list;
        for (int i = 0; i < 3; ++i)
            list << PollingTree::addRegister(clicked, QStringLiteral("R%1").arg(i), 50 + i);
        Tag *due1 = PollingTree::addChannel(polled, QStringLiteral("C1"), 10);
        Tag *due2 = PollingTree::addChannel(polled, QStringLiteral("C2"), 11);
        Tag *later = PollingTree::addChannel(polled, QStringLiteral("C3"), 12);
        Tag *low = PollingTree::addChannel(polled, QStringLiteral("Low"), 20, 5);
        Tag *window = PollingTree::addRegister(polled, QStringLiteral("W"), 30);
        tree.sim.setRegisters(50, {501, 502, 503});
        tree.sim.setRegisters(10, {101, 102, 103});
        tree.sim.setRegister(20, 201);
        tree.sim.setRegister(30, 301);
        std::vector<Request> due;
        if (beside == QLatin1String("lower priority"))
            due.push_back(Request::read(low));
        due.push_back(Request::read(due1));
        due.push_back(Request::read(due2));

        Worker worker; // all queued before the loop takes the first
        auto handOver = std::make_shared<HandOver>(HandOver::Open);
        int turns = 0;
        const auto turn = [&] {
            list.at(turns)->read();
            if (++turns == 2 && dueDuringATurn)
                worker.addScheduledReads({Request::read(later)});
            if (turns == 1 && firstUnanswered)
                return JobTurn::AgainAtOnce;
            return turns < list.size() ? JobTurn::Again : JobTurn::Done;
        };
        const bool windowRead = beside == QLatin1String("window read");
        if (!windowRead)
            QCOMPARE(worker.addScheduledReads(due), int(due.size()));
        QVERIFY(worker.addRequest(Request::job(clicked, 10, turn, handOver)));
        if (windowRead) {
            Request read = Request::read(window);
            read.setHandOver(window->tagRequesting());
            QVERIFY(worker.addRequest(read));
            QCOMPARE(worker.addScheduledReads(due), int(due.size()));
        }
        worker.start();
        QVERIFY(handOver->wait(QDeadlineTimer(10000)));
        QVERIFY(handOver->wasProcessed());
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), qint64(order.size() - 2), 10000);
        QCOMPARE(tree.readAddresses(), order);
        QCOMPARE(turns, 3);
        QCOMPARE(list.last()->value().toInt(), 503);
        QCOMPARE(due2->value().toInt(), 102);
        if (windowRead) {
            QVERIFY(window->waitTagRequested(QDeadlineTimer(10000)));
            QVERIFY(window->wasHandOverProcessed());
            QCOMPARE(window->value().toInt(), 301);
        }
        if (beside == QLatin1String("lower priority"))
            QCOMPARE(low->value().toInt(), 201);
        QCOMPARE(handOver->takeLetAhead(), letAhead);
        QCOMPARE(worker.scheduledCount(), qint64(order.size() - 2));
        QCOMPARE(worker.droppedCount(), qint64(0));
    }

    // A job given up between two turns takes no further turn and counts as
    // cancelled, never as dropped; one whose worker stops during a turn ends
    // unprocessed and counts as dropped. Either way it counts once.
    void aJobEndsBetweenItsTurns_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("given up") << true;
        QTest::newRow("worker stopped") << false;
    }
    void aJobEndsBetweenItsTurns()
    {
        QFETCH(bool, givenUp);
        // Jobs with a device: the counters take them.
        Server server;
        const Device *device = server.addPort(QStringLiteral("P"))->addDevice(QStringLiteral("D"));
        Worker worker;
        auto handOver = std::make_shared<HandOver>(HandOver::Open);
        std::atomic<int> turns{0};
        QSemaphore inTurn;
        QSemaphore goOn;
        // Each waits as an exchange waits for the line: away from the lease.
        const auto turn = [&] {
            ++turns;
            inTurn.release();
            const ExchangeLease::Away away;
            goOn.tryAcquire(1, 10000);
            return JobTurn::Again;
        };
        QVERIFY(worker.addRequest(Request::job(device, 0, turn, handOver)));
        worker.start();
        QVERIFY(inTurn.tryAcquire(1, 10000));
        if (givenUp) {
            // A job of the window queued meanwhile goes before the next turn.
            auto other = std::make_shared<HandOver>(HandOver::Open);
            QSemaphore otherRuns;
            QSemaphore otherGoesOn;
            QVERIFY(worker.addRequest(Request::job(device, 0, [&] {
                otherRuns.release();
                const ExchangeLease::Away away;
                return otherGoesOn.tryAcquire(1, 10000);
            }, other)));
            goOn.release();
            QVERIFY(otherRuns.tryAcquire(1, 10000));
            QCOMPARE(worker.abandonJob(handOver.get()), 1);
            QVERIFY(!handOver->isOpen());
            QVERIFY(!handOver->wasProcessed());
            otherGoesOn.release();
            QVERIFY(other->wait(QDeadlineTimer(10000)));
            QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), qint64(1), 10000);
        } else {
            worker.stop();
            goOn.release();
            QVERIFY(handOver->wait(QDeadlineTimer(10000)));
            QVERIFY(!handOver->wasProcessed());
            QVERIFY(worker.wait(10000));
            QCOMPARE(worker.processedCount(), qint64(0));
        }
        QCOMPARE(turns.load(), 1);
        QCOMPARE(worker.droppedCount(), qint64(givenUp ? 0 : 1));
        QCOMPARE(worker.cancelledCount(), qint64(givenUp ? 1 : 0));
        QCOMPARE(worker.queueSize(), 0);
    }

    // A silent device's reads rest until its next tick, which they serve:
    // counted once, never as dropped. A read that still waits behind a busy
    // line when its next tick comes is dropped.
    void aSilentDevicesRestingReadsAreNotDropped_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent device") << true;
        QTest::newRow("line behind") << false;
    }
    void aSilentDevicesRestingReadsAreNotDropped()
    {
        QFETCH(bool, silent);
        PollingTree tree;
        QVERIFY(tree.ok());
        if (silent)
            tree.sim.setSlaveAddresses({2});
        Device *device = tree.addDevice(QStringLiteral("S"), 1, 100);
        QList<Tag *> tags;
        for (int i = 0; i < 3; ++i)
            tags << PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), 30 + i);
        const auto tick = [&tags] {
            std::vector<Request> reads;
            for (Tag *tag : std::as_const(tags))
                reads.push_back(Request::read(tag));
            return reads;
        };
        Worker worker;
        QCOMPARE(worker.addScheduledReads(tick()), 3);
        if (!silent) {
            // The line has not got to them when the next tick comes.
            QCOMPARE(worker.addScheduledReads(tick()), 0);
            QCOMPARE(worker.droppedCount(), qint64(3));
            QCOMPARE(worker.scheduledCount(), qint64(6));
            return;
        }
        worker.start();
        for (int cycle = 1; cycle <= 3; ++cycle) {
            // One time-out a cycle; the others rest.
            QTRY_COMPARE_WITH_TIMEOUT(worker.failedCount(), qint64(cycle), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(worker.queueSize(), 2, 10000);
            worker.addScheduledReads(tick());
        }
        QTRY_COMPARE_WITH_TIMEOUT(worker.failedCount(), qint64(4), 10000);
        QCOMPARE(worker.droppedCount(), qint64(0));
        QCOMPARE(worker.processedCount(), qint64(4));
        QCOMPARE(worker.scheduledCount(), worker.processedCount() + worker.queueSize());
        // Each tag had its turn.
        QCOMPARE(tree.readAddresses(), (QList<int>{30, 31, 32, 30}));
    }

    // A window read that times out rests no polled read: the device's
    // queued polled reads still go in the same cycle.
    void aWindowReadsTimeOutRestsNoPolledRead()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 100);
        Tag *slow = PollingTree::addRegister(device, QStringLiteral("Slow"), 20);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 30);
        Tag *b = PollingTree::addChannel(device, QStringLiteral("B"), 31);
        tree.sim.setRegisters(30, {301, 302});
        // Register 20 is never answered.
        tree.sim.setReplyFilter([](const QByteArray &request, const QByteArray &reply) {
            const bool slow = request.size() >= 10 && ((quint8(request.at(8)) << 8) | quint8(request.at(9))) == 20;
            return slow ? QByteArray() : reply;
        });
        Worker worker;
        QCOMPARE(worker.addScheduledReads({Request::read(a), Request::read(b)}), 2);
        Request window = Request::read(slow);
        window.setHandOver(slow->tagRequesting());
        QVERIFY(worker.addRequest(window));
        worker.start();
        QVERIFY(slow->waitTagRequested(QDeadlineTimer(10000)));
        QCOMPARE(slow->state(), int(ServerItem::TimeoutError));
        QTRY_COMPARE_WITH_TIMEOUT(worker.processedCount(), qint64(3), 10000);
        QCOMPARE(tree.readAddresses(), (QList<int>{20, 30, 31}));
        QCOMPARE(a->value().toInt(), 301);
        QCOMPARE(b->value().toInt(), 302);
        QCOMPARE(worker.queueSize(), 0);
    }

    void countersAndResponseTimes()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker worker;
        QSignalSpy processed(&worker, &Worker::requestProcessed);
        QCOMPARE(worker.avgTime(), 0);

        // One slow success: min, max and average take it. It is slow enough
        // that an average still holding it after a thousand fast ones
        // would read 2 ms or more.
        tree.sim.setDelay(2500);
        worker.addRequest(Request::read(tag));
        runAndWait(worker, 1);
        QVERIFY(worker.minTime() >= 2500);
        QCOMPARE(worker.maxTime(), worker.minTime());
        QCOMPARE(worker.avgTime(), worker.minTime());
        const qint64 slowest = worker.maxTime();

        // A failure counts as processed and failed, and changes no time.
        tree.sim.setDelay(0);
        tree.sim.setException(2);
        worker.addRequest(Request::read(tag));
        runAndWait(worker, 2);
        QCOMPARE(worker.failedCount(), 1);
        QCOMPARE(worker.maxTime(), slowest);
        tree.sim.setException(0);

        // A thousand fast successes push the slow one out of the average,
        // not out of the maximum.
        for (int i = 0; i < Worker::HistoryLimit; ++i)
            worker.addRequest(Request::read(tag));
        runAndWait(worker, 2 + Worker::HistoryLimit);
        QCOMPARE(worker.failedCount(), 1);
        QCOMPARE(worker.maxTime(), slowest);
        QVERIFY2(worker.avgTime() < 2, qPrintable(QString::number(worker.avgTime())));
        QCOMPARE(worker.scheduledCount(), 2 + Worker::HistoryLimit);
        QCOMPARE(worker.droppedCount(), 0);
        QTRY_COMPARE(processed.count(), 2 + Worker::HistoryLimit);
    }

    // The times of the successful requests in order; the statistics then
    // give their smallest, largest and mean. A 0 ms answer is the smallest
    // there can be, also when a slower one follows it.
    void responseTimesIncludeZero_data()
    {
        QTest::addColumn<QList<int>>("times");
        QTest::newRow("zero first") << QList<int>{0, 40};
        QTest::newRow("zero between") << QList<int>{30, 0, 50};
        QTest::newRow("zero last") << QList<int>{20, 0};
        QTest::newRow("no zero") << QList<int>{7, 3, 9};
    }

    void responseTimesIncludeZero()
    {
        QFETCH(QList<int>, times);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Worker worker;
        worker.start();
        // A job's time is that of its device's last exchange.
        for (int i = 0; i < times.size(); ++i) {
            const int ms = times.at(i);
            const auto work = [device, ms] {
                device->setLastProcessingTime(ms);
                return true;
            };
            QVERIFY(worker.addRequest(Request::job(device, 0, work, std::make_shared<HandOver>(HandOver::Open))));
            runAndWait(worker, i + 1);
        }
        qint64 sum = 0;
        for (int ms : std::as_const(times))
            sum += ms;
        QCOMPARE(worker.minTime(), qint64(*std::min_element(times.cbegin(), times.cend())));
        QCOMPARE(worker.maxTime(), qint64(*std::max_element(times.cbegin(), times.cend())));
        QCOMPARE(worker.avgTime(), sum / times.size());
    }

    // A job of the port's own asks no instrument: the close that a scan or
    // an archive download posts counts nowhere in the statistics, whether
    // it ran, failed or was dropped from the queue. The instrument answers
    // 300 ms late, so a job counted as a 0 ms answer would be the minimum.
    void aJobOfThePortsOwnCountsNowhere_data()
    {
        QTest::addColumn<QString>("job");
        QTest::newRow("the port closed") << QStringLiteral("close");
        QTest::newRow("a job that fails") << QStringLiteral("fails");
        QTest::newRow("a close dropped from the queue") << QStringLiteral("dropped");
    }
    void aJobOfThePortsOwnCountsNowhere()
    {
        QFETCH(QString, job);
        const testsupport::Watchdog watchdog(60);
        constexpr int kLateMs = 300;
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(7, 4242);
        tree.sim.setDelay(kLateMs);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker *worker = tree.port->worker();
        QVERIFY(worker->addRequest(Request::read(tag)));
        runAndWait(*worker, 1);
        QVERIFY(tree.port->isOpen());

        if (job == QLatin1String("close")) {
            tree.port->closeOnPortThread();
            QTRY_VERIFY_WITH_TIMEOUT(!tree.port->isOpen(), 10000);
        } else if (job == QLatin1String("fails")) {
            QSemaphore ran;
            tree.port->postToPortThread([&ran] {
                ran.release();
                return false;
            });
            QVERIFY(ran.tryAcquire(1, 10000));
        } else {
            // Behind a read the instrument holds, the close waits in the queue.
            tree.sim.holdRepliesAt(7);
            QVERIFY(worker->addRequest(Request::read(tag)));
            QVERIFY(tree.sim.waitForRequests(2, 10000));
            tree.port->closeOnPortThread();
            QCOMPARE(worker->clearQueue(), 1);
            tree.sim.releaseHeld();
        }
        // A read after the job ends after it, on the same thread.
        if (job != QLatin1String("dropped"))
            QVERIFY(worker->addRequest(Request::read(tag)));
        QTRY_COMPARE_WITH_TIMEOUT(tree.sim.replyCount(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(worker->processedCount(), 2, 10000);
        QCOMPARE(tree.sim.requestCount(), 2);
        QCOMPARE(worker->scheduledCount(), 2);
        QCOMPARE(worker->failedCount(), 0);
        QCOMPARE(worker->droppedCount(), 0);
        QCOMPARE(worker->cancelledCount(), 0);
        QVERIFY2(worker->minTime() >= kLateMs, qPrintable(QString::number(worker->minTime())));
        QVERIFY2(worker->avgTime() >= kLateMs, qPrintable(QString::number(worker->avgTime())));
        QCOMPARE(tag->value().toInt(), 4242);
    }

    // The statistics page restarts its counters while a job of the port's
    // own is queued or on the port's thread: the job counts nowhere
    // afterwards either, not as scheduled anew, nor as processed, failed,
    // dropped or cancelled when it ends or its waiter gives it up there,
    // nor with a time. Only the instrument's read counts (answered 300 ms
    // late, so a job timed as a 0 ms answer would be the minimum).
    void aJobOfThePortsOwnAcrossAResetCountsNowhere_data()
    {
        QTest::addColumn<bool>("onTheLine"); // the job runs at the reset, or waits behind a read
        QTest::addColumn<bool>("givenUp");   // its waiter gives it up after the reset
        QTest::newRow("a close queued") << false << false;
        QTest::newRow("a job running") << true << false;
        QTest::newRow("a waited job given up in the queue") << false << true;
        QTest::newRow("a waited job given up while it runs") << true << true;
    }
    void aJobOfThePortsOwnAcrossAResetCountsNowhere()
    {
        QFETCH(bool, onTheLine);
        QFETCH(bool, givenUp);
        const testsupport::Watchdog watchdog(60);
        constexpr int kLateMs = 300;
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(7, 4242);
        tree.sim.setDelay(kLateMs);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker *worker = tree.port->worker();
        QVERIFY(worker->addRequest(Request::read(tag)));
        runAndWait(*worker, 1);

        // A job of the port's own as a scan or the port's test posts it: no device.
        QSemaphore running;
        QSemaphore goOn;
        const auto job = [&running, &goOn] {
            running.release();
            const ExchangeLease::Away away; // as while it waits for the line
            goOn.acquire();
            return !ExchangeLease::isAbandoned();
        };
        auto handOver = std::make_shared<HandOver>(HandOver::Open);
        if (onTheLine) {
            if (givenUp)
                QVERIFY(worker->addRequest(Request::job(nullptr, std::numeric_limits<int>::max(), job, handOver)));
            else
                tree.port->postToPortThread(job);
            QVERIFY(running.tryAcquire(1, 10000));
        } else {
            // Behind a read the instrument holds.
            tree.sim.holdRepliesAt(7);
            QVERIFY(worker->addRequest(Request::read(tag)));
            QVERIFY(tree.sim.waitForRequests(2, 10000));
            if (givenUp)
                QVERIFY(worker->addRequest(Request::job(nullptr, std::numeric_limits<int>::max(), job, handOver)));
            else
                tree.port->closeOnPortThread();
            QCOMPARE(worker->queueSize(), 1);
        }

        worker->resetStatistics();
        QCOMPARE(worker->scheduledCount(), onTheLine ? 0 : 1); // the read on the line
        if (givenUp) {
            QCOMPARE(worker->abandonJob(handOver.get()), 1);
            QVERIFY(!handOver->isOpen());
            QVERIFY(!handOver->wasProcessed());
        }
        goOn.release();
        tree.sim.releaseHeld();
        if (onTheLine) {
            QVERIFY(worker->addRequest(Request::read(tag)));
        } else if (!givenUp) {
            QTRY_VERIFY_WITH_TIMEOUT(!tree.port->isOpen(), 10000); // the close ran
            QVERIFY(worker->addRequest(Request::read(tag)));
        }
        // The reads since the reset: the one after the job, which ends
        // after it on the same thread, and the one held before it.
        const int reads = (onTheLine ? 0 : 1) + (onTheLine || !givenUp ? 1 : 0);
        QTRY_COMPARE_WITH_TIMEOUT(tree.sim.replyCount(), 1 + reads, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(worker->processedCount(), reads, 10000);
        QCOMPARE(worker->queueSize(), 0);
        QCOMPARE(worker->scheduledCount(), reads);
        QCOMPARE(worker->failedCount(), 0);
        QCOMPARE(worker->droppedCount(), 0);
        QCOMPARE(worker->cancelledCount(), 0);
        QVERIFY2(worker->minTime() >= kLateMs, qPrintable(QString::number(worker->minTime())));
        QVERIFY2(worker->avgTime() >= kLateMs, qPrintable(QString::number(worker->avgTime())));
        QCOMPARE(tag->value().toInt(), 4242);
    }

    // After a reset the times are those of the answers that follow: the
    // minimum too, when they are slower than every answer before it.
    void aResetStartsTheTimesAnew()
    {
        const testsupport::Watchdog watchdog(60);
        constexpr int kLateMs = 300;
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker worker;
        QVERIFY(worker.addRequest(Request::read(tag)));
        runAndWait(worker, 1);
        QVERIFY(worker.minTime() < kLateMs);

        worker.resetStatistics();
        QCOMPARE(worker.processedCount(), 0);
        QCOMPARE(worker.scheduledCount(), 0);
        QCOMPARE(worker.minTime(), 0);
        QCOMPARE(worker.maxTime(), 0);
        QCOMPARE(worker.avgTime(), 0);

        tree.sim.setDelay(kLateMs);
        QVERIFY(worker.addRequest(Request::read(tag)));
        QVERIFY(worker.addRequest(Request::read(tag)));
        runAndWait(worker, 2);
        QCOMPARE(worker.scheduledCount(), 2);
        QVERIFY2(worker.minTime() >= kLateMs, qPrintable(QString::number(worker.minTime())));
        QVERIFY(worker.maxTime() >= worker.minTime());
        QVERIFY(worker.avgTime() >= kLateMs);
    }

    void runOnceEndsWithAnEmptyQueue()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addRegister(device, QStringLiteral("T"), 7);
        Worker worker;
        worker.setRunOnce();
        worker.addRequest(Request::read(tag));
        worker.addRequest(Request::read(tag));
        worker.start();
        QVERIFY(worker.wait(5000));
        QCOMPARE(worker.processedCount(), 2);
    }
};

QTEST_GUILESS_MAIN(TstWorker)
#include "tst_worker.moc"
