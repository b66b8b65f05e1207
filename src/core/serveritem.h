#pragma once

#include <QIcon>
#include <QList>
#include <QMap>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QVariantMap>

#include <atomic>

class Tag;

// Turns every run of white space or backslashes into one "_".
QString normalizeName(const QString &text);

// The text of a libmodbus or system error code (modbus_strerror) in the
// program's language.
QString modbusErrorText(int errnum);

// Base of every node of the configuration tree. A node owns its children
// (ordered list plus a name index) and is destroyed only by its parent; it
// never has a Qt parent. It also records the outcome of the last Modbus
// exchange made for it; that record is written by whatever thread runs the
// exchange and is guarded by the node's own lock.
class ServerItem : public QObject
{
    Q_OBJECT
public:
    enum Kind { ServerKind = 1, PortKind = 2, DeviceKind = 3, TagKind = 4 };
    enum StateCode { NoError = 1, ModbusError = 2, ConfigError = 3, LinkError = 4, TimeoutError = 5 };
    enum StateFlag { StateNone = 1, StateOk = 2, StateFailed = 3 };

    // One consistent copy of the outcome record.
    struct ItemState {
        int code = NoError;
        int flag = StateNone;
        QString errorText;
        int errorCount = 0;
    };

    explicit ServerItem(ServerItem *parent);
    ~ServerItem() override;

    // Node interface.
    virtual QList<Tag *> tags() const = 0;
    virtual QList<Tag *> activeTags() const = 0;
    virtual QString path() const = 0;
    virtual QIcon icon() const = 0;
    virtual bool load(const QVariantMap &map) = 0;
    virtual QVariantMap save() = 0;
    virtual bool insertChildren(int pos, int count);
    virtual bool removeChildren(int pos, int count);
    virtual bool removeAllChildren();
    virtual QString uniqueName(const QString &pattern);
    virtual int type() const = 0;
    virtual ServerItem *newChild() = 0;
    virtual QString errorString(int code, int errnum) const;

    // Names (thread-safe to read: exchanges label their requests with path()).
    QString name() const;
    void setName(const QString &text);
    bool isNameFree(const QString &name) const;
    QString namePattern() const { return m_namePattern; }
    ServerItem *parentItem() const { return m_parentItem; }

    // Children (GUI thread).
    const QList<ServerItem *> &children() const { return m_children; }
    const QMap<QString, ServerItem *> &childIndex() const { return m_childIndex; }
    int childCount() const { return int(m_children.size()); }
    void insertChild(int pos, ServerItem *item);
    ServerItem *child(int index) const;
    int row() const;
    bool canMoveUp(ServerItem *child) const;
    bool canMoveDown(ServerItem *child) const;
    void moveUp(ServerItem *child);
    void moveDown(ServerItem *child);

    // Outcome of the last exchange (thread-safe).
    int state() const;
    int stateFlag() const;
    QString errorText() const;
    int errorCount() const;
    ItemState stateSnapshot() const;
    void setState(int code);
    // Text and code in one step, so a reader never sees a new code with an old text.
    void setState(int code, const QString &errorText);
    void setErrorText(const QString &text);
    // Replaces the code alone: no signal, no error counted.
    void setStateCode(int code);
    void addErrorCount(int count = 1);
    void clearState();

    // "enabled" (thread-safe read; set in the GUI thread).
    bool isEnabled() const { return m_enabled.load(std::memory_order_acquire); }
    void setEnabled(bool enabled);

signals:
    void stateChanged();
    void modified();

protected:
    void setNamePattern(const QString &pattern) { m_namePattern = pattern; }
    void setParentItem(ServerItem *parent) { m_parentItem = parent; }
    // Takes a child out of the list and the index without destroying it.
    void takeChild(ServerItem *child);

    bool event(QEvent *event) override;
    // A dynamic property was set directly (by an editor); kinds refresh the
    // copies their thread-safe getters read.
    virtual void syncProperty(const QByteArray &name);
    // For typed setters that have written the copy already: sets the
    // property without the change event copying it back (GUI thread).
    void setCopiedProperty(const char *name, const QVariant &value);

    QList<ServerItem *> m_children;
    QMap<QString, ServerItem *> m_childIndex;
    QMap<QString, int> m_nameCounters;

private:
    QString m_namePattern;
    ServerItem *m_parentItem = nullptr;

    mutable QReadWriteLock m_itemLock; // name and outcome record
    QString m_name;
    ItemState m_state;
    std::atomic<bool> m_enabled{false};
    bool m_propertyCopied = false;
};

Q_DECLARE_METATYPE(ServerItem *)
