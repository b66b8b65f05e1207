#pragma once

#include <QSet>
#include <QString>

class DeviceEditor;
class DeviceReads;
class QVariant;
class Tag;

// The one way out to the instrument for every write of every page: the
// origin check (no value nobody gave is sent), the access and "enabled"
// checks, the write, the value's new origin and the read-back of tags that
// share the written register; the forced writes of commands. It keeps the
// tags a write loop has still to write, as a read-back drops a later write
// of an unedited tag. Owned by DeviceEditor through a std::unique_ptr.
class WriteGate
{
public:
    enum class WriteResult { Written, WrittenReadBackFailed, Failed, Refused, NotKnown };

    WriteGate(DeviceEditor *editor, DeviceReads *reads);
    Q_DISABLE_COPY_MOVE(WriteGate)

    // Whether the value may go out: the instrument's or the user's, never
    // one nobody gave. mayWrite says so in the log and the status line.
    bool isSendable(const QString &name, const QVariant &value, bool usersValue) const;
    bool mayWrite(const QString &name, const QVariant &value, bool usersValue);
    bool writeTag(const QString &name, const QVariant &value, bool force);
    WriteResult sendTag(const QString &name, const QVariant &value, bool force, bool usersValue);
    bool forceWriteTag(const QString &name, const QVariant &value, bool modifiedMark);
    bool forceWriteUserValue(const QString &name, const QVariant &value, bool modifiedMark);

    // The write loop's list: a tag to write, whether it is still to be
    // written (taking it off), and the end of the loop.
    void addPendingWrite(const QString &name) { m_pendingWrites.insert(name); }
    bool takePendingWrite(const QString &name) { return m_pendingWrites.remove(name); }
    void clearPendingWrites() { m_pendingWrites.clear(); }

private:
    // What a forced write leaves: the field, the device's flags, the mark.
    bool finishForcedWrite(const QString &name, bool modifiedMark, WriteResult result);
    // False when a tag sharing a register could not be read again.
    bool readBackSharedRegisters(Tag *written);

    DeviceEditor *const m_editor;
    DeviceReads *const m_reads;
    // The tags a write loop has still to write, with the user's values.
    QSet<QString> m_pendingWrites;
};
