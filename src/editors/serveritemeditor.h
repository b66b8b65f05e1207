#pragma once

#include <QMap>
#include <QPointer>
#include <QStackedWidget>
#include <QVariantMap>

class DeviceEditor;
class DummyEditor;
class IServerItemEditor;
class PortEditor;
class QLayoutItem;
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
    // The configuration was saved: each device editor takes its device's
    // file data anew.
    void reloadFileBufferOfAllEditors();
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
    // Some device editor runs a device operation, or a port page its
    // connection test, that lets events run.
    static bool isAnyEditorBusy();
    // Ends every such operation as its "Cancel" would.
    static void cancelBusyEditors();

    // The size of the page shown. A stack's own size is the largest of all
    // its pages: with one page per opened device, every change of the shown
    // page would make the scroll area around it ask each of them again.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void changed();
    void editorAdded();
    // Some device editor started (true) or ended (false) its operations.
    void busyChanged(bool busy);

public slots:
    void onSave();

private slots:
    void onCurrentChanged(int index);

private:
    void loadHelpText();
    // The stack's layout item of the page shown, null when there is none.
    QLayoutItem *shownItem() const;
    QSize withMargins(const QSize &size) const;

    QMap<int, IServerItemEditor *> m_pages;
    QMap<ServerItem *, DeviceEditor *> m_deviceEditors;
    QPointer<QWidget> m_shownPage;
    DummyEditor *m_helpPage = nullptr;
    PortEditor *m_portEditor = nullptr;
};
