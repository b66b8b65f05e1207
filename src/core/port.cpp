#include "core/port.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/server.h"
#include "core/tag.h"

#include <QMetaObject>
#include <QReadLocker>
#include <QSerialPortInfo>
#include <QThread>
#include <QWriteLocker>

namespace {

constexpr int kBaudrates[Port::BaudrateCount] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const QString kDefaultIpAddress = QStringLiteral("192.168.0.100:502");

const QString kName = QStringLiteral("name");
const QString kEnabled = QStringLiteral("enabled");
const QString kPriority = QStringLiteral("priority");
const QString kPollingPeriod = QStringLiteral("polling_period");
const QString kPortType = QStringLiteral("port_type");
const QString kIpAddress = QStringLiteral("ip_address");
const QString kSerialName = QStringLiteral("serial_name");
const QString kBaudrate = QStringLiteral("baudrate");
const QString kParity = QStringLiteral("parity");
const QString kDatabits = QStringLiteral("databits");
const QString kStopbits = QStringLiteral("stopbits");
const QString kClearQueue = QStringLiteral("clear_queue_if_timeout");
const QString kDevices = QStringLiteral("devices");

// Parity arrives as a character code (the files store it as a number). A
// text is no code; it reads as the zero character, which becomes 'N'.
QChar parityFromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QChar:
        return value.toChar();
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const qlonglong code = value.toLongLong();
        return (code > 0 && code < 0x10000) ? QChar(char16_t(code)) : QChar();
    }
    default:
        return QChar();
    }
}

} // namespace

QString portTypeName(int type)
{
    switch (type) {
    case Port::ModbusRtu:
        return QStringLiteral("MODBUS_RTU");
    case Port::ModbusTcp:
        return QStringLiteral("MODBUS_TCP");
    default:
        return QString();
    }
}

int portTypeFromName(const QString &name)
{
    return name == QLatin1String("MODBUS_TCP") ? Port::ModbusTcp : Port::ModbusRtu;
}

QStringList availableSerialPorts()
{
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    return names;
}

Port::Port(Server *parent)
    : ServerItem(parent)
    , m_lock(0)
{
    setPortType(ModbusRtu);
    setNamePattern(QStringLiteral("Port%1"));
    setName(uniqueName(namePattern()));
    setPollingPeriod(1000);
    setPriority(10);
    setSerialName(name());
    setBaudrate(115200);
    setParity(QLatin1Char('N'));
    setStopBits(1);
    setDataBits(8);
    setIpAddress(kDefaultIpAddress);
    setStateCode(NoError);
    m_lock.release(1);
}

Port::~Port()
{
    if (isThreadRunning())
        stopThread();
    if (isOpen())
        close();
}

QList<Tag *> Port::tags() const
{
    QList<Tag *> result;
    for (Device *device : devices())
        result += device->tags();
    return result;
}

QList<Tag *> Port::activeTags() const
{
    QList<Tag *> result;
    for (Device *device : devices())
        result += device->activeTags();
    return result;
}

QString Port::path() const
{
    return name();
}

QIcon Port::icon() const
{
    return QIcon();
}

ServerItem *Port::newChild()
{
    auto *device = new Device(this);
    connect(device, &ServerItem::modified, this, &ServerItem::modified);
    return device;
}

Server *Port::server() const
{
    return qobject_cast<Server *>(parentItem());
}

QList<Device *> Port::devices() const
{
    QList<Device *> result;
    result.reserve(m_children.size());
    for (ServerItem *item : m_children)
        result.append(static_cast<Device *>(item));
    return result;
}

Device *Port::deviceByName(const QString &name) const
{
    return static_cast<Device *>(m_childIndex.value(name));
}

QStringList Port::deviceNames() const
{
    return m_childIndex.keys();
}

Device *Port::deviceByAddress(int address) const
{
    for (Device *device : devices()) {
        if (device->address() == address)
            return device;
    }
    return nullptr;
}

Device *Port::addDevice(const QString &name, int pos)
{
    LOG_INFO << name;
    if (name.isEmpty())
        return nullptr;
    const int count = childCount();
    const int at = pos < 0 ? count : qMin(pos, count);
    auto *device = static_cast<Device *>(newChild());
    device->setName(name);
    m_children.insert(at, device);
    m_childIndex.insert(device->name(), device);
    return device;
}

void Port::removeDevice(const QString &name)
{
    LOG_INFO << name;
    ServerItem *device = m_childIndex.value(name);
    if (!device)
        return;
    m_childIndex.remove(name);
    m_children.removeAll(device);
    device->deleteLater();
}

bool Port::hasCheckedDevices() const
{
    return !checkedDevices().isEmpty();
}

QList<Device *> Port::checkedDevices() const
{
    QList<Device *> result;
    for (Device *device : devices()) {
        if (device->deviceCode() != 0)
            result.append(device);
    }
    return result;
}

bool Port::isReadingArchive() const
{
    for (Device *device : devices()) {
        if (device->tagState() & Device::StateReadingArchive)
            return true;
    }
    return false;
}

bool Port::hasDevicesToRequest() const
{
    for (Device *device : devices()) {
        if (m_periodicDevices.contains(device) && device->hasTagsToRequest())
            return true;
    }
    return false;
}

bool Port::isAttachedToPeriodRequest(Device *device) const
{
    return m_periodicDevices.contains(device);
}

int Port::attachedDeviceCount() const
{
    return int(m_periodicDevices.size());
}

void Port::onThreadFinished()
{
    emit threadFinished();
}

// --- settings -------------------------------------------------------------

template<typename T>
T Port::setting(T Settings::*member) const
{
    QReadLocker locker(&m_settingsLock);
    return m_settings.*member;
}

// The copy first, then the property (whose change event refreshes the copy once more).
template<typename T>
void Port::storeSetting(T Settings::*member, const T &value, const char *property)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.*member = value;
    }
    setProperty(property, QVariant::fromValue(value));
}

int Port::portType() const { return setting(&Settings::portType); }
void Port::setPortType(int type) { storeSetting(&Settings::portType, type, "port_type"); }
int Port::pollingPeriod() const { return setting(&Settings::pollingPeriod); }
void Port::setPollingPeriod(int ms) { storeSetting(&Settings::pollingPeriod, ms, "polling_period"); }
int Port::priority() const { return setting(&Settings::priority); }
void Port::setPriority(int priority) { storeSetting(&Settings::priority, priority, "priority"); }
QString Port::serialName() const { return setting(&Settings::serialName); }
int Port::baudrate() const { return setting(&Settings::baudrate); }
void Port::setBaudrate(int baudrate) { storeSetting(&Settings::baudrate, baudrate, "baudrate"); }
QChar Port::parity() const { return setting(&Settings::parity); }
void Port::setParity(QChar parity) { storeSetting(&Settings::parity, parity, "parity"); }
int Port::dataBits() const { return setting(&Settings::dataBits); }
void Port::setDataBits(int bits) { storeSetting(&Settings::dataBits, bits, "databits"); }
int Port::stopBits() const { return setting(&Settings::stopBits); }
void Port::setStopBits(int bits) { storeSetting(&Settings::stopBits, bits, "stopbits"); }
QString Port::ipAddress() const { return setting(&Settings::ipAddress); }
void Port::setIpAddress(const QString &address) { storeSetting(&Settings::ipAddress, address, "ip_address"); }
bool Port::clearQueueIfTimeout() const { return setting(&Settings::clearQueueIfTimeout); }
void Port::setClearQueueIfTimeout(bool on) { storeSetting(&Settings::clearQueueIfTimeout, on, "clear_queue_if_timeout"); }

bool Port::isSerialNameFree(const QString &name) const
{
    const ServerItem *parent = parentItem();
    if (!parent)
        return serialName() != name;
    for (ServerItem *item : parent->children()) {
        if (auto *port = qobject_cast<Port *>(item); port && port->serialName() == name)
            return false;
    }
    // This port may not be indexed yet (during construction).
    return serialName() != name;
}

bool Port::setSerialName(const QString &name)
{
    LOG_INFO << serialName() << " - " << name;
    if (name.isEmpty() || name == serialName() || !isSerialNameFree(name))
        return false;
    storeSetting(&Settings::serialName, name, "serial_name");
    if (isOpen()) {
        PortLocker locker(this);
        close();
        open();
    }
    return true;
}

SerialPortSettings Port::lineSettings() const
{
    QReadLocker locker(&m_settingsLock);
    SerialPortSettings s;
    s.portName = m_settings.serialName;
    s.baudRate = m_settings.baudrate;
    s.dataBits = m_settings.dataBits;
    s.parity = m_settings.parity.toLatin1();
    s.stopBits = m_settings.stopBits;
    return s;
}

void Port::applyLineSettings(const SerialPortSettings &settings)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.baudrate = settings.baudRate;
        m_settings.parity = QLatin1Char(settings.parity);
        m_settings.dataBits = settings.dataBits;
        m_settings.stopBits = settings.stopBits;
    }
    // Dynamic properties belong to the GUI thread; an exchange thread
    // leaves it to publish them from the current copy.
    if (QThread::currentThread() == thread())
        publishLineProperties();
    else
        QMetaObject::invokeMethod(this, &Port::publishLineProperties, Qt::QueuedConnection);
}

void Port::publishLineProperties()
{
    const SerialPortSettings s = lineSettings();
    setProperty("baudrate", s.baudRate);
    setProperty("parity", QChar(QLatin1Char(s.parity)));
    setProperty("databits", s.dataBits);
    setProperty("stopbits", s.stopBits);
}

QString Port::settingsText() const
{
    const SerialPortSettings s = lineSettings();
    return QStringLiteral("%1 ; %2 ; %3%4%5")
        .arg(s.portName)
        .arg(s.baudRate)
        .arg(s.dataBits)
        .arg(QChar(QLatin1Char(s.parity)))
        .arg(s.stopBits);
}

int Port::baudrateIndex(int baudrate) const
{
    return indexOfBaudrate(baudrate == -1 ? this->baudrate() : baudrate);
}

void Port::setBaudrateIndex(int index)
{
    setBaudrate(baudrateAt(index));
}

int Port::parityIndex(QChar parity) const
{
    return indexOfParity(parity == QLatin1Char(' ') ? this->parity() : parity);
}

void Port::setParityIndex(int index)
{
    setParity(parityAt(index));
}

int Port::baudrateAt(int index)
{
    return (index >= 0 && index < BaudrateCount) ? kBaudrates[index] : kBaudrates[0];
}

int Port::indexOfBaudrate(int baudrate)
{
    for (int i = 0; i < BaudrateCount; ++i) {
        if (kBaudrates[i] == baudrate)
            return i;
    }
    return -1;
}

int Port::indexOfParity(QChar parity)
{
    switch (parity.unicode()) {
    case 'N':
        return 1;
    case 'E':
        return 2;
    case 'O':
        return 3;
    default:
        return 0;
    }
}

QChar Port::parityAt(int index)
{
    switch (index) {
    case 2:
        return QLatin1Char('E');
    case 3:
        return QLatin1Char('O');
    default:
        return QLatin1Char('N');
    }
}

void Port::syncProperty(const QByteArray &name)
{
    ServerItem::syncProperty(name);
    const QVariant v = property(name.constData());
    QWriteLocker locker(&m_settingsLock);
    if (name == "port_type")
        m_settings.portType = v.toInt();
    else if (name == "polling_period")
        m_settings.pollingPeriod = v.toInt();
    else if (name == "priority")
        m_settings.priority = v.toInt();
    else if (name == "serial_name")
        m_settings.serialName = v.toString();
    else if (name == "baudrate")
        m_settings.baudrate = v.toInt();
    else if (name == "parity")
        m_settings.parity = parityFromVariant(v);
    else if (name == "databits")
        m_settings.dataBits = v.toInt();
    else if (name == "stopbits")
        m_settings.stopBits = v.toInt();
    else if (name == "ip_address")
        m_settings.ipAddress = v.toString();
    else if (name == "clear_queue_if_timeout")
        m_settings.clearQueueIfTimeout = v.toBool();
}

// --- port lock ------------------------------------------------------------

void Port::acquireLock()
{
    m_lock.acquire();
}

void Port::releaseLock()
{
    m_lock.release();
}

bool Port::tryAcquireLock(int timeoutMs)
{
    return m_lock.tryAcquire(1, timeoutMs);
}

PortLocker::PortLocker(Port *port)
    : m_port(port)
{
    relock();
}

PortLocker::~PortLocker()
{
    unlock();
}

void PortLocker::unlock()
{
    if (m_port && m_locked) {
        m_port->releaseLock();
        m_locked = false;
    }
}

void PortLocker::relock()
{
    if (m_port && !m_locked) {
        m_port->acquireLock();
        m_locked = true;
    }
}

// --- map ------------------------------------------------------------------

QVariantMap Port::save()
{
    QVariantMap map;
    map.insert(kName, name());
    map.insert(kEnabled, isEnabled());
    map.insert(kPriority, priority());
    map.insert(kPollingPeriod, pollingPeriod());
    map.insert(kPortType, portTypeName(portType()));
    map.insert(kIpAddress, ipAddress());
    map.insert(kSerialName, serialName());
    map.insert(kBaudrate, baudrate());
    // The character code, not a QChar: a QChar variant would reach JSON as a string.
    map.insert(kParity, int(parity().unicode()));
    map.insert(kDatabits, dataBits());
    map.insert(kStopbits, stopBits());
    map.insert(kClearQueue, clearQueueIfTimeout());
    QVariantList list;
    for (Device *device : devices())
        list.append(device->save());
    map.insert(kDevices, list);
    return map;
}

bool Port::load(const QVariantMap &map)
{
    LOG_INFO << map.value(kName).toString();
    setName(map.value(kName).toString());
    setEnabled(map.value(kEnabled).toBool());
    setPriority(map.value(kPriority).toInt());
    setPollingPeriod(map.value(kPollingPeriod).toInt());
    setPortType(portTypeFromName(map.value(kPortType).toString()));
    setIpAddress(map.value(kIpAddress).toString());
    setSerialName(map.value(kSerialName).toString());
    const int baud = map.value(kBaudrate).toInt();
    setBaudrate(baud == 0 ? 115200 : baud);
    const QChar parity = parityFromVariant(map.value(kParity));
    setParity(indexOfParity(parity) == 0 ? QLatin1Char('N') : parity);
    const int stop = map.value(kStopbits).toInt();
    setStopBits(stop == 0 ? 1 : stop);
    const int data = map.value(kDatabits).toInt();
    setDataBits(data == 0 ? 8 : data);
    setClearQueueIfTimeout(map.value(kClearQueue).toBool());

    const QVariantList list = map.value(kDevices).toList();
    for (const QVariant &entry : list) {
        const QVariantMap deviceMap = entry.toMap();
        if (Device *device = addDevice(deviceMap.value(kName).toString(), -1))
            device->load(deviceMap);
    }
    return true;
}
