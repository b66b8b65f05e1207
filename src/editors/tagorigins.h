#pragma once

#include <QHash>
#include <QString>

#include <optional>

// Where each tag's value came from. Before the device is read in this
// session the values are the file's or the template's, and the form shows
// what will be written. From the first read on each value is read from the
// instrument, given by the user (typed, chosen, pasted, a buffer or the file
// restored on purpose), or unknown: no read of this session reached it.
// Only the first two may reach the instrument.
//
// The device keeps snapshots of its settings (from the instrument, the
// buffer, the copy a restore or rollback keeps); the ledger keeps the
// origins beside each, so a value takes its origin wherever it goes. The
// editor calls each snapshot operation exactly when the device does its own.
class TagOrigins
{
public:
    enum Origin {
        Given,   // the file's or the template's, before any read of this session
        Read,    // read from the instrument in this session
        User,    // given by the user
        Unknown, // no read of this session reached it
    };

    // The first read of this session: what it does not reach is unknown.
    void beginSession();
    bool inSession() const { return m_inSession; }

    Origin origin(const QString &tag) const;
    bool isUnknown(const QString &tag) const { return origin(tag) == Unknown; }
    // The value may reach the instrument.
    bool maySend(const QString &tag) const { return origin(tag) != Unknown; }
    void set(const QString &tag, Origin origin);
    // Every value is the user's (pasted, or the file's restored).
    void giveAllToUser();

    // The snapshot from the instrument holds what the read reached; the
    // rest is unknown there, whatever it is in the form.
    void storeDeviceData();
    // A later read reached the tag and the snapshot took its value.
    void deviceDataRead(const QString &tag);
    Origin deviceDataOrigin(const QString &tag) const;
    void saveToBuffer();
    void restoreFromBuffer();
    void cancelRestore();
    void rollbackToDeviceData();
    void rollbackToFileData();

private:
    struct Origins {
        QHash<QString, Origin> tags;
        Origin others = Given; // every tag without an entry
        Origin of(const QString &tag) const { return tags.value(tag, others); }
    };
    // What a restore brings back is the user's choice, unless it was unknown.
    static Origins restored(const Origins &origins);
    // A snapshot the device took before this ledger knew the device.
    Origins untracked() const;

    bool m_inSession = false;
    Origins m_current;
    std::optional<Origins> m_deviceData;
    std::optional<Origins> m_buffer;
    std::optional<Origins> m_recovery;
};
