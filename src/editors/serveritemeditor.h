#pragma once

#include <QMap>
#include <QStackedWidget>
#include <QVariantMap>

class DeviceEditor;
class DummyEditor;
class IServerItemEditor;
class PortEditor;
class ServerItem;

// The editor area beside the tree: one page per item kind (the help page
// for the server, the port editor for ports) and one device editor per
// device, created on the device's first selection by the editor factory.
// Every page's changed() is relayed as the stack's changed().
class ServerItemEditor : public QStackedWidget
{
    Q_OBJECT
public:
    explicit ServerItemEditor(QWidget *parent = nullptr);
    ~ServerItemEditor() override;

    // Shows the page of the item, creating a device's editor first when it
    // has none; false when only an existing device editor was shown.
    bool setItem(ServerItem *item);
    // Drops the editor of a device that is about to go.
    void removeDeviceEditor(ServerItem *item);
    // Every device editor copies its input form into its tags.
    void saveFieldsInTagsAllEditors();
    // The current device editor takes its device's file snapshot again.
    void reloadFileBufferOfCurrenEditor();
    // Loads copied device settings into the current device editor.
    void paste(const QVariantMap &settings);
    DeviceEditor *currentDeviceEditor() const;
    void setPagesEnabled(bool enabled);
    IServerItemEditor *pageByType(int type) const;

    // The editor of a device, null when it has none yet.
    DeviceEditor *deviceEditor(ServerItem *item) const;
    int deviceEditorCount() const { return int(m_deviceEditors.size()); }
    DummyEditor *helpPage() const { return m_helpPage; }
    PortEditor *portEditor() const { return m_portEditor; }
    // Some device editor runs a device operation that lets events run.
    static bool isAnyEditorBusy();

signals:
    void changed();
    void editorAdded();
    // Some device editor started (true) or ended (false) its operations.
    void busyChanged(bool busy);

public slots:
    void onSave();

private:
    void loadHelpText();

    QMap<int, IServerItemEditor *> m_pages;
    QMap<ServerItem *, DeviceEditor *> m_deviceEditors;
    DummyEditor *m_helpPage = nullptr;
    PortEditor *m_portEditor = nullptr;
};
