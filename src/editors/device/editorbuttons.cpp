/*
 * Sets which buttons and menu actions can be used, from the device's tag state and its stored
 * snapshots, from whether any editor is busy, and from whether this editor is attached to a
 * periodic request. update also signals the page's buttons and runs events for up to 100 ms, so
 * that the change is painted at once.
 */
#include "editors/device/editorbuttons.h"

#include "core/device.h"
#include "editors/device/deviceeditor.h"
#include "ui_deviceeditor.h"

#include <QAction>
#include <QCoreApplication>

EditorButtons::EditorButtons(DeviceEditor *editor)
    : m_editor(editor)
{
}

void EditorButtons::apply()
{
    DeviceEditor *const e = m_editor;
    Device *d = e->m_device.data();
    // Without a device every button keeps its state.
    if (!d)
        return;
    Ui::DeviceEditor *const ui = e->ui;
    // Nothing starts while some editor's operation lets events run.
    const bool blocked = DeviceEditor::isAnyEditorBusy();
    const bool attached = e->isAttachedToPeriodRequest();
    const int state = d->tagState();
    ui->btnGetTagsFromDevice->setEnabled(!blocked);
    ui->btnSaveInDevice->setEnabled(!blocked && !attached && !e->settingsTags.isEmpty());
    ui->btnSaveTags->setEnabled(!blocked);
    // Any refresh shows Restore again in place of a pending Cancel restore.
    ui->btnCancelRestore->hide();
    ui->btnRestoreTags->show();
    ui->btnRestoreTags->setEnabled(d->hasBufferData() && !attached && !blocked);
    // A rollback needs a snapshot and a form that was changed or read; a freshly loaded form with
    // state 0 leaves it disabled.
    ui->btnRollBackTags->setEnabled((d->hasFileData() || d->hasDeviceData()) && !attached && !blocked
                                    && (state & (Device::StateChanged | Device::StateReadFromDevice)));
    e->actionToDeviceData->setEnabled(d->hasDeviceData() && (state & Device::StateChanged));
    e->actionToFileData->setEnabled(d->hasFileData());
    e->actionWriteChanges->setEnabled(state & Device::StateChanged);
    // Needs both the flag and the depth, so Cancel goes grey after cancel() clears the flag even
    // though the depth is still above 0.
    ui->btnModBusCancel->setEnabled(e->busy && e->isBusy());
}

void EditorButtons::update()
{
    if (!m_editor->m_device)
        return;
    apply();
    // The page's buttons too before the repaint: a busy page never shows a
    // live command button beside an enabled Cancel.
    emit m_editor->updateWidgetButtons();
    // Spends at most 100 ms on events.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
}
