#pragma once

#include "editors/device/devicewidget.h"
#include "measure/blockarchive.h"
#include "measure/widestrows.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>
#include <vector>

class ArchiveTextFile;
namespace archivepage {
struct DownloadControls;
class Throttle;
class RecordRelay;
}
class ArchiveThread;
class Device;
class Plotter;
class QTextStream;

namespace Ui {
class ArchiveWidget;
}

// The "Archive" page of instruments with a block archive: downloads a date
// range of one of the thirteen interval archives in a background thread,
// shows the records in a table and a plot, and writes and reads block
// archive files. A download of more records than the page keeps on display
// goes to a file in chunks of 500 while the table keeps the newest rows.
// The page keeps its settings in the device editor's run-time properties.
class ArchiveWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit ArchiveWidget(DeviceEditor *editor);
    ~ArchiveWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void disconnectWidget() override;

    void setArchiveHeaderLabels(const QStringList &labels);
    static void writeArchiveRecord(ArchiveTextFile &file, const QVariantMap &record);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onUpdateButtons();
    void onAppendArchiveData(const QVariantMap &record);
    void onFinishedArchiveData();
    void onDeviceTagsDeleting();
    void onModified();
    void on_btnGetArchive_clicked();
    void on_btnPause_clicked();
    void on_btnContinue_clicked();
    void on_btnCancel_clicked();
    void on_btnSaveInFile_clicked();
    void on_btnArchiveDir_clicked();
    void on_dateBegin_dateChanged(const QDate &date);
    void on_dateEnd_dateChanged(const QDate &date);
    void on_timeBegin_timeChanged(const QTime &time);
    void on_timeEnd_timeChanged(const QTime &time);
    void on_txtPrefix_editingFinished();
    void on_spnNumRecords_valueChanged(int value);
    void on_btnPlotter_clicked();
    void newPlot();
    void addPlot();
    void updateTimer();

private:
    // Table, plot and files.
    void initTableWidget();
    // The kept header labels on the table; columns without one hidden.
    void showHeaderLabels();
    int showArchiveList();
    void drawPlot();
    QString getArchiveFileName(const QString &prefix);
    void writeArchiveHeader(ArchiveTextFile &file);
    bool appendLastNRecords(bool final);
    void saveFile();
    bool readArchiveFile(const QString &fileName);
    // The page's side of a download.
    void storeDateRange();
    QString defaultPrefix() const;
    void setFileName(const QString &path);
    bool createArchiveFile(const QString &path);
    void releaseArchiveThread();
    void prepareWidgetToStartArchiveThread();
    void resetWidget();
    archivepage::DownloadControls downloadControls();
    // One table row from a record (the date or marker text and the values).
    struct PendingRow; // a row made ahead of its place in the table
    void setRow(int row, const blockarchive::RecordFields &record);
    static PendingRow makeRow(const blockarchive::RecordFields &record);
    void placeRow(int row, PendingRow *cells);
    // Rows of a download are made as their records come and wait here for
    // the display's next refresh, which places them together: inserting
    // them one by one would make the table slower than the download.
    void appendRow(const blockarchive::RecordFields &record);
    void flushPendingRows();
    int shownRowCount() const;
    // Whether a map the download sends adds an entry to the device's list.
    bool addsListEntry(blockarchive::RecordKind kind);
    void setFileButtonsEnabled(bool enabled);
    Device *device() const;

    Ui::ArchiveWidget *ui;
    QPointer<ArchiveThread> m_archiveThread;
    int m_receivedCount = 0;
    int m_recordCount = 0;
    int m_startWriteIndex = 0;
    bool m_breakLine = false;
    bool m_ctrlPressed = false;
    QDateTime m_startTime;
    QDateTime m_pauseTime;
    QTimer m_timer;
    QFile m_file; // the file of the current download; an empty name means none
    QStringList m_headerLabels;
    Plotter *m_plotter = nullptr;
    int m_numRecords = 0;

    // Table rows and list entries stay one to one: the entries the maps
    // received so far stand for, the entries dropped from the list's front,
    // and entries a rebuild of the table showed before their maps came.
    int m_entriesReceived = 0;
    int m_entriesDropped = 0;
    int m_entriesToSkip = 0;
    bool m_inGapRun = false;
    bool m_connected = false;
    archivepage::RecordRelay *m_relay = nullptr;
    archivepage::Throttle *m_display = nullptr; // table rows and count
    std::vector<PendingRow> m_pendingRows;
    WidestRows m_widestPending; // of m_pendingRows
};
