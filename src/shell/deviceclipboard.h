#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariantMap>

class Device;
class Port;

// The device last copied in the tree: its settings map and template name.
// It outlives configuration changes (New, Open), so a device can be carried
// from one configuration into another. GUI thread only.
class DeviceClipboard
{
    Q_DECLARE_TR_FUNCTIONS(DeviceClipboard)
public:
    void copy(Device *device);
    bool isEmpty() const { return m_settings.isEmpty(); }
    QVariantMap settings() const { return m_settings; }
    QString templateName() const { return m_templateName; }

    // Onto a device of the copied model that is neither polled nor
    // downloading its archive: those hold on to the device's tags.
    bool canPasteOnto(const Device *device) const;

    // A new device of the port made from the copy: same address, the
    // comment marked as a copy, flagged as appended. Null when empty.
    Device *pasteInto(Port *port) const;

    // The copied settings as they apply to target: under the target's name.
    QVariantMap settingsFor(const Device *target) const;

    // Loads the copy into target; the name, the polling and the archive
    // flags stay the target's, the rest is marked changed.
    bool pasteOnto(Device *target) const;

    static QString copyMark() { return tr("{copy}"); }

private:
    QVariantMap m_settings;
    QString m_templateName;
};
