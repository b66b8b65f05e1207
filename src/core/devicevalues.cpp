#include "core/devicevalues.h"

#include "core/device.h"

namespace {

const QString kTags = QStringLiteral("tags");
const QString kName = QStringLiteral("name");
const QString kValue = QStringLiteral("value");

} // namespace

// ---- origins ---------------------------------------------------------------------

void TagOrigins::set(const QString &tag, Origin origin)
{
    if (origin == m_others)
        m_tags.remove(tag);
    else
        m_tags.insert(tag, origin);
}

void TagOrigins::setAll(Origin origin)
{
    m_tags.clear();
    m_others = origin;
}

void TagOrigins::replace(Origin from, Origin to)
{
    if (m_others == from)
        m_others = to;
    for (auto it = m_tags.begin(); it != m_tags.end();) {
        if (it.value() == from)
            it.value() = to;
        if (it.value() == m_others)
            it = m_tags.erase(it);
        else
            ++it;
    }
}

TagOrigins TagOrigins::keeping(Origin kept, Origin others) const
{
    TagOrigins result;
    result.m_others = m_others == kept ? kept : others;
    for (auto it = m_tags.cbegin(); it != m_tags.cend(); ++it)
        result.set(it.key(), it.value() == kept ? kept : others);
    return result;
}

// ---- the device's values ---------------------------------------------------------

DeviceValues::DeviceValues(Device *device)
    : m_device(device)
{
}

void DeviceValues::beginSession()
{
    if (m_inSession)
        return;
    m_inSession = true;
    m_current.replace(TagOrigins::Given, TagOrigins::Unknown);
}

void DeviceValues::loadedInBulk()
{
    m_current.setAll(m_inSession ? TagOrigins::User : TagOrigins::Given);
}

DeviceValues::Snapshot DeviceValues::take() const
{
    return Snapshot{m_device->snapshot(), m_current};
}

void DeviceValues::goBackTo(const Snapshot &target, Snapshot *keep)
{
    if (target.isEmpty())
        return;
    const Snapshot copy = target; // target may be *keep
    *keep = take();
    m_device->loadSnapshot(copy.settings);
    m_current = restored(copy.origins);
}

TagOrigins DeviceValues::restored(const TagOrigins &origins) const
{
    TagOrigins result = origins;
    if (m_inSession)
        result.replace(TagOrigins::Given, TagOrigins::User);
    return result;
}

void DeviceValues::storeDeviceData()
{
    m_deviceData = Snapshot{m_device->snapshot(), m_current.keeping(TagOrigins::Read, TagOrigins::Unknown)};
}

void DeviceValues::storeFileData()
{
    m_fileData = take();
}

void DeviceValues::saveToBuffer()
{
    m_buffer = take();
    m_recovery = Snapshot();
}

void DeviceValues::restoreFromBuffer()
{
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
    m_deviceData.origins.set(name, TagOrigins::Read);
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

DeviceValues::Origin DeviceValues::deviceDataOrigin(const QString &tag) const
{
    if (m_deviceData.isEmpty())
        return m_inSession ? TagOrigins::Unknown : TagOrigins::Given;
    return m_deviceData.origins.origin(tag);
}
