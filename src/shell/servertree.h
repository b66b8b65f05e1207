#pragma once

#include <QMap>
#include <QObject>

class AppSettings;
class Device;
class Port;
class QTreeWidget;
class QTreeWidgetItem;
class Server;
class ServerItem;

// The items of the main window's tree of ports and devices: one item for the
// visible server, one per port below it and one per device below its port.
// Each item keeps its node in Qt::UserRole as a "ServerItem*" variant; the
// index maps every shown node back to its item. Texts, marks and colours
// follow the nodes' state when an item is refreshed. GUI thread only.
class ServerTree : public QObject
{
    Q_OBJECT
public:
    ServerTree(QTreeWidget *tree, const AppSettings *settings, QObject *parent = nullptr);

    QTreeWidget *treeWidget() const { return m_tree; }

    QTreeWidgetItem *createServerItem(Server *server);
    QTreeWidgetItem *serverItem() const { return m_serverItem; }
    QTreeWidgetItem *addPortItem(Port *port);
    // Null when the port has no item.
    QTreeWidgetItem *addDeviceItem(Port *port, Device *device);

    void updatePortItem(Port *port);
    void updateDeviceItem(Device *device);
    // Bold and italic while the configuration is modified.
    void updateServerItemFont(bool modified);
    void retranslate(bool modified);

    // Takes the node's item out of the index and deletes it with its children's items.
    void removeItem(ServerItem *node);

    QTreeWidgetItem *item(ServerItem *node) const { return m_items.value(node); }
    static ServerItem *node(const QTreeWidgetItem *item);
    ServerItem *currentNode() const;
    void select(ServerItem *node);

    // The part after the name: the comment when comments are shown, else a blank.
    QString commentPart(const Device *device) const;

private slots:
    // A device's state bits or its link changed: its marks, and its port's, follow.
    void onTagStateChanged();

private:
    QTreeWidget *m_tree;
    const AppSettings *m_settings;
    QTreeWidgetItem *m_serverItem = nullptr;
    QMap<ServerItem *, QTreeWidgetItem *> m_items;
};
