#pragma once

#include "shell/deviceclipboard.h"

#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <memory>

class AppSettings;
class ConfigFile;
class Device;
class Port;
class QComboBox;
class QLabel;
class EditorScrollArea;
class QTreeWidgetItem;
class ScanWidget;
class Server;
class ServerItemEditor;
class ServerTree;
class StatisticsReport;
struct SerialPortSettings;

namespace Ui {
class MainWindow;
}

// The program's only top-level window: the tree of ports and devices with
// the editor area beside it, the "Scanning" and "Statistics" pages, the file
// and tree commands, the language switch and the status bar. It owns the
// configuration tree through a hidden root server.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    Server *server() const { return m_server; }
    QList<Port *> ports() const;
    Port *port(const QString &name) const;

    void applyAppSettings();
    bool loadConfig();
    bool loadConfigData();
    bool loadConfigFile(const QString &fileName);
    bool saveConfigFile(const QString &fileName);
    void setCurrentFile(const QString &fileName);
    void serverModified();
    bool maybeSave();

    void setDeviceTemplate(Device *device, const QString &templateName);
    // Refused (false) while a click waits: it holds its editor and device.
    bool removeDevice(Device *device, bool ask);
    bool removePort(Port *port, bool ask);

    // The editor area beside the tree.
    ServerItemEditor *editorStack() const { return m_editor; }

signals:
    // Part of the window's interface for listeners; nothing emits it.
    void saveSelected();
    // Emitted once, queued, at the end of the constructor: the selection of
    // the last save is restored on the first pass of the event loop.
    void firstEvent();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void addItem();
    void deleteItem();
    void newTree(bool force);
    void newTree() { newTree(false); }
    void open();
    bool save();
    void saveWithQuestion();
    bool saveAs();
    void saveAsTemplate();
    void copy();
    void paste();
    void changeSettings();
    void appendScannedDevices();
    void currentTreeWidgetItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void onLangSelectorIndexChanged(int index);
    void onServerLoaded();
    void onChanged();
    void onEditorAdded();
    void updateStatistics();
    void updateCurrentTime();
    void selectHelp();
    void selectStatistics();
    void on_txtConfigComment_textChanged();
    void on_splitter_splitterMoved(int pos, int index);
    void onFirstEvent();

private:
    void connectActions();
    void completeToolBar();
    void createStatusBarWidgets();
    void createEditorArea();
    void retranslateUi();
    // The status bar's message and the statistics page in the language
    // just installed.
    void retranslateStatistics();
    // The statistics page's text and the problem flag anew; the report
    // holds the status bar's message it made.
    StatisticsReport rebuildStatisticsPage();
    void updateActions();
    void updateStatusBar();
    void updateWindowTitle();
    void markModified();
    void applyTabFont();
    void fillLanguageSelector();

    bool backupConfigFile();
    bool rollbackBackupConfigFile();
    void reportConfigFileError();
    void reportRefusedStartupFile();
    void reportIgnoredValues(const QString &fileName);
    void reportSharedLines(const QString &fileName);
    bool checkNaNTags();
    void markDevicesSaved();
    void gatherSettings();

    Port *portForLine(const SerialPortSettings &line);
    int runningThreadCount() const;

    std::unique_ptr<Ui::MainWindow> ui;
    AppSettings *m_settings;
    std::unique_ptr<Server> m_rootServer;
    Server *m_server = nullptr;
    ServerTree *m_tree = nullptr;
    ConfigFile *m_configFile = nullptr;
    ScanWidget *m_scanWidget = nullptr;
    EditorScrollArea *m_editorScrollArea = nullptr;
    ServerItemEditor *m_editor = nullptr;

    QLabel *m_countsLabel = nullptr;
    QLabel *m_versionLabel = nullptr;
    QComboBox *m_langSelector = nullptr;
    QLabel *m_clockLabel = nullptr;

    QTimer m_statTimer;
    QTimer m_clockTimer;
    bool m_problem = false;
    bool m_shownProblem = false;
    // The problem warning the statistics refresh put in the status bar, and
    // the message it was built on (what stood there before the refresh).
    QString m_statisticsMessage;
    QString m_statusBase;
    int m_shownThreadCount = 0; // port threads on the statistics page

    DeviceClipboard m_clipboard;
    QString m_currentFile;
    // The configuration named at start-up that was refused.
    QString m_refusedFile;
};
