#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Device;

// Where each tag's value came from. Before the device is read in this
// session the values are the file's or the template's, and the form shows
// what will be written. From the first read on each value is read from the
// instrument, given by the user (typed, chosen, pasted, a buffer or the file
// restored on purpose), or unknown: no read of this session reached it.
// Only the first two may reach the instrument.
class TagOrigins
{
public:
    enum Origin {
        Given,   // the file's or the template's, before any read of this session
        Read,    // read from the instrument in this session
        User,    // given by the user
        Unknown, // no read of this session reached it
    };

    Origin origin(const QString &tag) const { return m_tags.value(tag, m_others); }
    bool isUnknown(const QString &tag) const { return origin(tag) == Unknown; }
    // The value may reach the instrument.
    bool maySend(const QString &tag) const { return origin(tag) != Unknown; }
    void set(const QString &tag, Origin origin);
    // Every value has this origin.
    void setAll(Origin origin);
    // Each value of origin `from` takes origin `to`.
    void replace(Origin from, Origin to);
    // The values of origin `kept` keep it; every other takes `others`.
    TagOrigins keeping(Origin kept, Origin others) const;

private:
    QHash<QString, Origin> m_tags;
    Origin m_others = Given; // every tag without an entry
};

// The settings of one device as the editors see them: the tags' values with
// their origins, and the device's snapshots of both (from the instrument,
// the file, the buffer, the copy a restore or rollback keeps). A snapshot
// holds each value with its origin, and going back to one brings both, so
// no road copies a value without where it came from.
class DeviceValues
{
public:
    using Origin = TagOrigins::Origin;

    // One state of the settings: the device's map and each value's origin.
    struct Snapshot {
        QVariantMap settings;
        TagOrigins origins;
        bool isEmpty() const { return settings.isEmpty(); }
    };

    explicit DeviceValues(Device *device);

    // The first read of this session: the file's values that no read
    // reaches from now on are unknown; the user's stay the user's.
    void beginSession();
    bool inSession() const { return m_inSession; }

    const TagOrigins &origins() const { return m_current; }
    Origin origin(const QString &tag) const { return m_current.origin(tag); }
    bool isUnknown(const QString &tag) const { return m_current.isUnknown(tag); }
    bool maySend(const QString &tag) const { return m_current.maySend(tag); }
    void setOrigin(const QString &tag, Origin origin) { m_current.set(tag, origin); }
    // The settings were loaded in one piece (a paste): the file's before
    // the first read, the user's after it.
    void loadedInBulk();

    // Snapshots. What the instrument's holds is what a read reached; the
    // rest is unknown there, whatever it is in the form.
    void storeDeviceData();
    void storeFileData();
    void clearFileData() { m_fileData = Snapshot(); }
    void saveToBuffer();
    void restoreFromBuffer();
    void cancelRestore();
    void rollbackToDeviceData();
    void rollbackToFileData();
    const Snapshot &deviceData() const { return m_deviceData; }
    const Snapshot &fileData() const { return m_fileData; }
    const Snapshot &bufferData() const { return m_buffer; }
    const Snapshot &recoveryData() const { return m_recovery; }

    // A read reached the tag after the snapshot from the instrument was
    // taken: the snapshot holds its value, as read.
    void setDeviceDataTagValue(const QString &name, const QVariant &value);
    QVariant deviceDataTagValue(const QString &name) const;
    Origin deviceDataOrigin(const QString &tag) const;

private:
    Snapshot take() const;
    // The device goes back to the target; `keep` takes what it left.
    void goBackTo(const Snapshot &target, Snapshot *keep);
    // What a restore brings back within the session is the user's choice,
    // unless it was unknown or read; before the first read the file's
    // values stay the file's.
    TagOrigins restored(const TagOrigins &origins) const;

    Device *m_device;
    bool m_inSession = false;
    TagOrigins m_current;
    Snapshot m_deviceData;
    Snapshot m_fileData;
    Snapshot m_buffer;
    Snapshot m_recovery;
};
