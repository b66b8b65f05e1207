/*
 * Implements a tag: a single register or coil value of a device, together with its settings and
 * its read and write exchanges. Settings sit in one struct behind a lock, and requestParams()
 * gives a polling thread one consistent copy of them. Several settings are also dynamic
 * properties, kept in step by storeSetting and syncProperty. read() and write() convert between
 * the device's register bytes and a typed QVariant through a least-significant-byte-first 64-bit
 * image, with optional byte reordering and bit fields, and report the outcome through setState.
 * load() and save() map the settings to and from a QVariantMap under the key constants below.
 */
#include "core/tag.h"

#include "core/byteorder.h"
#include "core/debugqt.h"
#include "core/device.h"
#include "core/exchangelease.h"
#include "core/utils.h"

#include <QMetaMethod>
#include <QMutexLocker>
#include <QReadLocker>
#include <QRegularExpression>
#include <QThread>
#include <QVarLengthArray>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// Indexed by type number, as deviceTypeName, serverTypeName and typeSize use them, so these tables
// and the size table must keep the same order.
const char *const kDeviceTypeNames[] = {"bit", "int16", "uint16", "int32", "uint32", "float32", "float64"};
const char *const kServerTypeNames[] = {"bool", "int16", "uint16", "int32", "uint32", "float32", "float64"};
// Sizes in bytes; a coil takes one byte.
constexpr int kTypeSizes[] = {1, 2, 2, 4, 4, 4, 8};
constexpr int kTypeCount = 7;
// Indexed by access value, in the order of kAccessShortNames.
const char *const kAccessNames[] = {"ReadOnly", "WriteOnly", "ReadWrite"};
const char *const kAccessShortNames[] = {"R", "W", "R/W"};
constexpr int kAccessCount = 3;
constexpr int MaxBit = 63; // the highest bit of the 64-bit value image

// Key names shared by save() and the LoadFields walk, so a saved map loads back under the same
// keys.
const QString kName = QStringLiteral("name");
const QString kEnabled = QStringLiteral("enabled");
const QString kPollingPeriod = QStringLiteral("polling_period");
const QString kAddress = QStringLiteral("address");
const QString kPriority = QStringLiteral("priority");
const QString kServerType = QStringLiteral("server_type");
const QString kDeviceType = QStringLiteral("device_type");
const QString kReadFunc = QStringLiteral("read_func");
const QString kWriteFunc = QStringLiteral("write_func");
const QString kByteOrder = QStringLiteral("byteorder");
const QString kByteOrderEnabled = QStringLiteral("byteorder_enabled");
const QString kAccess = QStringLiteral("access");
const QString kComment = QStringLiteral("comment");
const QString kRequestDelay = QStringLiteral("request_delay");
const QString kResponseTimeout = QStringLiteral("response_timeout");
const QString kByteTimeout = QStringLiteral("byte_timeout");
const QString kUseBitExtraction = QStringLiteral("use_bit_extraction");
const QString kExtractBitFrom = QStringLiteral("extract_bit_from");
const QString kExtractBitTo = QStringLiteral("extract_bit_to");
const QString kConfigGroup = QStringLiteral("config_group");
const QString kValue = QStringLiteral("value");
const QString kLimits = QStringLiteral("limits");
const QString kValues = QStringLiteral("values");
const QString kModified = QStringLiteral("modified");

// Case-insensitive. An unknown or empty name gives TypeInt32, so a missing type loads as int32.
int typeFromName(const char *const names[], const QString &name)
{
    for (int i = 0; i < kTypeCount; ++i) {
        if (name.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return TypeInt32;
}

// Images are least significant byte first whatever the host's byte order.
template<typename T>
T fromImage(const QByteArray &image)
{
    using Raw = typename QIntegerForSize<sizeof(T)>::Unsigned;
    Raw raw = 0;
    // The loop runs from the highest index down, so byte 0 ends up as the least significant.
    // Example: bytes {0x34, 0x12} read as quint16 give 0x1234. A shorter image leaves the high
    // bytes 0, and bytes past sizeof(T) are ignored.
    for (int i = int(qMin<qsizetype>(image.size(), sizeof(T))) - 1; i >= 0; --i)
        raw = Raw((quint64(raw) << 8) | uchar(image.at(i)));
    T value;
    // A bit copy, so for float and double the image holds the IEEE bits, not a converted integer.
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

template<typename T>
QByteArray toImage(T value)
{
    using Raw = typename QIntegerForSize<sizeof(T)>::Unsigned;
    Raw raw;
    // The reverse of fromImage: the value's bits are copied, then written out lowest byte first.
    std::memcpy(&raw, &value, sizeof raw);
    QByteArray bytes(int(sizeof raw), '\0');
    for (int i = 0; i < int(sizeof raw); ++i)
        bytes[i] = char((quint64(raw) >> (8 * i)) & 0xff);
    return bytes;
}

bool isHexDigits(QStringView text)
{
    // Empty text is rejected, so "0x" alone or "h" alone falls through to the decimal parse and
    // fails.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    });
}

// "0x1A" and "1Ah" are hexadecimal, anything else decimal; 0 when invalid.
quint32 parseRegisterAddress(const QString &text)
{
    bool ok = false;
    quint32 number = 0;
    const QStringView view(text);
    // Examples: "0x1A" and "1Ah" both give 26, "100" gives 100, and "12h" gives 18, not 12. "0xZZ"
    // is not hex, fails as decimal and gives 0. A number too large for 32 bits also fails. 0 is
    // therefore both a valid address and the result for bad text.
    if (view.size() > 2 && view.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) && isHexDigits(view.mid(2)))
        number = view.mid(2).toUInt(&ok, 16);
    else if (view.size() > 1 && view.endsWith(QLatin1Char('h'), Qt::CaseInsensitive) && isHexDigits(view.chopped(1)))
        number = view.chopped(1).toUInt(&ok, 16);
    else
        number = text.toUInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace

QString deviceTypeName(int type)
{
    // Any number outside the table gives "Invalid".
    return (type >= 0 && type < kTypeCount) ? QLatin1String(kDeviceTypeNames[type]) : QStringLiteral("Invalid");
}

int deviceTypeFromName(const QString &name)
{
    return typeFromName(kDeviceTypeNames, name);
}

bool isDeviceTypeName(const QString &name)
{
    // Unlike deviceTypeFromName, this tells an unknown name apart from a real "int32".
    return std::any_of(std::begin(kDeviceTypeNames), std::end(kDeviceTypeNames),
                       [&name](const char *known) { return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0; });
}

QString serverTypeName(int type)
{
    return (type >= 0 && type < kTypeCount) ? QLatin1String(kServerTypeNames[type]) : QStringLiteral("Invalid");
}

int serverTypeFromName(const QString &name)
{
    return typeFromName(kServerTypeNames, name);
}

QString accessName(int access, bool shortForm)
{
    // Any value outside the three access modes gives "Invalid" in both forms.
    if (access < 0 || access >= kAccessCount)
        return QStringLiteral("Invalid");
    return QLatin1String(shortForm ? kAccessShortNames[access] : kAccessNames[access]);
}

int accessFromName(const QString &name)
{
    // Only the long names are recognized: "R" or "R/W" fall back to ReadOnly, like any unknown
    // text.
    for (int i = 0; i < kAccessCount; ++i) {
        if (name.compare(QLatin1String(kAccessNames[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return AccessReadOnly;
}

int typeSize(int type)
{
    // 0 for an invalid type, which makes bitWidth 0 as well.
    return (type >= 0 && type < kTypeCount) ? kTypeSizes[type] : 0;
}

bool accessAllowsRead(int access)
{
    return access == AccessReadOnly || access == AccessReadWrite;
}

bool accessAllowsWrite(int access)
{
    return access == AccessWriteOnly || access == AccessReadWrite;
}

// Each case reads only sizeof(T) bytes of the image. uint16 fits an int, so only uint32 is
// returned as uint. A coil is true for any nonzero first byte. Unknown types give an invalid
// QVariant.
QVariant valueFromBytes(int type, const QByteArray &image)
{
    switch (type) {
    case TypeBit:
        return !image.isEmpty() && image.at(0) != 0;
    case TypeInt16:
        return int(fromImage<qint16>(image));
    case TypeUInt16:
        return int(fromImage<quint16>(image));
    case TypeInt32:
        return int(fromImage<qint32>(image));
    case TypeUInt32:
        return uint(fromImage<quint32>(image));
    case TypeFloat32:
        return QVariant::fromValue(fromImage<float>(image));
    case TypeFloat64:
        return QVariant::fromValue(float(fromImage<double>(image)));
    default:
        return QVariant();
    }
}

QByteArray valueToBytes(int type, const QVariant &value)
{
    // The casts keep the low bits. Example: 70000 as int16 becomes 70000 - 65536 = 4464. Text that
    // is not a number converts to 0.
    switch (type) {
    case TypeBit:
        return QByteArray(1, value.toBool() ? '\1' : '\0');
    case TypeInt16:
        return toImage(qint16(value.toInt()));
    case TypeUInt16:
        return toImage(quint16(value.toUInt()));
    case TypeInt32:
        return toImage(qint32(value.toInt()));
    case TypeUInt32:
        return toImage(quint32(value.toUInt()));
    case TypeFloat32:
        return toImage(value.toFloat());
    case TypeFloat64:
        return toImage(value.toDouble());
    default:
        return QByteArray();
    }
}

// --- Tag ------------------------------------------------------------------

Tag::Tag(Device *parent)
    : ServerItem(parent)
{
    // The pattern has to be set before uniqueName reads it. The base constructor has already
    // stored the parent, but the tag is not in its index yet, so the name is only checked against
    // the siblings. A null parent gives priority and period 0. setModified comes last, so the
    // property exists from construction on.
    setNamePattern(QStringLiteral("Tag%1"));
    setName(uniqueName(namePattern()));
    setPriority(parent ? parent->priority() : 0);
    setPeriod(parent ? parent->pollingPeriod() : 0);
    setAddressText(QStringLiteral("0"));
    setByteOrder(QStringLiteral("0123"));
    setModified(false);
}

Tag::~Tag() = default;

QList<Tag *> Tag::tags() const
{
    // const_cast because the list holds non-const pointers; the tag itself is not changed.
    return {const_cast<Tag *>(this)};
}

QList<Tag *> Tag::activeTags() const
{
    // Only a tag in the "channel" configuration group counts as active.
    if (isChannel())
        return {const_cast<Tag *>(this)};
    return {};
}

QString Tag::path() const
{
    const ServerItem *parent = parentItem();
    // The parent's path, a slash and this name; a tag without a parent gives its bare name.
    return parent ? parent->path() + QLatin1Char('/') + name() : name();
}

QIcon Tag::icon() const
{
    return QIcon();
}

Device *Tag::device() const
{
    // Null when the parent is not a Device; read() and write() then report a LinkError.
    return qobject_cast<Device *>(parentItem());
}

void Tag::setDevice(Device *device)
{
    setParentItem(device);
}

int Tag::deviceProcessingTime() const
{
    const Device *d = device();
    // 0 when no device is attached.
    return d ? d->lastProcessingTime() : 0;
}

// --- value and time -------------------------------------------------------

QVariant Tag::value() const
{
    QReadLocker locker(&m_valueLock);
    return m_value;
}

bool Tag::hasValue() const
{
    QReadLocker locker(&m_valueLock);
    return m_value.isValid();
}

void Tag::setValue(const QVariant &given)
{
    // A null (a file's null, a null pointer) is no value either.
    const QVariant value = given.isNull() ? QVariant() : given;
    // Milliseconds now, the local time only when somebody asks: building a
    // local QDateTime costs a time-zone look-up per value.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    {
        // The value lock is taken before the time lock, and both are held together, so a reader
        // holding the value lock never sees a new value with the old time. m_time is cleared and
        // m_stamp set; time() builds the QDateTime only when asked.
        QWriteLocker locker(&m_valueLock);
        m_value = value;
        QWriteLocker timeLocker(&m_timeLock);
        m_stamp = now;
        m_time = QDateTime();
    }
    // valueChanged fires for every call, including one that clears the value. valueDelivered
    // follows only for a valid value, and only when something is connected to it.
    emit valueChanged(value);
    if (!value.isValid())
        return;

    static const QMetaMethod delivered = QMetaMethod::fromSignal(&Tag::valueDelivered);
    if (!isSignalConnected(delivered))
        return;
    if (QThread::currentThread() == thread()) {
        deliverValues(); // what other threads left first, in order
        emit valueDelivered(value, now);
        return;
    }
    // From another thread the point is queued. Only the point that finds the queue empty posts
    // deliverValues, so one queued call drains a whole batch. Example: a worker sets three values
    // before the tag's thread runs, and one call emits all three in order.
    bool first = false;
    {
        QMutexLocker locker(&m_deliveryMutex);
        first = m_undelivered.isEmpty();
        m_undelivered.append({value, now});
    }
    if (first)
        QMetaObject::invokeMethod(this, &Tag::deliverValues, Qt::QueuedConnection);
}

void Tag::deliverValues()
{
    QList<ValuePoint> points;
    {
        QMutexLocker locker(&m_deliveryMutex);
        // Swapped out under the mutex and emitted after it is released, so producers appending new
        // points are not held up while slots run.
        points.swap(m_undelivered);
    }
    for (const ValuePoint &point : std::as_const(points))
        emit valueDelivered(point.value, point.msecs);
}

QDateTime Tag::time() const
{
    QReadLocker locker(&m_timeLock);
    // A stamp of -1 means setTime gave an explicit time; otherwise the time comes from the stamp
    // setValue stored.
    return m_stamp >= 0 ? QDateTime::fromMSecsSinceEpoch(m_stamp) : m_time;
}

qint64 Tag::timeMSecs() const
{
    QReadLocker locker(&m_timeLock);
    return m_stamp >= 0 ? m_stamp : m_timeMSecs;
}

void Tag::setTime(const QDateTime &time)
{
    // Converted once: a local time costs a time-zone look-up each time.
    const qint64 ms = time.isValid() ? time.toMSecsSinceEpoch() : 0;
    QWriteLocker locker(&m_timeLock);
    m_time = time;
    m_timeMSecs = ms;
    // -1 makes time() and timeMSecs() return the explicit time until the next setValue.
    m_stamp = -1;
}

Tag::ValuePoint Tag::lastReading() const
{
    // Only read() fills in the reading. Values set any other way, including by load() or a write,
    // leave it alone.
    QReadLocker locker(&m_valueLock);
    return {m_reading, m_readingMSecs};
}

void Tag::forgetReading()
{
    QWriteLocker locker(&m_valueLock);
    m_reading = QVariant();
    m_readingMSecs = 0;
}

// Stores the value without touching its time and without valueChanged; only writeRequest is
// emitted.
void Tag::requestWrite(const QVariant &value)
{
    {
        QWriteLocker locker(&m_valueLock);
        m_value = value;
    }
    emit writeRequest();
}

bool Tag::isTimeToRequest() const
{
    // In whole seconds since 1970; a tag that never got a value (0) is as
    // old as it can be.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Whole seconds, and elapsed at or below 0 covers a reading in the same second or a time in
    // the future.
    const qint64 elapsed = now - timeMSecs() / 1000;
    if (elapsed <= 0)
        return false;
    const int ms = period();
    if (ms <= 0)
        return false;
    // elapsed * 1000 > ms, without the multiplication
    return elapsed > qint64(ms) / 1000;
}

bool Tag::isLate() const
{
    const int ms = period();
    if (ms <= 0)
        return false;
    // Late once a full second beyond the period has passed. Example: a 2000 ms period is late at
    // 3000 ms after the last time.
    return QDateTime::currentMSecsSinceEpoch() - timeMSecs() >= qint64(ms) + 1000;
}

QString Tag::valueText() const
{
    // The value's text is used as a key into the value-texts map. A tag without texts gives an
    // empty result.
    const QVariantMap texts = valueTexts();
    if (texts.isEmpty())
        return QString();
    const QString t = value().toString();
    // Anchored, so only text made entirely of digits passes; a negative or decimal value gives an
    // empty result. Empty text also passes.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*")));
    if (!digits.match(t).hasMatch())
        return QString();
    const QString prefix = property("values_prefix").toString();
    // With a prefix set there is no fallback. Without one, a value of 5 finds a key "5" or,
    // failing that, "05".
    if (!prefix.isEmpty())
        return texts.value(prefix + t).toString();
    QString result = texts.value(t).toString();
    if (result.isEmpty())
        result = texts.value(QLatin1Char('0') + t).toString();
    return result;
}

bool Tag::isNanOrInf() const
{
    const QString t = value().toString();
    // A test on the text: "nan" must match exactly, while "inf" is found anywhere, so "-inf"
    // counts too.
    return t.compare(QLatin1String("nan"), Qt::CaseSensitive) == 0 || t.contains(QLatin1String("inf"));
}

bool Tag::isOutOfLimits() const
{
    const QVariantList l = limits();
    const QVariant held = value();
    // No value lies outside no limits.
    if (l.size() != 2 || !held.isValid())
        return false;
    const float v = held.toFloat();
    // NaN compares false with both bounds, so it is caught here and counts as out of limits.
    if (std::isnan(v))
        return true;
    return v < l.at(0).toFloat() || v > l.at(1).toFloat();
}

// --- settings -------------------------------------------------------------

template<typename T>
T Tag::setting(T Settings::*member) const
{
    // Returns a copy made under the read lock, so the caller never holds a reference into shared
    // state.
    QReadLocker locker(&m_settingsLock);
    return m_settings.*member;
}

// Settings that are also dynamic properties: the copy first, then the
// property (its change event need not copy it back).
template<typename T>
void Tag::storeSetting(T Settings::*member, const T &value, const char *property)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.*member = value;
    }
    // Settings passed without a property name change only the struct.
    if (property)
        setCopiedProperty(property, QVariant::fromValue(value));
}

int Tag::deviceType() const { return setting(&Settings::deviceType); }
void Tag::setDeviceType(int type)
{
    // Setting a type clears the stored unknown type, so the tag counts as known again. The bit
    // bounds are not clamped again to the new width.
    QWriteLocker locker(&m_settingsLock);
    m_settings.deviceType = type;
    m_settings.unknownDeviceType = QVariant();
}
QVariant Tag::unknownDeviceType() const { return setting(&Settings::unknownDeviceType); }
int Tag::serverType() const { return setting(&Settings::serverType); }
void Tag::setServerType(int type) { storeSetting(&Settings::serverType, type); }
int Tag::access() const { return setting(&Settings::access); }
void Tag::setAccess(int access) { storeSetting(&Settings::access, access); }
QString Tag::addressText() const { return setting(&Settings::addressText); }
void Tag::setAddressText(const QString &text)
{
    // Parsed here once: the polling reads the address with every request.
    const quint32 address = parseRegisterAddress(text);
    QWriteLocker locker(&m_settingsLock);
    m_settings.addressText = text;
    m_settings.address = address;
}
int Tag::requestDelay() const { return setting(&Settings::requestDelay); }
void Tag::setRequestDelay(int ms) { storeSetting(&Settings::requestDelay, ms); }
int Tag::responseTimeout() const { return setting(&Settings::responseTimeout); }
void Tag::setResponseTimeout(int ms) { storeSetting(&Settings::responseTimeout, ms); }
int Tag::byteTimeout() const { return setting(&Settings::byteTimeout); }
void Tag::setByteTimeout(int ms) { storeSetting(&Settings::byteTimeout, ms); }
bool Tag::useBitExtraction() const { return setting(&Settings::useBitExtraction); }
void Tag::setUseBitExtraction(bool on) { storeSetting(&Settings::useBitExtraction, on); }
int Tag::extractBitFrom() const { return setting(&Settings::firstBit); }
int Tag::extractBitTo() const { return setting(&Settings::lastBit); }
QVariantList Tag::limits() const { return setting(&Settings::limits); }
void Tag::setLimits(const QVariantList &limits) { storeSetting(&Settings::limits, limits); }
QVariantMap Tag::valueTexts() const { return setting(&Settings::valueTexts); }
void Tag::setValueTexts(const QVariantMap &texts) { storeSetting(&Settings::valueTexts, texts); }
QStringList Tag::configGroup() const { return setting(&Settings::configGroup); }
void Tag::setConfigGroup(const QStringList &group) { storeSetting(&Settings::configGroup, group); }

int Tag::priority() const { return setting(&Settings::priority); }
void Tag::setPriority(int priority) { storeSetting(&Settings::priority, priority, "priority"); }
int Tag::period() const { return setting(&Settings::period); }
void Tag::setPeriod(int ms) { storeSetting(&Settings::period, ms, "period"); }
QString Tag::byteOrder() const { return setting(&Settings::byteOrder); }
void Tag::setByteOrder(const QString &pattern) { storeSetting(&Settings::byteOrder, pattern, "byteorder"); }
bool Tag::byteOrderEnabled() const { return setting(&Settings::byteOrderEnabled); }
void Tag::setByteOrderEnabled(bool on) { storeSetting(&Settings::byteOrderEnabled, on, "byteorder_enabled"); }
int Tag::readFunc() const { return setting(&Settings::readFunc); }
void Tag::setReadFunc(int function) { storeSetting(&Settings::readFunc, function, "read_func"); }
int Tag::writeFunc() const { return setting(&Settings::writeFunc); }
void Tag::setWriteFunc(int function) { storeSetting(&Settings::writeFunc, function, "write_func"); }

quint32 Tag::registerAddress() const { return setting(&Settings::address); }

int Tag::bitWidth(int deviceType) const
{
    // 8 bits per byte: 8 for a coil, 16 for the 16-bit types, 64 for float64, and 0 for an invalid
    // type.
    return 8 * typeSize(deviceType);
}

// Both bounds stay within 0..63, the bits get_bits can take, so that the
// field stored is the field read.
void Tag::setExtractBitFrom(int bit)
{
    QWriteLocker locker(&m_settingsLock);
    const int width = bitWidth(m_settings.deviceType);
    // Clamped to width - 1 first, then to 0..63. Example: int16 with bit 20 gives 15. An invalid
    // type gives width 0, so -1, and then 0. Raising the first bit past the last pulls the last
    // bit up with it, so the field never has a negative length.
    if (bit >= width)
        bit = width - 1;
    bit = qBound(0, bit, MaxBit);
    m_settings.firstBit = bit;
    if (m_settings.lastBit < bit)
        m_settings.lastBit = bit;
}

void Tag::setExtractBitTo(int bit)
{
    QWriteLocker locker(&m_settingsLock);
    const int width = bitWidth(m_settings.deviceType);
    // Clamped to the width itself (16 for int16), then to 0..63. Example: float64 with bit 70
    // gives 64 and then 63. A last bit below the first pulls the first bit down.
    if (bit > width)
        bit = width;
    bit = qBound(0, bit, MaxBit);
    m_settings.lastBit = bit;
    if (m_settings.firstBit > bit)
        m_settings.firstBit = bit;
}

TagRequestParams Tag::requestParams() const
{
    // isEnabled is atomic and read before the lock. Copying everything under one lock means an
    // exchange uses one consistent set of settings, even if the GUI edits them midway.
    const bool enabled = isEnabled();
    QReadLocker locker(&m_settingsLock);
    TagRequestParams p;
    p.address = m_settings.address;
    p.deviceType = m_settings.deviceType;
    p.deviceTypeKnown = !m_settings.unknownDeviceType.isValid();
    p.access = m_settings.access;
    p.readFunc = m_settings.readFunc;
    p.writeFunc = m_settings.writeFunc;
    p.byteOrderEnabled = m_settings.byteOrderEnabled;
    p.byteOrder = m_settings.byteOrder;
    p.useBitExtraction = m_settings.useBitExtraction;
    p.firstBit = m_settings.firstBit;
    p.lastBit = m_settings.lastBit;
    p.requestDelay = m_settings.requestDelay;
    p.priority = m_settings.priority;
    p.period = m_settings.period;
    p.enabled = enabled;
    return p;
}

void Tag::syncProperty(const QByteArray &name)
{
    ServerItem::syncProperty(name);
    // The property is read before the lock is taken. Names other than the six below only reach the
    // base, which handles "enabled".
    const QVariant v = property(name.constData());
    QWriteLocker locker(&m_settingsLock);
    if (name == "priority")
        m_settings.priority = v.toInt();
    else if (name == "period")
        m_settings.period = v.toInt();
    else if (name == "byteorder")
        m_settings.byteOrder = v.toString();
    else if (name == "byteorder_enabled")
        m_settings.byteOrderEnabled = v.toBool();
    else if (name == "read_func")
        m_settings.readFunc = v.toInt();
    else if (name == "write_func")
        m_settings.writeFunc = v.toInt();
}

// --- presentation ---------------------------------------------------------

bool Tag::isModified() const
{
    return property("modified").toBool();
}

void Tag::setModified(bool modified)
{
    setProperty("modified", modified);
}

QString Tag::comment() const
{
    return property("comment").toString();
}

void Tag::setComment(const QString &comment)
{
    setProperty("comment", comment);
}

QString Tag::configGroupId() const
{
    const QStringList group = configGroup();
    // The group is expected as [id, title]; any other size gives empty id and title.
    return group.size() == 2 ? group.at(0) : QString();
}

QString Tag::configGroupTitle() const
{
    const QStringList group = configGroup();
    return group.size() == 2 ? group.at(1) : QString();
}

bool Tag::isChannel() const
{
    // Case-insensitive, so "Channel" counts as well.
    return configGroupId().toLower() == QLatin1String("channel");
}

// --- exchange ---------------------------------------------------------------

namespace {

QString byteOrderError()
{
    return Tag::tr("Config error(invalid byte order)");
}

// A register of unknown width is neither read nor written: a guess could
// cover the next register.
QString unknownTypeError()
{
    return Tag::tr("Config error(unknown device type)");
}

// The last guard on the way out: nothing is no number to send.
QString noValueError()
{
    return Tag::tr("No value to write");
}

// The first `size` bytes (at most 8) as a 64-bit image; missing bytes are 0.
quint64 imageFromBytes(const QByteArray &bytes, int size)
{
    // Example: bytes {0x01, 0x02, 0x03} with size 2 give 0x0201.
    quint64 image = 0;
    for (int i = qMin(size, int(bytes.size())) - 1; i >= 0; --i)
        image = (image << 8) | uchar(bytes.at(i));
    return image;
}

QByteArray bytesFromImage(quint64 image, int size)
{
    // char() keeps the low 8 bits of each shifted value, giving the image's bytes lowest first.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(image >> (8 * i));
    return bytes;
}

// The inverse of reorderBytes(): what to send so that a read with the same
// pattern gives `image` back. Empty when the pattern does not fit the image
// or maps two positions to one byte (no write could read back as written).
QByteArray unorderBytes(const QByteArray &image, const QString &pattern)
{
    const int size = int(image.size());
    if (!isByteOrderValid(pattern, size))
        return QByteArray();
    QByteArray result(size, '\0');
    // Preallocated for ten positions; a longer image falls back to the heap.
    QVarLengthArray<bool, 10> taken(size);
    std::fill(taken.begin(), taken.end(), false);
    for (int i = 0; i < size; ++i) {
        // The digit at position i names the position k that receives image byte i; positions past
        // the pattern's end map to themselves. Example: "1032" with {A,B,C,D} gives {B,A,D,C}. k
        // is used unchecked, so this relies on isByteOrderValid accepting only digits below size.
        const int k = i < pattern.size() ? pattern.at(i).unicode() - '0' : i;
        if (taken[k])
            return QByteArray();
        taken[k] = true;
        result[k] = image.at(i);
    }
    return result;
}

} // namespace

QVariant Tag::read()
{
    const TagRequestParams p = requestParams();
    Device *d = device();
    // The checks run in order: access, known type, then device. Each failure reports ConfigError,
    // except a missing device, which reports LinkError.
    int code = ConfigError;
    QString text;
    QVariant readValue;
    if (!accessAllowsRead(p.access)) {
        text = errorString(ConfigError, 0);
    } else if (!p.deviceTypeKnown) {
        text = unknownTypeError();
    } else if (!d) {
        code = LinkError;
        text = errorString(LinkError, 0);
    } else {
        // Abandoned during a wait (the pause, the line): the tag may be
        // gone, the answer is nobody's.
        if (p.requestDelay > 0) {
            // The Away guard spans only the pause.
            const ExchangeLease::Away away;
            msleep(p.requestDelay);
        }
        // Checked after the pause and after the exchange. An abandoned read returns an invalid
        // QVariant and changes neither the value nor the state.
        if (ExchangeLease::isAbandoned())
            return QVariant();
        const int size = typeSize(p.deviceType);
        QByteArray registers;
        code = d->read(path(), int(p.address), p.readFunc, size, registers);
        if (ExchangeLease::isAbandoned())
            return QVariant();
        text = d->errorText();
        // A coil's answer is a byte 0 or 1, so byte order and bit fields are skipped for it.
        if (code == NoError && p.deviceType == TypeBit) {
            readValue = !registers.isEmpty() && registers.at(0) != 0;
        } else if (code == NoError) {
            LOG_INFO << name() << "-" << to_hex(registers);
            const QByteArray bytes = p.byteOrderEnabled ? reorderBytes(registers, p.byteOrder) : registers;
            // An empty result from the reordering means the pattern did not fit the answer.
            if (bytes.isEmpty()) {
                code = ConfigError;
                text = byteOrderError();
            } else {
                quint64 image = imageFromBytes(bytes, size);
                if (p.useBitExtraction) {
                    // The field is bits firstBit..lastBit, so count is lastBit - firstBit + 1;
                    // bits 4..7, for instance, give 4. The field replaces the low 32 bits of the
                    // image and the high 32 bits stay.
                    const quint32 field = get_bits(image, p.firstBit, p.lastBit - p.firstBit + 1);
                    image = (image & ~quint64(0xffffffff)) | field;
                }
                char raw[8];
                for (int i = 0; i < 8; ++i)
                    raw[i] = char(image >> (8 * i));
                // Laid out lowest byte first, as valueFromBytes expects. fromRawData does not
                // copy, which is enough because raw outlives the call.
                readValue = valueFromBytes(p.deviceType, QByteArray::fromRawData(raw, 8));
            }
        }
    }
    if (code == NoError) {
        // Recorded as the last reading before anyone hears of the value: a
        // display that shows the last reading on that news shows this one.
        {
            QWriteLocker locker(&m_valueLock);
            m_reading = readValue;
            m_readingMSecs = QDateTime::currentMSecsSinceEpoch();
        }
        setValue(readValue);
    }
    // Set on success and failure alike, after valueChanged. Text from the device replaces earlier
    // text.
    setState(code, text);
    if (code != NoError)
        LOG_INFO << QStringLiteral("error reading tag '%1' - %2").arg(path(), text);
    // After a failure this is the previous value.
    return value();
}

bool Tag::write(const QVariant &value)
{
    LOG_INFO << "write" << name() << "-" << value;
    const TagRequestParams p = requestParams();
    Device *d = device();
    int code = ConfigError;
    QString text;
    // The same checks as read(), plus an invalid or null value, in this order.
    if (!accessAllowsWrite(p.access)) {
        text = errorString(ConfigError, 0);
    } else if (!p.deviceTypeKnown) {
        text = unknownTypeError();
    } else if (!value.isValid() || value.isNull()) {
        text = noValueError();
    } else if (!d) {
        code = LinkError;
        text = errorString(LinkError, 0);
    } else {
        {
            QWriteLocker locker(&m_valueLock);
            // Stored before any exchange, so from here on the tag shows the written value whatever
            // the outcome.
            m_value = value;
        }
        const int size = typeSize(p.deviceType);
        // A coil is one byte 0 or 1: neither byte order nor bit fields apply.
        const bool isBit = p.deviceType == TypeBit;
        const bool byteOrder = p.byteOrderEnabled && !isBit;
        quint64 image = 0;
        code = NoError;
        // Without a field, the whole value is converted to its register bytes and packed into the
        // image.
        if (!p.useBitExtraction || isBit) {
            image = imageFromBytes(valueToBytes(p.deviceType, value), size);
        } else {
            // Read-modify-write: only the field's bits change.
            QByteArray registers;
            // The current contents are read with the read function and reordered as read() would,
            // so the field's bits are placed in the same image read() extracts from. A failed read
            // leaves its code and text, and nothing is written.
            code = d->read(path(), int(p.address), p.readFunc, size, registers);
            if (ExchangeLease::isAbandoned())
                return false;
            text = d->errorText();
            if (code == NoError) {
                const QByteArray current = byteOrder ? reorderBytes(registers, p.byteOrder) : registers;
                if (current.isEmpty()) {
                    code = ConfigError;
                    text = byteOrderError();
                } else {
                    image = imageFromBytes(current, size);
                    const int count = p.lastBit - p.firstBit + 1;
                    // Only the low 32 bits take part. set_bits places value.toUInt() at firstBit
                    // over count bits, and the high 32 bits of the image are kept.
                    const quint32 low = quint32(set_bits(int(quint32(image)), value.toUInt(), p.firstBit, count));
                    image = (image & ~quint64(0xffffffff)) | low;
                }
            }
        }
        if (code == NoError) {
            // The image is cut back to the register size, then turned into the order the device
            // expects.
            QByteArray out = bytesFromImage(image, size);
            if (byteOrder) {
                LOG_INFO << "######### byteSwappingEnabled() ##########";
                out = unorderBytes(out, p.byteOrder);
            }
            if (byteOrder && out.isEmpty()) {
                code = ConfigError;
                text = byteOrderError();
            } else {
                if (p.requestDelay > 0) {
                    const ExchangeLease::Away away;
                    msleep(p.requestDelay);
                }
                // An abandoned write returns false without recording a state, like an abandoned
                // read.
                if (ExchangeLease::isAbandoned())
                    return false;
                // The pause comes after the read of a read-modify-write, just before the write
                // itself.
                code = d->write(path(), int(p.address), p.writeFunc, size, out);
                if (ExchangeLease::isAbandoned())
                    return false;
                text = d->errorText();
            }
        }
    }
    setState(code, text);
    if (code != NoError)
        LOG_ERR << QStringLiteral("error writing tag '%1' - %2").arg(path(), text);
    // True only when the write itself reported NoError.
    return code == NoError;
}

// --- hand-over ------------------------------------------------------------

quint64 Tag::tagRequesting()
{
    LOG_INFO << "";
    // The ticket returned here identifies the hand-over to tagRequested, isHandOverAwaited and
    // abandonHandOver.
    return m_handOver.begin();
}

bool Tag::waitTagRequested(QDeadlineTimer deadline)
{
    LOG_INFO << "";
    return m_handOver.wait(deadline);
}

bool Tag::tagRequested(quint64 ticket, bool processed)
{
    return m_handOver.finish(processed, ticket);
}

bool Tag::wasHandOverProcessed() const
{
    return m_handOver.wasProcessed();
}

bool Tag::isHandOverPending() const
{
    return m_handOver.isOpen();
}

bool Tag::isHandOverAwaited(quint64 ticket) const
{
    return m_handOver.isAwaited(ticket);
}

bool Tag::abandonHandOver(quint64 ticket)
{
    return m_handOver.abandon(ticket);
}

// --- messages -------------------------------------------------------------

QStringList Tag::modbusMessages() const
{
    return m_messages;
}

void Tag::appendModbusMessage(const QString &text)
{
    // Keeps the newest m_messageLimit texts. Example: with a limit of 100, the 101st append drops
    // the oldest.
    m_messages.append(text);
    while (m_messages.size() > m_messageLimit)
        m_messages.removeFirst();
}

// --- map ------------------------------------------------------------------

QVariantMap Tag::save()
{
    // One look under the lock for all settings: a device's snapshot saves
    // every tag.
    Settings set;
    {
        QReadLocker locker(&m_settingsLock);
        // One copy under the lock; everything below reads the copy, so the saved settings belong
        // to one moment.
        set = m_settings;
    }
    QVariantMap map;
    map.insert(kName, name());
    map.insert(kEnabled, isEnabled());
    map.insert(kPollingPeriod, set.period);
    map.insert(kAddress, set.addressText);
    map.insert(kPriority, set.priority);
    map.insert(kServerType, serverTypeName(set.serverType));
    // A type this code did not recognize is written back as it was loaded, so saving does not turn
    // it into int32.
    map.insert(kDeviceType, set.unknownDeviceType.isValid() ? set.unknownDeviceType : QVariant(deviceTypeName(set.deviceType)));
    map.insert(kReadFunc, set.readFunc);
    map.insert(kWriteFunc, set.writeFunc);
    map.insert(kByteOrder, set.byteOrder);
    map.insert(kByteOrderEnabled, set.byteOrderEnabled);
    map.insert(kAccess, accessName(set.access));
    map.insert(kComment, comment());
    map.insert(kRequestDelay, set.requestDelay);
    map.insert(kResponseTimeout, set.responseTimeout);
    map.insert(kByteTimeout, set.byteTimeout);
    map.insert(kUseBitExtraction, set.useBitExtraction);
    map.insert(kExtractBitFrom, set.firstBit);
    map.insert(kExtractBitTo, set.lastBit);
    map.insert(kConfigGroup, set.configGroup);
    // The current value is saved; load() sets it again through setValue.
    map.insert(kValue, value());
    map.insert(kLimits, set.limits);
    map.insert(kValues, set.valueTexts);
    map.insert(kModified, isModified());
    return map;
}

namespace {

// The keys Tag::load reads, found in one ordered walk over the map instead
// of a tree search per key.
enum LoadField {
    FieldEnabled, FieldName, FieldAddress, FieldPriority, FieldPollingPeriod, FieldServerType, FieldDeviceType,
    FieldByteOrder, FieldByteOrderEnabled, FieldAccess, FieldComment, FieldReadFunc, FieldWriteFunc,
    FieldRequestDelay, FieldResponseTimeout, FieldByteTimeout, FieldUseBitExtraction, FieldExtractBitFrom,
    FieldExtractBitTo, FieldConfigGroup, FieldValue, FieldLimits, FieldValues, FieldModified, FieldCount
};

struct LoadFields {
    // Every entry starts null, meaning the key is absent.
    const QVariant *found[FieldCount] = {};

    explicit LoadFields(const QVariantMap &map)
    {
        static const std::vector<std::pair<QString, int>> keys = [] {
            std::vector<std::pair<QString, int>> k = {
                {kEnabled, FieldEnabled}, {kName, FieldName}, {kAddress, FieldAddress},
                {kPriority, FieldPriority}, {kPollingPeriod, FieldPollingPeriod}, {kServerType, FieldServerType},
                {kDeviceType, FieldDeviceType}, {kByteOrder, FieldByteOrder},
                {kByteOrderEnabled, FieldByteOrderEnabled}, {kAccess, FieldAccess}, {kComment, FieldComment},
                {kReadFunc, FieldReadFunc}, {kWriteFunc, FieldWriteFunc}, {kRequestDelay, FieldRequestDelay},
                {kResponseTimeout, FieldResponseTimeout}, {kByteTimeout, FieldByteTimeout},
                {kUseBitExtraction, FieldUseBitExtraction}, {kExtractBitFrom, FieldExtractBitFrom},
                {kExtractBitTo, FieldExtractBitTo}, {kConfigGroup, FieldConfigGroup}, {kValue, FieldValue},
                {kLimits, FieldLimits}, {kValues, FieldValues}, {kModified, FieldModified}};
            // Sorted with QString's operator<, the order QMap keeps its keys in, which the merge
            // walk below depends on.
            std::sort(k.begin(), k.end()); // the map's own key order
            return k;
        }();
        auto it = map.cbegin();
        auto key = keys.cbegin();
        // A merge of two sorted sequences: the smaller side advances, and a match records the
        // value and moves both. Example: map keys "access", "address", "zzz" match the first two
        // and skip "zzz". The stored pointers stay valid while the map is alive and unchanged.
        while (it != map.cend() && key != keys.cend()) {
            if (it.key() < key->first) {
                ++it;
            } else if (key->first < it.key()) {
                ++key;
            } else {
                found[key->second] = &it.value();
                ++it;
                ++key;
            }
        }
    }
    bool contains(int field) const { return found[field] != nullptr; }
    // A missing key gives an invalid QVariant, so the setters below get 0, false or empty text.
    QVariant value(int field) const { return found[field] ? *found[field] : QVariant(); }
};

} // namespace

bool Tag::load(const QVariantMap &map)
{
    const LoadFields f(map);
    // Every setter runs whether its key is present or not, so missing keys reset settings to 0,
    // false or empty. Access falls back to ReadOnly, and only the config group keeps its current
    // value. Enabling a tag also enables its parents.
    setEnabled(f.value(FieldEnabled).toBool());
    setName(f.value(FieldName).toString());
    setAddressText(f.value(FieldAddress).toString());
    setPriority(f.value(FieldPriority).toInt());
    setPeriod(f.value(FieldPollingPeriod).toInt());
    setServerType(serverTypeFromName(f.value(FieldServerType).toString()));
    const QVariant deviceType = f.value(FieldDeviceType);
    // Must come before the bit bounds, which are clamped to this type's width.
    setDeviceType(deviceTypeFromName(deviceType.toString()));
    // A missing type is int32; a wrong one is kept to be saved back.
    if (!deviceType.isNull() && !(deviceType.typeId() == QMetaType::QString && isDeviceTypeName(deviceType.toString())))
        storeSetting(&Settings::unknownDeviceType, deviceType);
    setByteOrder(f.value(FieldByteOrder).toString());
    setByteOrderEnabled(f.value(FieldByteOrderEnabled).toBool());
    setAccess(accessFromName(f.value(FieldAccess).toString()));
    setComment(f.value(FieldComment).toString());
    setReadFunc(f.value(FieldReadFunc).toInt());
    setWriteFunc(f.value(FieldWriteFunc).toInt());
    setRequestDelay(f.value(FieldRequestDelay).toInt());
    setResponseTimeout(f.value(FieldResponseTimeout).toInt());
    setByteTimeout(f.value(FieldByteTimeout).toInt());
    setUseBitExtraction(f.value(FieldUseBitExtraction).toBool());
    // From before To: From may raise the last bit, and To may then pull the first bit down.
    setExtractBitFrom(f.value(FieldExtractBitFrom).toInt());
    setExtractBitTo(f.value(FieldExtractBitTo).toInt());
    if (f.contains(FieldConfigGroup))
        setConfigGroup(f.value(FieldConfigGroup).toStringList());
    // A configuration file without the key gives 0, as files always did;
    // the template catalogue gives each tag without one a null: no value.
    setValue(f.contains(FieldValue) ? f.value(FieldValue) : QVariant(0));
    setLimits(f.value(FieldLimits).toList());
    setValueTexts(f.value(FieldValues).toMap());
    setModified(f.value(FieldModified).toBool());
    // Returns true whatever the map holds.
    return true;
}
