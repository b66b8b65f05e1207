#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class Device;
class DeviceEditor;
class BoundFields;
class QAction;

namespace Ui {
class DeviceEditor;
}

// The device's value sets behind the form: the buffer ("Save", "Restore",
// its cancel), the snapshots of the file and of the instrument the form
// rolls back to, and settings pasted from the clipboard. The sets are the
// device's; this part runs the editor's side of them and refills the form.
//
// A child QObject of its DeviceEditor, made in the editor's constructor.
class EditorBuffers : public QObject
{
    Q_OBJECT
public:
    EditorBuffers(DeviceEditor *editor, Ui::DeviceEditor *ui, QAction *toFileData, BoundFields *fields);

    // The file's values are kept once, before the form is changed or read.
    void reloadFileBuffer();
    void paste(const QVariantMap &settings);
    void saveToBuffer();
    void restoreFromBuffer();
    void cancelRestore();
    // Asks first when the form was written to the device meanwhile.
    void onRollbackToDeviceData();
    void onRollbackToFileData();

    bool hasDeviceData() const;
    QVariant deviceDataTagValue(const QString &tagName) const;
    void setDeviceDataTagValue(const QString &tagName, const QVariant &value);
    bool isDeviceDataValueUnknown(const QString &tagName) const;

private:
    Device *device() const;
    void rollbackToDeviceData();
    void rollbackToFileData();
    // Asks first when the form's settings were written; then rolls back and says so.
    void rollBackAsked(const QString &question, void (EditorBuffers::*rollback)(), const QString &done);

    DeviceEditor *const m_editor;
    Ui::DeviceEditor *const m_ui;
    QAction *const m_toFileData;
    BoundFields *const m_fields;
};
