#pragma once

// What the program put on a port's connection, seen from the program's
// side: each frame it sent, when (CLOCK_MONOTONIC, the simulator's clock)
// and where to: the TCP peer port, or the serial line's speed at that
// moment. A simulated instrument that is busy (a held or delayed reply)
// takes a request only once it is free again, so its own records tell when
// a request was taken, not when it was sent.

#include "core/modbuslogger.h"
#include "core/port.h"
#include "support/modbussimulator.h"

#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QString>

#include <modbus/modbus.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>

namespace testsupport {

inline qint64 monotonicUs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

class SentFrames
{
public:
    struct Frame {
        qint64 us = 0;
        int peer = 0;  // TCP: the peer's port; RTU: the line's speed in baud
        QString hex;   // as the traffic lines write it
    };

    // Every frame the port's exchanges send from now on, for as long as
    // this object lives.
    explicit SentFrames(Port *port)
    {
        m_connection = QObject::connect(
            ModbusLogger::instance(), &ModbusLogger::txData, ModbusLogger::instance(),
            [this, port](const QString &line) {
                // On the exchange thread, under the port's lock: the
                // context is the one the frame went out on.
                Frame frame;
                frame.us = monotonicUs();
                frame.peer = peerOf(port->context());
                frame.hex = line.mid(line.indexOf(QLatin1String("): ")) + 3);
                const QMutexLocker locker(&m_mutex);
                m_frames.append(frame);
            },
            Qt::DirectConnection);
    }
    ~SentFrames() { QObject::disconnect(m_connection); }
    SentFrames(const SentFrames &) = delete;
    SentFrames &operator=(const SentFrames &) = delete;

    QList<Frame> frames() const
    {
        const QMutexLocker locker(&m_mutex);
        return m_frames;
    }

    // The frames sent to the peer (a TCP port, a serial line's speed).
    QList<Frame> to(int peer) const
    {
        QList<Frame> result;
        for (const Frame &frame : frames()) {
            if (frame.peer == peer)
                result.append(frame);
        }
        return result;
    }

    static int peerOf(modbus_t *ctx)
    {
        const int fd = ctx ? modbus_get_socket(ctx) : -1;
        if (fd < 0)
            return 0;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length) == 0 && address.sin_family == AF_INET)
            return ntohs(address.sin_port);
        return ModbusSimulator::lineSpeedOf(fd);
    }

private:
    mutable QMutex m_mutex;
    QList<Frame> m_frames;
    QMetaObject::Connection m_connection;
};

} // namespace testsupport
