/*
 * Builds and refreshes the tree items for a server, its ports and their devices, and keeps an
 * index from each node to its item. createServerItem must run first, because port items are
 * created under the server item it stores. Device items are added only under a port that is
 * already indexed. Each item stores its node pointer in the user role, so node() maps an item back
 * to its node while m_items maps a node to its item. Device state and link signals reach
 * onTagStateChanged, which repaints the device and its port while the device is still indexed.
 */
#include "shell/servertree.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "settings/appsettings.h"

#include <QTreeWidget>

namespace {

// The role under which every item holds its node; node() reads it back from column 0.
constexpr int NodeRole = Qt::UserRole;

void setNode(QTreeWidgetItem *item, ServerItem *node)
{
    // Stored as a ServerItem* variant, so node() must read it back with that same pointer type.
    item->setData(0, NodeRole, QVariant::fromValue(node));
}

} // namespace

ServerTree::ServerTree(QTreeWidget *tree, const AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_tree(tree)
    , m_settings(settings)
{
}

QTreeWidgetItem *ServerTree::createServerItem(Server *server)
{
    // Kept as the parent of every port item, so this must run before addPortItem.
    m_serverItem = new QTreeWidgetItem(m_tree);
    m_serverItem->setText(0, tr("Ports & Devices"));
    setNode(m_serverItem, server);
    m_items.insert(server, m_serverItem);
    return m_serverItem;
}

QTreeWidgetItem *ServerTree::addPortItem(Port *port)
{
    auto *item = new QTreeWidgetItem(m_serverItem);
    setNode(item, port);
    m_items.insert(port, item);
    // Indexed before the refresh, since updatePortItem finds the item through the index and does
    // nothing without it.
    updatePortItem(port);
    m_serverItem->setExpanded(true);
    item->setExpanded(true);
    return item;
}

QTreeWidgetItem *ServerTree::addDeviceItem(Port *port, Device *device)
{
    QTreeWidgetItem *portItem = m_items.value(port);
    if (!portItem)
        return nullptr;
    auto *item = new QTreeWidgetItem(portItem);
    setNode(item, device);
    m_items.insert(device, item);
    updateDeviceItem(device);
    // UniqueConnection keeps a single connection per device even if an item is added for it again,
    // so one state change repaints once.
    connect(device, &Device::tagStateChanged, this, &ServerTree::onTagStateChanged, Qt::UniqueConnection);
    // Link changes share the slot, because updateDeviceItem reads the link state as well.
    connect(device, &Device::linkStateChanged, this, &ServerTree::onTagStateChanged, Qt::UniqueConnection);
    return item;
}

void ServerTree::onTagStateChanged()
{
    // Looked up before use: a device whose item is gone is left alone.
    ServerItem *node = static_cast<ServerItem *>(sender());
    if (!m_items.contains(node))
        return;
    auto *device = static_cast<Device *>(node);
    updateDeviceItem(device);
    // The port's mark depends on whether it has devices to request, so it is repainted together
    // with the device.
    if (Port *port = device->port())
        updatePortItem(port);
}

void ServerTree::updatePortItem(Port *port)
{
    QTreeWidgetItem *item = m_items.value(port);
    if (!item)
        return;
    QString text = port->name();
    QColor color = Qt::black;
    // A port whose thread runs shows " [#]" in red while devices are due and " [@]" in dark green
    // otherwise; a stopped port shows its bare name in black.
    if (port->isThreadRunning()) {
        const bool due = port->hasDevicesToRequest();
        text += due ? QStringLiteral(" [#]") : QStringLiteral(" [@]");
        color = due ? QColor(Qt::red) : QColor(Qt::darkGreen);
    }
    item->setText(0, text);
    item->setForeground(0, color);
}

void ServerTree::updateDeviceItem(Device *device)
{
    QTreeWidgetItem *item = m_items.value(device);
    if (!item)
        return;
    QFont font = item->font(0);
    font.setWeight(device->isChecked() ? QFont::Bold : QFont::Normal);
    item->setFont(0, font);

    const int state = device->tagState();
    // A "+" marks the StateAdded bit. For example, "Meter" with marks "R", comments on and comment
    // "boiler" gives "+Meter R boiler".
    const QString appended = (state & Device::StateAdded) ? QStringLiteral("+") : QString();
    item->setText(0, appended + device->name() + QLatin1Char(' ') + device->stateMarks() + QLatin1Char(' ')
                         + commentPart(device));
    QString tip = device->comment();
    QColor color = Qt::black;
    // A lost link outranks every other colour. Otherwise colour appears only after a read or
    // write: red for error tags, magenta for invalid values, dark green when neither applies, and
    // black before any exchange.
    if (device->isLinkLost()) {
        // Whatever was read or written: the instrument is out of reach now.
        const QString since = device->linkLostTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        if (!tip.isEmpty())
            tip += QLatin1Char('\n');
        tip += tr("No link to the device since %1").arg(since);
        color = Qt::red;
    } else if (state & (Device::StateReadFromDevice | Device::StateWrittenToDevice)) {
        if (device->hasErrorTags())
            color = Qt::red;
        else if (device->hasInvalidValues())
            color = Qt::magenta;
        else
            color = Qt::darkGreen;
    }
    item->setToolTip(0, tip);
    item->setForeground(0, color);
}

void ServerTree::updateServerItemFont(bool modified)
{
    // There is nothing to style before createServerItem has run.
    if (!m_serverItem)
        return;
    QFont font = m_serverItem->font(0);
    font.setWeight(modified ? QFont::Bold : QFont::Normal);
    font.setItalic(modified);
    m_serverItem->setFont(0, font);
}

void ServerTree::retranslate(bool modified)
{
    if (!m_serverItem)
        return;
    m_serverItem->setText(0, tr("Ports & Devices"));
    updateServerItemFont(modified);
}

void ServerTree::removeItem(ServerItem *node)
{
    // take removes the node's own entry; a node that has no item is left alone.
    QTreeWidgetItem *item = m_items.take(node);
    if (!item)
        return;
    LOG_INFO << static_cast<const void *>(item);
    // Children first, so that the index never keeps an item that is gone.
    for (int i = 0; i < item->childCount(); ++i)
        m_items.remove(ServerTree::node(item->child(i)));
    // Deleting a QTreeWidgetItem also deletes its child items.
    delete item;
}

ServerItem *ServerTree::node(const QTreeWidgetItem *item)
{
    // Null for a null item; an item without the role also yields a null node.
    return item ? item->data(0, NodeRole).value<ServerItem *>() : nullptr;
}

ServerItem *ServerTree::currentNode() const
{
    return node(m_tree->currentItem());
}

void ServerTree::select(ServerItem *node)
{
    QTreeWidgetItem *item = m_items.value(node);
    if (!item)
        return;
    m_tree->setCurrentItem(item);
    item->setSelected(true);
}

QString ServerTree::commentPart(const Device *device) const
{
    // With comments off, a single blank stands in for the comment.
    return m_settings->insert_comments ? device->comment() : QStringLiteral(" ");
}
