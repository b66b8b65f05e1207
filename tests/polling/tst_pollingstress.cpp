/*
 * Builds a port with four devices on a simulated instrument, then for three seconds repeats one
 * random action on a random device. The actions are attaching it to periodic polling or detaching
 * it, handing a read or write of its register R to the port thread, deleting and recreating it,
 * reloading it from its own save, now and then replacing the whole port, or checking the thread's
 * counters and running events. m_tree points at the test's local tree only while the test runs;
 * port() and device() read through it.
 */
#include "core/debugqt.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

// Attach, detach, hand over, reload, delete devices and ports in a loop for
// a few seconds while the port polls at its fastest. Meant for the
// sanitizer build: any request that outlives its tag shows up there.
class TstPollingStress : public QObject
{
    Q_OBJECT

private:
    static constexpr int kDevices = 4;
    static constexpr int kRunMs = 3000;

    PollingTree *m_tree = nullptr;
    int m_created = 0;

    Port *port() const { return m_tree->port; }

    // Looks the device up by name each time, because deletion and port replacement recreate
    // devices under the same names.
    Device *device(int slot) const
    {
        return port()->deviceByName(QStringLiteral("D%1").arg(slot));
    }

    Device *makeDevice(int slot)
    {
        // The address slot + 1 matches the simulator's slave addresses 1 to 4.
        Device *d = m_tree->addDevice(QStringLiteral("D%1").arg(slot), slot + 1, 100);
        for (int i = 0; i < 3; ++i)
            PollingTree::addChannel(d, QStringLiteral("C%1").arg(i), slot * 10 + i, 10, 1 + (i + slot) % 4);
        PollingTree::addRegister(d, QStringLiteral("R"), 100 + slot, AccessReadWrite, 5 + slot);
        ++m_created;
        return d;
    }

    void makePort()
    {
        Port *p = m_tree->server.addPort(QStringLiteral("P"));
        p->setPortType(Port::ModbusTcp);
        p->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(m_tree->sim.tcpPort()));
        m_tree->port = p;
        for (int slot = 0; slot < kDevices; ++slot)
            makeDevice(slot);
    }

private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    void attachDetachHandOverDelete()
    {
        PollingTree tree;
        QVERIFY(tree.ok());
        m_tree = &tree;
        tree.sim.setSlaveAddresses({1, 2, 3, 4});
        // Drops the tree's own port so makePort can recreate "P" under the test's settings.
        tree.server.removePort(QStringLiteral("P"));
        makePort();

        // A fixed seed makes each run take the same sequence of actions.
        QRandomGenerator rng(20240611);
        QElapsedTimer clock;
        clock.start();
        int handOvers = 0;
        while (clock.elapsed() < kRunMs) {
            const int slot = int(rng.bounded(kDevices));
            Device *d = device(slot);
            QVERIFY(d);
            Tag *reg = d->tag(QStringLiteral("R"));
            switch (rng.bounded(10)) {
            case 0:
            case 1:
                port()->attachDeviceToPeriodRequest(d);
                break;
            case 2:
                port()->detachDeviceFromPeriodRequest(d);
                break;
            case 3:
                port()->processTagByThread(reg, false);
                ++handOvers;
                break;
            case 4:
                port()->processTagByThread(reg, true, int(rng.bounded(1000)));
                ++handOvers;
                break;
            case 5:
                port()->removeDevice(d->name());
                // Runs the pending deferred deletion so the old device is gone before its name is
                // reused.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                makeDevice(slot);
                break;
            case 6:
                d->load(d->save());
                break;
            case 7:
                // Replaces the port on about one turn in eighty (1/10 × 1/8).
                if (rng.bounded(8) == 0) {
                    tree.server.removePort(QStringLiteral("P"));
                    makePort();
                }
                break;
            default:
                if (PortThread *thread = port()->portThread()) {
                    // No request may be counted as finished, dropped or pending more often than it
                    // was scheduled.
                    QVERIFY(thread->processedCount() + thread->droppedCount() + thread->pendingCount()
                            <= thread->scheduledCount());
                    // The results are not checked; the calls run while the thread is busy.
                    thread->isQueueJammed();
                    thread->droppedInWindow(QDateTime::currentSecsSinceEpoch());
                }
                QCoreApplication::processEvents();
                break;
            }
        }

        // Detaching every device makes the last detach stop the thread.
        for (int slot = 0; slot < kDevices; ++slot)
            port()->detachDeviceFromPeriodRequest(device(slot));
        QVERIFY(!tree.server.isAnyThreadRunning());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(handOvers > 0);
        // Each makePort adds four, so more than four means at least one recreation or port
        // replacement took place.
        QVERIFY(m_created > kDevices);
        m_tree = nullptr;
    }
};

QTEST_GUILESS_MAIN(TstPollingStress)
#include "tst_pollingstress.moc"
