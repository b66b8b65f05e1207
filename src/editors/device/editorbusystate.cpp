/*
 * Tracks the nested busy state of one device editor. Begin and end keep a depth, and only the
 * outermost pair does the work: it sets the editor's busy flag, adjusts the program-wide static
 * count of busy editors, emits busyChanged and refreshes the buttons of every registered editor.
 * Each state adds its editor to a static list when it is built and removes it when it is
 * destroyed; a state destroyed while busy gives its count back. cancelAll clicks Cancel on every
 * busy editor.
 */
#include "editors/device/editorbusystate.h"

#include "core/device.h"
#include "editors/device/cancellablewait.h"
#include "editors/device/deviceeditor.h"
#include "editors/device/editorstatusline.h"
#include "ui_deviceeditor.h"

#include <QList>

namespace {

QList<DeviceEditor *> &allEditors()
{
    // A function-local static, built on first use, which all EditorBusyState objects share.
    static QList<DeviceEditor *> editors;
    return editors;
}

} // namespace

// How many editors have a depth above zero.
int EditorBusyState::s_busyEditors = 0;

EditorBusyState::EditorBusyState(DeviceEditor *editor)
    : m_editor(editor)
{
    allEditors().append(editor);
}

EditorBusyState::~EditorBusyState()
{
    allEditors().removeAll(m_editor);
    // Keeps the count right when an editor goes away in the middle of an operation.
    if (m_depth > 0)
        --s_busyEditors;
}

bool EditorBusyState::isAnyEditorBusy()
{
    return s_busyEditors > 0;
}

void EditorBusyState::cancelAll()
{
    // The loop runs over a copy, so editors added or removed while the clicks run do not disturb
    // it.
    const QList<DeviceEditor *> editors = allEditors();
    for (DeviceEditor *editor : editors) {
        if (!editor->isBusy())
            continue;
        // The click the user would make: it ends the wait too.
        editor->ui->btnModBusCancel->setEnabled(true);
        editor->ui->btnModBusCancel->click();
    }
}

void EditorBusyState::begin()
{
    // Only the first begin passes; begin, begin, end leaves the depth at 1 and the editor still
    // busy.
    if (m_depth++ > 0)
        return;
    DeviceEditor *const e = m_editor;
    // Before the buttons go grey: the window's input waits with the operation.
    WaitInput::of(e->ui->btnModBusCancel)->hold();
    e->busy = true;
    e->resetSilence();
    ++s_busyEditors;
    emit e->busyChanged(true);
    // Only the other editors are refreshed here; this editor's own updateButtons follows below.
    for (DeviceEditor *editor : allEditors()) {
        if (editor != e && editor->m_device) {
            editor->applyButtonStates();
            emit editor->updateWidgetButtons();
        }
    }
    e->updateButtons();
}

void EditorBusyState::end()
{
    // An end without a begin is ignored, and at depth 2 an end only drops the depth to 1.
    if (m_depth == 0 || --m_depth > 0)
        return;
    DeviceEditor *const e = m_editor;
    e->busy = false;
    --s_busyEditors;
    // finishFetches is skipped while tags are being enabled.
    if (!e->isEnablingTags())
        e->finishFetches();
    e->m_status->drawPending();
    emit e->busyChanged(false);
    for (DeviceEditor *editor : allEditors()) {
        if (editor->m_device) {
            editor->applyButtonStates();
            emit editor->updateWidgetButtons();
        }
    }
    // Releases the input held in begin, only after every button is back.
    WaitInput::of(e->ui->btnModBusCancel)->release();
}

void EditorBusyState::cancel()
{
    // Only the flag is cleared and the depth stays; the running operation stops at its next step,
    // and its end() still balances the depth.
    m_editor->busy = false;
    m_editor->ui->btnModBusCancel->setEnabled(false);
}
