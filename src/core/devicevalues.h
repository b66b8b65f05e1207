#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class Device;
class Tag;

// Where the values the tags hold came from. Before the device is read in
// this session the values are the file's or the template's, and the form
// shows what will be written. From the first read on each value is read
// from the instrument or given by the user (typed, chosen, pasted, a buffer
// or the file restored on purpose). A value nobody gave is no value at all:
// the tag holds none, and its origin is Unknown.
class TagOrigins
{
public:
    enum Origin {
        Given,   // the file's or the template's, before any read of this session
        Read,    // read from the instrument in this session
        User,    // given by the user
        Unknown, // no value: nobody gave one
    };

    // The recorded origin of a value; tags without a record share one.
    Origin origin(const QString &tag) const { return m_tags.value(tag, m_others); }
    void set(const QString &tag, Origin origin);
    // The tag's value takes the origin every unrecorded value has.
    void reset(const QString &tag) { m_tags.remove(tag); }
    // Every value has this origin.
    void setAll(Origin origin);
    // Each value of origin `from` takes origin `to`.
    void replace(Origin from, Origin to);

private:
    QHash<QString, Origin> m_tags;
    Origin m_others = Given; // every tag without an entry
};

// The settings of one device as the editors see them: the tags' values with
// their origins, and the device's snapshots of both (from the instrument,
// the file, the buffer, the copy a restore or rollback keeps). An unknown
// value is no number: the tag holds an invalid QVariant, a snapshot holds
// none for it (the configuration file writes null), and whatever brings a
// snapshot back brings the blank back. A snapshot holds each value with its
// origin, and going back to one brings both, so no road copies a value
// without where it came from.
//
// Measurements and read-only registers are the instrument's alone: no
// restore or paste makes them the user's, they keep what the last read gave.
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

    // Unknown exactly when the tag holds no value; a name without a tag
    // (pages ask for tags their model's older templates lack) is not unknown.
    Origin origin(const QString &tag) const;
    bool isUnknown(const QString &tag) const { return origin(tag) == TagOrigins::Unknown; }
    bool maySend(const QString &tag) const { return !isUnknown(tag); }
    // Where the value the tag holds came from; Unknown forgets the value.
    void setOrigin(const QString &tag, Origin origin);
    // The tag holds the value, come from `origin` (recorded first, so that
    // whoever follows the tag's value finds both). An invalid value is
    // forgotten.
    void give(const QString &tag, const QVariant &value, Origin origin);
    // The tag holds no value any more.
    void forget(const QString &tag);
    // The program stores a value in a tag that holds one, its origin kept;
    // a tag without a value keeps none (false): the program's number never
    // stands in for a value nobody gave.
    bool update(const QString &tag, const QVariant &value);

    // The device takes the settings in one piece (a paste): the file's
    // before the first read, the user's after it; a blank stays a blank,
    // and the measurements and read-only registers keep what they hold.
    void loadInBulk(const QVariantMap &settings);

    // Snapshots. What the instrument's holds is what a read reached; the
    // rest is no value there, whatever it is in the form.
    void storeDeviceData();
    void storeFileData();
    void clearFileData() { m_fileData = Snapshot(); }
    // A new buffer: the copy the last restore kept belongs to the old one.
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
    // taken: the snapshot holds its value, as read. Without that snapshot
    // nothing is kept: one tag read is no snapshot of the instrument.
    void setDeviceDataTagValue(const QString &name, const QVariant &value);
    QVariant deviceDataTagValue(const QString &name) const;
    Origin deviceDataOrigin(const QString &tag) const;

    // Whether the tag's value is only ever the instrument's: a measurement
    // or a register that cannot be written.
    static bool isInstrumentsOnly(const Tag *tag);

private:
    Tag *tag(const QString &name) const;
    Snapshot take() const;
    // The device goes back to the target; `keep` takes what it left. An
    // empty target changes nothing.
    void goBackTo(const Snapshot &target, Snapshot *keep);
    // The settings and origins loaded, the instrument's own values kept as
    // the device holds them now.
    void load(QVariantMap settings, TagOrigins origins, bool asSnapshot);
    // What a restore brings back within the session is the user's choice,
    // unless it was read; before the first read the file's values stay the
    // file's.
    TagOrigins restored(const TagOrigins &origins) const;

    Device *m_device;
    bool m_inSession = false;
    TagOrigins m_current;
    Snapshot m_deviceData;
    Snapshot m_fileData;
    Snapshot m_buffer;
    Snapshot m_recovery;
};
