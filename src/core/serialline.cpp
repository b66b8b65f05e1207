/*
 * Maps any serial port name to one canonical device path and tells which tree ports are on that
 * line: by the line their connection opened, or, for RTU ports, by where their name resolves now.
 * Ports are reached through their shared PortLink, so the lock and counters stay usable after a
 * port goes. isBusy and hasWaiting only read that lock and the waiting and pausing counters. Hold
 * takes the locks in usersIn order and closes each open connection under its lock.
 */
#include "core/serialline.h"

#include "core/debugqt.h"
#include "core/port.h"
#include "core/server.h"
#include "platform/serialports.h"

#include <algorithm>

namespace {

// How often a wait for a lock looks whether it was cancelled.
constexpr int CancelLookMs = 20;

} // namespace

// The name is resolved once, here; isNamedBy resolves only the other name on each call, so a link
// re-pointed later no longer matches m_name.
SerialLine::SerialLine(const QString &portName)
    : m_name(platform::canonicalSerialPath(portName))
{
}

bool SerialLine::isNamedBy(const QString &portName) const
{
    return !portName.isEmpty() && platform::canonicalSerialPath(portName) == m_name;
}

bool SerialLine::isHeldBy(const Port *port) const
{
    return port && !m_name.isEmpty() && port->link()->opened.line() == m_name;
}

bool SerialLine::isUsedBy(const Port *port) const
{
    // A TCP port opens no serial line, whatever its serial name says.
    return isHeldBy(port) || (port && port->portType() == Port::ModbusRtu && isNamedBy(port->serialName()));
}

QList<SerialLine::User> SerialLine::usersIn(const Server *server) const
{
    QList<User> users;
    if (!server)
        return users;
    const QList<Port *> ports = server->ports();
    for (Port *port : ports) {
        if (isUsedBy(port))
            users.append({port->name(), port->link()});
    }
    return users;
}

Port *SerialLine::portIn(const Server *server, const Port *except) const
{
    if (!server)
        return nullptr;
    const QList<Port *> ports = server->ports();
    for (Port *port : ports) {
        if (port != except && isUsedBy(port))
            return port;
    }
    return nullptr;
}

bool SerialLine::isBusy(const QList<User> &users)
{
    return std::any_of(users.cbegin(), users.cend(), [](const User &user) {
        // available() is 0 while some exchange or hold has the single token.
        return user.link->lock.available() == 0 || user.link->waiting.load() > 0 || user.link->pausing.load() > 0;
    });
}

bool SerialLine::hasWaiting(const QList<User> &users)
{
    return std::any_of(users.cbegin(), users.cend(),
                       [](const User &user) { return user.link->waiting.load() > 0; });
}

SerialLine::Hold::Hold(const QList<User> &users, const std::atomic<bool> &cancelled)
{
    m_lockers.reserve(size_t(users.size()));
    for (const User &user : users) {
        auto locker = std::make_unique<PortLocker>(user.link, CancelLookMs);
        // Each try waits at most CancelLookMs, so a cancel is noticed within about 20 ms while
        // another holder keeps the lock.
        while (!locker->isLocked() && !cancelled.load())
            locker = std::make_unique<PortLocker>(user.link, CancelLookMs);
        // A break leaves fewer lockers than users, which the check below turns into a full
        // release.
        if (!locker->isLocked() || cancelled.load())
            break;
        if (user.link->ctx.load()) {
            LOG_INFO << "closing" << user.portName << "for the scan";
            user.link->close();
        }
        m_lockers.push_back(std::move(locker));
    }
    // Cancelled by the time the locks came: nothing goes on the line.
    if (cancelled.load() || m_lockers.size() != size_t(users.size())) {
        m_held = false;
        m_lockers.clear();
    }
}

SerialLine::Hold::~Hold() = default;
