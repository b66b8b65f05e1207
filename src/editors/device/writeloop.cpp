/*
 * Writes the device page's settings fields to the instrument, either all of them or only the
 * edited ones, once the user confirms. confirmAndWrite checks that the editor is idle and the
 * input valid, has the device checked and asks. It then calls writeFieldsInEnumTagsAndDevice,
 * which snapshots each field's value, marks the tag pending in the WriteGate and sends the values
 * one by one through the gate, counting the outcomes. The gate may strike a pending tag whose
 * register it read back, so the loop skips those. One status message then sums up the run, and the
 * device is flagged as written if anything went out.
 */
#include "editors/device/writeloop.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/accessrules.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/writegate.h"

#include <QMessageBox>

// Recorded under the editor's class, as its own records are.
#define LOG_EDITOR_INFO FT_LOG_RECORD(4, ftlog::className(m_editor))

namespace {

// Title of the confirmation box.
const QString kProgramName = QStringLiteral("fieldtune");
// The status line names this many and counts the rest: a long list would
// push the page's buttons out of the window.
constexpr int kNamedInStatus = 5;

QString shortList(const QStringList &names)
{
    const QString separator = QStringLiteral(", ");
    if (names.size() <= kNamedInStatus)
        return names.join(separator);
    // With eight names, the first five are joined and %n becomes 3.
    return DeviceEditor::tr("%1 and %n more (all in the traffic log)", nullptr, int(names.size()) - kNamedInStatus)
        .arg(names.mid(0, kNamedInStatus).join(separator));
}

} // namespace

WriteLoop::WriteLoop(DeviceEditor *editor, WriteGate *gate, const AccessRules *access)
    : m_editor(editor)
    , m_gate(gate)
    , m_access(access)
{
}

void WriteLoop::writeFieldsInEnumTagsAndDevice(bool changesOnly)
{
    LOG_EDITOR_INFO << changesOnly;
    if (!m_editor->m_device)
        return;
    int attempts = 0;
    int failures = 0;
    int refused = 0;
    int written = 0;
    QStringList notKnown;
    bool interrupted = false;
    {
        DeviceEditor::BusyScope scope(m_editor);
        // A line of 58 dashes marks the start of this run in the traffic log.
        m_editor->logModbusMessage(m_editor->deviceAddress(), QString(58, QLatin1Char('-')));
        m_editor->showMessage(QString());
        m_editor->updateButtons();
        // The values are the fields' as the user left them: a register read
        // back after one write never changes what a later write sends.
        struct Pending {
            QString name;
            QVariant value;
        };
        QList<Pending> writes;
        // Only settingsTags are candidates; a tag with no field, or an unedited one on a
        // changes-only run, is left out.
        for (const QString &name : std::as_const(m_editor->settingsTags)) {
            QWidget *field = m_editor->fieldByTag(name);
            if (!field || (changesOnly && !m_editor->isTagModified(name)))
                continue;
            // A blank field in use goes to the gate with no value, which
            // refuses it and says so.
            const bool blank = field->isEnabled() && m_editor->isTagValueUnknown(name);
            const QVariant value = m_editor->fieldValue(name, field);
            // An invalid value is dropped silently unless the field is enabled and blank; such a
            // field is still queued, so the check below lists it as not known.
            if (!value.isValid() && !blank)
                continue;
            writes.append({name, value});
            m_gate->addPendingWrite(name);
        }
        for (const Pending &write : std::as_const(writes)) {
            // A cancel stops before the next tag; the tags not reached stay pending until
            // clearPendingWrites below.
            if (scope.isCancelled())
                break;
            const QString &name = write.name;
            // An earlier write covered its register and read it back.
            if (!m_gate->takePendingWrite(name))
                continue;
            // Named once, with the others, after the loop.
            if (!m_gate->isSendable(name, write.value, false)) {
                notKnown.append(name);
                continue;
            }
            const WriteGate::WriteResult result = m_gate->sendTag(name, write.value, false, false);
            switch (result) {
            // A clean write skips the field record below and goes straight on.
            case WriteGate::WriteResult::Written:
                ++attempts;
                ++written;
                m_editor->letEventsRun();
                continue;
            case WriteGate::WriteResult::WrittenReadBackFailed:
                // Written, but the field beside it is no longer the instrument's.
                ++attempts;
                ++written;
                ++failures;
                break;
            case WriteGate::WriteResult::Failed:
                ++attempts;
                ++failures;
                break;
            // A refusal is no attempt, so a run of nothing but refusals takes the attempts == 0
            // branch.
            case WriteGate::WriteResult::Refused:
                ++refused;
                break;
            case WriteGate::WriteResult::NotKnown:
                notKnown.append(name);
                break;
            }
            if (QWidget *field = m_editor->fieldByTag(name))
                LOG_EDITOR_INFO << name << " -" << field->metaObject()->className();
            m_editor->letEventsRun();
        }
        // Reached after every pass of the loop, cancelled or not, so no tag stays pending into the
        // next run.
        m_gate->clearPendingWrites();
        interrupted = scope.isCancelled();
        // A write may have taken the device away; then nothing is reported and the updateButtons
        // call at the end is skipped too.
        if (!m_editor->m_device)
            return;
        LOG_EDITOR_INFO << attempts << " / " << failures;
        // What was skipped is named; before any read, what to do first
        // comes before the list, which may be long.
        QString notWritten;
        if (!notKnown.isEmpty()) {
            const QString notWrittenText
                = DeviceEditor::tr("Not read from the device and not set by you, so not written: %1.");
            m_editor->logModbusMessage(m_editor->deviceAddress(),
                                       notWrittenText.arg(notKnown.join(QStringLiteral(", "))));
            QString text = notWrittenText.arg(shortList(notKnown));
            // The prompt to read first is added only when the device's values have no session yet.
            if (!m_editor->m_device->values().inSession())
                text.prepend(DeviceEditor::tr("Nothing has been read from the device yet: read it first.")
                             + QLatin1Char(' '));
            notWritten = QStringLiteral("<p style=\"color: magenta;\">%1</p>").arg(text);
        }
        // Refusals of an access word nobody read say what to read first.
        const QString accessNotice = refused > 0 && m_access->isAccessWordUnknown()
            ? QStringLiteral("<p style=\"color: magenta;\">%1</p>")
                  .arg(DeviceEditor::tr(
                           "The access word '%1' was not read from the device, so nothing it guards was written: "
                           "read it first.")
                           .arg(m_access->accessTag()))
            : QString();
        if (!interrupted) {
            if (attempts == 0) {
                // With no attempt, refusals on a changes-only run come first. Otherwise the
                // notices show alone, or, on a changes-only run with nothing else to say, that
                // nothing changed. A full write with nothing at all to report shows nothing.
                if (refused > 0 && changesOnly)
                    m_editor->showMessage(
                        DeviceEditor::tr("<p style=\"color: red;\">No access for writing these registers.</p>")
                        + notWritten + accessNotice);
                else if (!notWritten.isEmpty() || !accessNotice.isEmpty())
                    m_editor->showMessage(notWritten + accessNotice);
                else if (changesOnly)
                    m_editor->showMessage(
                        DeviceEditor::tr("<p style=\"color: magenta;\">Changes not found. Nothing written.</p>"));
            } else {
                // Errors outweigh restrictions: three written, one failed and two refused gives
                // red "with errors" plus the no-access sentence.
                const bool failed = failures > 0;
                QString summary
                    = DeviceEditor::tr("<p style=\"color: %1;\">Data writing to the device is completed %2. %3</p>")
                          .arg(failed ? QStringLiteral("red") : QStringLiteral("green"),
                               failed ? DeviceEditor::tr("with errors")
                                      : (refused > 0 ? DeviceEditor::tr("with restrictions")
                                                     : DeviceEditor::tr("successfully")),
                               refused > 0 ? DeviceEditor::tr("No access for writing some registers") : QString());
                m_editor->showMessage(summary + notWritten + accessNotice);
            }
        } else {
            m_editor->showMessage(
                DeviceEditor::tr("<p style=\"color: red;\">Writing data to device was interrupted.</p>"));
        }
        // Flagged after any write that went out, even in an interrupted or partly failed run.
        if (written > 0) {
            m_editor->m_device->addTagState(Device::StateWrittenToDevice);
            emit m_editor->changed();
        }
    }
    // Outside the scope's block, so it runs after the BusyScope is destroyed.
    m_editor->updateButtons();
}

void WriteLoop::writeAll()
{
    confirmAndWrite(DeviceEditor::tr("%1Do you really want to write ALL these settings to the device?"), false);
}

void WriteLoop::writeChanges()
{
    confirmAndWrite(DeviceEditor::tr("%1Do you really want to write CHANGES of these settings to the device?"), true);
}

void WriteLoop::confirmAndWrite(const QString &question, bool changesOnly)
{
    LOG_EDITOR_INFO;
    if (!m_editor->m_device || m_editor->isAnyEditorBusy() || !m_editor->validateInput())
        return;
    // connecting is emitted to get the device checked; if it is still unchecked afterwards,
    // nothing is written.
    if (!m_editor->isDeviceChecked()) {
        emit m_editor->connecting();
        if (!m_editor->isDeviceChecked())
            return;
    }
    // The question gets an extra first line only when the device's state lacks
    // StateReadFromDevice.
    const QString prefix = (m_editor->m_device->tagState() & Device::StateReadFromDevice)
        ? QString()
        : DeviceEditor::tr("You d'not have an early read settings from device!\n");
    const auto answer = QMessageBox::warning(m_editor, kProgramName, question.arg(prefix),
                                             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    // Any answer but Cancel writes, and the device is checked again because it may have gone while
    // the box was open.
    if (answer != QMessageBox::Cancel && m_editor->m_device)
        writeFieldsInEnumTagsAndDevice(changesOnly);
}
