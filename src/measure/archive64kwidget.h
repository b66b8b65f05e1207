#pragma once

#include "editors/device/devicewidget.h"

#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#include <memory>

class Archive64KThread;
class ArchiveTextFile;
class Plotter;
namespace archivepage {
struct DownloadControls;
class PaintBatch;
}

namespace Ui {
class Archive64KWidget;
}

// The "Archive" page of instruments with a 64 KiB ring archive: downloads
// the whole ring in a background thread, shows the decoded measurements in
// a table (one row per instant) and a plot, and exports and imports them as
// CSV files.
class Archive64KWidget : public DeviceWidget
{
    Q_OBJECT
public:
    explicit Archive64KWidget(DeviceEditor *editor);
    ~Archive64KWidget() override;

    void initWidget() override;
    void showTagsInFields() override;
    void showDeviceState() override;
    void disconnectWidget() override;

    void setArchiveHeaderLabels(const QStringList &labels);
    void setArchiveHeaderLabel(int column, const QString &text);

    static QString intervalToString(int code);
    static int intervalFromString(const QString &text);

    // true: channel 1 fills columns 1-2 and channel 2 columns 3-4; false:
    // the first channel a record carries fills columns 1-2.
    bool twoChannelLayout = true;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onDownloadStep(int step);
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
    void on_txtPrefix_editingFinished();
    void on_btnPlotter_clicked();
    void updateTimer();

private:
    void prepareWidgetToStartArchiveThread();
    void resetWidget();
    archivepage::DownloadControls downloadControls();
    void initTableWidget();
    int showArchiveList();
    void showArchiveRecord(int row, const QVariantMap &record);
    QString defaultPrefix() const;
    void setArchiveFileName(const QString &path);
    // Plot and files.
    void writeArchiveHeader(ArchiveTextFile &file);
    void writeArchiveRecord(ArchiveTextFile &file, const QVariantMap &record);
    QString getArchiveFileName(const QString &prefix);
    void saveFile();
    bool readArchiveFile(const QString &path);
    void drawPlot();
    void setFileButtonsEnabled(bool enabled);
    // Forgets the download (its thread belongs to the editor).
    void detachThread();

    Ui::Archive64KWidget *ui;
    QPointer<Archive64KThread> m_archiveThread;
    int m_channels = -1;
    int m_interval = -1;
    QDateTime m_firstTime;
    QDateTime m_lastTime;
    QDateTime m_startTime;
    QDateTime m_pauseTime;
    QTimer m_timer;
    QFile m_archiveFile;
    QString m_archiveFileName;
    QStringList m_headerLabels;
    Plotter *m_plotter = nullptr;
    std::unique_ptr<archivepage::PaintBatch> m_tableBatch;
};
