/*
 * Holds one instrument behind a port: its settings, its tags and the channels made for channel
 * tags, its traffic log, archive records and check result. Settings live in a copy under a
 * read-write lock, so exchange threads read them without touching Qt properties. Each exchange
 * (read, write, check, archive structure or block) takes the port lock, opens the port with the
 * remembered line settings, runs one request, posts what went on the line to the log and sets the
 * device's state from the port's. Lines posted from other threads are gathered and delivered in
 * the device's thread. When the link is lost the check result is kept aside and restored once the
 * instrument answers again over the same connection.
 */
#include "core/device.h"

#include "core/channel.h"
#include "core/debugqt.h"
#include "core/exchangelease.h"
#include "core/modbuslogger.h"
#include "core/port.h"
#include "core/tag.h"
#include "core/utils.h"
#include "platform/modbusext.h"
#include "platform/modbusframe.h"

#include <QElapsedTimer>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QPointer>
#include <QReadLocker>
#include <QThread>
#include <QTimer>
#include <QWriteLocker>

#include <cerrno>
#include <limits>
#include <memory>
#include <utility>

namespace {

// How long lines of other threads gather before they are delivered: long
// enough that a fast download wakes the device's thread rarely, too short
// for the eye.
constexpr int kMessageGatherMs = 10;

const QString kName = QStringLiteral("name");
const QString kEnabled = QStringLiteral("enabled");
const QString kPriority = QStringLiteral("priority");
const QString kPollingPeriod = QStringLiteral("polling_period");
const QString kAddress = QStringLiteral("address");
const QString kTemplate = QStringLiteral("template");
const QString kModbusId = QStringLiteral("modbus_id");
const QString kProtocol = QStringLiteral("protocol");
const QString kComment = QStringLiteral("comment");
const QString kProducer = QStringLiteral("producer");
const QString kVariant = QStringLiteral("variant");
const QString kRequestTimeout = QStringLiteral("request_timeout");
const QString kResponseTimeout = QStringLiteral("response_timeout");
const QString kByteTimeout = QStringLiteral("byte_timeout");
const QString kClosePortIfError = QStringLiteral("close_port_if_error");
const QString kMeasureInfo = QStringLiteral("measure_info");
const QString kTags = QStringLiteral("tags");
const QString kValue = QStringLiteral("value");
const QString kTagState = QStringLiteral("device_tag_state");

// One entry per archive index: a code that archiveTypeFromName() matches without regard to case,
// and a label to show.
struct ArchiveType {
    const char *code;
    const char *label;
};

const ArchiveType kArchiveTypes[ArchiveTypeCount] = {
    {"_1s", "1 сек"},  {"_5s", "5 сек"},   {"10s", "10 сек"},   {"30s", "30 сек"},    {"_1m", "1 мин"},
    {"_5m", "5 мин"},  {"10m", "10 мин"},  {"30m", "30 мин"},   {"_1h", "1 час"},     {"_3h", "3 часа"},
    {"_6h", "6 часов"}, {"12h", "12 часов"}, {"1d", "1 сутки"},
};

} // namespace

// An index outside 0 to ArchiveTypeCount - 1 gives "Invalid", whether the code or the label is
// asked for.
QString archiveTypeName(int index, bool code)
{
    if (index < 0 || index >= ArchiveTypeCount)
        return QStringLiteral("Invalid");
    return QString::fromUtf8(code ? kArchiveTypes[index].code : kArchiveTypes[index].label);
}

// An unknown name gives 0, the first archive, not an error.
int archiveTypeFromName(const QString &name)
{
    for (int i = 0; i < ArchiveTypeCount; ++i) {
        if (name.compare(QLatin1String(kArchiveTypes[i].code), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

// The polling period starts at 1000 ms and the priority follows the port's, or 0 without a port.
Device::Device(Port *port)
    : ServerItem(port)
{
    setNamePattern(QStringLiteral("Device%1"));
    setName(uniqueName(namePattern()));
    setPollingPeriod(1000);
    setPriority(port ? port->priority() : 0);
}

// Listeners hear tagsDeleting() from the destructor body, before the base classes are destroyed.
Device::~Device()
{
    LOG_INFO << name();
    emit tagsDeleting();
    clearArchiveRecords();
}

// newChild() makes only tags, so each child is cast without a check.
QList<Tag *> Device::tags() const
{
    QList<Tag *> result;
    result.reserve(m_children.size());
    for (ServerItem *item : m_children)
        result.append(static_cast<Tag *>(item));
    return result;
}

// A disabled device has no active tags; otherwise each tag adds its own activeTags().
QList<Tag *> Device::activeTags() const
{
    QList<Tag *> result;
    if (!isEnabled())
        return result;
    for (Tag *tag : tags())
        result += tag->activeTags();
    return result;
}

QString Device::path() const
{
    const ServerItem *parent = parentItem();
    return parent ? parent->path() + QLatin1Char('/') + name() : name();
}

QIcon Device::icon() const
{
    return QIcon();
}

// Each new tag forwards its modified() as the device's own, so any tag edit marks the device.
ServerItem *Device::newChild()
{
    auto *tag = new Tag(this);
    connect(tag, &ServerItem::modified, this, &ServerItem::modified);
    return tag;
}

// While load() runs, m_loading keeps the template name; any other insertion turns it into
// "custom".
bool Device::insertChildren(int pos, int count)
{
    const bool ok = ServerItem::insertChildren(pos, count);
    if (ok && !m_loading)
        setTemplateName(QStringLiteral("custom"));
    return ok;
}

// Polling lets go of the device before any tag goes, and tagsDeleting() warns listeners first.
bool Device::removeChildren(int pos, int count)
{
    releaseFromPolling();
    emit tagsDeleting();
    // A channel dies with its tag: drop the references first.
    if (pos >= 0 && count > 0 && pos + count <= childCount()) {
        for (int i = pos; i < pos + count; ++i)
            forgetChannel(m_children.at(i)->name());
    }
    const bool ok = ServerItem::removeChildren(pos, count);
    if (ok && !m_loading)
        setTemplateName(QStringLiteral("custom"));
    return ok;
}

// Null when the parent item is not a Port.
Port *Device::port() const
{
    return qobject_cast<Port *>(parentItem());
}

void Device::setParentPort(Port *port)
{
    setParentItem(port);
}

// --- settings -------------------------------------------------------------

template<typename T>
T Device::setting(T Settings::*member) const
{
    // Read under the shared lock, so an exchange thread sees a whole value while the window writes
    // it.
    QReadLocker locker(&m_settingsLock);
    return m_settings.*member;
}

// The copy first, then the property (its change event need not copy it back).
template<typename T>
void Device::storeSetting(T Settings::*member, const T &value, const char *property)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.*member = value;
    }
    // Setters called without a property name (modbus id, check reply, port settings) change only
    // the copy.
    if (property)
        setCopiedProperty(property, QVariant::fromValue(value));
}

int Device::address() const { return setting(&Settings::address); }
void Device::setAddress(int address) { storeSetting(&Settings::address, address, "address"); }
int Device::access() const { return setting(&Settings::access); }
void Device::setAccess(int access) { storeSetting(&Settings::access, access, "access"); }
int Device::pollingPeriod() const { return setting(&Settings::pollingPeriod); }
void Device::setPollingPeriod(int ms) { storeSetting(&Settings::pollingPeriod, ms, "polling_period"); }
int Device::priority() const { return setting(&Settings::priority); }
void Device::setPriority(int priority) { storeSetting(&Settings::priority, priority, "priority"); }
int Device::requestTimeout() const { return setting(&Settings::requestTimeout); }
void Device::setRequestTimeout(int ms) { storeSetting(&Settings::requestTimeout, ms, "request_timeout"); }
int Device::responseTimeout() const { return setting(&Settings::responseTimeout); }
// The property is named "responce_timeout", and syncProperty() matches that same name.
void Device::setResponseTimeout(int ms) { storeSetting(&Settings::responseTimeout, ms, "responce_timeout"); }
int Device::byteTimeout() const { return setting(&Settings::byteTimeout); }
void Device::setByteTimeout(int ms) { storeSetting(&Settings::byteTimeout, ms, "byte_timeout"); }
bool Device::closePortIfError() const { return setting(&Settings::closePortIfError); }
void Device::setClosePortIfError(bool on) { storeSetting(&Settings::closePortIfError, on, "close_port_if_error"); }
QString Device::modbusId() const { return setting(&Settings::modbusId); }
void Device::setModbusId(const QString &id) { storeSetting(&Settings::modbusId, id); }

// One lock for the whole snapshot, so an exchange never mixes an address and time-outs from two
// different changes.
DeviceExchangeSettings Device::exchangeSettings() const
{
    QReadLocker locker(&m_settingsLock);
    DeviceExchangeSettings s;
    s.address = m_settings.address;
    s.requestTimeout = m_settings.requestTimeout;
    s.responseTimeout = m_settings.responseTimeout;
    s.byteTimeout = m_settings.byteTimeout;
    s.closePortIfError = m_settings.closePortIfError;
    s.modbusId = m_settings.modbusId;
    return s;
}

// A property changed from outside (an editor, a load) is copied into the settings, where threads
// read it.
void Device::syncProperty(const QByteArray &name)
{
    ServerItem::syncProperty(name);
    const QVariant v = property(name.constData());
    QWriteLocker locker(&m_settingsLock);
    if (name == "address")
        m_settings.address = v.toInt();
    else if (name == "access")
        m_settings.access = v.toInt();
    else if (name == "polling_period")
        m_settings.pollingPeriod = v.toInt();
    else if (name == "priority")
        m_settings.priority = v.toInt();
    else if (name == "request_timeout")
        m_settings.requestTimeout = v.toInt();
    else if (name == "responce_timeout")
        m_settings.responseTimeout = v.toInt();
    else if (name == "byte_timeout")
        m_settings.byteTimeout = v.toInt();
    else if (name == "close_port_if_error")
        m_settings.closePortIfError = v.toBool();
}

QString Device::producer() const
{
    return property("producer").toString();
}

void Device::setProducer(const QString &producer)
{
    setProperty("producer", producer);
}

QString Device::comment() const
{
    return property("comment").toString();
}

void Device::setComment(const QString &comment)
{
    setProperty("comment", comment);
}

QString Device::variant() const
{
    return property("variant").toString();
}

void Device::setVariant(const QString &variant)
{
    setProperty("variant", variant);
}

QString Device::templateName() const
{
    return m_templateName;
}

// deviceTemplateChanged() is emitted even when the name stays the same.
void Device::setTemplateName(const QString &name)
{
    m_templateName = name;
    emit deviceTemplateChanged(name);
}

QString Device::checkReply() const
{
    return setting(&Settings::checkReply);
}

SerialPortSettings Device::portSettings() const
{
    return setting(&Settings::portSettings);
}

void Device::setPortSettings(const SerialPortSettings &settings)
{
    storeSetting(&Settings::portSettings, settings);
}

void Device::followPortLine(const SerialPortSettings &former, const SerialPortSettings &line)
{
    // Under the check lock: an exchange that remembers the port's line for
    // the first time takes either the former line (and follows here) or
    // the new one.
    const QMutexLocker locker(&m_checkLock);
    SerialPortSettings s = portSettings();
    // Only a remembered line that matched the former line in all four fields follows; an empty
    // one, or one set otherwise such as by a scan, stays. Example: remembered 9600 8N1, former
    // 9600 8N1, new 19200 8E1: the device keeps 19200 8E1 and its own port name.
    if (s.isEmpty() || s.baudRate != former.baudRate || s.dataBits != former.dataBits || s.parity != former.parity
        || s.stopBits != former.stopBits)
        return;
    s.baudRate = line.baudRate;
    s.dataBits = line.dataBits;
    s.parity = line.parity;
    s.stopBits = line.stopBits;
    setPortSettings(s);
}

// The reply is stored under the settings lock, while code and flag are atomics, so a reader may
// see the three change one at a time.
void Device::storeCheckResult(int deviceCode, const QString &reply, bool checked)
{
    storeSetting(&Settings::checkReply, reply);
    m_deviceCode.store(deviceCode);
    m_checked.store(checked);
}

void Device::recordCheckResult(int deviceCode, const QString &reply)
{
    storeCheckResult(deviceCode, reply, true);
}

void Device::resetCheckResult()
{
    storeCheckResult(0, QString(), false);
}

// --- tags and channels ----------------------------------------------------

Tag *Device::tag(const QString &name) const
{
    if (ServerItem *item = m_childIndex.value(name))
        return static_cast<Tag *>(item);
    LOG_INFO << "\n *** NOT FOUND *** :" << name << "\n";
    return nullptr;
}

QStringList Device::tagNames() const
{
    return m_childIndex.keys();
}

// An empty name makes no tag. A pos below 0 or past the end appends. A name that is not free
// leaves the tag with the name it was created with, and the index takes that final name.
Tag *Device::createTag(const QString &name, int pos)
{
    if (name.isEmpty())
        return nullptr;
    const int count = childCount();
    const int at = pos < 0 ? count : qMin(pos, count);
    auto *tag = static_cast<Tag *>(newChild());
    if (tag->isNameFree(name))
        tag->setName(name);
    m_children.insert(at, tag);
    m_childIndex.insert(tag->name(), tag);
    return tag;
}

// Polling lets go first, then the channel goes, then both index entries; the tag itself is deleted
// later from the event loop, so events already queued for it still find it.
void Device::removeTag(const QString &name)
{
    auto *tag = static_cast<Tag *>(m_childIndex.value(name));
    if (!tag)
        return;
    releaseFromPolling();
    // Its channel dies with it: nothing may keep or poll it afterwards.
    removeChannel(tag);
    m_childIndex.remove(name);
    m_children.removeAll(tag);
    tag->deleteLater();
}

// tagStateChanged() goes out only on a real change.
void Device::setTagState(int state)
{
    if (state == m_tagState)
        return;
    m_tagState = state;
    emit tagStateChanged(state);
}

// Clears the polled bit and logs a warning with the device's path.
void Device::releasedFromPolling()
{
    LOG_WARN << QStringLiteral("device '%1' leaves periodic polling: its tags are going").arg(path());
    removeTagState(StatePolled);
}

void Device::releaseFromPolling()
{
    // The polling engine must be done with the tags before they go; the
    // device stays, and a read on the line still tells its log how it ended.
    if (Port *p = port())
        p->releaseDevice(this, DeviceFate::Stays);
}

// A duplicate name is refused and logged, and the tag is not taken.
bool Device::addTag(Tag *tag)
{
    const QString n = tag->name();
    if (m_childIndex.contains(n)) {
        LOG_ERR << "Device: " << this << " already contains tag " << n;
        return false;
    }
    m_childIndex.insert(n, tag);
    m_children.append(tag);
    return true;
}

QList<Tag *> Device::errorTags() const
{
    QList<Tag *> result;
    for (Tag *tag : tags()) {
        if (tag->state() != NoError)
            result.append(tag);
    }
    return result;
}

bool Device::hasErrorTags() const
{
    return !errorTags().isEmpty();
}

QList<Tag *> Device::invalidValueTags() const
{
    QList<Tag *> result;
    for (Tag *tag : tags()) {
        if (tag->isNanOrInf())
            result.append(tag);
    }
    return result;
}

bool Device::hasInvalidValues() const
{
    return !invalidValueTags().isEmpty();
}

void Device::clearInvalidValues()
{
    for (Tag *tag : invalidValueTags())
        tag->setValue(QVariant());
}

// The tag must be indexed under its name and be a channel tag. A second call for the same name
// returns true and makes nothing. A new channel is queued for polling at the end, and its values
// reach appendChannelData().
bool Device::addChannel(Tag *tag)
{
    const QString n = tag->name();
    if (!m_childIndex.contains(n)) {
        LOG_INFO << "Device: " << name() << " not contains tag " << n;
        return false;
    }
    if (!tag->isChannel()) {
        LOG_INFO << "Tag " << n << " is not channel tag ";
        return false;
    }
    if (m_channels.contains(n))
        return true;
    LOG_INFO << n;
    auto *channel = new Channel(tag);
    m_channels.insert(n, channel);
    m_queuedChannels.append(n);
    connect(channel, &Channel::appendData, this, &Device::appendChannelData);
    return true;
}

// Unlike forgetChannel(), this disconnects the channel and deletes it later.
void Device::removeChannel(Tag *tag)
{
    const QString n = tag->name();
    Channel *channel = m_channels.take(n);
    if (!channel)
        return;
    disconnect(channel, &Channel::appendData, this, &Device::appendChannelData);
    m_queuedChannels.removeAll(n);
    channel->deleteLater();
}

// Drops the map and queue entries only; the channel object itself is not deleted here.
void Device::forgetChannel(const QString &name)
{
    if (m_channels.remove(name) > 0)
        m_queuedChannels.removeAll(name);
}

Channel *Device::channel(const QString &name) const
{
    return m_channels.value(name);
}

QStringList Device::channelNames() const
{
    return m_channels.keys();
}

QList<Channel *> Device::channels() const
{
    return m_channels.values();
}

// Keeps the queue free of duplicates. A name without a channel may be queued but is skipped by
// queuedChannelTags().
void Device::queueChannelTag(const QString &name)
{
    if (!m_queuedChannels.contains(name))
        m_queuedChannels.append(name);
}

void Device::unqueueChannelTag(const QString &name)
{
    m_queuedChannels.removeAll(name);
}

// Tags in queue order; empty when the device is disabled.
QList<Tag *> Device::queuedChannelTags() const
{
    QList<Tag *> result;
    if (!isEnabled())
        return result;
    for (const QString &n : m_queuedChannels) {
        if (Channel *channel = m_channels.value(n))
            result.append(channel->tag());
    }
    return result;
}

// True as soon as one queued tag is due; stateMarks() uses it to choose between "#" and "@".
bool Device::hasTagsToRequest() const
{
    for (Tag *tag : queuedChannelTags()) {
        if (tag->isTimeToRequest())
            return true;
    }
    return false;
}

// --- traffic texts --------------------------------------------------------

void Device::appendMessage(const QString &text)
{
    // Once m_messageLimit is passed, the oldest lines drop first.
    QMutexLocker locker(&m_messageLock);
    m_messages.append(text);
    while (m_messages.size() > m_messageLimit)
        m_messages.removeFirst();
}

// Every line is stored, but a signal goes out only when something listens. In the device's thread
// the line is emitted at once, after the lines other threads left, so the order holds. From
// another thread, only the first line of a batch queues gatherMessages(); later lines join the
// batch until deliverMessages() swaps it out.
void Device::postMessage(const QString &text)
{
    appendMessage(text);
    if (!isSignalConnected(QMetaMethod::fromSignal(&Device::modbusMessage)))
        return;
    if (QThread::currentThread() == thread()) {
        deliverMessages(); // what other threads left first, in order
        emit modbusMessage(address(), text);
        return;
    }
    // A download or polling thread posts a few lines per exchange: waking the
    // device's thread for each would cost more than the exchange.
    bool first = false;
    {
        QMutexLocker locker(&m_messageLock);
        first = m_undeliveredMessages.isEmpty();
        m_undeliveredMessages.append({address(), text});
    }
    if (first)
        QMetaObject::invokeMethod(this, &Device::gatherMessages, Qt::QueuedConnection);
}

// Runs in the device's thread. The timer is made on first use, and a running timer is not
// restarted, so a batch goes out about kMessageGatherMs after gathering began, however many lines
// join it.
void Device::gatherMessages()
{
    if (!m_messageGather) {
        m_messageGather = new QTimer(this);
        m_messageGather->setSingleShot(true);
        m_messageGather->setInterval(kMessageGatherMs);
        connect(m_messageGather, &QTimer::timeout, this, &Device::deliverMessages);
    }
    if (!m_messageGather->isActive())
        m_messageGather->start();
}

// The batch is swapped out under the lock and emitted outside it, so posting threads never wait on
// listeners. Called in another thread, this does nothing and the lines wait for the device's
// thread.
void Device::deliverMessages()
{
    if (QThread::currentThread() != thread())
        return;
    QList<QPair<int, QString>> lines;
    {
        QMutexLocker locker(&m_messageLock);
        lines.swap(m_undeliveredMessages);
    }
    for (const auto &line : std::as_const(lines))
        emit modbusMessage(line.first, line.second);
}

QStringList Device::messages() const
{
    QMutexLocker locker(&m_messageLock);
    return m_messages;
}

// --- archive records ------------------------------------------------------

void Device::appendArchiveRecord(const QVariantMap &record)
{
    // Appended by downloads under m_archiveLock; every reader below gets a copy taken under the
    // same lock.
    QMutexLocker locker(&m_archiveLock);
    m_archiveRecords.append(record);
}

void Device::appendArchiveRecords(const QList<QVariantMap> &records)
{
    QMutexLocker locker(&m_archiveLock);
    m_archiveRecords.append(records);
}

QList<QVariantMap> Device::archiveRecords() const
{
    QMutexLocker locker(&m_archiveLock);
    return m_archiveRecords;
}

QList<QVariantMap> Device::archiveRecords(int from, int count) const
{
    QMutexLocker locker(&m_archiveLock);
    return m_archiveRecords.mid(from, count);
}

int Device::archiveRecordCount() const
{
    QMutexLocker locker(&m_archiveLock);
    return int(m_archiveRecords.size());
}

// count is clamped to 0..size: asking to remove 10 of 4 records removes the 4, and a negative
// count removes none.
void Device::removeFirstArchiveRecords(int count)
{
    QMutexLocker locker(&m_archiveLock);
    m_archiveRecords.remove(0, qBound(0, count, int(m_archiveRecords.size())));
}

void Device::setArchiveRecords(const QList<QVariantMap> &records)
{
    QMutexLocker locker(&m_archiveLock);
    m_archiveRecords = records;
}

void Device::clearArchiveRecords()
{
    QMutexLocker locker(&m_archiveLock);
    m_archiveRecords.clear();
}

// --- device map -----------------------------------------------------------

QVariantMap Device::save()
{
    // The protocol is the port's type name, or the name for -1 without a port; variant and measure
    // info are written only when not empty.
    QVariantMap map;
    map.insert(kName, name());
    map.insert(kEnabled, isEnabled());
    map.insert(kPriority, priority());
    map.insert(kPollingPeriod, pollingPeriod());
    map.insert(kAddress, address());
    map.insert(kTemplate, m_templateName);
    map.insert(kModbusId, modbusId());
    const Port *p = port();
    map.insert(kProtocol, portTypeName(p ? p->portType() : -1));
    map.insert(kComment, comment());
    map.insert(kRequestTimeout, requestTimeout());
    map.insert(kResponseTimeout, responseTimeout());
    map.insert(kByteTimeout, byteTimeout());
    map.insert(kClosePortIfError, closePortIfError());
    if (!variant().isEmpty())
        map.insert(kVariant, variant());
    if (!m_measureInfo.isEmpty())
        map.insert(kMeasureInfo, m_measureInfo);
    QVariantList list;
    for (Tag *tag : tags())
        list.append(tag->save());
    map.insert(kTags, list);
    return map;
}

bool Device::load(const QVariantMap &map)
{
    LOG_INFO << map.value(kName).toString();
    releaseFromPolling();
    m_loading = true;
    emit tagsDeleting();
    for (const QString &n : tagNames())
        removeTag(n);

    setName(map.value(kName).toString());
    setPollingPeriod(map.value(kPollingPeriod).toInt());
    if (map.contains(kProducer))
        setProducer(map.value(kProducer).toString());
    if (map.contains(kComment))
        setComment(map.value(kComment).toString());
    if (map.contains(kVariant))
        setVariant(map.value(kVariant).toString());
    setRequestTimeout(map.value(kRequestTimeout).toInt());
    setResponseTimeout(map.value(kResponseTimeout).toInt());
    setByteTimeout(map.value(kByteTimeout).toInt());
    setClosePortIfError(map.value(kClosePortIfError).toBool());
    setTemplateName(map.value(kTemplate).toString());
    // A missing modbus id falls back to the template name just set from the same map.
    setModbusId(map.contains(kModbusId) ? map.value(kModbusId).toString() : m_templateName);
    if (map.contains(kMeasureInfo)) {
        m_measureInfo = map.value(kMeasureInfo).toMap();
        LOG_INFO << "measureInfo:" << m_measureInfo;
    }

    const QVariantList list = map.value(kTags).toList();
    for (const QVariant &entry : list) {
        const QVariantMap tagMap = entry.toMap();
        // The tag just made, whatever name it ended up with: a name such as
        // "Level 2" is stored as "Level_2", and a clash gets a suffix.
        Tag *t = createTag(tagMap.value(kName).toString(), -1);
        if (!t)
            continue;
        t->load(tagMap);
        // Only channel tags get a channel, and that channel is queued for polling.
        if (t->isChannel())
            addChannel(t);
    }
    m_loading = false;
    return true;
}

bool Device::loadDeviceSettings(const QVariantMap &map)
{
    LOG_INFO << "";
    setName(map.value(kName).toString());
    setAddress(map.value(kAddress).toInt());
    setEnabled(map.value(kEnabled).toBool());
    setPriority(map.value(kPriority).toInt());
    setPollingPeriod(map.value(kPollingPeriod).toInt());
    setProducer(map.value(kProducer).toString());
    setComment(map.value(kComment).toString());
    return true;
}

bool Device::loadTemplate(const QVariantMap &map)
{
    const QString keepName = name();
    const QVariantMap own = save();
    const bool ok = load(map);
    loadDeviceSettings(own);
    if (!keepName.isEmpty())
        setName(keepName);
    return ok;
}

// --- snapshots ------------------------------------------------------------

QVariantMap Device::snapshot()
{
    QVariantMap s = save();
    // An empty variant is a state too (the panel mounting, no relay block):
    // going back to the snapshot brings it back.
    s.insert(kVariant, variant());
    s.insert(kTagState, m_tagState);
    return s;
}

void Device::loadSnapshot(const QVariantMap &settings)
{
    load(settings);
    // The load let go of periodic polling: the snapshot's 0x10 is history.
    const Port *p = port();
    const bool polled = p && p->isAttachedToPeriodRequest(this);
    // Example: a snapshot state of 0x13 on a device no longer attached to polling gives 0x03; on
    // an attached device it gives 0x13 again.
    setTagState((settings.value(kTagState).toInt() & ~StatePolled) | (polled ? StatePolled : 0));
}

bool Device::loadAsChanged(const QVariantMap &map)
{
    saveToBuffer();
    m_values.loadInBulk(map);
    addTagState(StateChanged);
    emit modified();
    return true;
}

void Device::markChangedTags()
{
    const QVariantList saved = recoveryData().value(kTags).toList();
    for (Tag *t : tags()) {
        const QString n = t->name();
        for (const QVariant &entry : saved) {
            const QVariantMap m = entry.toMap();
            if (m.value(kName).toString() != n)
                continue;
            if (t->value() != m.value(kValue)) {
                t->setModified(true);
                addTagState(StateChanged);
                break;
            }
        }
    }
}

QString Device::stateMarks() const
{
    QString marks;
    if (m_tagState & StateReadFromDevice)
        marks += QLatin1Char('>');
    if (m_tagState & StateChanged)
        marks += QLatin1Char('*');
    if (m_tagState & StateWrittenToDevice)
        marks += QLatin1Char('<');
    if (m_tagState & StatePolled)
        marks += hasTagsToRequest() ? QLatin1Char('#') : QLatin1Char('@');
    if (m_tagState & StateReadingArchive)
        marks += QLatin1Char('!');
    return marks.isEmpty() ? marks : QStringLiteral("[%1]").arg(marks);
}

QString Device::tagStateText() const
{
    QString text = (m_tagState & StateReadFromDevice) ? tr("form device") : tr("from file");
    const QString separator = QStringLiteral(" / ");
    if (m_tagState & StateChanged)
        text += separator + tr("changed");
    if (m_tagState & StateWrittenToDevice)
        text += separator + tr("saved in device");
    if (m_tagState & StatePolled)
        text += separator + tr("periodically requested");
    return text;
}

// --- check result, settings text, name ------------------------------------

void Device::setCheckResult(int deviceCode, const SerialPortSettings &settings, const QString &reply)
{
    // Taken under the check lock, which followPortLine() and openPort() also hold while touching
    // the remembered line. A code of 0 stores the reply but leaves the device unchecked. A check
    // kept from a lost link is dropped, so this result decides.
    const QMutexLocker locker(&m_checkLock);
    setPortSettings(settings);
    storeCheckResult(deviceCode, reply, deviceCode != 0);
    forgetKeptCheck();
}

void Device::clearCheckResult()
{
    const QMutexLocker locker(&m_checkLock);
    resetCheckResult();
    forgetKeptCheck();
}

QString Device::portSettingsText(bool withPort) const
{
    // A device behind TCP is reached by host and port, not by a serial line.
    if (const Port *p = port(); p && p->portType() == Port::ModbusTcp)
        return p->settingsText();
    const SerialPortSettings s = portSettings();
    const QChar parity = QLatin1Char(s.parity);
    if (withPort) {
        return QStringLiteral("%1 ; %2 ; %3%4%5")
            .arg(s.portName, QString::number(s.baudRate), QString::number(s.dataBits), QString(parity),
                 QString::number(s.stopBits));
    }
    return QStringLiteral(";%1; %2%3%4").arg(s.baudRate).arg(s.dataBits).arg(parity).arg(s.stopBits);
}

void Device::updateInterfaceTags()
{
    // Looked up quietly: most models have none of these tags.
    const auto interfaceTag = [this](const QString &name) { return static_cast<Tag *>(m_childIndex.value(name)); };
    const SerialPortSettings s = portSettings();
    // A new device's address (0) is none: the tag holds no number for it.
    if (Tag *t = interfaceTag(kAddress))
        t->setValue(isSlaveAddress(address()) ? QVariant(address()) : QVariant());
    // Behind a TCP port the line settings are the port's placeholder, not
    // the instrument's serial line.
    if (const Port *p = port(); p && p->portType() == Port::ModbusTcp)
        return;
    if (Tag *t = interfaceTag(QStringLiteral("baudrate")))
        t->setValue(Port::indexOfBaudrate(s.baudRate));
    if (Tag *t = interfaceTag(QStringLiteral("parity")))
        t->setValue(Port::indexOfParity(QLatin1Char(s.parity)));
}

bool Device::trySetName(const QString &name, bool checkOnly)
{
    if (!isNameFree(name))
        return false;
    if (name.isEmpty())
        return false;
    if (!checkOnly)
        setName(name);
    return true;
}

// --- exchange with the instrument -----------------------------------------

namespace {

// Function codes as the requests below use them: 0x42 asks for the archive structure, 0x41 for a
// block by address, 20 for a file record.
constexpr int kArchiveStructureFunction = 0x42;
constexpr int kArchiveBlockFunction = 0x41;
constexpr int kFileRecordFunction = 20;
// Structure reply: slave, function, one byte not read, the 4-byte record size and ArchiveTypeCount
// 4-byte sizes, then the CRC: 3 + 4 + 13 * 4 + 2 = 61 bytes.
constexpr int kArchiveStructureLength = 61;
// A block reply of at most 5 bytes that is neither an error nor an exception counts as "not ready
// yet" in getArchiveBlock().
constexpr int kShortReplyLength = 5;
// getArchiveBlock() gives up after 10 "not ready" replies, pausing 100 ms after each.
constexpr int kArchiveAttempts = 10;
constexpr int kArchiveRetryPauseMs = 100;
// The download reads records in blocks of at most 250 bytes (one length byte).
constexpr quint32 kMaxArchiveRecordSize = 250;
// Each record has an 8-byte head, followed by 4-byte values.
constexpr quint32 kMinArchiveRecordSize = 8;

// The reply from its slave address to its CRC, whatever the transport: a TCP
// reply loses its MBAP header and gains the CRC the body carries on a serial
// line, so that replies measure the same on both.
QByteArray rtuFrame(modbus_t *ctx, const QByteArray &reply)
{
    // modbus_get_header_length() counts the slave byte, so one less is stripped: nothing on RTU
    // (header 1), 6 bytes on TCP (header 7), which keeps the unit id as the slave. A reply no
    // longer than that is returned unchanged.
    const int header = ctx ? modbus_get_header_length(ctx) - 1 : 0;
    if (header <= 0 || reply.size() <= header)
        return reply;
    QByteArray frame = reply.mid(header);
    // The CRC over slave, function and data is appended low byte first, as a serial line carries
    // it.
    const quint16 crc = ModbusFrame::crc16(reinterpret_cast<const uint8_t *>(frame.constData()), int(frame.size()));
    frame.append(char(crc & 0xff));
    frame.append(char(crc >> 8));
    return frame;
}

// 0 when the frame answers `function` from `slave`, else the error number
// that describes it (an exception reply gives its exception).
int replyError(const QByteArray &frame, int slave, int function)
{
    // A broadcast request accepts a reply from any slave. Example: function 0x41 answered with
    // 0xC1 and exception 2 gives MODBUS_ENOBASE + 2. An exception byte of 0, or at or above
    // MODBUS_EXCEPTION_MAX, gives EMBBADEXC.
    if (frame.size() < 2)
        return EMBBADDATA;
    if (slave != MODBUS_BROADCAST_ADDRESS && uchar(frame.at(0)) != slave)
        return EMBBADSLAVE;
    const int answered = uchar(frame.at(1));
    if (answered == (function | 0x80)) {
        const int exception = frame.size() > 2 ? uchar(frame.at(2)) : 0;
        return (exception > 0 && exception < MODBUS_EXCEPTION_MAX) ? int(MODBUS_ENOBASE) + exception : EMBBADEXC;
    }
    return answered == function ? 0 : EMBBADDATA;
}

bool isExceptionReply(const QByteArray &frame, int function)
{
    return frame.size() >= 2 && uchar(frame.at(1)) == (function | 0x80);
}

// Function 20 with one record: slave, 20, response length, file response
// length, reference type 6, the record's registers, CRC.
int fileRecordError(const QByteArray &frame, int registers)
{
    // Example: 4 registers need 5 + 8 + 2 = 15 bytes, a response length of 10 and a file response
    // length of 9.
    const int dataBytes = 2 * registers;
    if (frame.size() != 5 + dataBytes + 2)
        return EMBBADDATA;
    if (uchar(frame.at(2)) != dataBytes + 2 || uchar(frame.at(3)) != dataBytes + 1 || frame.at(4) != 6)
        return EMBBADDATA;
    return 0;
}

quint32 littleEndian32(const QByteArray &bytes, int at)
{
    // The caller checks that four bytes follow `at`. Example: 01 02 00 00 gives 0x0201, that is
    // 513.
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData()) + at;
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}

// The structure as the instrument reports it; whether an interval archive
// can be downloaded is judged when the user picks it
// (Device::archiveDownloadProblem).
void parseArchiveStructure(const QByteArray &frame, ArchiveStructure *structure)
{
    structure->recordSize = littleEndian32(frame, 3);
    for (int i = 0; i < ArchiveTypeCount; ++i)
        structure->archiveSize[size_t(i)] = littleEndian32(frame, 7 + 4 * i);
}

// A failure or link line of the traffic log, stamped with the time like the
// frames are.
QString stamped(const QString &text)
{
    return ModbusLogger::timeOfDay() + QLatin1Char(' ') + text;
}

// What an exchange put on the line and what came back, as far as either went.
void postTraffic(Device *device, const QString &txLine, const QString &rxLine)
{
    // txLine first, then rxLine; empty lines are skipped.
    for (const QString *line : {&txLine, &rxLine}) {
        if (!line->isEmpty())
            device->postMessage(*line);
    }
}

QString hexAddress(int address)
{
    if (address < 0)
        return QString::number(address, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    // Upper-case digits, at least two; by hand, as it runs once per exchange.
    static const char digits[] = "0123456789ABCDEF";
    QChar text[8];
    int at = 8;
    auto value = unsigned(address);
    do {
        text[--at] = QLatin1Char(digits[value & 0xf]);
        value >>= 4;
    } while (value != 0);
    // Example: 0x400 fills "400" and needs no pad; 10 fills "A" and is padded to "0A". Only a
    // single digit gets the zero.
    if (at == 7)
        text[--at] = QLatin1Char('0');
    return QString(text + at, 8 - at);
}

} // namespace

bool Device::openFailed(Port *port)
{
    // Always returns false, so callers can return its result directly.
    const QString text = port->errorText();
    LOG_INFO << QStringLiteral("error open port '%1' - %2").arg(port->name(), text);
    setState(LinkError, text);
    postMessage(stamped(text));
    // The check the link takes along is the one it had: a result the
    // window cleared meanwhile is not kept for a later answer to restore.
    const QMutexLocker locker(&m_checkLock);
    if (isChecked() || deviceCode() != 0) {
        // loseLink() copies code and reply before they are cleared, so linkAnswered() can restore
        // them.
        loseLink(port);
        resetCheckResult();
    }
    return false;
}

void Device::loseLink(const Port *port)
{
    const QString connection = port->settingsText();
    bool first = false;
    {
        QWriteLocker locker(&m_settingsLock);
        first = !m_linkLost.load();
        if (first)
            m_lostLink.since = QDateTime::currentDateTime();
        m_lostLink.checkKept = true;
        m_lostLink.deviceCode = m_deviceCode.load();
        m_lostLink.checkReply = m_settings.checkReply;
        m_lostLink.connection = connection;
        m_linkLost.store(true);
    }
    if (!first)
        return;
    LOG_WARN << QStringLiteral("device '%1': link lost").arg(path());
    postMessage(stamped(tr("Link to the device lost")));
    // Queued: never delivered under the port lock.
    QMetaObject::invokeMethod(this, [this] { emit linkStateChanged(true); }, Qt::QueuedConnection);
}

void Device::linkAnswered(const Port *port)
{
    if (!m_linkLost.load())
        return;
    LostLink lost;
    {
        // A check the window cleared in between is not restored.
        const QMutexLocker checkLocker(&m_checkLock);
        {
            QWriteLocker locker(&m_settingsLock);
            std::swap(lost, m_lostLink);
            m_linkLost.store(false);
        }
        // The instrument that answers over the connection it was checked on.
        if (lost.checkKept && lost.connection == port->settingsText())
            recordCheckResult(lost.deviceCode, lost.checkReply);
    }
    LOG_WARN << QStringLiteral("device '%1': link restored").arg(path());
    postMessage(stamped(tr("Link to the device restored (lost since %1)")
                            .arg(lost.since.toString(QStringLiteral("hh:mm:ss")))));
    QMetaObject::invokeMethod(this, [this] { emit linkStateChanged(false); }, Qt::QueuedConnection);
}

void Device::forgetKeptCheck()
{
    QWriteLocker locker(&m_settingsLock);
    m_lostLink.checkKept = false;
    m_lostLink.deviceCode = 0;
    m_lostLink.checkReply.clear();
}

QDateTime Device::linkLostTime() const
{
    QReadLocker locker(&m_settingsLock);
    return m_linkLost.load() ? m_lostLink.since : QDateTime();
}

bool Device::openPort(int baudIndex, int parityIndex)
{
    Port *p = port();
    if (!p)
        return false;
    // A TCP connection the peer dropped, or a serial line that hung up, since
    // the last exchange is opened anew.
    if (p->isOpen() && p->isPeerClosed())
        p->close();

    if (!isChecked() && baudIndex != -1 && parityIndex != -1) {
        // Check mode: the line settings chosen for the check.
        LOG_INFO << baudIndex << "/" << parityIndex;
        SerialPortSettings line = p->lineSettings();
        line.baudRate = Port::baudrateAt(baudIndex);
        line.parity = Port::parityAt(parityIndex).toLatin1();
        if (!p->openWith(line))
            return !ExchangeLease::isAbandoned() && openFailed(p);
        // The line actually opened becomes the remembered one, so later exchanges use it.
        setPortSettings(p->lineSettings());
        applyTimeouts();
        return true;
    }

    // Exchange mode: the settings the device was checked or found with.
    SerialPortSettings remembered;
    {
        // Settings a scan gave meanwhile are not replaced by the port's.
        const QMutexLocker locker(&m_checkLock);
        remembered = portSettings();
        if (remembered.isEmpty()) {
            // The first exchange of a device with no remembered line takes the port's line and
            // keeps it.
            remembered = p->lineSettings();
            setPortSettings(remembered);
        }
    }
    // A connection opened otherwise (by another device of the port, or
    // before the port's settings changed) is opened anew.
    if (!p->openWith(remembered))
        return !ExchangeLease::isAbandoned() && openFailed(p);
    applyTimeouts();
    return true;
}

void Device::applyTimeouts()
{
    Port *p = port();
    if (!p)
        return;
    const DeviceExchangeSettings s = exchangeSettings();
    if (s.responseTimeout > 0 && s.responseTimeout != p->responseTimeout())
        p->setResponseTimeout(s.responseTimeout);
    if (s.byteTimeout > 0 && s.byteTimeout != p->byteTimeout())
        p->setByteTimeout(s.byteTimeout);
}

int Device::read(const QString &path, int address, int function, int size, QByteArray &data)
{
    return exchange(false, path, address, function, size, data);
}

int Device::write(const QString &path, int address, int function, int size, const QByteArray &data)
{
    QByteArray bytes = data;
    return exchange(true, path, address, function, size, bytes);
}

int Device::exchange(bool write, const QString &path, int address, int function, int size, QByteArray &data)
{
    const DeviceExchangeSettings s = exchangeSettings();
    Port *p = port();
    if (!p) {
        setState(LinkError, errorString(LinkError, 0));
        return LinkError;
    }

    // Each wait below (the port's lock, opening, the line) may end abandoned:
    // then nothing of the device is touched any more.
    int code = LinkError;
    {
        // The port stays locked for opening, request and outcome. The lock is released before the
        // request pause below.
        PortLocker locker(p);
        if (ExchangeLease::isAbandoned())
            return LinkError;
        QString text;
        if (openPort(-1, -1)) {
            setLastProcessingTime(0);
            QElapsedTimer timer;
            timer.start();
            postMessage(write ? tr("writing %1 (0x%2h)...").arg(path, hexAddress(address))
                              : tr("reading %1 (0x%2h)...").arg(path, hexAddress(address)));
            QString label = path;
            // Slashes are removed from the path to form the port's label.
            label.remove(QLatin1Char('/'));
            QString rxLine;
            QString txLine;
            if (write && size == 1)
                p->writeBits(label, s.address, address, function, data, &rxLine, &txLine);
            else if (write)
                p->writeRegisters(label, s.address, address, function, data, &rxLine, &txLine);
            else if (size == 1)
                p->readBits(label, s.address, address, function, data, &rxLine, &txLine);
            else
                p->readRegisters(label, s.address, address, function, size, data, &rxLine, &txLine);
            if (ExchangeLease::isAbandoned()) {
                // Given up while the device stays (Cancel, polling let go of
                // it): its log holds what went on the line and how the
                // request ended.
                if (ExchangeLease::isCancelled()) {
                    postTraffic(this, txLine, rxLine);
                    postMessage(stamped(write ? tr("writing %1 cancelled").arg(path)
                                              : tr("reading %1 cancelled").arg(path)));
                }
                return LinkError;
            }
            setLastProcessingTime(int(timer.elapsed()));
            // Its instrument's late replies, whoever's exchange met them.
            const bool lateAnswers = postDroppedReplies(p, s.address);
            if (!txLine.isEmpty())
                postMessage(txLine);
            if (!rxLine.isEmpty())
                postMessage(rxLine);
            // An answer counts when a reply came back or a late reply of this instrument was
            // posted, even if the exchange itself failed.
            if (!rxLine.isEmpty() || lateAnswers)
                m_answers.fetch_add(1);
            // The outcome is read while the port is still locked, so another device's exchange
            // cannot replace it.
            const ItemState outcome = p->stateSnapshot();
            code = outcome.code;
            text = outcome.errorText;
        } else if (ExchangeLease::isAbandoned()) {
            return LinkError;
        } else {
            text = p->errorText();
        }

        setState(code, text);
        if (code == NoError) {
            postMessage(tr("Success (processing time: %1ms)").arg(lastProcessingTime()));
            linkAnswered(p);
        } else {
            const QString number = QString::number(code);
            const QString ms = QString::number(lastProcessingTime());
            if (write) {
                LOG_INFO << QStringLiteral("error %1 writing '%2' - %3 (%4ms)").arg(number, path, text, ms);
                postMessage(stamped(tr("error %1 writing '%2' - %3 (%4ms)").arg(number, path, text, ms)));
            } else {
                LOG_INFO << QStringLiteral("error %1 reading '%2' - %3 (%4ms)").arg(number, path, text, ms);
                postMessage(stamped(tr("error %1 reading '%2' - %3 (%4ms)").arg(number, path, text, ms)));
            }
            // With close_port_if_error set, the next exchange opens the port anew.
            if (s.closePortIfError)
                p->close();
        }
    }
    // The pause never holds the port; no pause asked, no yield either.
    if (s.requestTimeout > 0) {
        const PortLink::Pause pause(p->link());
        const ExchangeLease::Away away;
        msleep(s.requestTimeout);
    }
    return code;
}

bool Device::postDroppedReplies(Port *port, int unit)
{
    const QStringList lines = port->takeDroppedLines(unit);
    for (const QString &line : lines)
        postMessage(line);
    return !lines.isEmpty();
}

bool Device::check(int baudrateIndex, int parityIndex)
{
    Port *p = port();
    if (!p)
        return false;
    PortLocker locker(p);
    if (ExchangeLease::isAbandoned())
        return false;
    p->close();
    if (!openPort(baudrateIndex, parityIndex))
        return false;

    setLastProcessingTime(0);
    QElapsedTimer timer;
    timer.start();
    const DeviceExchangeSettings s = exchangeSettings();
    postMessage(tr("Try to check %1 at address %2 via %3 ...").arg(name(), QString::number(s.address), p->settingsText()));

    int code = 0;
    QString reply;
    QString rxLine;
    QString txLine;
    const bool ok = p->checkDevice(s.modbusId, s.address, &code, &reply, &rxLine, &txLine);
    if (ExchangeLease::isAbandoned()) {
        // Cancelled, the device stays: its log holds what went on the line
        // and how the check ended.
        if (ExchangeLease::isCancelled()) {
            postTraffic(this, txLine, rxLine);
            postMessage(stamped(tr("check of %1 cancelled").arg(name())));
        }
        return false;
    }
    postDroppedReplies(p, s.address);
    postTraffic(this, txLine, rxLine);
    // The device reads like its port: the code with its text.
    const ItemState outcome = p->stateSnapshot();
    {
        const QMutexLocker locker(&m_checkLock);
        if (ok)
            recordCheckResult(code, reply);
        // The instrument answered: its answer decides, not a check kept from before.
        if (outcome.code == NoError)
            forgetKeptCheck();
    }
    if (ok)
        postMessage(tr("Checked successfully - %1!").arg(reply));
    else
        postMessage(stamped(p->errorText()));
    setLastProcessingTime(int(timer.elapsed()));
    setState(outcome.code, outcome.errorText);
    if (outcome.code == NoError)
        linkAnswered(p);
    return ok;
}

bool Device::checkByThread(int baudrateIndex, int parityIndex, const std::function<bool()> &whileWaiting)
{
    Port *p = port();
    if (!p)
        return false;
    // The job may run after this wait has given up: it owns what it needs.
    auto ok = std::make_shared<std::atomic<bool>>(false);
    const QPointer<Device> self(this);
    const int result = p->runOnPortThread(
        this,
        [this, ok, baudrateIndex, parityIndex] {
            ok->store(check(baudrateIndex, parityIndex));
            return ok->load();
        },
        whileWaiting);
    // self is null if the device was deleted during the wait; then nothing of it is touched.
    if (!self)
        return false;
    if (result == Port::HandOverFinished)
        return ok->load();
    // Every hand-over that did not finish sets a TimeoutError state with its reason, and the
    // result is false.
    if (result == Port::HandOverCancelled)
        setState(TimeoutError, Port::tr("Request cancelled"));
    else if (result == Port::HandOverTimedOut)
        setState(TimeoutError, errorString(TimeoutError, 0));
    else
        setState(TimeoutError, Port::tr("Request dropped by the polling queue"));
    return false;
}

bool Device::getArchiveStructure()
{
    Port *p = port();
    if (!p)
        return false;
    const int slave = address();
    QByteArray request;
    // The request holds just the slave address and function 0x42.
    request.append(char(slave)).append(char(kArchiveStructureFunction));

    PortLocker locker(p);
    bool valid = false;
    int code = LinkError;
    QString text;
    if (!openPort(-1, -1)) {
        text = p->errorText();
    } else {
        LOG_INFO << to_hex(request);
        postMessage(tr("%1 reading archive structure...").arg(ModbusLogger::timeOfDay()));
        setLastProcessingTime(0);
        QElapsedTimer timer;
        timer.start();
        QString rxLine;
        QString txLine;
        const QByteArray reply = p->sendRawRequest(request, &rxLine, &txLine, true);
        setLastProcessingTime(int(timer.elapsed()));
        postDroppedReplies(p, slave);
        if (!txLine.isEmpty())
            postMessage(txLine);
        if (!rxLine.isEmpty())
            postMessage(rxLine);
        LOG_INFO << "responce" << to_hex(reply) << reply.size();

        const ItemState outcome = p->stateSnapshot();
        code = outcome.code;
        text = outcome.errorText;
        if (code == NoError) {
            const QByteArray frame = rtuFrame(p->context(), reply);
            ArchiveStructure structure;
            int error = replyError(frame, slave, kArchiveStructureFunction);
            if (error == 0 && frame.size() != kArchiveStructureLength)
                error = EMBBADDATA;
            if (error == 0) {
                parseArchiveStructure(frame, &structure);
                m_archiveStructure = structure;
                // A record shorter than its 8-byte head holds no values.
                const qint64 recordSize = structure.recordSize;
                // Example: a record size of 48 gives (48 - 8) / 4 = 10 values. A size below 8
                // gives 0 values, and the int field caps the size at INT_MAX.
                m_archiveRecordSize = int(qMin<qint64>(recordSize, std::numeric_limits<int>::max()));
                m_archiveValueCount = int(qMax<qint64>(0, (recordSize - kMinArchiveRecordSize) / 4));
                valid = true;
                static const char *const kLabels[ArchiveTypeCount] = {
                    "arch 1  sec size: ", "arch 5  sec size: ",  "arch 10 sec size: ",  "arch 30 sec size: ",
                    "arch 1  min size: ", "arch 5  min size: ",  "arch 10 min size: ",  "arch 30 min size: ",
                    "arch 1  hour size: ", "arch 3  hour size: ", "arch 6  hour size: ", "arch 12 hour size: ",
                    "arch 1  day size: ",
                };
                LOG_INFO << "rec size: " << structure.recordSize;
                for (int i = 0; i < ArchiveTypeCount; ++i)
                    LOG_INFO << kLabels[i] << structure.archiveSize[size_t(i)];
            } else {
                // The exchange worked but its content cannot be used: not a success.
                LOG_INFO << "*** Information about the archive structure is invalid!";
                code = ModbusError;
                text = errorString(code, error);
            }
        }
    }

    setState(code, text);
    if (code == NoError) {
        postMessage(tr("Success (processing time: %1ms)").arg(lastProcessingTime()));
        linkAnswered(p);
    } else {
        const QString number = QString::number(code);
        const QString ms = QString::number(lastProcessingTime());
        LOG_INFO << QStringLiteral("error %1 reading archive structure - %2 (%3ms)").arg(number, text, ms);
        postMessage(stamped(tr("error %1 reading archive structure - %2 (%3ms)").arg(number, text, ms)));
    }
    return valid;
}

QByteArray Device::getArchiveBlock(quint32 address, quint8 size, bool byAddress)
{
    Port *p = port();
    if (!p)
        return QByteArray();
    const int slave = this->address();
    const int function = byAddress ? kArchiveBlockFunction : kFileRecordFunction;

    PortLocker locker(p);
    QByteArray reply;
    int code = LinkError;
    QString text;
    if (!openPort(-1, -1)) {
        text = p->errorText();
    } else {
        QByteArray request;
        request.reserve(10);
        request.append(char(slave)).append(char(function));
        if (byAddress) {
            request.append(char(address >> 24)).append(char(address >> 16)).append(char(address >> 8));
            request.append(char(address)).append('\0').append(char(size));
        } else {
            // One sub-request: reference type 6, file 0, record number, length.
            request.append(char(7)).append(char(6)).append('\0').append('\0');
            // Only the low 16 bits of the address go out as the record number.
            request.append(char(address >> 8)).append(char(address)).append('\0').append(char(size));
        }
        postMessage(tr("%1 reading archive block - addr: %2 size: %3...")
                        .arg(ModbusLogger::timeOfDay(), QString::number(address), QString::number(size)));

        bool opened = true;
        bool notReady = false;
        for (int attempt = 1;; ++attempt) {
            setLastProcessingTime(0);
            QElapsedTimer timer;
            timer.start();
            reply = rtuFrame(p->context(), p->sendRawRequest(request, nullptr, nullptr, false));
            setLastProcessingTime(int(timer.elapsed()));
            postDroppedReplies(p, slave);
            // An exception is an answer, not a "not ready yet".
            if (reply.size() > kShortReplyLength || p->state() != NoError || isExceptionReply(reply, function))
                break;
            // Example: a 5-byte reply with state NoError and no exception is logged, cleared and
            // asked again after 100 ms.
            postMessage(tr("device resp - %1\nwait 100 ms and try again...").arg(to_hex(reply)));
            LOG_INFO << "responce" << to_hex(reply);
            reply.clear();
            // Others may use the port during the pause.
            locker.unlock();
            msleep(kArchiveRetryPauseMs);
            locker.relock();
            // The tenth short reply ends the loop without another request, so at most ten requests
            // go out.
            if (attempt == kArchiveAttempts) {
                notReady = true;
                break;
            }
            // After relocking, the port is opened again, since another device may have opened it
            // otherwise during the pause.
            if (!openPort(-1, -1)) {
                opened = false;
                break;
            }
        }

        if (!opened) {
            code = LinkError;
            text = p->errorText();
        } else if (notReady) {
            // Ten "not ready" replies: the block never came.
            code = TimeoutError;
            text = errorString(code, ETIMEDOUT);
        } else {
            const ItemState outcome = p->stateSnapshot();
            code = outcome.code;
            text = outcome.errorText;
            if (code == NoError) {
                int error = replyError(reply, slave, function);
                // A file record reply must also have the exact length and headers of a
                // `size`-register record.
                if (error == 0 && !byAddress)
                    error = fileRecordError(reply, size);
                if (error != 0) {
                    code = ModbusError;
                    text = errorString(code, error);
                }
            }
        }
        if (code != NoError)
            reply.clear();
    }

    setState(code, text);
    if (code == NoError) {
        postMessage(tr("Success (processing time: %1ms)").arg(lastProcessingTime()));
        linkAnswered(p);
    } else {
        const QString number = QString::number(code);
        const QString ms = QString::number(lastProcessingTime());
        LOG_INFO << QStringLiteral("error %1 reading archive block - %2 (%3ms)").arg(number, text, ms);
        postMessage(stamped(tr("error %1 reading archive block - %2 (%3ms)").arg(number, text, ms)));
    }
    return reply;
}

QString Device::archiveDownloadProblem(int index) const
{
    if (index < 0 || index >= ArchiveTypeCount)
        return tr("There is no archive %1.").arg(index);
    const ArchiveStructure &s = m_archiveStructure;
    const QString archive = archiveTypeName(index, false);
    // 8 to 250 bytes: the record's head at least, and no more than one length byte of a block can
    // count.
    if (s.recordSize < kMinArchiveRecordSize || s.recordSize > kMaxArchiveRecordSize) {
        return tr("The archive records of the device are %1 bytes long; only records of %2 to %3 bytes can be "
                  "downloaded.")
            .arg(s.recordSize)
            .arg(kMinArchiveRecordSize)
            .arg(kMaxArchiveRecordSize);
    }
    const quint32 size = s.archiveSize[size_t(index)];
    if (size == 0)
        return tr("The %1 archive of the device is empty (size 0).").arg(archive);
    // The interval is the 1 s archive's size over this one's: at least a second.
    if (size > s.archiveSize[0]) {
        return tr("The %1 archive of the device holds more records (%2) than the %3 archive (%4); its interval "
                  "cannot be told.")
            .arg(archive)
            .arg(size)
            .arg(archiveTypeName(0, false))
            .arg(s.archiveSize[0]);
    }
    return QString();
}
