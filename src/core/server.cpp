/*
 * Keeps the ports of the configuration tree in two views that addPort and removePort update
 * together: m_children for their order and m_childIndex keyed by name. Counts, tag lists and
 * thread queries gather over the ports in that order. load replaces the ports from a {"ports":
 * [...]} map, loading each right after adding it. It records in m_sharedLines any RTU port whose
 * serial line resolves to the device of a port loaded earlier.
 */
#include "core/server.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/serialline.h"
#include "core/tag.h"

Server::Server(ServerItem *parent)
    : ServerItem(parent)
{
    setName(QStringLiteral("Server"));
}

Server::~Server()
{
    LOG_INFO << name();
}

QList<Tag *> Server::tags() const
{
    QList<Tag *> result;
    for (Port *port : ports())
        result += port->tags();
    return result;
}

QList<Tag *> Server::activeTags() const
{
    QList<Tag *> result;
    LOG_INFO << "";
    for (Port *port : ports()) {
        LOG_INFO << static_cast<const void *>(port);
        result += port->activeTags();
    }
    LOG_INFO << "";
    return result;
}

QString Server::path() const
{
    return name();
}

QIcon Server::icon() const
{
    return QIcon();
}

// The server re-emits each new port's modified signal, so listeners on the root hear of changes in
// any port.
ServerItem *Server::newChild()
{
    auto *port = new Port(this);
    connect(port, &ServerItem::modified, this, &ServerItem::modified);
    return port;
}

Port *Server::addPort(const QString &name, int pos)
{
    LOG_INFO << "trying to add to ports: " << name;
    if (name.isEmpty())
        return nullptr;
    // A duplicate name returns the existing port rather than adding a second one.
    if (ServerItem *existing = m_childIndex.value(name))
        return static_cast<Port *>(existing);

    const int count = childCount();
    // A negative or too-large pos appends: with 3 ports, a pos of -1 or 7 gives index 3.
    const int at = pos < 0 ? count : qMin(pos, count);
    auto *port = static_cast<Port *>(newChild());
    // When isNameFree refuses the name, the port keeps the name newChild gave it, and the index is
    // keyed by that name.
    if (port->isNameFree(name))
        port->setName(name);
    m_children.insert(at, port);
    m_childIndex.insert(port->name(), port);
    return port;
}

void Server::removePort(const QString &name)
{
    ServerItem *port = m_childIndex.value(name);
    if (!port)
        return;
    m_childIndex.remove(name);
    m_children.removeAll(port);
    delete port;
}

void Server::removeAllPorts()
{
    // ports() returns a fresh list, so removing ports inside the loop does not disturb the
    // iteration.
    for (Port *port : ports())
        removePort(port->name());
}

Port *Server::portByName(const QString &name) const
{
    return static_cast<Port *>(m_childIndex.value(name));
}

QStringList Server::portNames() const
{
    return m_childIndex.keys();
}

QList<Port *> Server::ports() const
{
    QList<Port *> result;
    result.reserve(m_children.size());
    for (ServerItem *item : m_children)
        result.append(static_cast<Port *>(item));
    return result;
}

int Server::portCount() const
{
    return childCount();
}

int Server::deviceCount() const
{
    int count = 0;
    for (Port *port : ports())
        count += port->deviceCount();
    return count;
}

int Server::tagCount() const
{
    return int(tags().size());
}

bool Server::isAnyThreadRunning() const
{
    bool running = false;
    // isThreadRunning comes first, so every port is asked, not only those up to the first running
    // one.
    for (Port *port : ports())
        running = port->isThreadRunning() || running;
    return running;
}

bool Server::isReadingArchive() const
{
    for (Port *port : ports()) {
        if (port->isReadingArchive())
            return true;
    }
    return false;
}

bool Server::clearModified()
{
    for (Tag *tag : tags()) {
        tag->setModified(false);
        if (tag->isNanOrInf())
            return true;
    }
    return false;
}

void Server::dumpTree() const
{
    const auto quoted = [](const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); };
    for (auto it = m_childIndex.cbegin(); it != m_childIndex.cend(); ++it) {
        qDebug().noquote() << QStringLiteral("port :  %1 ").arg(quoted(it.key()));
        auto *port = static_cast<Port *>(it.value());
        for (const QString &deviceName : port->deviceNames()) {
            qDebug().noquote() << QStringLiteral("\tdevice:  %1 ").arg(quoted(deviceName));
            const Device *device = port->deviceByName(deviceName);
            for (const QString &tagName : device->tagNames())
                qDebug().noquote() << QStringLiteral("\t\ttag:  %1 ").arg(quoted(tagName));
        }
    }
}

QVariantMap Server::save()
{
    for (Tag *tag : tags())
        tag->setModified(false);
    QVariantList list;
    for (Port *port : ports())
        list.append(port->save());
    return QVariantMap{{QStringLiteral("ports"), list}};
}

bool Server::load(const QVariantMap &map)
{
    LOG_INFO << "begin";
    // Cleared before any early return, so a load that fails reports no shared lines.
    m_sharedLines.clear();
    if (!map.contains(QStringLiteral("ports")))
        return false;
    const QVariantList list = map.value(QStringLiteral("ports")).toList();
    // An empty list returns false before removeAllChildren, so the current ports stay.
    if (list.isEmpty()) {
        LOG_INFO << "ports.count() = 0  ---> Invalid or empty configuration";
        return false;
    }
    removeAllChildren();
    for (const QVariant &entry : list) {
        const QVariantMap portMap = entry.toMap();
        Port *port = addPort(portMap.value(QStringLiteral("name")).toString(), -1);
        if (!port)
            continue;
        port->load(portMap);
        if (port->portType() != Port::ModbusRtu)
            continue;
        const QString serialName = port->serialName();
        // Only ports added before this one are in the tree yet, and portIn skips this one, so the
        // holder is an earlier port: with A and then B both on COM3, B gets the entry {B, COM3,
        // A}.
        if (const Port *holder = SerialLine(serialName).portIn(this, port)) {
            LOG_WARN << QStringLiteral("port '%1': serial port '%2' is used by port '%3' too")
                            .arg(port->name(), serialName, holder->name());
            m_sharedLines.append({port->name(), serialName, holder->name()});
        }
    }
    // The modified flags are cleared once every port has loaded and before loaded() is emitted, so
    // listeners find no tag marked modified.
    for (Tag *tag : tags())
        tag->setModified(false);
    LOG_INFO << "emit loaded()";
    emit loaded();
    return true;
}
