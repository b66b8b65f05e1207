#pragma once

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class Port;
class PortLocker;
class Server;
struct PortLink;

// One serial line of the machine as the program's users share it. However
// a port or the scan names it ("ttyUSB0", "/dev/ttyUSB0", a link such as
// /dev/serial/by-id/...), the line is the device the name resolves to, and
// one talker at a time speaks on it: the tree's serial ports on it take
// turns through their locks, and the scan holds all of them, in the line's
// one order, while it probes. A port is on the line its connection holds
// (the device it opened, OpenedConnection) and on the one its name
// resolves to now, which it opens next. What may still come on the line
// after a request timed out is kept by the Modbus layer under the same
// name, so whichever connection talks next honours it, whoever sent the
// request.
class SerialLine
{
public:
    // A tree port on the line, reached through its connection and lock
    // (which outlive the port), never the port.
    struct User {
        QString portName;
        std::shared_ptr<PortLink> link;
    };
    class Hold;

    explicit SerialLine(const QString &portName);

    // The device the name resolves to now, or the name's device path when
    // it resolves to nothing (an adapter not plugged in).
    const QString &name() const { return m_name; }
    bool isNamedBy(const QString &portName) const;
    // The port's connection holds this line: the line it opened, however
    // its name resolves now (a link re-pointed meanwhile).
    bool isHeldBy(const Port *port) const;
    // The port holds this line, or it is a serial port whose name resolves
    // to it now (its next connection opens it). A TCP port's serial name
    // stands for no line.
    bool isUsedBy(const Port *port) const;
    // The serial ports of the tree on this line, in the order their locks
    // are taken (GUI thread).
    QList<User> usersIn(const Server *server) const;
    // The first port of the server on this line other than except; null
    // when there is none (GUI thread).
    Port *portIn(const Server *server, const Port *except = nullptr) const;

    // Tree exchanges on the line, blocked on its locks or in their
    // device's pause after a request right now.
    static bool isBusy(const QList<User> &users);
    static bool hasWaiting(const QList<User> &users);

private:
    QString m_name;
};

// The locks of a line's tree ports, taken in the list's order, with those
// ports closed under them: while it lives no exchange of the tree is on the
// line. Only the scan takes several locks, so the order cannot cross
// another holder's. The wait for a lock gives up once cancelled turns true,
// and a hold that was cancelled by the time it has its locks lets go of
// them: nothing goes on the line for a scan that was given up.
class SerialLine::Hold
{
public:
    Hold(const QList<User> &users, const std::atomic<bool> &cancelled);
    ~Hold();
    Q_DISABLE_COPY_MOVE(Hold)

    bool isHeld() const { return m_held; }
    bool hasUsers() const { return !m_lockers.empty(); }

private:
    std::vector<std::unique_ptr<PortLocker>> m_lockers;
    bool m_held = true;
};
