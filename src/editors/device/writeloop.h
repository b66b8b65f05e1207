#pragma once

#include <QtGlobal>

class AccessRules;
class DeviceEditor;
class QString;
class WriteGate;

// Write All and Write changes: the bound fields' values, as the user left
// them, each through the write gate, and one summary of what was written,
// refused or not known. Owned by DeviceEditor through a std::unique_ptr.
class WriteLoop
{
public:
    WriteLoop(DeviceEditor *editor, WriteGate *gate, const AccessRules *access);
    Q_DISABLE_COPY_MOVE(WriteLoop)

    // Asks, then writes every field (Write All) or the changed ones.
    void writeAll();
    void writeChanges();
    void writeFieldsInEnumTagsAndDevice(bool changesOnly);

private:
    // The question has the place of a warning that nothing was read (%1).
    void confirmAndWrite(const QString &question, bool changesOnly);

    DeviceEditor *const m_editor;
    WriteGate *const m_gate;
    const AccessRules *const m_access;
};
