#pragma once

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "core/utils.h"
#include "support/modbussimulator.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// A server with one port "P" and one device "D" (slave 1) that talks to a
// simulated instrument over RTU or TCP. Time-outs are short so that failing
// exchanges end quickly.
struct SimulatedLine {
    static constexpr int ResponseTimeoutMs = 500;
    static constexpr int ByteTimeoutMs = 50;

    Server server;
    Port *port = nullptr;
    Device *device = nullptr;

    SimulatedLine(const ModbusSimulator &sim, bool tcp)
    {
        port = server.addPort(QStringLiteral("P"));
        if (tcp) {
            port->setPortType(Port::ModbusTcp);
            port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(sim.tcpPort()));
        } else {
            port->setSerialName(sim.portPath());
        }
        device = addDevice(QStringLiteral("D"), 1);
    }

    // A device of the port at the slave address, with the line's time-outs.
    Device *addDevice(const QString &name, int address) { return addDevice(port, name, address); }

    // The same on another port of the server.
    static Device *addDevice(Port *owner, const QString &name, int address)
    {
        Device *added = owner->addDevice(name);
        added->setAddress(address);
        added->setModbusId(QStringLiteral("SIMULATOR"));
        added->setResponseTimeout(ResponseTimeoutMs);
        added->setByteTimeout(ByteTimeoutMs);
        added->setRequestTimeout(0);
        return added;
    }

    Tag *addTag(const QString &name, int type, const QString &address, int access = AccessReadWrite,
                int readFunc = 3, int writeFunc = 16)
    {
        return addTag(device, name, type, address, access, readFunc, writeFunc);
    }

    static Tag *addTag(Device *owner, const QString &name, int type, const QString &address,
                       int access = AccessReadWrite, int readFunc = 3, int writeFunc = 16)
    {
        Tag *tag = owner->createTag(name);
        tag->setDeviceType(type);
        tag->setAddressText(address);
        tag->setAccess(access);
        tag->setReadFunc(readFunc);
        tag->setWriteFunc(writeFunc);
        tag->setRequestDelay(0);
        return tag;
    }

    // Opens the port as an exchange would, with the device's time-outs.
    bool open()
    {
        PortLocker locker(port);
        return device->openPort(-1, -1);
    }
};

inline void addTransportColumn()
{
    QTest::addColumn<bool>("tcp");
}

// The hexadecimal frame of a traffic line "hh:mm:ss.zzz XX(a/b): frame",
// or a null string when the line has another form.
inline QString trafficFrame(const QString &line, const QString &direction)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3} (TX|RX)\\((\\d+)/(\\d+)\\): (.*)")));
    const QRegularExpressionMatch m = form.match(line);
    if (!m.hasMatch() || m.captured(1) != direction)
        return QString();
    return m.captured(4);
}

// The text of a traffic line stamped "hh:mm:ss.zzz text", or a null
// string when the line carries no time.
inline QString stampedText(const QString &line)
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d\\d:\\d\\d:\\d\\d\\.\\d{3} (.*)")),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The two response times of a traffic line.
inline QPair<qint64, qint64> trafficTimes(const QString &line)
{
    static const QRegularExpression times(QStringLiteral("X\\((\\d+)/(\\d+)\\): "));
    const QRegularExpressionMatch m = times.match(line);
    return {m.captured(1).toLongLong(), m.captured(2).toLongLong()};
}

// The function code of a recorded request (RTU with CRC, TCP with MBAP header).
inline int requestFunction(const QByteArray &request, bool tcp)
{
    return uchar(request.at(tcp ? 7 : 1));
}

// The slave address and PDU of a recorded request or reply.
inline QByteArray frameBody(const QByteArray &frame, bool tcp)
{
    return tcp ? frame.mid(6) : frame.left(frame.size() - 2);
}
