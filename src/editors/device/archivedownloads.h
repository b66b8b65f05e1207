#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QVariantMap>

class Archive64KThread;
class ArchiveThread;
class Device;
class DeviceEditor;

// The archive downloads the editor started: a dated archive's download per
// device (asked for first, with its size and rough duration), the one
// 64K archive download, the device's reading-archive state while they run,
// and the device's downloaded records. The threads are the editor's
// children, so an editor that goes ends a running download first.
// Owned by DeviceEditor (a child QObject).
class ArchiveDownloads : public QObject
{
    Q_OBJECT
public:
    explicit ArchiveDownloads(DeviceEditor *editor);

    QList<QVariantMap> records() const;
    void setRecords(const QList<QVariantMap> &records);
    void clearRecords();

    // The shown device's download, if one runs.
    ArchiveThread *thread() const;
    // Null when the archive cannot be read or the user declines.
    ArchiveThread *threadToStart(const QDateTime &begin, const QDateTime &end, int archiveIndex);
    // The ended thread's download goes, or the shown device's (ended: null).
    void removeThread(ArchiveThread *ended);
    Archive64KThread *thread64KToStart();
    void thread64KFinished();

private slots:
    void onThreadFinished();

private:
    DeviceEditor *const m_editor;
    QMap<Device *, ArchiveThread *> m_threads;
    Archive64KThread *m_thread64K = nullptr;
};
