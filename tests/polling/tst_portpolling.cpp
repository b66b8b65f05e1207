#include "core/debugqt.h"
#include "core/logcapture.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"
#include "polling/request.h"
#include "polling/scheduler.h"
#include "polling/worker.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// A port's polling as the device editor drives it: attach, detach, hand
// single requests over, read the statistics; over TCP and RTU.
class TstPortPolling : public QObject
{
    Q_OBJECT

private:
    static void addTransports()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }

    static void deleteLaterNow()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Device D polled by a channel that never ticks, its register R at 20
    // (the instrument holds 4242, the tag 1), and the worker held by a read
    // of register 30 whose reply the instrument holds until the test lets
    // it go (tree.sim.releaseHeld()), however slow the machine: D's
    // time-out is longer than any test takes.
    static void holdTheWorker(PollingTree &tree, Device **device, Tag **reg)
    {
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        *device = tree.addDevice(QStringLiteral("D"), 1, 60000);
        PollingTree::addChannel(*device, QStringLiteral("A"), 10, 10, 1000000);
        *reg = PollingTree::addRegister(*device, QStringLiteral("R"), 20);
        (*reg)->setValue(1);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(*device));
        tree.sim.holdRepliesAt(30);
        Tag *slow = PollingTree::addRegister(*device, QStringLiteral("Slow"), 30);
        tree.port->portThread()->worker()->addRequest(Request::read(slow));
        QTRY_VERIFY_WITH_TIMEOUT(tree.readAddresses().contains(30), 10000);
    }

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    void attachPollsAndDetachStops_data() { addTransports(); }
    void attachPollsAndDetachStops()
    {
        QFETCH(bool, tcp);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegisters(10, {111, 222});
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 10);
        Tag *b = PollingTree::addChannel(device, QStringLiteral("B"), 11);

        QVERIFY(!tree.port->isThreadRunning());
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.port->isThreadRunning());
        QVERIFY(tree.server.isAnyThreadRunning());
        QVERIFY(tree.port->isAttachedToPeriodRequest(device));
        QCOMPARE(tree.port->attachedDeviceCount(), 1);
        QPointer<PortThread> first = tree.port->portThread();
        QCOMPARE(first->port(), tree.port);
        QCOMPARE(first->scheduledTagCount(), 2);
        QTRY_COMPARE(a->value().toInt(), 111);
        QTRY_COMPARE(b->value().toInt(), 222);
        QCOMPARE(a->state(), int(ServerItem::NoError));
        QTRY_VERIFY(first->threadId() != 0);
        QTRY_VERIFY(first->processedCount() >= 2);
        QVERIFY(first->scheduledCount() >= first->processedCount());
        QCOMPARE(first->failedCount(), 0);

        // Attaching again changes nothing.
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QCOMPARE(tree.port->attachedDeviceCount(), 1);
        QCOMPARE(first->scheduledTagCount(), 2);

        // The last detach stops thread and worker before it returns.
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        QVERIFY(first.isNull());
        QVERIFY(!tree.port->isThreadRunning());
        QVERIFY(!tree.server.isAnyThreadRunning());
        QCOMPARE(tree.port->portThread(), nullptr);
        QVERIFY(!tree.port->detachDeviceFromPeriodRequest(device));
        // The last request may have been written before the detach and be
        // read by the instrument only now; nothing comes after it.
        QVERIFY(tree.sim.waitUntilQuiet(300, 10000));
        const int sent = tree.sim.requestCount();
        QTest::qWait(300);
        QCOMPARE(tree.sim.requestCount(), sent);

        // A new attach makes a new thread.
        tree.sim.setRegister(10, 333);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.port->portThread());
        QTRY_COMPARE(a->value().toInt(), 333);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    void deviceOfAnotherPortIsRefused()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Port *other = tree.server.addPort(QStringLiteral("Other"));
        Device *stranger = other->addDevice(QStringLiteral("S"));
        PollingTree::addChannel(stranger, QStringLiteral("A"), 1);
        QVERIFY(!tree.port->attachDeviceToPeriodRequest(stranger));
        QCOMPARE(tree.port->attachedDeviceCount(), 0);
        QVERIFY(!tree.port->isThreadRunning());

        // Nor does a port thread take a device of another port.
        Device *own = tree.addDevice(QStringLiteral("D"));
        PollingTree::addChannel(own, QStringLiteral("A"), 1, 10, 500);
        PortThread thread(tree.port);
        thread.attachDevice(own);
        QCOMPARE(thread.window(), 500);
        thread.attachDevice(stranger);
        QCOMPARE(thread.scheduledTagCount(), 1);
        QCOMPARE(thread.window(), 500);
    }

    void disabledDeviceSchedulesNothing()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        PollingTree::addChannel(device, QStringLiteral("A"), 1);
        device->setEnabled(false);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QCOMPARE(tree.port->portThread()->scheduledTagCount(), 0);
        QTest::qWait(60);
        QCOMPARE(tree.sim.requestCount(), 0);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // Detaching takes out exactly what attaching scheduled, whatever the
    // device's polling list, "enabled" and periods are by then.
    void detachUnschedulesWhatWasScheduled_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("period") << QStringLiteral("period");
        QTest::newRow("polling list") << QStringLiteral("list");
        QTest::newRow("disabled") << QStringLiteral("disabled");
    }
    void detachUnschedulesWhatWasScheduled()
    {
        QFETCH(QString, change);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        Device *keep = tree.addDevice(QStringLiteral("Keep"), 1);
        PollingTree::addChannel(keep, QStringLiteral("A"), 1, 10, 50);
        Device *device = tree.addDevice(QStringLiteral("D"), 2);
        Tag *x = PollingTree::addChannel(device, QStringLiteral("X"), 2, 10, 20);
        PollingTree::addChannel(device, QStringLiteral("Y"), 3, 10, 30);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(keep));
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        PortThread *thread = tree.port->portThread();
        QCOMPARE(thread->scheduledTagCount(), 3);
        QCOMPARE(thread->window(), 20);

        if (change == QLatin1String("period"))
            x->setPeriod(1000);
        else if (change == QLatin1String("list"))
            device->unqueueChannelTag(QStringLiteral("X"));
        else
            device->setEnabled(false);

        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        QCOMPARE(thread->scheduledTagCount(), 1);
        QCOMPARE(thread->window(), 50);
        QTRY_COMPARE(thread->scheduler()->timerCount(), 1);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(keep));
    }

    void handOverReadsAndWrites_data() { addTransports(); }
    void handOverReadsAndWrites()
    {
        QFETCH(bool, tcp);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"));
        PollingTree::addChannel(device, QStringLiteral("A"), 10);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));

        QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
        QCOMPARE(reg->value().toInt(), 4242);
        QCOMPARE(reg->state(), int(ServerItem::NoError));

        // The write sends the value it was given, not the tag's stored one.
        reg->setValue(1);
        QCOMPARE(tree.port->processTagByThread(reg, true, 777), int(Port::HandOverFinished));
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QCOMPARE(tree.sim.registerValue(20), quint16(777));
        // Without one it sends the tag's value of the moment.
        reg->setValue(555);
        QCOMPARE(tree.port->processTagByThread(reg, true), int(Port::HandOverFinished));
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QCOMPARE(tree.sim.registerValue(20), quint16(555));

        // A write to a ReadOnly tag ends the wait and leaves the tag alone.
        Tag *readOnly = PollingTree::addRegister(device, QStringLiteral("RO"), 21, AccessReadOnly);
        readOnly->setValue(5);
        QCOMPARE(tree.port->processTagByThread(readOnly, true, 6), int(Port::HandOverFinished));
        QCOMPARE(readOnly->value().toInt(), 5);
        QCOMPARE(tree.sim.registerValue(21), quint16(0));
        QTRY_COMPARE(tree.port->portThread()->failedCount(), 1);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));

        // Without a polling thread the request is made at once.
        tree.sim.setRegister(20, 99);
        QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
        QCOMPARE(reg->value().toInt(), 99);
    }

    // No tick may clear the queue while a hand-over waits in it.
    void clearFlagIsOffDuringAHandOver()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.port->setClearQueueIfTimeout(true);
        Device *device = tree.addDevice(QStringLiteral("D"));
        PollingTree::addChannel(device, QStringLiteral("A"), 10);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        PortThread *thread = tree.port->portThread();
        QVERIFY(thread->clearQueueIfTimeout());

        std::atomic<int> seen{-1};
        tree.sim.setReplyFilter([&seen, thread](const QByteArray &request, const QByteArray &reply) {
            const int pdu = 7; // TCP
            if (request.size() > pdu + 2 && quint8(request.at(pdu + 2)) == 20)
                seen = thread->clearQueueIfTimeout() ? 1 : 0;
            return reply;
        });
        tree.port->processTagByThread(reg, false);
        QCOMPARE(seen.load(), 0);
        QVERIFY(thread->clearQueueIfTimeout());
        tree.sim.setReplyFilter({});
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // The ways a hand-over can end without being processed: refused by the
    // full queue, dropped by a clearing of the queue, or by a stopping worker.
    void handOverEndsWithoutProcessing_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("refused") << QStringLiteral("refused");
        QTest::newRow("cleared") << QStringLiteral("cleared");
        QTest::newRow("stopped") << QStringLiteral("stopped");
    }
    void handOverEndsWithoutProcessing()
    {
        QFETCH(QString, ending);
        PollingTree tree;
        Device *device = nullptr;
        Tag *reg = nullptr;
        holdTheWorker(tree, &device, &reg);
        if (QTest::currentTestFailed())
            return;
        PortThread *thread = tree.port->portThread();
        Worker *worker = thread->worker();
        // Nothing else is answered while the worker is held.
        const int answered = tree.sim.replyCount();

        std::unique_ptr<QThread> helper;
        if (ending == QLatin1String("refused")) {
            while (worker->addRequest(Request::read(reg))) {
            }
            QCOMPARE(worker->queueSize(), Worker::DefaultMaxQueueSize);
        } else {
            helper.reset(QThread::create([worker, ending] {
                QElapsedTimer clock;
                clock.start();
                while (worker->queueSize() == 0 && clock.elapsed() < 5000)
                    QThread::msleep(1);
                if (ending == QLatin1String("cleared"))
                    worker->clearQueue();
                else
                    worker->stop();
            }));
            helper->start();
        }
        const qint64 droppedBefore = thread->droppedCount();
        // Never taken for an exchange that happened: the tag fails.
        QCOMPARE(tree.port->processTagByThread(reg, true, 77), int(Port::HandOverDropped));
        QCOMPARE(tree.sim.replyCount(), answered); // before the slow read's reply
        QCOMPARE(reg->value().toInt(), 1);
        QCOMPARE(reg->state(), int(ServerItem::TimeoutError));
        QCOMPARE(reg->stateFlag(), int(ServerItem::StateFailed));
        QCOMPARE(tree.sim.registerValue(20), quint16(4242));
        QVERIFY(thread->droppedCount() > droppedBefore);
        if (helper)
            QVERIFY(helper->wait(5000));
        tree.sim.releaseHeld();
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        QVERIFY(!tree.port->isThreadRunning());
    }

    // A worker busy with another device's long pauses still gets on: the
    // hand-over waits for its turn behind what was queued before it and is
    // carried out, however long that queue takes.
    void handOverWaitsWhileTheWorkerGetsOn()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        tree.sim.setRegister(20, 4242);
        Device *busy = tree.addDevice(QStringLiteral("Busy"), 2, 100);
        busy->setByteTimeout(50);
        busy->setRequestTimeout(400); // the pause after each of its requests
        Tag *slow = PollingTree::addChannel(busy, QStringLiteral("A"), 10, 30, 600000);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 100);
        device->setByteTimeout(50);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20, AccessReadWrite, 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(busy));
        // Fourteen requests of higher priority ahead: 14 x 400 ms, longer
        // than any one exchange of the port may take.
        Worker *worker = tree.port->portThread()->worker();
        for (int i = 0; i < 14; ++i)
            QVERIFY(worker->addRequest(Request::read(slow)));

        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tree.port->processTagByThread(reg, true, 9), int(Port::HandOverFinished));
        QVERIFY2(clock.elapsed() > 3 * (2 * 100 + 50 + 400), qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(tree.sim.registerValue(20), quint16(9));
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QVERIFY(!reg->isHandOverPending());
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(busy));
    }

    // A worker that gets nowhere (here: someone holds the port): the GUI
    // thread stops waiting, the tag reads "Timeout error", and the request
    // is cancelled, never sent.
    void handOverGivesUpOnAStuckWorker()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 50);
        device->setByteTimeout(50);
        PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, 20);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20, AccessReadWrite, 20);
        reg->setValue(1);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        PortThread *thread = tree.port->portThread();

        // The port is held for up to 3 s. A periodic read gets stuck on it
        // and the next one waits behind the hand-over (a higher priority):
        // the bound is two requests of at most 2 x 50 + 50 ms and a second.
        PortHolder holder(tree.port, 3000);
        QTRY_VERIFY(thread->pendingCount() >= 1);

        const qint64 cancelled = thread->worker()->cancelledCount();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tree.port->processTagByThread(reg, true, 9), int(Port::HandOverTimedOut));
        QVERIFY2(clock.elapsed() >= 450 && clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reg->state(), int(ServerItem::TimeoutError));
        QCOMPARE(reg->errorText(), QStringLiteral("Timeout error"));
        QVERIFY(!reg->isHandOverPending());

        // Given up, it is cancelled: never written, even once the port is free.
        holder.release();
        QVERIFY(holder.wait(5000));
        QTRY_VERIFY_WITH_TIMEOUT(thread->worker()->cancelledCount() > cancelled, 5000);
        QCOMPARE(tree.sim.registerValue(20), quint16(4242));
        QCOMPARE(reg->state(), int(ServerItem::TimeoutError));
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // A silent instrument polled fast piles up polled reads in the queue;
    // a request of the window at their priority leaves before them, so
    // it waits for the read in progress and its own time-out, no more.
    void handOverLeavesBeforeThePolledReadsOfItsPriority()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 100);
        device->setByteTimeout(50);
        for (int i = 0; i < 30; ++i)
            PollingTree::addChannel(device, QStringLiteral("C%1").arg(i), 10 + i, 10, 20);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 100, AccessReadWrite, 10);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        tree.sim.setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(tree.port->portThread()->pendingCount() >= 20, 10000);

        tree.sim.clearRecords();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
        const qint64 elapsed = clock.elapsed();
        // 30 polled reads of 100 ms ahead of it would take 3 s.
        QVERIFY2(elapsed < 1500, qPrintable(QString::number(elapsed)));
        QCOMPARE(reg->state(), int(ServerItem::TimeoutError));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // A request the waiter gives up on ends the wait at once; it is
    // cancelled, not counted as dropped, and never reaches the instrument.
    void cancelledHandOverIsNeverSent()
    {
        PollingTree tree;
        Device *device = nullptr;
        Tag *reg = nullptr;
        holdTheWorker(tree, &device, &reg);
        if (QTest::currentTestFailed())
            return;
        PortThread *thread = tree.port->portThread();
        const int answered = tree.sim.replyCount();

        int steps = 0;
        const qint64 dropped = thread->droppedCount();
        const qint64 cancelled = thread->worker()->cancelledCount();
        QCOMPARE(tree.port->processTagByThread(reg, true, 77, [&steps] { return ++steps < 3; }),
                 int(Port::HandOverCancelled));
        QCOMPARE(tree.sim.replyCount(), answered); // before the slow read's reply
        QCOMPARE(steps, 3);
        QCOMPARE(reg->state(), int(ServerItem::TimeoutError));
        QVERIFY(!reg->isHandOverPending());
        QTRY_VERIFY_WITH_TIMEOUT(thread->worker()->cancelledCount() > cancelled, 5000);
        QCOMPARE(thread->droppedCount(), dropped);
        QCOMPARE(tree.sim.registerValue(20), quint16(4242));
        tree.sim.releaseHeld();
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // However the wait ends, the queue-clearing setting comes back: here
    // the device goes while the window waits for its request.
    void clearFlagComesBackWhenTheDeviceGoesMidWait()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        tree.port->setClearQueueIfTimeout(true);
        Device *busy = tree.addDevice(QStringLiteral("Busy"), 2, 5000);
        PollingTree::addChannel(busy, QStringLiteral("A"), 10, 10, 1000000);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(busy));
        PortThread *thread = tree.port->portThread();
        QVERIFY(thread->clearQueueIfTimeout());
        // Busy's read stays on the line until the device has gone.
        tree.sim.holdRepliesAt(30);
        thread->worker()->addRequest(Request::read(PollingTree::addRegister(busy, QStringLiteral("Slow"), 30)));
        QVERIFY(tree.sim.waitForRequests(1, 5000));

        bool flagOffWhileWaiting = false;
        const int result = tree.port->processTagByThread(reg, false, QVariant(), [&] {
            flagOffWhileWaiting = !thread->clearQueueIfTimeout();
            tree.port->removeDevice(QStringLiteral("D"));
            deleteLaterNow();
            return true;
        });
        QCOMPARE(result, int(Port::HandOverDropped));
        QVERIFY(flagOffWhileWaiting);
        QVERIFY(thread->clearQueueIfTimeout());
        tree.sim.releaseHeld();
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(busy));
    }

    // Nothing polls: the request goes out on the port's own thread, and the
    // caller's events run while the instrument takes its time.
    void handOverWithoutPollingLeavesTheCallerFree()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        // The answer comes once the caller's events have run.
        tree.sim.holdRepliesAt(20);
        int steps = 0;
        QCOMPARE(tree.port->processTagByThread(reg, false, QVariant(),
                                               [&] {
                                                   ++steps;
                                                   tree.sim.releaseHeld();
                                                   return true;
                                               }),
                 int(Port::HandOverFinished));
        QCOMPARE(reg->value().toInt(), 4242);
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QVERIFY(steps > 0);
        QVERIFY(!tree.port->isThreadRunning());
    }

    // The wait's bound covers everything one request may take by the
    // settings: a reply late but within the response time-out, and the
    // device's pause after the request, here 1.5 s + 5 s. The reply comes
    // half a second inside the time-out, and the two take longer than a
    // bound without either would allow (2 x 2 s + 1 s, or 5 s + 1 s).
    void aSlowAnswerWithinTheSettingsIsWaitedFor()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        device->setByteTimeout(50);
        device->setRequestTimeout(5000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        tree.sim.setDelay(1500);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tree.port->processTagByThread(reg, false, QVariant(), [] { return true; }),
                 int(Port::HandOverFinished));
        QVERIFY2(clock.elapsed() >= 6400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QCOMPARE(reg->value().toInt(), 4242);
    }

    void queueJam()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        QList<Tag *> tags;
        for (int i = 0; i < 4; ++i)
            tags.append(PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), i));
        PortThread thread(tree.port); // not started: the queue only grows
        thread.attachDevice(device);
        QCOMPARE(thread.scheduledTagCount(), 4);
        for (int i = 0; i < 8; ++i)
            thread.worker()->addRequest(Request::read(tags.at(i % 4)));
        QCOMPARE(thread.pendingCount(), 8);
        QVERIFY(!thread.isQueueJammed());
        thread.worker()->addRequest(Request::read(tags.first()));
        QVERIFY(thread.isQueueJammed());
    }

    void droppedInWindow()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addChannel(device, QStringLiteral("T"), 1, 10, 1000);
        PortThread thread(tree.port);
        thread.attachDevice(device);
        QCOMPARE(thread.window(), 1000);
        for (int i = 0; i < 3; ++i)
            thread.worker()->addRequest(Request::read(tag));
        thread.worker()->clearQueue();
        const qint64 start = 1700000000;
        QCOMPARE(thread.droppedInWindow(start), 3); // the first call reports all so far
        thread.worker()->addRequest(Request::read(tag));
        thread.worker()->clearQueue();
        QCOMPARE(thread.droppedInWindow(start + 1), 3); // the window is still open
        QCOMPARE(thread.droppedInWindow(start + 3), 1);
        QCOMPARE(thread.droppedInWindow(start + 6), 0);
    }

    // A silent instrument beside an answering one costs its line one
    // time-out a cycle: the statistics count its time-outs as failed and
    // drop nothing, the line having kept up; the other keeps its values.
    // The line keeps up by far: a cycle's time-out and two reads take a
    // tenth of the period. (A tick that finds the last one's reads still
    // waiting drops them, rightly: with a quarter-second period a busy
    // machine kept the exchange thread away that long.)
    void aSilentInstrumentDropsNothing()
    {
        constexpr int PeriodMs = 1000;
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({2});
        tree.sim.setRegisters(10, {1010, 1011});
        Device *silent = tree.addDevice(QStringLiteral("S"), 1, 100);
        Device *answering = tree.addDevice(QStringLiteral("A"), 2, 1000);
        for (int i = 0; i < 4; ++i)
            PollingTree::addChannel(silent, QStringLiteral("S%1").arg(i), 30 + i, 10, PeriodMs);
        Tag *a = PollingTree::addChannel(answering, QStringLiteral("A0"), 10, 10, PeriodMs);
        PollingTree::addChannel(answering, QStringLiteral("A1"), 11, 10, PeriodMs);
        std::atomic<int> values{0};
        connect(a, &Tag::valueChanged, a, [&values] { ++values; }, Qt::DirectConnection);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(silent));
        QVERIFY(tree.port->attachDeviceToPeriodRequest(answering));
        PortThread *thread = tree.port->portThread();
        QTRY_VERIFY_WITH_TIMEOUT(thread->failedCount() >= 6, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(values.load() >= 6, 20000);
        QCOMPARE(thread->droppedCount(), qint64(0));
        QCOMPARE(thread->droppedInWindow(QDateTime::currentSecsSinceEpoch()), qint64(0));
        QCOMPARE(a->value().toInt(), 1010);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(silent));
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(answering));
    }

    // The queue option given as a property (as a loaded file or an undo
    // gives it) reaches the polling that runs: while a silent instrument's
    // read waits out its time-out, the ticks clear what is queued behind
    // it, or no longer do.
    void queueOptionAsAPropertyReachesThePolling_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("on");
        QTest::newRow("tcp, turned on") << true << true;
        QTest::newRow("rtu, turned off") << false << false;
    }
    void queueOptionAsAPropertyReachesThePolling()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, on);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({2});
        tree.sim.setRegister(40, 4040);
        // Its time-out outlasts the test's steps on a loaded machine.
        Device *silent = tree.addDevice(QStringLiteral("S"), 1, 2000);
        PollingTree::addChannel(silent, QStringLiteral("S0"), 30, 10, 50);
        Device *answering = tree.addDevice(QStringLiteral("A"), 2, 1000);
        Tag *once = PollingTree::addRegister(answering, QStringLiteral("Once"), 40);
        tree.port->setClearQueueIfTimeout(!on);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(silent));
        QVERIFY(tree.sim.waitForRequests(1, 10000));
        const int onTheLine = tree.sim.requestCount();
        Worker *worker = tree.port->portThread()->worker();
        // Each tick offers the silent device's read once; two more ticks
        // after a moment, and one of them began after it.
        const auto twoTicks = [worker] {
            const qint64 scheduled = worker->scheduledCount();
            QTRY_VERIFY_WITH_TIMEOUT(worker->scheduledCount() >= scheduled + 2, 10000);
        };

        tree.port->setProperty("clear_queue_if_timeout", on);
        QCOMPARE(tree.port->clearQueueIfTimeout(), on);
        twoTicks();
        // A read nobody waits for, queued behind the silent one.
        tree.port->requestDeviceTags(answering);
        twoTicks();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(tree.sim.requestCount(), onTheLine); // the line is still waiting

        // Once the time-out has run out the queued read goes, unless a tick
        // cleared it; then the silent device is asked again.
        QVERIFY(tree.sim.waitForRequests(onTheLine + 1, 10000));
        QCOMPARE(tree.readAddresses().at(onTheLine), on ? 30 : 40);
        if (on)
            QVERIFY(!once->hasValue());
        else
            QTRY_COMPARE_WITH_TIMEOUT(once->value().toInt(), 4040, 10000);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(silent));
    }

    void failuresAreCounted()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setException(2);
        Device *device = tree.addDevice(QStringLiteral("D"));
        Tag *tag = PollingTree::addChannel(device, QStringLiteral("T"), 1);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        PortThread *thread = tree.port->portThread();
        QTRY_VERIFY(thread->failedCount() >= 2);
        QCOMPARE(tag->state(), int(ServerItem::ModbusError));
        QCOMPARE(thread->minTime(), 0);
        QCOMPARE(thread->maxTime(), 0);
        QCOMPARE(thread->avgTime(), 0);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // Deleting a device right after detaching it, with or without another
    // device still being polled.
    void deleteRightAfterDetach_data()
    {
        QTest::addColumn<bool>("last");
        QTest::newRow("last device") << true;
        QTest::newRow("another stays") << false;
    }
    void deleteRightAfterDetach()
    {
        QFETCH(bool, last);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        Device *stays = tree.addDevice(QStringLiteral("Stays"), 2);
        Tag *staying = PollingTree::addChannel(stays, QStringLiteral("A"), 1, 10, 5);
        Device *goes = tree.addDevice(QStringLiteral("Goes"));
        for (int i = 0; i < 5; ++i)
            PollingTree::addChannel(goes, QStringLiteral("T%1").arg(i), i, 10, 2);
        if (!last)
            QVERIFY(tree.port->attachDeviceToPeriodRequest(stays));
        QVERIFY(tree.port->attachDeviceToPeriodRequest(goes));
        QTRY_VERIFY(tree.port->portThread()->processedCount() >= 10);

        QVERIFY(tree.port->detachDeviceFromPeriodRequest(goes));
        tree.port->removeDevice(QStringLiteral("Goes"));
        deleteLaterNow();
        QCOMPARE(tree.port->isThreadRunning(), !last);
        if (!last) {
            const qint64 processed = tree.port->portThread()->processedCount();
            QTRY_VERIFY(tree.port->portThread()->processedCount() > processed + 5);
            QCOMPARE(staying->state(), int(ServerItem::NoError));
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(stays));
        }
    }

    // Removing a polled device, replacing its tags, or removing the whole
    // port: polling lets go of it first.
    void tagsGoOnlyAfterPollingLetsGo_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("remove device") << QStringLiteral("remove");
        QTest::newRow("load") << QStringLiteral("load");
        QTest::newRow("remove tag") << QStringLiteral("removeTag");
        QTest::newRow("remove children") << QStringLiteral("removeChildren");
        QTest::newRow("remove port") << QStringLiteral("removePort");
        QTest::newRow("empty port") << QStringLiteral("emptyPort");
    }
    void tagsGoOnlyAfterPollingLetsGo()
    {
        QFETCH(QString, action);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        for (int i = 0; i < 5; ++i)
            PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), i, 10, 2);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_VERIFY(tree.port->portThread()->processedCount() >= 10);

        if (action == QLatin1String("remove")) {
            tree.port->removeDevice(QStringLiteral("D"));
        } else if (action == QLatin1String("load")) {
            device->load(device->save());
            QVERIFY(!tree.port->isAttachedToPeriodRequest(device));
        } else if (action == QLatin1String("removeTag")) {
            device->removeTag(QStringLiteral("T0"));
        } else if (action == QLatin1String("removeChildren")) {
            device->removeAllChildren();
        } else if (action == QLatin1String("emptyPort")) {
            tree.port->removeAllChildren();
            QCOMPARE(tree.port->deviceCount(), 0);
        } else {
            tree.server.removePort(QStringLiteral("P"));
            QCOMPARE(tree.server.portCount(), 0);
            QVERIFY(!tree.server.isAnyThreadRunning());
            return;
        }
        deleteLaterNow();
        QVERIFY(!tree.port->isThreadRunning());
        QCOMPARE(tree.port->attachedDeviceCount(), 0);
    }

    // Letting a polled device go because its tags go or are replaced: bit
    // 0x10 goes too, and the change is announced (the tree and the
    // start/stop page follow it) and logged.
    void releaseClearsThePolledMark_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("load") << QStringLiteral("load");
        QTest::newRow("remove tag") << QStringLiteral("removeTag");
        QTest::newRow("remove children") << QStringLiteral("removeChildren");
        QTest::newRow("rollback") << QStringLiteral("rollback");
    }
    void releaseClearsThePolledMark()
    {
        QFETCH(QString, action);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = tree.addDevice(QStringLiteral("D"));
        for (int i = 0; i < 3; ++i)
            PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), i, 10, 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        device->addTagState(Device::StatePolled); // as the start/stop page does
        device->storeFileData(); // a snapshot taken while polled
        QTRY_VERIFY(tree.port->portThread()->processedCount() >= 3);
        QCOMPARE(device->stateMarks().isEmpty(), false);

        DebugQt::instance()->setFlags(DebugQt::FormatFlags | DebugQt::LevelError | DebugQt::LevelWarning);
        QSignalSpy changes(device, &Device::tagStateChanged);
        {
            LogCapture log;
            if (action == QLatin1String("load"))
                device->load(device->save());
            else if (action == QLatin1String("removeTag"))
                device->removeTag(QStringLiteral("T1"));
            else if (action == QLatin1String("removeChildren"))
                device->removeAllChildren();
            else
                device->rollbackToFileData();
            QVERIFY(log.contains(QStringLiteral("device 'P/D' leaves periodic polling")));
        }
        DebugQt::instance()->setFlags(DebugQt::FormatFlags | DebugQt::LevelError);
        deleteLaterNow();
        QVERIFY(!tree.port->isAttachedToPeriodRequest(device));
        QVERIFY(!tree.port->isThreadRunning());
        QCOMPARE(device->tagState() & Device::StatePolled, 0);
        QVERIFY(device->stateMarks().isEmpty());
        QVERIFY(changes.count() >= 1);
        QCOMPARE(changes.last().first().toInt(), device->tagState());
    }

    // A channel tag removed, then the channels asked for and polled again:
    // nothing of the removed tag is left to touch (run under the sanitizers).
    void removedChannelIsNotPolled()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setInputRegisters(0, {10, 11, 12});
        Device *device = tree.addDevice(QStringLiteral("D"));
        for (int i = 0; i < 3; ++i)
            PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), i, 10, 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_VERIFY(tree.port->portThread()->processedCount() >= 3);

        device->removeTag(QStringLiteral("T1"));
        deleteLaterNow();
        QCOMPARE(device->channelNames(), (QStringList{"T0", "T2"}));
        QCOMPARE(device->queuedChannelTags().size(), 2);
        device->hasTagsToRequest();

        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QCOMPARE(tree.port->portThread()->scheduledTagCount(), 2);
        const qint64 processed = tree.port->portThread()->processedCount();
        QTRY_VERIFY(tree.port->portThread()->processedCount() >= processed + 4);
        QCOMPARE(tree.port->portThread()->failedCount(), 0);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // An abandoned hand-over still queued when its device goes, whether
    // the port polls or not.
    void deviceWithAQueuedHandOverGoes_data()
    {
        QTest::addColumn<bool>("polled");
        QTest::newRow("polled") << true;
        QTest::newRow("not polled") << false;
    }
    void deviceWithAQueuedHandOverGoes()
    {
        QFETCH(bool, polled);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        Device *busy = tree.addDevice(QStringLiteral("Busy"), 2, 50);
        busy->setByteTimeout(50);
        PollingTree::addChannel(busy, QStringLiteral("A"), 10, 10, 100);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 50);
        device->setByteTimeout(50);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20, AccessReadWrite, 20);
        if (polled) {
            QVERIFY(tree.port->attachDeviceToPeriodRequest(busy));
            QVERIFY(tree.sim.waitForRequests(1, 5000));
        }
        Worker *worker = tree.port->worker();
        {
            PortHolder holder(tree.port, 3000);
            // A read of Busy is stuck on the port (polled: one more waits).
            if (polled)
                QTRY_VERIFY(worker->queueSize() >= 1);
            else
                tree.port->requestDeviceTags(busy);
            const qint64 cancelled = worker->cancelledCount();
            QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverTimedOut));
            tree.port->removeDevice(QStringLiteral("D"));
            deleteLaterNow();
            QVERIFY(worker->cancelledCount() >= cancelled + 1);
            // Behind the removed device's place, to see the worker get past it.
            tree.port->requestDeviceTags(busy);
        }
        // Once the port is free Busy's reads go on; the removed device's hand-over never went out.
        QVERIFY(tree.sim.waitForRequests(polled ? tree.sim.requestCount() + 2 : 2, 5000));
        if (!polled)
            QTRY_COMPARE(worker->queueSize(), 0);
        for (const QByteArray &request : tree.sim.requests())
            QCOMPARE(int(uchar(request.at(6))), 2); // the unit id (TCP)
        if (polled)
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(busy));
    }
};

QTEST_GUILESS_MAIN(TstPortPolling)
#include "tst_portpolling.moc"
