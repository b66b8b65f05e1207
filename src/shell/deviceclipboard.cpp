/*
 * Holds one copied device as its settings map and template name, and builds devices from it.
 * copy() must run first: the paste calls do nothing while the map is empty. pasteInto() makes a
 * new device on a port, and pasteOnto() overwrites a device of the same template; both mark the
 * comment as a copy and set the device's tag state.
 */
#include "shell/deviceclipboard.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"

namespace {

const QString kName = QStringLiteral("name");
const QString kAddress = QStringLiteral("address");
// A device with either bit set refuses a paste onto it.
constexpr int kBusyBits = Device::StatePolled | Device::StateReadingArchive;

} // namespace

void DeviceClipboard::copy(Device *device)
{
    m_settings.clear();
    m_settings = device->save();
    m_templateName = device->templateName();
    SLOG_INFO << device->name() << m_templateName;
}

bool DeviceClipboard::canPasteOnto(const Device *device) const
{
    // The copy fits only a device of the same template, e.g. a copy from "QL-7210v2" is refused by
    // a "QL-7210" device.
    return !isEmpty() && device->templateName() == m_templateName && !(device->tagState() & kBusyBits);
}

Device *DeviceClipboard::pasteInto(Port *port) const
{
    if (isEmpty())
        return nullptr;
    // -1 is passed on to addDevice unchanged; a port that refuses the name gives null, and nothing
    // else happens.
    Device *device = port->addDevice(m_settings.value(kName).toString(), -1);
    if (!device)
        return nullptr;
    device->load(m_settings);
    // A copy without "address" gives toInt() 0.
    device->setAddress(m_settings.value(kAddress).toInt());
    device->setComment(device->comment() + copyMark());
    device->setTagState(Device::StateAdded);
    return device;
}

QVariantMap DeviceClipboard::settingsFor(const Device *target) const
{
    QVariantMap settings = m_settings;
    // Only the name is swapped, so loading the map never renames the target.
    settings.insert(kName, target->name());
    return settings;
}

bool DeviceClipboard::pasteOnto(Device *target) const
{
    if (!canPasteOnto(target))
        return false;
    const int busy = target->tagState() & kBusyBits;
    target->load(settingsFor(target));
    target->setComment(target->comment() + copyMark());
    target->setTagState(Device::StateChanged | busy);
    return true;
}
