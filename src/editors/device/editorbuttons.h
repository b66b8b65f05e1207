#pragma once

#include <QtGlobal>

class DeviceEditor;

// Which of the editor's buttons and menu entries below the page can be
// used: none that starts a device operation while some editor is busy or
// the device is polled, the rollbacks and writes as the device's state
// allows, "Cancel" while this editor's operation runs.
// Owned by DeviceEditor (a std::unique_ptr member).
class EditorButtons
{
public:
    explicit EditorButtons(DeviceEditor *editor);
    Q_DISABLE_COPY_MOVE(EditorButtons)

    void apply();
    // The editor's and its page's buttons, repainted at once.
    void update();

private:
    DeviceEditor *const m_editor;
};
