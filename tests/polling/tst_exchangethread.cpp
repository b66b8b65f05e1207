#include "core/debugqt.h"
#include "core/exchangelease.h"
#include "core/modbuslogger.h"
#include "core/utils.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"
#include "polling/request.h"
#include "polling/worker.h"
#include "support/fulllistener.h"
#include "support/traffictrace.h"
#include "support/watchdog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>

// The port's exchange thread as the window meets it: one per port, for
// polling and the window's requests and jobs alike; nothing that stops or
// goes waits for the line; the window's requests and jobs keep their place,
// their bound and their outcome.
class TstExchangeThread : public QObject
{
    Q_OBJECT

private:
    static void deleteLaterNow()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The function codes the instrument received.
    static QList<int> functions(const PollingTree &tree)
    {
        QList<int> result;
        const int pdu = tree.sim.isTcp() ? 7 : 1;
        for (const QByteArray &frame : tree.sim.requests()) {
            if (frame.size() > pdu)
                result.append(quint8(frame.at(pdu)));
        }
        return result;
    }

    // A device the simulated instrument answers the check for.
    static Device *checkedModel(PollingTree &tree, int responseTimeoutMs)
    {
        Device *device = tree.addDevice(QStringLiteral("D"), 1, responseTimeoutMs);
        device->setByteTimeout(50);
        device->setModbusId(QStringLiteral("SIMULATOR"));
        return device;
    }

    // The device's log after the reading of reg, cancelled on the line:
    // the request sent, the answer when the instrument gave one (dropped
    // when it came "after the cancel", the read's own when it came "before
    // the cancel") and the cancellation, nothing else.
    static void verifyCancelledTraffic(PollingTree &tree, Device *device, Tag *reg, const QString &answer)
    {
        const QString ending = QStringLiteral("reading %1 cancelled").arg(reg->path());
        QTRY_VERIFY_WITH_TIMEOUT(!device->messages().filter(ending).isEmpty(), 10000);

        const QStringList lines = device->messages();
        const int reading = int(lines.indexOf(QStringLiteral("reading %1 (0x14h)...").arg(reg->path())));
        QVERIFY2(reading >= 0, qPrintable(lines.join('\n')));
        QStringList expected{QStringLiteral(" TX("), QStringLiteral(" ") + ending};
        const bool answered = answer != QLatin1String("none");
        if (answered) {
            QVERIFY(tree.sim.waitForReplies(1, 5000));
            expected.insert(1, answer == QLatin1String("before the cancel")
                                   ? QStringLiteral(" RX(")
                                   : QStringLiteral(" RX dropped (no request awaits it): "));
        }
        const QStringList after = lines.mid(reading + 1);
        QCOMPARE(after.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(after.at(i).contains(expected.at(i)), qPrintable(after.join('\n')));
        QVERIFY2(after.constFirst().endsWith(QStringLiteral("): ") + to_hex(tree.sim.requests().constFirst())),
                 qPrintable(after.constFirst()));
        if (answered)
            QVERIFY2(after.at(1).endsWith(QStringLiteral(": ") + to_hex(tree.sim.replies().constFirst())),
                     qPrintable(after.at(1)));
        QCOMPARE(reg->value().toInt(), 1);
    }

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    // Stop, remove and the like while a request waits on the line for an
    // instrument that answers 2.5 s late (time-out 3 s): none of them waits
    // for the line, the late answer is dropped, and nothing more reaches
    // the instrument.
    void aRoadNeverWaitsForTheLine_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QString>("road");
        for (const char *road : {"stop", "remove device", "remove port", "load device", "cancelled check, remove"})
            QTest::addRow("tcp %s", road) << true << QString::fromLatin1(road);
        for (const char *road : {"stop", "remove device", "remove port"})
            QTest::addRow("rtu %s", road) << false << QString::fromLatin1(road);
    }
    void aRoadNeverWaitsForTheLine()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, road);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegister(10, 1234);
        tree.sim.setDelay(2500);
        Device *device = checkedModel(tree, 3000);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, 100);
        a->setValue(7);
        const bool polled = road != QLatin1String("cancelled check, remove");
        if (polled) {
            QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        } else {
            QCOMPARE(device->checkByThread(-1, -1, [&tree] { return tree.sim.requestCount() == 0; }), false);
            QCOMPARE(device->errorText(), QStringLiteral("Request cancelled"));
        }
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        QCOMPARE(tree.sim.replyCount(), 0);

        QElapsedTimer clock;
        clock.start();
        if (road == QLatin1String("stop")) {
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        } else if (road.endsWith(QLatin1String("remove device")) || road.endsWith(QLatin1String(", remove"))) {
            tree.port->removeDevice(QStringLiteral("D"));
            deleteLaterNow();
        } else if (road == QLatin1String("remove port")) {
            tree.server.removePort(QStringLiteral("P"));
        } else {
            device->load(device->save());
        }
        const qint64 elapsed = clock.elapsed();
        const int sent = tree.sim.requestCount();
        QVERIFY2(elapsed < 1500, qPrintable(QStringLiteral("%1 took %2 ms").arg(road).arg(elapsed)));

        // The answer comes and is dropped; nothing is sent after it.
        QVERIFY(tree.sim.waitForReplies(1, 10000));
        QTest::qWait(500);
        QCOMPARE(tree.sim.requestCount(), sent);
        if (road == QLatin1String("stop")) {
            QCOMPARE(a->value().toInt(), 7);
            QVERIFY(!tree.port->isThreadRunning());
        }
        deleteLaterNow();
    }

    // A read cancelled on the line, then polling started, again and again:
    // every exchange of the port runs on its one thread, the polled reads
    // after the cancelled one, never beside it (two threads would share the
    // tag's bytes). Run under the thread sanitizer too.
    void cancelThenStartKeepsOneExchangeThread()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(10, 1234);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, 50);
        QMutex mutex;
        QSet<QThread *> threads;
        int values = 0;
        connect(a, &Tag::valueChanged, a, [&] {
            QMutexLocker locker(&mutex);
            threads.insert(QThread::currentThread());
            ++values;
        }, Qt::DirectConnection);
        const auto valueCount = [&] {
            QMutexLocker locker(&mutex);
            return values;
        };

        for (int round = 0; round < 4; ++round) {
            // The cancelled read stays on the line until polling has started.
            tree.sim.holdRepliesAt(10);
            const int sent = tree.sim.requestCount();
            QCOMPARE(tree.port->processTagByThread(a, false, QVariant(), [&] { return tree.sim.requestCount() == sent; }),
                     int(Port::HandOverCancelled));
            QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
            tree.sim.releaseHeld();
            const int before = valueCount();
            QTRY_VERIFY_WITH_TIMEOUT(valueCount() >= before + 2, 10000);
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
            QCOMPARE(a->value().toInt(), 1234);
        }
        QMutexLocker locker(&mutex);
        QCOMPARE(threads.size(), 1);
        QVERIFY(!threads.contains(QThread::currentThread()));
    }

    // The check leaves before the polled reads of the device's priority that
    // a silent instrument piled up: it waits for the read on the line, not
    // for the pile.
    void aJobLeavesBeforeThePolledReads()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = checkedModel(tree, 100);
        for (int i = 0; i < 30; ++i)
            PollingTree::addChannel(device, QStringLiteral("C%1").arg(i), 10 + i, 10, 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        tree.sim.setSilent(true);
        QTRY_VERIFY_WITH_TIMEOUT(tree.port->worker()->queueSize() >= 20, 10000);

        const int sent = tree.sim.requestCount();
        QCOMPARE(device->checkByThread(-1, -1, {}), false); // silent
        // The check's request (function 17) follows the read on the line at once.
        const QList<int> after = functions(tree).mid(sent);
        QVERIFY2(after.indexOf(17) >= 0 && after.indexOf(17) <= 1, qPrintable(QString::number(after.indexOf(17))));
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // How a check handed to the port's thread ends when it does not run to
    // its end, as the device (and so the editor's status line) tells it; a
    // check given up never reaches the instrument.
    void aCheckThatDidNotRunSaysWhy_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("text");
        QTest::newRow("cancelled") << QStringLiteral("cancelled") << QStringLiteral("Request cancelled");
        QTest::newRow("timed out") << QStringLiteral("timed out") << QStringLiteral("Timeout error");
        QTest::newRow("refused") << QStringLiteral("refused") << QStringLiteral("Request dropped by the polling queue");
        QTest::newRow("cleared") << QStringLiteral("cleared") << QStringLiteral("Request dropped by the polling queue");
    }
    void aCheckThatDidNotRunSaysWhy()
    {
        QFETCH(QString, ending);
        QFETCH(QString, text);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = checkedModel(tree, 100);
        Worker *worker = tree.port->worker();
        if (ending == QLatin1String("refused"))
            worker->setMaxQueueSize(0);
        // The worker stuck on the port (held up to 3 s) with a read of its own.
        auto holder = std::make_unique<PortHolder>(tree.port, 3000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        tree.port->requestDeviceTags(device);
        QTRY_COMPARE(worker->queueSize(), 0);
        std::unique_ptr<QThread> clearer;
        if (ending == QLatin1String("cleared")) {
            clearer.reset(QThread::create([worker] {
                QDeadlineTimer deadline(5000);
                while (worker->queueSize() == 0 && !deadline.hasExpired())
                    QThread::msleep(1);
                worker->clearQueue();
            }));
            clearer->start();
        }
        int steps = 0;
        const auto whileWaiting = [&] { return ending != QLatin1String("cancelled") || ++steps < 3; };
        const qint64 dropped = worker->droppedCount();
        const qint64 cancelled = worker->cancelledCount();
        QCOMPARE(device->checkByThread(-1, -1, whileWaiting), false);
        QCOMPARE(device->errorText(), text);
        if (clearer)
            QVERIFY(clearer->wait(5000));

        // The port free again: the read goes, the check never does.
        holder.reset();
        QTRY_VERIFY_WITH_TIMEOUT(reg->state() == ServerItem::NoError || ending == QLatin1String("refused"), 5000);
        // Given up by its waiter, it is cancelled: the line kept up, nothing was dropped.
        if (ending == QLatin1String("cancelled") || ending == QLatin1String("timed out")) {
            QTRY_VERIFY_WITH_TIMEOUT(worker->cancelledCount() > cancelled, 5000);
            QCOMPARE(worker->droppedCount(), dropped);
        }
        QTRY_COMPARE_WITH_TIMEOUT(worker->queueSize(), 0, 5000);
        QVERIFY2(!functions(tree).contains(17), qPrintable(QString::number(functions(tree).size())));
    }

    // What the check sent to the traffic (its request, its outcome) is the
    // device's before the call returns, with no event run by the caller.
    void aCheckHasDeliveredItsTrafficWhenItReturns()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *device = checkedModel(tree, 300);
        QSignalSpy lines(device, &Device::modbusMessage);
        QVERIFY(device->checkByThread(-1, -1, {}));
        QStringList texts;
        for (const QList<QVariant> &line : std::as_const(lines))
            texts.append(line.at(1).toString());
        QVERIFY2(!texts.filter(QStringLiteral("Try to check D at address 1")).isEmpty(), qPrintable(texts.join('\n')));
        QVERIFY2(!texts.filter(QStringLiteral("Checked successfully - SIMULATOR 1.0!")).isEmpty(),
                 qPrintable(texts.join('\n')));
    }

    // The wait's bound covers the tag's own pause before its request:
    // 2.5 s of pause on a device of 100 ms time-outs is waited for.
    void aLongRequestDelayIsWaitedFor()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 100);
        device->setByteTimeout(50);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        reg->setRequestDelay(2500);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(tree.port->processTagByThread(reg, false, QVariant(), [] { return true; }), int(Port::HandOverFinished));
        QVERIFY2(clock.elapsed() >= 2400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QCOMPARE(reg->value().toInt(), 4242);
    }

    // The port's exchange thread stopped (it ends after the request on the
    // line): the next request is carried out all the same, by a new one.
    void aStoppedExchangeThreadIsReplaced()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 1000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
        QPointer<Worker> first = tree.port->worker();
        first->stop();
        QTRY_VERIFY(first->isFinished());

        tree.sim.setRegister(20, 4343);
        QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
        QCOMPARE(reg->value().toInt(), 4343);
        QVERIFY(tree.port->worker() != first.data());
        QTRY_VERIFY(first.isNull()); // the old one deleted itself
    }

    // The exchange thread replaced while polling runs: the polled reads go
    // to the new one, and their values keep coming. Each replacement hands
    // the ticks to the new thread before the old one may go: with a tick
    // every millisecond, one that still reached the old thread would use it
    // freed (the sanitizer build reports it).
    void pollingGoesOnWithAReplacedExchangeThread_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("rounds");
        QTest::addColumn<int>("ticking"); // channels more in each tick
        QTest::newRow("once") << 50 << 1 << 0;
        // Long ticks: the replacement likely meets one under way.
        QTest::newRow("forty times, a long tick every millisecond") << 1 << 40 << 500;
    }
    void pollingGoesOnWithAReplacedExchangeThread()
    {
        QFETCH(int, period);
        QFETCH(int, rounds);
        QFETCH(int, ticking);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(10, 11);
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 1000);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, period);
        for (int i = 0; i < ticking; ++i)
            PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), 100 + i, 10, period);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QTRY_COMPARE_WITH_TIMEOUT(a->value().toInt(), 11, 10000);
        for (int round = 0; round < rounds; ++round) {
            QPointer<Worker> old = tree.port->worker();
            old->stop();
            QTRY_VERIFY_WITH_TIMEOUT(old.isNull() || old->isFinished(), 10000);

            // The window's next request is carried out by a new exchange thread.
            reg->setValue(0);
            QCOMPARE(tree.port->processTagByThread(reg, false), int(Port::HandOverFinished));
            QCOMPARE(reg->value().toInt(), 4242);
            QVERIFY(tree.port->worker() != old.data());
            QVERIFY(tree.port->isThreadRunning());
        }
        tree.sim.setRegister(10, 33);
        QTRY_COMPARE_WITH_TIMEOUT(a->value().toInt(), 33, 10000);
        const int sent = tree.sim.requestCount();
        QTRY_VERIFY_WITH_TIMEOUT(tree.sim.requestCount() >= sent + 3, 10000);
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
    }

    // Devices taken from polling and removed, one after another, while
    // another device of the port keeps a tick coming every millisecond:
    // once the stop has returned no tick queues a read of their tags (a
    // tick holds the scheduler's lock while it reads the list and queues),
    // so nothing reads a tag that is gone (the sanitizer build reports it).
    void noTickReadsATagOfARemovedDevice()
    {
        const testsupport::Watchdog watchdog(110);
        PollingTree tree;
        QVERIFY(tree.ok());
        Device *keeper = tree.addDevice(QStringLiteral("K"), 1, 1000);
        // The keeper's tags come first in each tick: many of them keep the
        // tick on its way while the device goes.
        for (int i = 0; i < 300; ++i)
            PollingTree::addChannel(keeper, QStringLiteral("K%1").arg(i), 10, 10, 1);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(keeper));
        constexpr int kTags = 50;
        for (int round = 0; round < 30; ++round) {
            const QString name = QStringLiteral("D%1").arg(round);
            Device *device = tree.addDevice(name, 1, 1000);
            for (int i = 0; i < kTags; ++i)
                PollingTree::addChannel(device, QStringLiteral("T%1").arg(i), 100 + i, 10, 1);
            const qint64 before = tree.port->worker()->scheduledCount();
            QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
            // Its ticks are queueing reads.
            QTRY_VERIFY_WITH_TIMEOUT(tree.port->worker()->scheduledCount() > before + 2 * kTags, 10000);
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
            tree.port->removeDevice(name);
            deleteLaterNow();
            QVERIFY(tree.port->isThreadRunning());
        }
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(keeper));
    }

    // Cancel given the moment the answer is being taken: the reading stays,
    // and the request ends as carried out, so the tag's state, the caller's
    // result and its value agree.
    void aCancelThatMeetsTheAnswerLeavesTheReading()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 1000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        reg->setValue(1);
        QSemaphore taking;
        std::atomic<bool> armed{true};
        // The exchange thread holds on with the answer in hand, as a thread
        // the machine holds up would, until the waiter has given up.
        connect(reg, &Tag::valueChanged, reg, [&](const QVariant &value) {
            if (!value.isValid() || !armed.exchange(false))
                return;
            taking.release();
            const QDeadlineTimer deadline(500);
            while (!ExchangeLease::isAbandoned() && !deadline.hasExpired())
                QThread::msleep(1);
        }, Qt::DirectConnection);
        const int result = tree.port->processTagByThread(reg, false, QVariant(), [&] { return !taking.tryAcquire(); });
        QVERIFY(!armed.load());
        QCOMPARE(result, int(Port::HandOverFinished));
        QCOMPARE(reg->value().toInt(), 4242);
        QCOMPARE(reg->state(), int(ServerItem::NoError));
        QCOMPARE(tree.sim.requestCount(), 1);
    }

    // A read cancelled while it waits on the line: the device's traffic log
    // holds the request that went, the answer (as dropped when it came after
    // the Cancel, as the read's own when it came before), and the read's end
    // as cancelled; the tag keeps its value.
    void aCancelledReadTellsWhatWentOnTheLine_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<QString>("answer");
        for (const bool tcp : {true, false}) {
            const char *line = tcp ? "tcp" : "rtu";
            QTest::addRow("%s silent", line) << tcp << QStringLiteral("none");
            QTest::addRow("%s answer after the cancel", line) << tcp << QStringLiteral("after the cancel");
            QTest::addRow("%s answer before the cancel", line) << tcp << QStringLiteral("before the cancel");
        }
    }
    void aCancelledReadTellsWhatWentOnTheLine()
    {
        QFETCH(bool, tcp);
        QFETCH(QString, answer);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegister(20, 4242);
        const bool before = answer == QLatin1String("before the cancel");
        const bool after = answer == QLatin1String("after the cancel");
        if (after)
            tree.sim.holdRepliesAt(20); // until the Cancel has landed
        else if (!before)
            tree.sim.setSilent(true);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, after ? 5000 : 1500);
        device->setByteTimeout(50);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        reg->setValue(1);

        // The exchange thread, away from the lease with the answer in hand,
        // holds on until the Cancel has landed.
        QSemaphore answerIn;
        QSemaphore cancelLanded;
        std::atomic<bool> armed{before};
        QObject listener;
        connect(ModbusLogger::instance(), &ModbusLogger::rxData, &listener, [&] {
            if (!armed.exchange(false))
                return;
            answerIn.release();
            cancelLanded.tryAcquire(1, 10000);
        }, Qt::DirectConnection);
        const auto whileWaiting = [&] {
            return before ? !answerIn.tryAcquire() : tree.sim.requestCount() == 0;
        };
        const int result = tree.port->processTagByThread(reg, false, QVariant(), whileWaiting);
        cancelLanded.release();
        if (after)
            tree.sim.releaseHeld();
        QCOMPARE(result, int(Port::HandOverCancelled));
        verifyCancelledTraffic(tree, device, reg, answer);
        QCOMPARE(tree.sim.requestCount(), 1);
    }

    // Polling stopped right after a Cancel, of another device of the port
    // or of the cancelled read's own: the devices stay, and the cancelled
    // read's traffic still reaches its log whole.
    void aCancelledReadKeepsItsTrafficWhenPollingStops_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("ownDevice");
        QTest::newRow("tcp, another device") << true << false;
        QTest::newRow("tcp, its own device") << true << true;
        QTest::newRow("rtu, another device") << false << false;
        QTest::newRow("rtu, its own device") << false << true;
    }
    void aCancelledReadKeepsItsTrafficWhenPollingStops()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, ownDevice);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setSlaveAddresses({1, 2});
        tree.sim.setRegister(20, 4242);
        tree.sim.holdRepliesAt(20); // until polling has stopped
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 5000);
        Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
        reg->setValue(1);
        Device *polled = ownDevice ? device : tree.addDevice(QStringLiteral("E"), 2, 1500);
        // Polled too seldom to put a read on the line during the test.
        PollingTree::addChannel(polled, QStringLiteral("C"), 30, 10, 3600000);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(polled));
        const auto untilSent = [&tree] { return tree.sim.requestCount() == 0; };
        QCOMPARE(tree.port->processTagByThread(reg, false, QVariant(), untilSent), int(Port::HandOverCancelled));
        QVERIFY(tree.port->detachDeviceFromPeriodRequest(polled));
        tree.sim.releaseHeld();
        verifyCancelledTraffic(tree, device, reg, QStringLiteral("after the cancel"));
        QCOMPARE(tree.sim.requestCount(), 1);
    }

    // A check cancelled while it waits on the line ends its lines in the
    // device's traffic log as cancelled, after the request that went.
    void aCancelledCheckSaysSo_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void aCancelledCheckSaysSo()
    {
        QFETCH(bool, tcp);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setSilent(true);
        Device *device = checkedModel(tree, 1500);
        QVERIFY(!device->checkByThread(-1, -1, [&tree] { return tree.sim.requestCount() == 0; }));
        QCOMPARE(device->errorText(), QStringLiteral("Request cancelled"));
        const QString ending = QStringLiteral(" check of %1 cancelled").arg(device->name());
        QTRY_VERIFY_WITH_TIMEOUT(!device->messages().filter(ending).isEmpty(), 10000);
        const QStringList lines = device->messages();
        qsizetype trying = lines.size() - 1;
        while (trying >= 0 && !lines.at(trying).contains(QLatin1String("Try to check ")))
            --trying;
        QVERIFY2(trying >= 0, qPrintable(lines.join('\n')));
        // The request that went, then the end.
        QVERIFY2(lines.size() == trying + 3, qPrintable(lines.mid(trying).join('\n')));
        QCOMPARE(tree.sim.requestCount(), 1);
        QVERIFY2(lines.at(trying + 1).contains(QLatin1String(" TX("))
                     && lines.at(trying + 1).endsWith(QStringLiteral("): ") + to_hex(tree.sim.requests().constFirst())),
                 qPrintable(lines.at(trying + 1)));
        QVERIFY2(lines.constLast().endsWith(ending), qPrintable(lines.constLast()));
    }

    // A read given up on the line while its device stayed (cancelled, or
    // its polling stopped), then the device removed: the read's end
    // touches the removed device no more.
    void aReadGivenUpOfARemovedDeviceTellsNothing_data()
    {
        QTest::addColumn<bool>("polled");
        QTest::newRow("cancelled read") << false;
        QTest::newRow("polled read, polling stopped") << true;
    }
    void aReadGivenUpOfARemovedDeviceTellsNothing()
    {
        QFETCH(bool, polled);
        const testsupport::Watchdog watchdog(60);
        PollingTree tree;
        QVERIFY(tree.ok());
        tree.sim.holdRepliesAt(20);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        if (polled) {
            PollingTree::addChannel(device, QStringLiteral("A"), 20, 10, 250);
            QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
            QVERIFY(tree.sim.waitForRequests(1, 5000));
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        } else {
            Tag *reg = PollingTree::addRegister(device, QStringLiteral("R"), 20);
            const auto untilSent = [&tree] { return tree.sim.requestCount() == 0; };
            QCOMPARE(tree.port->processTagByThread(reg, false, QVariant(), untilSent), int(Port::HandOverCancelled));
        }
        // Removed from the tree, not yet deleted: whatever reaches it shows.
        const QPointer<Device> removed(device);
        tree.port->removeDevice(QStringLiteral("D"));
        const qsizetype lines = removed->messages().size();
        tree.sim.releaseHeld();
        QVERIFY(tree.sim.waitForReplies(1, 5000));
        // The port's thread has let go of the line once another request of the port went.
        Device *other = tree.addDevice(QStringLiteral("E"), 1, 2000);
        Tag *next = PollingTree::addRegister(other, QStringLiteral("R"), 20);
        QCOMPARE(tree.port->processTagByThread(next, false), int(Port::HandOverFinished));
        QVERIFY(removed);
        QCOMPARE(removed->messages().size(), lines);
        deleteLaterNow();
    }

    // Polling of a device stopped or changed while its read is on the line
    // (stopped, its period changed, the polling thread ended, one of its
    // tags removed, the device loaded anew: it stays): the frame that went
    // has its TX line in the device's traffic log, followed by its end,
    // the answer that came when nothing awaited it or the read cancelled.
    // The instrument is silent, or holds its answer until the act is done.
    void aPolledReadLetGoOnTheLineKeepsItsTraffic_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("act");
        for (const bool tcp : {true, false}) {
            for (const bool held : {true, false}) {
                for (const char *act : {"stop", "period changed", "polling thread ended", "a tag removed",
                                        "device loaded anew"}) {
                    QTest::addRow("%s, %s, %s", tcp ? "tcp" : "rtu", held ? "held answer" : "silent", act)
                        << tcp << held << QString::fromLatin1(act);
                }
            }
        }
    }
    void aPolledReadLetGoOnTheLineKeepsItsTraffic()
    {
        QFETCH(bool, tcp);
        QFETCH(bool, held);
        QFETCH(QString, act);
        const testsupport::Watchdog watchdog(120);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setRegister(10, 1234);
        if (held)
            tree.sim.holdRepliesAt(10);
        else
            tree.sim.setSilent(true);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        device->setByteTimeout(50);
        Tag *a = PollingTree::addChannel(device, QStringLiteral("A"), 10, 10, 250);
        const QString path = a->path();
        PollingTree::addRegister(device, QStringLiteral("B"), 30);
        QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        QVERIFY(tree.sim.waitForRequests(1, 5000));

        if (act == QLatin1String("stop")) {
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        } else if (act == QLatin1String("period changed")) {
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
            a->setPeriod(400);
            QVERIFY(tree.port->attachDeviceToPeriodRequest(device));
        } else if (act == QLatin1String("polling thread ended")) {
            tree.port->stopThread();
        } else if (act == QLatin1String("a tag removed")) {
            device->removeTag(QStringLiteral("B"));
            QVERIFY(!tree.port->isAttachedToPeriodRequest(device));
        } else {
            device->load(device->save());
            deleteLaterNow();
        }
        if (held)
            tree.sim.releaseHeld();
        if (act == QLatin1String("period changed")) {
            // Polling goes on with the new period, then stops with a read on the line.
            QVERIFY(tree.sim.waitForRequests(2, 10000));
            QVERIFY(tree.port->detachDeviceFromPeriodRequest(device));
        }
        tree.port->detachDeviceFromPeriodRequest(device);
        const auto untraced = [&] { return testsupport::untracedFrames(tree.sim.requests(), device->messages()); };
        QTRY_VERIFY2_WITH_TIMEOUT(untraced().isEmpty(),
                                  qPrintable(QStringLiteral("no TX line with an end for %1 in\n%2")
                                                 .arg(untraced().join(QStringLiteral(", ")), device->messages().join('\n'))),
                                  15000);
        // The first read ended as cancelled, its answer (when one came) dropped.
        const QStringList lines = device->messages();
        const qsizetype first = lines.indexOf(QStringLiteral("reading %1 (0x0Ah)...").arg(path));
        QVERIFY2(first >= 0, qPrintable(lines.join('\n')));
        QStringList expected{QStringLiteral(" TX("), QStringLiteral(" reading %1 cancelled").arg(path)};
        if (held)
            expected.insert(1, QStringLiteral(" RX dropped (no request awaits it): "));
        for (int i = 0; i < expected.size(); ++i) {
            QVERIFY2(first + 1 + i < lines.size() && lines.at(first + 1 + i).contains(expected.at(i)),
                     qPrintable(lines.mid(first).join('\n')));
        }
        deleteLaterNow();
    }

    // A port removed while its exchange thread waits for the connection to
    // an instrument that takes none: the exchange ends on its own once the
    // connect times out and touches the removed port no more (the
    // sanitizer build reports it).
    void aPortRemovedWhileItConnectsIsTouchedNoMore()
    {
        const testsupport::Watchdog watchdog(60);
        testsupport::FullListener nobody;
        QVERIFY(nobody.isValid());
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(nobody.port()));
        Device *device = port->addDevice(QStringLiteral("D"));
        device->setAddress(1);
        device->setResponseTimeout(1000);
        device->setRequestTimeout(0);
        device->setEnabled(true);
        PollingTree::addRegister(device, QStringLiteral("R"), 20);
        QPointer<Worker> worker = port->worker();
        port->requestDeviceTags(device);
        // Taken: the thread is connecting.
        QTRY_COMPARE_WITH_TIMEOUT(worker->queueSize(), 0, 5000);
        QVERIFY(!port->isOpen());

        server.removePort(QStringLiteral("P"));
        // The thread ends once the connect has timed out, and goes.
        QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 10000);
    }

    // A port that goes with requests queued and one on the line: it does
    // not wait for the line, and none of its devices' requests is sent
    // after it (nor touches their tags: run under the address sanitizer).
    void aPortGoesWithRequestsQueued_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::newRow("tcp") << true;
        QTest::newRow("rtu") << false;
    }
    void aPortGoesWithRequestsQueued()
    {
        QFETCH(bool, tcp);
        PollingTree tree(tcp);
        QVERIFY(tree.ok());
        tree.sim.setDelay(1500);
        Device *device = tree.addDevice(QStringLiteral("D"), 1, 2000);
        for (int i = 0; i < 5; ++i)
            PollingTree::addRegister(device, QStringLiteral("R%1").arg(i), 20 + i);
        tree.port->requestDeviceTags(device);
        QVERIFY(tree.sim.waitForRequests(1, 5000));
        QPointer<Worker> worker = tree.port->worker();
        QCOMPARE(worker->queueSize(), 4);

        QElapsedTimer clock;
        clock.start();
        tree.server.removePort(QStringLiteral("P"));
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(tree.sim.waitForReplies(1, 10000));
        // The thread ends on its own and goes.
        QTRY_VERIFY_WITH_TIMEOUT(worker.isNull(), 5000);
        QCOMPARE(tree.sim.requestCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TstExchangeThread)
#include "tst_exchangethread.moc"
