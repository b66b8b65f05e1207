/*
 * Implements the base node of the configuration tree. Each node keeps its children twice: as an
 * ordered list for display and as a name-keyed index for lookups. Every insertion, removal and
 * rename here updates both together. Sibling names are normalized and made unique with counters
 * kept by the parent. The name and the outcome record share one read-write lock, so exchange
 * threads can read names and record results while the GUI thread edits the tree. "enabled" is held
 * both as an atomic copy and as a dynamic property, and the property change event keeps the two in
 * step.
 */
#include "core/serveritem.h"

#include "core/debugqt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QReadLocker>
#include <QRegularExpression>
#include <QWriteLocker>

#include <modbus/modbus.h>

#include <algorithm>

QString normalizeName(const QString &text)
{
    // Most names are plain printable ASCII: nothing to replace, and the
    // expression costs more than the whole rest of a tag's creation.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        // Space (0x20), control characters, DEL, anything beyond ASCII and the backslash all fall
        // outside this range, so any of them sends the text through the expression.
        return c.unicode() > 0x20 && c.unicode() < 0x7f && c != QLatin1Char('\\');
    });
    if (plain)
        return text;
    // Static so the pattern is compiled once; the "+" turns a mixed run of blanks and backslashes
    // into a single replacement.
    static const QRegularExpression blanks(QStringLiteral("(\\s|\\\\)+"));
    QString result = text;
    result.replace(blanks, QStringLiteral("_"));
    return result;
}

ServerItem::ServerItem(ServerItem *parent)
    : QObject(nullptr)
    , m_namePattern(QStringLiteral("Ports & Devices"))
    , m_parentItem(parent)
{
}

// The list is copied and emptied before anything is deleted, so while the children are destroyed
// this node no longer lists or indexes any of them.
ServerItem::~ServerItem()
{
    m_childIndex.clear();
    const QList<ServerItem *> doomed = m_children;
    m_children.clear();
    qDeleteAll(doomed);
}

// Each new node comes from the kind's newChild(). A null is skipped, so fewer than count nodes may
// be added while true is still returned. Every item is inserted at the same pos, so later items
// end up ahead of earlier ones. pos equal to the child count appends.
bool ServerItem::insertChildren(int pos, int count)
{
    LOG_INFO;
    if (pos < 0 || pos > m_children.size())
        return false;
    for (int i = 0; i < count; ++i) {
        ServerItem *item = newChild();
        if (!item)
            continue;
        m_children.insert(pos, item);
        // Keyed by the name the child has right now; QMap::insert replaces any entry already held
        // under that name.
        m_childIndex.insert(item->name(), item);
    }
    return true;
}

bool ServerItem::removeChildren(int pos, int count)
{
    // qMax keeps a negative count from passing the check by shrinking the sum; such a count then
    // removes nothing. Example: three children, pos 1, count 2 gives 1 + 2 = 3, which is accepted,
    // and the child at index 1 is taken twice.
    if (pos < 0 || pos + qMax(count, 0) > m_children.size())
        return false;
    for (int i = 0; i < count; ++i) {
        ServerItem *item = m_children.takeAt(pos);
        // Removes the index entry under the child's current name before the child is destroyed.
        m_childIndex.remove(item->name());
        delete item;
    }
    return true;
}

bool ServerItem::removeAllChildren()
{
    return removeChildren(0, childCount());
}

// The counter lives in the parent, one per pattern; operator[] starts it at 0 on first use. It
// advances for every candidate tried and is never reset, so numbers freed by removals are not
// handed out again. Example: with "Tag0" taken and the counter at 0, the loop tries Tag0 and then
// returns Tag1, leaving the counter at 2. A node without a parent gets the pattern back untouched.
QString ServerItem::uniqueName(const QString &pattern)
{
    if (!m_parentItem)
        return pattern;
    int &counter = m_parentItem->m_nameCounters[pattern];
    for (;;) {
        const QString candidate = pattern.arg(counter++);
        if (!m_parentItem->m_childIndex.contains(candidate))
            return candidate;
    }
}

// The texts libmodbus gives its own codes, and the system's of the usual
// failures of a line (as the C library words them without a locale), for
// the translation files; modbusErrorText() looks the text up.
[[maybe_unused]] static const char *const kModbusErrorTexts[] = {
    QT_TRANSLATE_NOOP("ModbusError", "Illegal function"),
    QT_TRANSLATE_NOOP("ModbusError", "Illegal data address"),
    QT_TRANSLATE_NOOP("ModbusError", "Illegal data value"),
    QT_TRANSLATE_NOOP("ModbusError", "Slave device or server failure"),
    QT_TRANSLATE_NOOP("ModbusError", "Acknowledge"),
    QT_TRANSLATE_NOOP("ModbusError", "Slave device or server is busy"),
    QT_TRANSLATE_NOOP("ModbusError", "Negative acknowledge"),
    QT_TRANSLATE_NOOP("ModbusError", "Memory parity error"),
    QT_TRANSLATE_NOOP("ModbusError", "Gateway path unavailable"),
    QT_TRANSLATE_NOOP("ModbusError", "Target device failed to respond"),
    QT_TRANSLATE_NOOP("ModbusError", "Invalid CRC"),
    QT_TRANSLATE_NOOP("ModbusError", "Invalid data"),
    QT_TRANSLATE_NOOP("ModbusError", "Invalid exception code"),
    QT_TRANSLATE_NOOP("ModbusError", "Too many data"),
    QT_TRANSLATE_NOOP("ModbusError", "Response not from requested slave"),
    QT_TRANSLATE_NOOP("ModbusError", "Connection timed out"),
    QT_TRANSLATE_NOOP("ModbusError", "Connection refused"),
    QT_TRANSLATE_NOOP("ModbusError", "Connection reset by peer"),
    QT_TRANSLATE_NOOP("ModbusError", "Broken pipe"),
    QT_TRANSLATE_NOOP("ModbusError", "No route to host"),
    QT_TRANSLATE_NOOP("ModbusError", "Network is unreachable"),
    QT_TRANSLATE_NOOP("ModbusError", "Input/output error"),
    QT_TRANSLATE_NOOP("ModbusError", "No such file or directory"),
    QT_TRANSLATE_NOOP("ModbusError", "Permission denied"),
};

// The table above is never read at run time. The English text from modbus_strerror is the lookup
// key in the "ModbusError" context.
QString modbusErrorText(int errnum)
{
    // A text the table lacks (another code, or already in the system's
    // language) stays as it is.
    return QCoreApplication::translate("ModbusError", modbus_strerror(errnum));
}

QString ServerItem::errorString(int code, int errnum) const
{
    // Only ModbusError carries the number, as "text (number)". NoError and any code not listed
    // here give "No error".
    switch (code) {
    case ModbusError:
        return QStringLiteral("%1 (%2)").arg(modbusErrorText(errnum)).arg(errnum);
    case ConfigError:
        return tr("Config error(invalid access type)");
    case LinkError:
        return tr("Port/Link error");
    case TimeoutError:
        return tr("Timeout error");
    default:
        return tr("No error");
    }
}

QString ServerItem::name() const
{
    QReadLocker locker(&m_itemLock);
    return m_name;
}

void ServerItem::setName(const QString &text)
{
    // Normalized first, so the comparison with the old name and the clash check both see the
    // stored form.
    QString n = normalizeName(text);
    const QString old = name();
    if (n == old)
        return;
    if (!isNameFree(n)) {
        // A node that already carries this name with its clash suffix keeps
        // it, so applying the same name twice does not burn a number.
        static const QRegularExpression suffix(QStringLiteral("_n\\d+$"));
        const QRegularExpressionMatch m = suffix.match(old);
        if (m.hasMatch() && old.left(m.capturedStart()) == n)
            return;
        // Example: a sibling already holds "Pump", so the name becomes uniqueName("Pump_n%1"), for
        // instance "Pump_n0". A later setName("Pump") on that node matches the suffix check above
        // and keeps "Pump_n0".
        n = uniqueName(n + QStringLiteral("_n%1"));
    }
    {
        QWriteLocker locker(&m_itemLock);
        m_name = n;
    }
    // The index is moved only when the parent's entry for the old name is this node. A node not
    // yet inserted, as during a constructor, gets no entry here; the parent adds it on insertion.
    if (m_parentItem && m_parentItem->m_childIndex.value(old) == this) {
        m_parentItem->m_childIndex.remove(old);
        m_parentItem->m_childIndex.insert(n, this);
    }
}

// A name is free when no sibling holds it or when the holder is this node itself; a root node
// accepts any name.
bool ServerItem::isNameFree(const QString &name) const
{
    if (!m_parentItem)
        return true;
    ServerItem *holder = m_parentItem->m_childIndex.value(name);
    return !holder || holder == this;
}

void ServerItem::insertChild(int pos, ServerItem *item)
{
    // Unlike insertChildren, an out-of-range position appends instead of failing.
    if (pos < 0 || pos > m_children.size())
        pos = int(m_children.size());
    m_children.insert(pos, item);
    m_childIndex.insert(item->name(), item);
}

ServerItem *ServerItem::child(int index) const
{
    return (index >= 0 && index < m_children.size()) ? m_children.at(index) : nullptr;
}

int ServerItem::row() const
{
    // A linear search. It gives -1 for a root, and also for a node its parent does not list.
    return m_parentItem ? int(m_parentItem->m_children.indexOf(const_cast<ServerItem *>(this))) : -1;
}

bool ServerItem::canMoveUp(ServerItem *child) const
{
    return m_children.indexOf(child) > 0;
}

bool ServerItem::canMoveDown(ServerItem *child) const
{
    const qsizetype pos = m_children.indexOf(child);
    return pos >= 0 && pos < m_children.size() - 1;
}

void ServerItem::moveUp(ServerItem *child)
{
    // Only the list order changes; the name index does not record order, so it needs no update.
    const qsizetype pos = m_children.indexOf(child);
    if (pos > 0)
        m_children.swapItemsAt(pos, pos - 1);
}

void ServerItem::moveDown(ServerItem *child)
{
    const qsizetype pos = m_children.indexOf(child);
    if (pos >= 0 && pos < m_children.size() - 1)
        m_children.swapItemsAt(pos, pos + 1);
}

void ServerItem::takeChild(ServerItem *child)
{
    m_children.removeAll(child);
    // QMap::key() searches the values one by one and returns an empty key when the child is
    // missing. The value check keeps that empty key from removing another node's entry.
    const QString key = m_childIndex.key(child);
    if (m_childIndex.value(key) == child)
        m_childIndex.remove(key);
}

int ServerItem::state() const
{
    QReadLocker locker(&m_itemLock);
    return m_state.code;
}

int ServerItem::stateFlag() const
{
    QReadLocker locker(&m_itemLock);
    return m_state.flag;
}

QString ServerItem::errorText() const
{
    QReadLocker locker(&m_itemLock);
    return m_state.errorText;
}

int ServerItem::errorCount() const
{
    QReadLocker locker(&m_itemLock);
    return m_state.errorCount;
}

ServerItem::ItemState ServerItem::stateSnapshot() const
{
    QReadLocker locker(&m_itemLock);
    return m_state;
}

// Each call with an error code adds one to the count, so repeated failures accumulate. The old
// error text stays. The signal is emitted after the lock is released, so slots can read the state
// without blocking on it.
void ServerItem::setState(int code)
{
    {
        QWriteLocker locker(&m_itemLock);
        m_state.flag = code == NoError ? StateOk : StateFailed;
        if (code != NoError)
            ++m_state.errorCount;
        m_state.code = code;
    }
    emit stateChanged();
}

void ServerItem::setState(int code, const QString &errorText)
{
    {
        QWriteLocker locker(&m_itemLock);
        m_state.errorText = errorText;
        m_state.flag = code == NoError ? StateOk : StateFailed;
        if (code != NoError)
            ++m_state.errorCount;
        m_state.code = code;
    }
    emit stateChanged();
}

// These three setters emit no stateChanged; a caller that needs listeners told must emit it or
// follow with setState.
void ServerItem::setErrorText(const QString &text)
{
    QWriteLocker locker(&m_itemLock);
    m_state.errorText = text;
}

void ServerItem::setStateCode(int code)
{
    QWriteLocker locker(&m_itemLock);
    m_state.code = code;
}

void ServerItem::addErrorCount(int count)
{
    QWriteLocker locker(&m_itemLock);
    m_state.errorCount += count;
}

void ServerItem::clearState()
{
    {
        // Computed before the lock is taken, because errorString is virtual and runs kind code.
        const QString text = errorString(NoError, 0);
        QWriteLocker locker(&m_itemLock);
        m_state = ItemState{NoError, StateNone, text, 0};
    }
    emit stateChanged();
    // Resets the whole subtree, and each descendant emits its own stateChanged.
    for (ServerItem *item : std::as_const(m_children))
        item->clearState();
}

// The atomic copy is written first and the property is set without the sync back. Enabling climbs
// the chain, so no enabled node sits under a disabled parent, and each level emits stateChanged.
// Disabling affects only this node.
void ServerItem::setEnabled(bool enabled)
{
    m_enabled.store(enabled, std::memory_order_release);
    setCopiedProperty("enabled", enabled);
    if (enabled && m_parentItem)
        m_parentItem->setEnabled(true);
    emit stateChanged();
}

bool ServerItem::event(QEvent *event)
{
    // Qt sends the property change event from inside setProperty, so the flag set by
    // setCopiedProperty is still up when it arrives.
    if (event->type() == QEvent::DynamicPropertyChange && !m_propertyCopied)
        syncProperty(static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName());
    return QObject::event(event);
}

void ServerItem::setCopiedProperty(const char *name, const QVariant &value)
{
    // The outer value is restored rather than cleared, so nested calls leave an enclosing call's
    // flag in place.
    const bool outer = m_propertyCopied;
    m_propertyCopied = true;
    setProperty(name, value);
    m_propertyCopied = outer;
}

void ServerItem::syncProperty(const QByteArray &name)
{
    // The base kind mirrors only "enabled"; kinds extend this for their own properties.
    if (name == "enabled")
        m_enabled.store(property("enabled").toBool(), std::memory_order_release);
}
