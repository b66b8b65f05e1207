#pragma once

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "support/modbussimulator.h"

#include <QSemaphore>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <memory>

// A server with one port talking to a simulated instrument over TCP or RTU,
// to which tests add devices with channel tags. The simulator is declared
// first so that it outlives the tree (the port stops its polling thread,
// whose last request may still be on the line).
struct PollingTree
{
    ModbusSimulator sim;
    Server server;
    Port *port = nullptr;

    explicit PollingTree(bool tcp = true)
    {
        QVERIFY(tcp ? sim.startTcp() : sim.startRtu());
        port = server.addPort(QStringLiteral("P"));
        if (tcp) {
            port->setPortType(Port::ModbusTcp);
            port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(sim.tcpPort()));
        } else {
            port->setPortType(Port::ModbusRtu);
            port->setSerialName(sim.portPath());
        }
    }

    bool ok() const { return port != nullptr; }

    Device *addDevice(const QString &name, int address = 1, int responseTimeoutMs = 300)
    {
        Device *device = port->addDevice(name);
        device->setAddress(address);
        device->setResponseTimeout(responseTimeoutMs);
        device->setRequestTimeout(0);
        device->setEnabled(true);
        return device;
    }

    // A uint16 input-register channel, polled with the given period.
    static Tag *addChannel(Device *device, const QString &name, int reg, int priority = 10, int period = 20)
    {
        Tag *tag = device->createTag(name);
        tag->setConfigGroup({QStringLiteral("channel"), QStringLiteral("Channels")});
        tag->setAddressText(QString::number(reg));
        tag->setDeviceType(TypeUInt16);
        tag->setServerType(TypeUInt16);
        tag->setAccess(AccessReadWrite);
        tag->setReadFunc(3);
        tag->setWriteFunc(16);
        tag->setRequestDelay(0);
        tag->setPriority(priority);
        tag->setPeriod(period);
        tag->setEnabled(true);
        device->addChannel(tag);
        return tag;
    }

    // A non-channel holding register tag.
    static Tag *addRegister(Device *device, const QString &name, int reg, int access = AccessReadWrite,
                            int priority = 10)
    {
        Tag *tag = addChannel(device, name, reg, priority);
        device->removeChannel(tag);
        tag->setConfigGroup({});
        tag->setAccess(access);
        return tag;
    }

    // The register addresses of the simulator's read requests (function 3), in order.
    QList<int> readAddresses() const
    {
        QList<int> result;
        const QList<QByteArray> frames = sim.requests();
        for (const QByteArray &frame : frames) {
            const int pdu = sim.isTcp() ? 7 : 1;
            if (frame.size() < pdu + 5 || quint8(frame.at(pdu)) != 3)
                continue;
            result.append((quint8(frame.at(pdu + 1)) << 8) | quint8(frame.at(pdu + 2)));
        }
        return result;
    }
};

// Holds a port's lock from a thread of its own, as an exchange that hangs
// would, until release() or the time limit; the polling worker gets nowhere
// meanwhile.
class PortHolder
{
public:
    PortHolder(Port *port, int limitMs)
        : m_thread(QThread::create([this, port, limitMs] {
            PortLocker locker(port);
            m_held.release();
            m_release.tryAcquire(1, limitMs);
        }))
    {
        m_thread->start();
        m_held.acquire();
    }
    ~PortHolder()
    {
        release();
        m_thread->wait();
    }
    void release() { m_release.release(); }
    bool wait(int ms) { return m_thread->wait(ms); }

private:
    QSemaphore m_held;
    QSemaphore m_release;
    std::unique_ptr<QThread> m_thread;
};
