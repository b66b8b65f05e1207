// What the user sets on a port (on its page, or through its setters from
// the window), and a device's time-outs, is what the port's open connection
// uses from the next exchange on, whatever the transport and the setting,
// while polling runs or between two reads of the window: the old
// connection carries nothing more.

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/port/ipporteditor.h"
#include "editors/port/porteditor.h"
#include "editors/port/rtuporteditor.h"
#include "polling/pollingtree.h"
#include "polling/portthread.h"
#include "polling/worker.h"
#include "support/modalanswerer.h"
#include "support/modbussimulator.h"
#include "support/pagefixture.h"
#include "support/watchdog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <memory>

namespace {

constexpr int Slave = 7;
constexpr int Register = 0x0120;
// Read once, on its own: what a clearing of the polling queue drops.
constexpr int OneShotRegister = 0x0140;
constexpr quint16 OldValue = 0x1a2b;
constexpr quint16 NewValue = 0x3c4d;
constexpr quint16 Written = 0x5e6f;
constexpr int PollMs = 50;
constexpr int ResponseTimeoutMs = 400;
constexpr int ByteTimeoutMs = 50;
// Between the time-outs of the two time-out rows (300 ms and 1.5 s): 600 ms
// from either, more than a busy machine's threads are late.
constexpr int LateMs = 900;
// Nothing listens there.
const QString kNowhere = QStringLiteral("127.0.0.1:1");

bool start(ModbusSimulator &sim, bool tcp, quint16 value)
{
    if (!(tcp ? sim.startTcp() : sim.startRtu()))
        return false;
    sim.setSlaveAddresses({Slave});
    sim.setRegister(Register, value);
    sim.setRegister(OneShotRegister, value);
    return true;
}

QString tcpAddress(const ModbusSimulator &sim)
{
    return QStringLiteral("127.0.0.1:%1").arg(sim.tcpPort());
}

QList<testsupport::ModbusRequest> requestsOf(const ModbusSimulator &sim)
{
    return testsupport::decodeRequests(sim.requests(), sim.isTcp());
}

bool wasAskedFor(const ModbusSimulator &sim, int function, int address, int from = 0)
{
    const QList<testsupport::ModbusRequest> requests = requestsOf(sim);
    for (int i = from; i < requests.size(); ++i) {
        if (requests.at(i).function == function && requests.at(i).address == address)
            return true;
    }
    return false;
}

// A read of the tag by the window and how it went: the tag's state and
// value, and the speed and character format of the line when the
// instrument received the request.
QString readOnTheLine(Port *port, Tag *tag, const ModbusSimulator &sim)
{
    const int before = sim.requestCount();
    if (port->processTagByThread(tag, false) != Port::HandOverFinished)
        return QStringLiteral("not processed");
    if (sim.requestCount() == before)
        return QStringLiteral("nothing on the line");
    return QStringLiteral("state %1, value %2, at %3 %4")
        .arg(tag->state())
        .arg(tag->value().toInt(), 0, 16)
        .arg(sim.requestLineSpeeds().at(before))
        .arg(sim.requestLineFormats().at(before));
}

void selectData(QComboBox *box, const QVariant &data)
{
    const int index = box->findData(data);
    QVERIFY2(index >= 0, qPrintable(data.toString()));
    box->setCurrentIndex(index);
}

} // namespace

class TestOpenConnection : public QObject
{
    Q_OBJECT

private slots:
    void settingReachesTheOpenConnection_data();
    void settingReachesTheOpenConnection();
    void aDeviceOnALineOfItsOwnKeepsIt_data();
    void aDeviceOnALineOfItsOwnKeepsIt();
};

void TestOpenConnection::settingReachesTheOpenConnection_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("road");    // "page": the port's page; "setter": Port's or Device's setter
    // "read": the window's reads between; "polling": polling throughout;
    // "download": an exchange of a thread of its own (an archive download)
    // comes first, while the port's thread is busy.
    QTest::addColumn<QString>("traffic");

    // Another instrument: reads come from it and writes go to it alone.
    QTest::newRow("tcp address, page, read") << true << "address" << "page" << "read";
    QTest::newRow("tcp address, page, polling") << true << "address" << "page" << "polling";
    QTest::newRow("tcp address, page, download") << true << "address" << "page" << "download";
    QTest::newRow("rtu stop bits, page, download") << false << "stop bits" << "page" << "download";
    QTest::newRow("rtu serial device, page, read") << false << "serial name" << "page" << "read";
    QTest::newRow("rtu serial device, setter, polling") << false << "serial name" << "setter" << "polling";
    QTest::newRow("rtu made tcp, page, read") << false << "type" << "page" << "read";
    // Nobody there: the exchanges fail.
    QTest::newRow("tcp address nowhere, page, read") << true << "nowhere" << "page" << "read";
    QTest::newRow("tcp address nowhere, setter, polling") << true << "nowhere" << "setter" << "polling";
    // The same instrument on a line set otherwise.
    QTest::newRow("rtu baud rate, page, read") << false << "baud rate" << "page" << "read";
    QTest::newRow("rtu parity, page, read") << false << "parity" << "page" << "read";
    QTest::newRow("rtu data bits, page, read") << false << "data bits" << "page" << "read";
    QTest::newRow("rtu stop bits, page, read") << false << "stop bits" << "page" << "read";
    // The device's own time-outs (its Net page).
    QTest::newRow("tcp response time-out longer, setter, read") << true << "longer time-out" << "setter" << "read";
    QTest::newRow("rtu response time-out shorter, setter, read") << false << "shorter time-out" << "setter"
                                                                 << "read";
    QTest::newRow("tcp byte time-out, setter, read") << true << "byte time-out" << "setter" << "read";
    // The queue option of the polling that runs.
    QTest::newRow("tcp queue option on, setter, polling") << true << "queue on" << "setter" << "polling";
    QTest::newRow("rtu queue option off, setter, polling") << false << "queue off" << "setter" << "polling";
}

void TestOpenConnection::settingReachesTheOpenConnection()
{
    QFETCH(bool, tcp);
    QFETCH(QString, setting);
    QFETCH(QString, road);
    QFETCH(QString, traffic);
    const testsupport::Watchdog watchdog(120);
    const bool polling = traffic == QLatin1String("polling");
    const bool download = traffic == QLatin1String("download");
    const bool anotherInstrument = setting == QLatin1String("address") || setting == QLatin1String("serial name")
        || setting == QLatin1String("type");

    // The port thread's job waits on these (they outlive it), and the
    // instruments outlive the tree: a request may still be on the line when
    // it goes.
    QSemaphore jobRuns;
    QSemaphore jobEnds;
    ModbusSimulator old;
    ModbusSimulator fresh;
    QVERIFY(start(old, tcp, OldValue));
    QVERIFY(start(fresh, tcp || setting == QLatin1String("type"), NewValue));
    testsupport::ModalAnswerer boxes;

    Server server;
    const auto endJob = qScopeGuard([&jobEnds] { jobEnds.release(); });
    Port *port = server.addPort(QStringLiteral("P"));
    if (tcp) {
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(tcpAddress(old));
    } else {
        QVERIFY(port->setSerialName(old.portPath()));
        if (fresh.isTcp())
            port->setIpAddress(tcpAddress(fresh));
    }
    port->setClearQueueIfTimeout(setting == QLatin1String("queue off"));
    Device *device = port->addDevice(QStringLiteral("D"));
    device->setAddress(Slave);
    device->setResponseTimeout(setting == QLatin1String("shorter time-out") ? 1500 : ResponseTimeoutMs);
    device->setByteTimeout(ByteTimeoutMs);
    device->setRequestTimeout(0);
    device->setEnabled(true);
    Tag *value = PollingTree::addChannel(device, QStringLiteral("V"), Register, 10, PollMs);
    Tag *oneShot = PollingTree::addRegister(device, QStringLiteral("Q"), OneShotRegister);
    PortEditor editor;
    editor.setItem(port);
    QVERIFY(boxes.boxes.isEmpty());

    const auto read = [&](Tag *tag) { return port->processTagByThread(tag, false); };
    if (setting == QLatin1String("shorter time-out"))
        old.setRegisterDelay(Register, LateMs);

    // The port opened with its settings of now.
    if (polling) {
        QVERIFY(port->attachDeviceToPeriodRequest(device));
        QTRY_COMPARE_WITH_TIMEOUT(value->value().toInt(), int(OldValue), 10000);
    } else {
        QCOMPARE(read(value), int(Port::HandOverFinished));
        QCOMPARE(value->state(), int(ServerItem::NoError));
        QCOMPARE(value->value().toInt(), int(OldValue));
    }
    QVERIFY(port->isOpen());
    Worker *worker = port->worker();

    if (setting == QLatin1String("longer time-out")) {
        // An answer that comes too late for the device's time-out of now:
        // held until the read gave up. From now on answers come LateMs late.
        old.holdRepliesAt(Register);
        const int replies = old.replyCount();
        QCOMPARE(read(value), int(Port::HandOverFinished));
        QCOMPARE(value->state(), int(ServerItem::TimeoutError));
        old.releaseHeld();
        QVERIFY(old.waitForReplies(replies + 1, 5000));
        old.setRegisterDelay(Register, LateMs);
    }

    // While polling, a read is on the line when the setting changes: its
    // answer comes once the change is made.
    int held = 0;
    if (polling) {
        old.holdRepliesAt(Register);
        held = old.requestCount();
        QVERIFY(old.waitForRequests(held + 1, 10000));
        held = old.requestCount();
    }
    // The port's thread busy with a job of its own: what it is asked next
    // waits behind it.
    if (download) {
        port->postToPortThread([&jobRuns, &jobEnds] {
            jobRuns.release();
            jobEnds.acquire();
            return true;
        });
        QVERIFY(jobRuns.tryAcquire(1, 10000));
    }
    const bool page = road == QLatin1String("page");
    if (setting == QLatin1String("address") || setting == QLatin1String("nowhere")) {
        const QString address = setting == QLatin1String("address") ? tcpAddress(fresh) : kNowhere;
        if (page) {
            auto *edit = editor.ipPage()->findChild<QLineEdit *>(QStringLiteral("addrEdit"));
            edit->setText(address);
            emit edit->editingFinished();
        } else {
            port->setIpAddress(address);
        }
        QCOMPARE(port->ipAddress(), address);
    } else if (setting == QLatin1String("serial name")) {
        if (page) {
            auto *devices = editor.rtuPage()->findChild<QComboBox *>(QStringLiteral("portChoiceComboBox"));
            devices->addItem(fresh.portPath());
            devices->setCurrentIndex(devices->findText(fresh.portPath()));
        } else {
            QVERIFY(port->setSerialName(fresh.portPath()));
        }
        QCOMPARE(port->serialName(), fresh.portPath());
    } else if (setting == QLatin1String("type")) {
        auto *type = editor.findChild<QComboBox *>(QStringLiteral("typeComboBox"));
        selectData(type, int(Port::ModbusTcp));
        QCOMPARE(port->portType(), int(Port::ModbusTcp));
    } else if (setting == QLatin1String("baud rate")) {
        selectData(editor.rtuPage()->findChild<QComboBox *>(QStringLiteral("baudrateComboBox")), 9600);
    } else if (setting == QLatin1String("parity")) {
        selectData(editor.rtuPage()->findChild<QComboBox *>(QStringLiteral("parityComboBox")),
                   QChar(QLatin1Char('E')));
    } else if (setting == QLatin1String("data bits")) {
        selectData(editor.rtuPage()->findChild<QComboBox *>(QStringLiteral("databitsComboBox")), 7);
    } else if (setting == QLatin1String("stop bits")) {
        selectData(editor.rtuPage()->findChild<QComboBox *>(QStringLiteral("stopbitsComboBox")), 2);
    } else if (setting == QLatin1String("longer time-out")) {
        device->setResponseTimeout(1500);
    } else if (setting == QLatin1String("shorter time-out")) {
        device->setResponseTimeout(300);
    } else if (setting == QLatin1String("byte time-out")) {
        device->setByteTimeout(180);
    } else if (setting == QLatin1String("queue on") || setting == QLatin1String("queue off")) {
        port->setClearQueueIfTimeout(setting == QLatin1String("queue on"));
        // A read nobody waits for, queued behind the one on the line; a
        // tick of the polling comes before the line is free again.
        port->requestDeviceTags(device);
        const qint64 scheduled = worker->scheduledCount();
        QTRY_VERIFY_WITH_TIMEOUT(worker->scheduledCount() > scheduled, 10000);
    }
    QVERIFY(boxes.boxes.isEmpty());
    const int oldRequests = old.requestCount();
    const qint64 failed = worker->failedCount();
    if (polling)
        old.releaseHeld();
    if (download) {
        // As an archive download's thread does.
        int code = -1;
        QByteArray data;
        std::unique_ptr<QThread> thread(QThread::create(
            [&] { code = device->read(value->path(), Register, 3, 2, data); }));
        thread->start();
        QVERIFY(thread->wait(10000));
        jobEnds.release();
        QCOMPARE(code, int(ServerItem::NoError));
        QCOMPARE(data.size(), 2);
        const quint16 got = quint16((uchar(data.at(1)) << 8) | uchar(data.at(0)));
        QCOMPARE(got, anotherInstrument ? NewValue : OldValue);
        if (anotherInstrument) {
            QCOMPARE(old.requestCount(), oldRequests);
        } else {
            QCOMPARE(old.requestCount(), oldRequests + 1);
            QCOMPARE(old.requestLineFormats().constLast(), QStringLiteral("8N2"));
        }
    }

    if (anotherInstrument) {
        // From the next exchange on the other instrument alone.
        if (polling) {
            QTRY_COMPARE_WITH_TIMEOUT(value->value().toInt(), int(NewValue), 10000);
            QVERIFY(fresh.waitForRequests(fresh.requestCount() + 3, 10000));
        } else {
            QCOMPARE(read(value), int(Port::HandOverFinished));
            QCOMPARE(value->state(), int(ServerItem::NoError));
            QCOMPARE(value->value().toInt(), int(NewValue));
            QCOMPARE(port->processTagByThread(value, true, Written), int(Port::HandOverFinished));
            QCOMPARE(value->state(), int(ServerItem::NoError));
            QCOMPARE(fresh.registerValue(Register), Written);
            QVERIFY(wasAskedFor(fresh, 16, Register));
            QCOMPARE(old.registerValue(Register), OldValue);
        }
        QCOMPARE(old.requestCount(), oldRequests);
        QCOMPARE(fresh.garbledRequestCount(), 0);
    } else if (setting == QLatin1String("nowhere")) {
        // No answer taken for one, and nothing to the old instrument.
        if (polling) {
            QTRY_VERIFY_WITH_TIMEOUT(worker->failedCount() >= failed + 3, 10000);
            QCOMPARE(value->state(), int(ServerItem::LinkError));
        } else {
            QCOMPARE(read(value), int(Port::HandOverFinished));
            QCOMPARE(value->state(), int(ServerItem::LinkError));
            QCOMPARE(device->state(), int(ServerItem::LinkError));
            QCOMPARE(port->processTagByThread(value, true, Written), int(Port::HandOverFinished));
            QCOMPARE(value->state(), int(ServerItem::LinkError));
            QCOMPARE(old.registerValue(Register), OldValue);
        }
        QCOMPARE(old.requestCount(), oldRequests);
    } else if (setting == QLatin1String("queue on") || setting == QLatin1String("queue off")) {
        // Two polled reads after the held one: the one-shot read went first
        // unless a tick cleared the queue.
        QVERIFY(old.waitForRequests(oldRequests + 2, 10000));
        const bool cleared = setting == QLatin1String("queue on");
        QCOMPARE(wasAskedFor(old, 3, OneShotRegister, held), !cleared);
        if (cleared)
            QVERIFY(!oneShot->hasValue());
        else
            QTRY_VERIFY_WITH_TIMEOUT(oneShot->hasValue(), 10000);
    } else {
        // The same instrument, asked once more.
        const int before = old.requestCount();
        QCOMPARE(read(value), int(Port::HandOverFinished));
        QCOMPARE(old.requestCount(), before + 1);
        const QString format = old.requestLineFormats().constLast();
        const int speed = old.requestLineSpeeds().constLast();
        if (setting == QLatin1String("baud rate"))
            QCOMPARE(speed, 9600);
        else if (!tcp)
            QCOMPARE(speed, 115200);
        // A pseudo-terminal keeps eight data bits and no parity whatever
        // its opener asks for: of the character format it shows the stop bits.
        if (setting == QLatin1String("stop bits"))
            QCOMPARE(format, QStringLiteral("8N2"));
        else if (!tcp)
            QCOMPARE(format, QStringLiteral("8N1"));
        if (setting == QLatin1String("shorter time-out")) {
            QCOMPARE(value->state(), int(ServerItem::TimeoutError));
        } else {
            QCOMPARE(value->state(), int(ServerItem::NoError));
            QCOMPARE(value->value().toInt(), int(OldValue));
        }
        if (setting == QLatin1String("byte time-out"))
            QCOMPARE(port->byteTimeout(), 180);
        // The exchange left the port the line the user gave it, and the
        // device opens the port with it from now on.
        if (!tcp && setting != QLatin1String("shorter time-out")) {
            const SerialPortSettings given{port->serialName(), setting == QLatin1String("baud rate") ? 9600 : 115200,
                                           setting == QLatin1String("data bits") ? 7 : 8,
                                           setting == QLatin1String("parity") ? 'E' : 'N',
                                           setting == QLatin1String("stop bits") ? 2 : 1};
            QCOMPARE(port->lineSettings(), given);
            QCOMPARE(device->portSettings(), given);
        }
    }
    if (polling)
        QVERIFY(port->detachDeviceFromPeriodRequest(device));
    QCOMPARE(old.garbledRequestCount(), 0);
}

// A line setting changed on the port's page moves the port's devices that
// used its line as it was; a device on a line of its own (found there by a
// scan, or set on its Net page) keeps it and still has its answers.
void TestOpenConnection::aDeviceOnALineOfItsOwnKeepsIt_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("newFormat"); // the port's devices' after the change
    QTest::newRow("baud rate") << "baud rate" << "38400 8N1";
    // A pseudo-terminal shows the stop bits of the character format.
    QTest::newRow("stop bits") << "stop bits" << "9600 8N2";
}

void TestOpenConnection::aDeviceOnALineOfItsOwnKeepsIt()
{
    QFETCH(QString, setting);
    QFETCH(QString, newFormat);
    const testsupport::Watchdog watchdog(120);
    constexpr int OwnSlave = 2;
    ModbusSimulator sim;
    QVERIFY(start(sim, false, OldValue));
    sim.setSlaveAddresses({Slave, OwnSlave});
    // Each instrument hears only its own speed.
    sim.setSlaveLineSpeed(Slave, 9600);
    sim.setSlaveLineSpeed(OwnSlave, 19200);
    testsupport::ModalAnswerer boxes;

    Server server;
    Port *port = server.addPort(QStringLiteral("P"));
    QVERIFY(port->setSerialName(sim.portPath()));
    port->setBaudrate(9600);
    const auto addDevice = [port](const QString &name, int address) {
        Device *device = port->addDevice(name);
        device->setAddress(address);
        device->setResponseTimeout(ResponseTimeoutMs);
        device->setByteTimeout(ByteTimeoutMs);
        device->setRequestTimeout(0);
        return device;
    };
    Device *shared = addDevice(QStringLiteral("Shared"), Slave);
    Device *own = addDevice(QStringLiteral("Own"), OwnSlave);
    SerialPortSettings ownLine = port->lineSettings();
    ownLine.baudRate = 19200;
    own->setPortSettings(ownLine);
    Tag *sharedValue = PollingTree::addRegister(shared, QStringLiteral("V"), Register);
    Tag *ownValue = PollingTree::addRegister(own, QStringLiteral("V"), Register);
    const auto answered = [](quint16 value) {
        return QStringLiteral("state %1, value %2, at ").arg(int(ServerItem::NoError)).arg(value, 0, 16);
    };

    // The shared device takes the port's line, the other its own.
    QCOMPARE(readOnTheLine(port, sharedValue, sim), answered(OldValue) + QStringLiteral("9600 8N1"));
    QCOMPARE(readOnTheLine(port, ownValue, sim), answered(OldValue) + QStringLiteral("19200 8N1"));
    QCOMPARE(readOnTheLine(port, sharedValue, sim), answered(OldValue) + QStringLiteral("9600 8N1"));

    PortEditor editor;
    editor.setItem(port);
    QVERIFY(boxes.boxes.isEmpty());
    auto *page = editor.rtuPage();
    if (setting == QLatin1String("baud rate")) {
        selectData(page->findChild<QComboBox *>(QStringLiteral("baudrateComboBox")), 38400);
        // The user set the instrument to the new speed first.
        sim.setSlaveLineSpeed(Slave, 38400);
    } else {
        selectData(page->findChild<QComboBox *>(QStringLiteral("stopbitsComboBox")), 2);
    }
    QVERIFY(boxes.boxes.isEmpty());
    sim.setRegister(Register, NewValue);

    QCOMPARE(readOnTheLine(port, sharedValue, sim), answered(NewValue) + newFormat);
    QCOMPARE(readOnTheLine(port, ownValue, sim), answered(NewValue) + QStringLiteral("19200 8N1"));
    QCOMPARE(readOnTheLine(port, sharedValue, sim), answered(NewValue) + newFormat);
    QCOMPARE(own->portSettings(), ownLine);
    QCOMPARE(shared->portSettings().baudRate, setting == QLatin1String("baud rate") ? 38400 : 9600);
    QCOMPARE(shared->portSettings().stopBits, setting == QLatin1String("baud rate") ? 1 : 2);
    QCOMPARE(sim.garbledRequestCount(), 0);
}

QTEST_MAIN(TestOpenConnection)
#include "tst_openconnection.moc"
