#pragma once

#include <QMap>
#include <QString>

class DeviceEditor;

// The device's access word and its table: which configuration group each
// bit of the word grants, taken from the access tag's value texts, and the
// check every write by interface passes. Owned by DeviceEditor through a
// std::unique_ptr.
class AccessRules
{
public:
    explicit AccessRules(DeviceEditor *editor);
    Q_DISABLE_COPY_MOVE(AccessRules)

    void updateDeviceAccess(const QString &name);
    bool checkTagAccessByInterface(const QString &name);
    bool checkGroupAccessByInterface(const QString &group) const;
    bool isAccessWordUnknown() const;
    bool checkWriteAccess(const QString &name, bool force);
    // The tag the device's access mask was last taken from.
    QString accessTag() const { return m_accessTag; }

private:
    DeviceEditor *const m_editor;
    QString m_accessTag;
    // The group name of each access bit.
    QMap<int, QString> m_accessNames;
};
