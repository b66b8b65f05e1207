// A TCP address changed while the port polls, with a click of the window
// on the line beside it (cancelled on the line, or cancelled while it waits
// behind a polled read the instrument holds), at points of the poll cycle
// and of the held read: nothing is sent to the old instrument after the
// change but the request that was on the line then, and once the new one
// has had a request the old one has none.
//
// The old instrument takes a request only once it has sent the reply it
// holds: requests sent before the change may reach its records after the
// new instrument's first. So the program's own send log is the evidence
// of when each request went, and the instrument's records of what it got.

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "polling/pollingtree.h"
#include "support/modbussimulator.h"
#include "support/sentframes.h"
#include "support/watchdog.h"

#include <QtTest>

namespace {

constexpr int Slave = 1;
constexpr int PollMs = 90;
constexpr int ResponseTimeoutMs = 400;
// The instrument holds a reply this long: the program's request times out,
// and the next ones wait in the instrument's input meanwhile.
constexpr int HeldMs = 1290;
constexpr int Channels[] = {0x0310, 0x0311, 0x0312};
constexpr int HeldChannel = Channels[0];
constexpr int ClickRegister = 0x0320;
constexpr quint16 OldBase = 0x1100;
constexpr quint16 NewBase = 0x5500;

QString tcpAddress(const ModbusSimulator &sim)
{
    return QStringLiteral("127.0.0.1:%1").arg(sim.tcpPort());
}

bool startInstrument(ModbusSimulator &sim, quint16 base)
{
    if (!sim.startTcp())
        return false;
    sim.setSlaveAddresses({Slave});
    for (int reg : Channels)
        sim.setRegister(reg, quint16(base + reg));
    sim.setRegister(ClickRegister, quint16(base + ClickRegister));
    return true;
}

} // namespace

class TstConnectionChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError); }

    void nothingGoesToTheOldAddressAfterTheChange_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("offsetMs"); // after the held request reached the old instrument
        // "held": a polled read held; "click on the line": the window's job
        // held, cancelled while on the line; "click behind": the job waits
        // behind the held polled read and is cancelled there.
        for (const char *road : {"held", "click on the line", "click behind"}) {
            for (int offset : {0, 250, 450, 1000})
                QTest::addRow("%s, +%d ms", road, offset) << QString::fromLatin1(road) << offset;
        }
    }
    void nothingGoesToTheOldAddressAfterTheChange()
    {
        QFETCH(QString, road);
        QFETCH(int, offsetMs);
        const testsupport::Watchdog watchdog(60);
        ModbusSimulator old;
        ModbusSimulator fresh;
        QVERIFY(startInstrument(old, OldBase));
        QVERIFY(startInstrument(fresh, NewBase));
        Server server;
        Port *port = server.addPort(QStringLiteral("P"));
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(tcpAddress(old));
        Device *device = port->addDevice(QStringLiteral("D"));
        device->setAddress(Slave);
        device->setResponseTimeout(ResponseTimeoutMs);
        device->setByteTimeout(50);
        device->setRequestTimeout(0);
        device->setEnabled(true);
        QList<Tag *> channels;
        for (int reg : Channels)
            channels << PollingTree::addChannel(device, QStringLiteral("C%1").arg(reg), reg, 10, PollMs);
        Tag *clicked = PollingTree::addRegister(device, QStringLiteral("K"), ClickRegister);
        const testsupport::SentFrames sent(port);

        QVERIFY(port->attachDeviceToPeriodRequest(device));
        for (int i = 0; i < int(channels.size()); ++i)
            QTRY_COMPARE_WITH_TIMEOUT(channels.at(i)->value().toInt(), OldBase + Channels[i], 10000);

        const bool clickOnTheLine = road == QLatin1String("click on the line");
        const int heldRegister = clickOnTheLine ? ClickRegister : HeldChannel;
        old.setRegisterDelay(heldRegister, HeldMs);
        const int before = old.requestCount();
        // When the old instrument took the request it holds; 0 before.
        const auto heldAt = [&] {
            const QList<QByteArray> requests = old.requests();
            const QList<qint64> times = old.requestTimes();
            for (int i = before; i < requests.size(); ++i) {
                const QByteArray &r = requests.at(i);
                if (r.size() >= 10 && ((uchar(r.at(8)) << 8) | uchar(r.at(9))) == heldRegister)
                    return times.at(i);
            }
            return qint64(0);
        };
        // The change comes offsetMs after that.
        qint64 changeUs = 0;
        const auto changeWhenDue = [&] {
            const qint64 held = heldAt();
            if (changeUs != 0 || held == 0 || testsupport::monotonicUs() - held < qint64(offsetMs) * 1000)
                return;
            changeUs = testsupport::monotonicUs();
            port->setIpAddress(tcpAddress(fresh));
        };
        if (road != QLatin1String("held")) {
            if (!clickOnTheLine)
                QTRY_VERIFY_WITH_TIMEOUT(heldAt() != 0, 5000);
            // The click: a job of the window on the port's thread, given up
            // while the instrument holds it on the line, or while it waits
            // behind the held read.
            const int end = port->runOnPortThread(
                device,
                [device, clicked] {
                    QByteArray data;
                    device->read(clicked->path(), ClickRegister, 3, 2, data);
                    return true;
                },
                [&] {
                    QCoreApplication::processEvents();
                    changeWhenDue();
                    return clickOnTheLine && heldAt() == 0;
                });
            QCOMPARE(end, int(Port::HandOverCancelled));
        }
        QDeadlineTimer due(10000);
        while (changeUs == 0 && !due.hasExpired()) {
            QTest::qWait(5);
            changeWhenDue();
        }
        QVERIFY(changeUs != 0);

        // The new instrument polled, and the old one gets nothing more.
        for (int i = 0; i < int(channels.size()); ++i)
            QTRY_COMPARE_WITH_TIMEOUT(channels.at(i)->value().toInt(), NewBase + Channels[i], 10000);
        QVERIFY(old.waitUntilQuiet(HeldMs + 300, 15000));
        QVERIFY(port->detachDeviceFromPeriodRequest(device));

        const QList<testsupport::SentFrames::Frame> toOld = sent.to(old.tcpPort());
        const QList<testsupport::SentFrames::Frame> toFresh = sent.to(fresh.tcpPort());
        const QList<qint64> taken = old.requestTimes();
        QVERIFY(!toFresh.isEmpty());
        // One connection at a time: the old instrument took what was sent to
        // it, in that order.
        QCOMPARE(toOld.size(), taken.size());
        QCOMPARE(sent.frames().size(), toOld.size() + toFresh.size());
        // Sent after the change: at most the request of an exchange that was
        // under way then, which sends it at once; not one that waited for
        // the line. (The send is logged just after the write: one the
        // instrument took before the change went before it.)
        constexpr qint64 AtOnceUs = 60000;
        QStringList afterTheChange;
        for (int i = 0; i < toOld.size(); ++i) {
            const auto &frame = toOld.at(i);
            const QString at = QStringLiteral("request %1 to the old instrument sent %2 ms, taken %3 ms after the change")
                                   .arg(i)
                                   .arg((frame.us - changeUs) / 1000.0)
                                   .arg((taken.at(i) - changeUs) / 1000.0);
            if (frame.us > changeUs && taken.at(i) > changeUs) {
                afterTheChange << at;
                QVERIFY2(frame.us - changeUs < AtOnceUs, qPrintable(at));
            }
            QVERIFY2(frame.us < toFresh.constFirst().us, qPrintable(at));
        }
        QVERIFY2(afterTheChange.size() <= 1, qPrintable(afterTheChange.join(QLatin1Char('\n'))));
        QCOMPARE(old.garbledRequestCount(), 0);
        QCOMPARE(fresh.garbledRequestCount(), 0);
    }
};

QTEST_MAIN(TstConnectionChange)
#include "tst_connectionchange.moc"
