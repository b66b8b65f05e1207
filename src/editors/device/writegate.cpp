#include "editors/device/writegate.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/devicereads.h"
#include "editors/device/taglookup.h"

#include <QPointer>

namespace {

// The register words (or coils) a tag occupies, for finding tags that share
// a register. Holding registers and coils are the spaces a write reaches.
struct RegisterSpan {
    bool coils = false;
    bool holding = false;
    quint32 first = 0;
    quint32 count = 0;
};

RegisterSpan spanOf(const Tag *tag)
{
    RegisterSpan span;
    const int type = tag->deviceType();
    const int read = tag->readFunc();
    const int write = tag->writeFunc();
    span.first = tag->registerAddress();
    if (type == TypeBit) {
        span.coils = read == 1 || write == 5 || write == 15;
        span.count = 1;
    } else {
        span.holding = read == 3 || write == 6 || write == 16;
        span.count = quint32(qMax(1, typeSize(type) / 2));
    }
    return span;
}

// The first register both spans hold, or -1 when they share none.
qint64 sharedRegister(const RegisterSpan &a, const RegisterSpan &b)
{
    if (!((a.coils && b.coils) || (a.holding && b.holding)))
        return -1;
    const quint32 first = qMax(a.first, b.first);
    const quint32 end = qMin(a.first + a.count, b.first + b.count);
    return first < end ? qint64(first) : -1;
}

} // namespace

WriteGate::WriteGate(DeviceEditor *editor, DeviceReads *reads)
    : m_editor(editor)
    , m_reads(reads)
{
}

bool WriteGate::writeTag(const QString &name, const QVariant &value, bool force)
{
    const WriteResult result = sendTag(name, value, force, false);
    return result == WriteResult::Written || result == WriteResult::WrittenReadBackFailed;
}

WriteGate::WriteResult WriteGate::sendTag(const QString &name, const QVariant &value, bool force, bool usersValue)
{
    Tag *tag = findTag(m_editor->m_device, name);
    if (!tag)
        return WriteResult::Failed;
    if (!mayWrite(name, value, usersValue))
        return WriteResult::NotKnown;
    if (!m_editor->checkWriteAccess(name, force))
        return WriteResult::Refused;
    if (!tag->isEnabled()) {
        const QString msg = DeviceEditor::tr("Tag %1 is not enabled.").arg(name);
        m_editor->showMessage(DeviceEditor::tr("<p style=\"color: magenta;\">%1</p>").arg(msg));
        m_editor->appendModbusErrorMessage(m_editor->deviceAddress(), QStringLiteral("\n *** %1\n").arg(msg));
        return WriteResult::Failed;
    }
    const QVariant oldValue = tag->value();
    const QDateTime oldTime = tag->time();
    QPointer<Tag> guard(tag);
    const bool ok = m_reads->exchangeTag(tag, true, value);
    if (!guard || !m_editor->m_device)
        return WriteResult::Failed;

    // The tag holds the written value only when the instrument took it:
    // a value the user gave, or the file's that the user sent, is the
    // user's; one that was read stays read.
    if (ok) {
        const TagOrigins::Origin origin = m_editor->tagOrigin(name);
        m_editor->giveValue(name, value,
                            usersValue || origin == TagOrigins::Given || origin == TagOrigins::Unknown
                                ? TagOrigins::User
                                : origin);
    } else if (tag->value() != oldValue) {
        tag->setValue(oldValue);
        tag->setTime(oldTime);
    }
    if (!ok)
        m_editor->showTagInField(name);
    m_editor->updateFieldColor(name);
    const int address = m_editor->deviceAddress();
    if (!ok) {
        m_editor->logModbusMessage(address, QStringLiteral(" "));
        m_editor->showMessage(DeviceEditor::tr("<p style=\"color: red;\">Failure to write tag '%1': %2.</p>")
                                  .arg(name, DeviceReads::failureText(tag, m_editor->m_device)));
        return WriteResult::Failed;
    }
    m_editor->showMessage(DeviceEditor::tr("<p style=\"color: green;\">Successful tag '%1' writing.</p>").arg(name));
    m_editor->logModbusMessage(address, QStringLiteral("v = %1").arg(value.toString()));
    m_pendingWrites.remove(name);
    m_editor->setTagModified(name, false, false);
    return readBackSharedRegisters(tag) ? WriteResult::Written : WriteResult::WrittenReadBackFailed;
}

// A write that covered another tag's register changed that tag in the
// instrument: it is read again so the form, the file and the register map
// show what the instrument now holds.
bool WriteGate::readBackSharedRegisters(Tag *written)
{
    if (!m_editor->m_device || !written)
        return true;
    const RegisterSpan span = spanOf(written);
    const QString writtenName = written->name();
    QList<QPair<QPointer<Tag>, qint64>> shared;
    for (Tag *other : m_editor->deviceTags()) {
        if (other == written || !other->isEnabled() || !accessAllowsRead(other->access()))
            continue;
        const qint64 reg = sharedRegister(span, spanOf(other));
        if (reg < 0)
            continue;
        // An edit still to be written is the user's: its own write goes out
        // later (a bit field into the word as the instrument then holds it),
        // and the read-back of this register follows that write.
        if (other->isModified())
            continue;
        // An unedited tag's older value must not undo this write: its own
        // write in the same loop is dropped, and it is read back instead.
        m_pendingWrites.remove(other->name());
        shared.append({other, reg});
    }
    bool allRead = true;
    for (const auto &entry : shared) {
        Tag *other = entry.first.data();
        if (!other || !m_editor->m_device)
            continue;
        const QString otherName = other->name();
        if (m_reads->readTag(otherName)) {
            m_editor->showTagInField(otherName);
            const QString note = DeviceEditor::tr("'%1' shares register %2 with '%3'; '%3' read again")
                                     .arg(writtenName, QString::number(entry.second), otherName);
            m_editor->logModbusMessage(m_editor->deviceAddress(), note);
            m_editor->showMessage(QStringLiteral("<p style=\"color: black;\">%1</p>").arg(note));
            continue;
        }
        if (!m_editor->m_device)
            return false;
        // Its value is no longer the instrument's, and not known.
        allRead = false;
        m_editor->setOrigin(otherName, TagOrigins::Unknown);
        const QString note = DeviceEditor::tr("'%1' shares register %2 with '%3'; '%3' could not be read again")
                                 .arg(writtenName, QString::number(entry.second), otherName);
        m_editor->logModbusMessage(m_editor->deviceAddress(), note);
        m_editor->showMessage(QStringLiteral("<p style=\"color: red;\">%1</p>").arg(note));
    }
    return allRead;
}

bool WriteGate::isSendable(const QString &name, const QVariant &value, bool usersValue) const
{
    // Nothing the program did not read, and the user did not give, reaches
    // the instrument as if it had; no value is no number to send.
    const bool hasValue = value.isValid() && !value.isNull();
    return hasValue && (usersValue || !m_editor->isTagValueUnknown(name));
}

bool WriteGate::mayWrite(const QString &name, const QVariant &value, bool usersValue)
{
    if (isSendable(name, value, usersValue))
        return true;
    const QString msg
        = DeviceEditor::tr("'%1' was not read from the device and not set by you: not written.").arg(name);
    m_editor->logModbusMessage(m_editor->deviceAddress(), msg);
    m_editor->showMessage(QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(msg.toHtmlEscaped()));
    return false;
}

bool WriteGate::forceWriteTag(const QString &name, const QVariant &value, bool modifiedMark)
{
    return finishForcedWrite(name, modifiedMark, sendTag(name, value, true, false));
}

bool WriteGate::forceWriteUserValue(const QString &name, const QVariant &value, bool modifiedMark)
{
    return finishForcedWrite(name, modifiedMark, sendTag(name, value, true, true));
}

bool WriteGate::finishForcedWrite(const QString &name, bool modifiedMark, WriteResult result)
{
    // Nothing went out: nothing to mark.
    if (result == WriteResult::NotKnown)
        return false;
    const bool ok = result == WriteResult::Written || result == WriteResult::WrittenReadBackFailed;
    // The field follows what the instrument took, so no later save or
    // write puts the old value back.
    if (ok)
        m_editor->showTagInField(name);
    if (m_editor->m_device) {
        // A write the instrument refused is no write to it.
        m_editor->m_device->addTagState(ok ? Device::StateChanged | Device::StateWrittenToDevice
                                           : Device::StateChanged);
    }
    m_editor->setTagModified(name, modifiedMark, false);
    emit m_editor->changed();
    return ok;
}
