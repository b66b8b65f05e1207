#pragma once

#include <QtGlobal>

class DeviceEditor;

// The busy state of one device editor: its operations nest, the outermost
// one ends it, and "Cancel" ends the running one at its next step. Keeps
// the list of all device editors and the program-wide count of busy ones,
// so that nothing starts while some editor's operation lets events run.
// Owned by DeviceEditor (a std::unique_ptr member).
class EditorBusyState
{
public:
    explicit EditorBusyState(DeviceEditor *editor);
    ~EditorBusyState();
    Q_DISABLE_COPY_MOVE(EditorBusyState)

    bool isBusy() const { return m_depth > 0; }
    void begin();
    void end();
    // The user's "Cancel".
    void cancel();

    static bool isAnyEditorBusy();
    static void cancelAll();

private:
    DeviceEditor *const m_editor;
    int m_depth = 0;
    static int s_busyEditors;
};
