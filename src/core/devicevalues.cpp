/*
 * Tracks, for each tag of a device, where its current value came from, and keeps the snapshots
 * (settings plus origins) the device can go back to. TagOrigins holds one origin for all tags and
 * only the tags that differ from it. DeviceValues changes values through the device's tags and
 * reloads whole settings maps through Device::load or loadSnapshot, keeping values that only the
 * instrument gives. Each go-back stores what it leaves in another slot, so a restore can be
 * cancelled. beginSession drops the file's values and counts the values that follow as read.
 */
#include "core/devicevalues.h"

#include "core/device.h"
#include "core/tag.h"

namespace {

// Settings maps hold a list under "tags"; each entry is a map with the tag's name and value.
const QString kTags = QStringLiteral("tags");
const QString kName = QStringLiteral("name");
const QString kValue = QStringLiteral("value");

} // namespace

// ---- origins ---------------------------------------------------------------------

void TagOrigins::set(const QString &tag, Origin origin)
{
    // No value has no origin to record.
    if (origin == m_others || origin == Unknown)
        m_tags.remove(tag);
    else
        m_tags.insert(tag, origin);
}

// Every tag takes origin; the per-tag exceptions are dropped.
void TagOrigins::setAll(Origin origin)
{
    m_tags.clear();
    m_others = origin;
}

// Renames an origin in the default and in each exception; an exception that ends up equal to the
// default is erased, so the map keeps only differences.
void TagOrigins::replace(Origin from, Origin to)
{
    if (m_others == from)
        m_others = to;
    for (auto it = m_tags.begin(); it != m_tags.end();) {
        if (it.value() == from)
            it.value() = to;
        // E.g. default Read, tag A Given: replace(Given, Read) makes A Read, equal to the default,
        // so A's entry goes.
        if (it.value() == m_others)
            it = m_tags.erase(it);
        else
            ++it;
    }
}

// ---- the device's values ---------------------------------------------------------

DeviceValues::DeviceValues(Device *device)
    : m_device(device)
{
}

// A channel or a tag whose access forbids writing; null gives false.
bool DeviceValues::isInstrumentsOnly(const Tag *tag)
{
    return tag && (tag->isChannel() || !accessAllowsWrite(tag->access()));
}

Tag *DeviceValues::tag(const QString &name) const
{
    // Looked up quietly: pages ask for tags their model's older templates lack.
    ServerItem *item = m_device->childIndex().value(name);
    return item ? static_cast<Tag *>(item) : nullptr;
}

// A known tag with no value is Unknown whatever the map says; a name with no tag answers from the
// map.
DeviceValues::Origin DeviceValues::origin(const QString &name) const
{
    const Tag *t = tag(name);
    if (t && !t->hasValue())
        return TagOrigins::Unknown;
    return m_current.origin(name);
}

void DeviceValues::setOrigin(const QString &name, Origin origin)
{
    if (origin == TagOrigins::Unknown)
        forget(name);
    else
        m_current.set(name, origin);
}

// Unknown names are ignored; an invalid value or an Unknown origin clears the tag instead.
void DeviceValues::give(const QString &name, const QVariant &value, Origin origin)
{
    Tag *t = tag(name);
    if (!t)
        return;
    if (!value.isValid() || origin == TagOrigins::Unknown) {
        forget(name);
        return;
    }
    m_current.set(name, origin);
    t->setValue(value);
}

void DeviceValues::forget(const QString &name)
{
    m_current.reset(name);
    Tag *t = tag(name);
    if (t && t->hasValue())
        t->setValue(QVariant());
}

// Changes the value but keeps its origin, and only for a tag that already has a value; an invalid
// value clears it and still returns true.
bool DeviceValues::update(const QString &name, const QVariant &value)
{
    Tag *t = tag(name);
    if (!t || !t->hasValue())
        return false;
    if (!value.isValid()) {
        forget(name);
        return true;
    }
    t->setValue(value);
    return true;
}

// Runs once; later calls do nothing.
void DeviceValues::beginSession()
{
    if (m_inSession)
        return;
    m_inSession = true;
    // The file's values are no longer what the instrument holds: a read
    // gives them anew, or they are none. A value that turns up later
    // without being given is a reading.
    for (Tag *t : m_device->tags()) {
        if (t->hasValue() && m_current.origin(t->name()) == TagOrigins::Given)
            t->setValue(QVariant());
    }
    // Done after the clearing, so values set later without an origin count as read.
    m_current.replace(TagOrigins::Given, TagOrigins::Read);
}

void DeviceValues::loadInBulk(const QVariantMap &settings)
{
    TagOrigins origins;
    // Outside a session a bulk load counts as given; inside one, as the user's.
    origins.setAll(m_inSession ? TagOrigins::User : TagOrigins::Given);
    load(settings, origins, false);
}

void DeviceValues::load(QVariantMap settings, TagOrigins origins, bool asSnapshot)
{
    // What the instrument alone gives stays as the device holds it: a
    // buffer, a file or a copy holds no measurement of now.
    struct Kept {
        QVariant value;
        Origin origin;
    };
    QHash<QString, Kept> kept;
    // Values of instruments-only tags are kept with their origins, and put into the loaded list
    // over what it holds.
    for (const Tag *t : m_device->tags()) {
        if (isInstrumentsOnly(t))
            kept.insert(t->name(), {t->value(), origin(t->name())});
    }
    QVariantList list = settings.value(kTags).toList();
    for (QVariant &entry : list) {
        QVariantMap m = entry.toMap();
        const QString name = m.value(kName).toString();
        const auto it = kept.constFind(name);
        if (it == kept.cend())
            continue;
        m.insert(kValue, it->value);
        entry = m;
        origins.set(name, it->origin);
    }
    settings.insert(kTags, list);
    if (asSnapshot)
        m_device->loadSnapshot(settings);
    else
        m_device->load(settings);
    // The origins replace the current ones only after the settings are loaded.
    m_current = origins;
}

DeviceValues::Snapshot DeviceValues::take() const
{
    return Snapshot{m_device->snapshot(), m_current};
}

// An empty target changes nothing, *keep included.
void DeviceValues::goBackTo(const Snapshot &target, Snapshot *keep)
{
    if (target.isEmpty())
        return;
    const Snapshot copy = target; // target may be *keep
    *keep = take();
    load(copy.settings, restored(copy.origins), true);
}

TagOrigins DeviceValues::restored(const TagOrigins &origins) const
{
    TagOrigins result = origins;
    // Inside a session a restored given value counts as the user's.
    if (m_inSession)
        result.replace(TagOrigins::Given, TagOrigins::User);
    return result;
}

// Values not read from the instrument are blanked, so every value left in the snapshot is Read.
void DeviceValues::storeDeviceData()
{
    Snapshot data = take();
    QVariantList list = data.settings.value(kTags).toList();
    for (QVariant &entry : list) {
        QVariantMap m = entry.toMap();
        if (origin(m.value(kName).toString()) == TagOrigins::Read)
            continue;
        m.insert(kValue, QVariant());
        entry = m;
    }
    data.settings.insert(kTags, list);
    data.origins.setAll(TagOrigins::Read);
    m_deviceData = data;
}

void DeviceValues::storeFileData()
{
    m_fileData = take();
}

void DeviceValues::saveToBuffer()
{
    m_buffer = take();
    // A new buffer drops the recovery, so a later cancelRestore does nothing.
    m_recovery = Snapshot();
}

void DeviceValues::restoreFromBuffer()
{
    // What the restore replaces goes to the recovery; cancelRestore goes back to it and keeps the
    // restored state in the buffer.
    goBackTo(m_buffer, &m_recovery);
}

void DeviceValues::cancelRestore()
{
    goBackTo(m_recovery, &m_buffer);
}

void DeviceValues::rollbackToDeviceData()
{
    goBackTo(m_deviceData, &m_recovery);
}

void DeviceValues::rollbackToFileData()
{
    goBackTo(m_fileData, &m_recovery);
}

void DeviceValues::setDeviceDataTagValue(const QString &name, const QVariant &value)
{
    // Nothing without a device snapshot; a name not in its list is not added.
    if (m_deviceData.isEmpty())
        return;
    QVariantList list = m_deviceData.settings.value(kTags).toList();
    for (QVariant &entry : list) {
        QVariantMap m = entry.toMap();
        if (m.value(kName).toString() == name) {
            m.insert(kValue, value);
            entry = m;
        }
    }
    m_deviceData.settings.insert(kTags, list);
}

QVariant DeviceValues::deviceDataTagValue(const QString &name) const
{
    const QVariantList list = m_deviceData.settings.value(kTags).toList();
    for (const QVariant &entry : list) {
        const QVariantMap m = entry.toMap();
        if (m.value(kName).toString() == name)
            return m.value(kValue);
    }
    return QVariant();
}

// Without a snapshot: Given outside a session, Unknown inside; with one, Read only when it holds a
// valid value.
DeviceValues::Origin DeviceValues::deviceDataOrigin(const QString &tag) const
{
    if (m_deviceData.isEmpty())
        return m_inSession ? TagOrigins::Unknown : TagOrigins::Given;
    return deviceDataTagValue(tag).isValid() ? TagOrigins::Read : TagOrigins::Unknown;
}
