/*
 * Runs the editor's side of the device's value sets. Each slot first checks that there is a
 * device; the restore, cancel and rollback slots also wait until no editor is busy. It then calls
 * the matching Device method, refills the form through BoundFields, shows a blue status message
 * and emits the editor's changed signal. Both rollbacks go through rollBackAsked, which takes the
 * rollback as a member pointer and asks for confirmation only when the form's settings were
 * already written to the device. The last four methods pass reads and writes of the device
 * snapshot through, answering empty or false without a device.
 */
#include "editors/device/editorbuffers.h"
#include "ui_deviceeditor.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/boundfields.h"

#include <QAction>
#include <QMessageBox>

namespace {

// Title of the warning box that rollBackAsked shows.
const QString kProgramName = QStringLiteral("fieldtune");

} // namespace

// Parented to the editor, so it is deleted with it; the ui, action and fields pointers are only
// stored and never deleted here.
EditorBuffers::EditorBuffers(DeviceEditor *editor, Ui::DeviceEditor *ui, QAction *toFileData, BoundFields *fields)
    : QObject(editor)
    , m_editor(editor)
    , m_ui(ui)
    , m_toFileData(toFileData)
    , m_fields(fields)
{
}

Device *EditorBuffers::device() const
{
    // Every method asks again, so a device the editor has dropped is seen at the next call; null
    // means there is nothing to act on.
    return m_editor->device();
}

void EditorBuffers::reloadFileBuffer()
{
    if (!device())
        return;
    // The file snapshot is taken only while the form is neither changed nor read from the device
    // and no file data is stored yet; after a read, StateReadFromDevice is set and nothing is
    // stored.
    if (!(device()->tagState() & (Device::StateChanged | Device::StateReadFromDevice)) && !device()->hasFileData()) {
        device()->storeFileData();
        // Once the snapshot exists, the rollback button and the to-file action can use it.
        m_ui->btnRollBackTags->setEnabled(true);
        m_toFileData->setEnabled(true);
    }
}

void EditorBuffers::paste(const QVariantMap &settings)
{
    if (!device())
        return;
    // The values are the user's once the device has been read, to be
    // written as they are; before that they are the file's. A blank in the
    // copy is a blank here.
    device()->values().loadInBulk(settings);
    // Each paste appends the suffix again, so pasting twice leaves it in the comment twice.
    device()->setComment(device()->comment() + DeviceEditor::tr("{copy}"));
    // The state becomes StateChanged plus only the ReadingArchive bit; WrittenToDevice and
    // ReadFromDevice are dropped, so a later rollback no longer asks first.
    device()->setTagState(Device::StateChanged | (device()->tagState() & Device::StateReadingArchive));
    m_fields->refillFields();
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: blue;\">Settings from clipboard were loaded in input form</p>"));
    emit m_editor->changed();
}

void EditorBuffers::saveToBuffer()
{
    LOG_INFO;
    if (!device())
        return;
    // updateButtons then enables Restore, which EditorButtons::apply allows only while the device
    // has buffer data.
    device()->saveToBuffer();
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: blue;\">Settings from the input form were saved in a buffer</p>"));
    m_editor->updateButtons();
    emit m_editor->changed();
}

void EditorBuffers::restoreFromBuffer()
{
    if (!device() || DeviceEditor::isAnyEditorBusy())
        return;
    device()->restoreFromBuffer();
    // addTagState keeps the other bits, unlike paste, which replaces them.
    device()->addTagState(Device::StateChanged);
    m_fields->refillFields();
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: blue;\">Settings from the buffer was restored to the input form</p>"));
    // Cancel takes Restore's place until cancelRestore swaps them back; any EditorButtons::apply
    // also hides it again.
    m_ui->btnCancelRestore->show();
    m_ui->btnRestoreTags->hide();
    emit m_editor->changed();
}

void EditorBuffers::cancelRestore()
{
    if (!device() || DeviceEditor::isAnyEditorBusy())
        return;
    device()->cancelRestore();
    m_fields->refillFields();
    m_editor->showMessage(
        DeviceEditor::tr("<p style=\"color: blue;\">Settings recovery from the buffer to the input form was "
                         "canceled</p>"));
    m_ui->btnCancelRestore->hide();
    m_ui->btnRestoreTags->show();
    emit m_editor->changed();
}

// The values come back with the origins they had: what the read did not
// reach is unknown again, and a rule that brings it into use reads it.
void EditorBuffers::rollbackToDeviceData()
{
    // Has no device check of its own; its only caller, rollBackAsked, makes it.
    device()->rollbackToDeviceData();
    m_fields->refillFields();
}

// The file's values are the user's, restored on purpose: written as they are.
void EditorBuffers::rollbackToFileData()
{
    device()->rollbackToFileData();
    m_fields->refillFields();
}

void EditorBuffers::onRollbackToDeviceData()
{
    rollBackAsked(DeviceEditor::tr("Setting from input form were previously written in the device!\nDo you really want "
                                   "to go back to the pre-read settings from the device?"),
                  &EditorBuffers::rollbackToDeviceData,
                  DeviceEditor::tr("<p style=\"color: blue;\">Pre-read settings from device was restored to the input "
                                   "form</p>"));
}

void EditorBuffers::onRollbackToFileData()
{
    rollBackAsked(DeviceEditor::tr("Setting from input form were previously written in the device!\nDo you really want "
                                   "to go back to the pre-read settings from the file?"),
                  &EditorBuffers::rollbackToFileData,
                  DeviceEditor::tr("<p style=\"color: blue;\">Settings from file was restored to the input form</p>"));
}

void EditorBuffers::rollBackAsked(const QString &question, void (EditorBuffers::*rollback)(), const QString &done)
{
    if (!device() || DeviceEditor::isAnyEditorBusy())
        return;
    // Settings already written: the instrument no longer holds what comes back.
    if (device()->tagState() & Device::StateWrittenToDevice) {
        const auto answer = QMessageBox::warning(m_editor, kProgramName, question,
                                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
        // The message box runs its own event loop, so the device may be gone when it returns; the
        // check is repeated before rolling back.
        if (answer != QMessageBox::Yes || !device())
            return;
        (this->*rollback)();
        // Only after a confirmed rollback are the changed fields marked and the buttons refreshed.
        m_fields->markChangedFields();
        m_editor->updateButtons();
    } else {
        (this->*rollback)();
    }
    m_editor->showMessage(done);
    emit m_editor->changed();
}

bool EditorBuffers::hasDeviceData() const
{
    return device() && device()->hasDeviceData();
}

QVariant EditorBuffers::deviceDataTagValue(const QString &tagName) const
{
    return device() ? device()->deviceDataTagValue(tagName) : QVariant();
}

void EditorBuffers::setDeviceDataTagValue(const QString &tagName, const QVariant &value)
{
    if (!device())
        return;
    // The register map sets the value it has just read.
    device()->setDeviceDataTagValue(tagName, value);
}

bool EditorBuffers::isDeviceDataValueUnknown(const QString &tagName) const
{
    // Without device data the answer is false, not unknown.
    return hasDeviceData() && device()->values().deviceDataOrigin(tagName) == TagOrigins::Unknown;
}

