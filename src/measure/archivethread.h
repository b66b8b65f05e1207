#pragma once

#include "measure/archivedownload.h"

#include <QDateTime>
#include <QMutex>
#include <QVariantMap>

#include <atomic>

// Seconds since 1 January 00:00:00 of t's year, from t's calendar fields
// (no time-zone conversion); every year divisible by 4 is a leap year, as
// the instrument counts.
int secondsInYear(const QDateTime &t);

// Downloads one block archive of an instrument between two instants of one
// calendar year, block by block with function 0x41, and hands every record
// over as a map (see measure/blockarchive.h): appended to the device's list
// of archive records and emitted with appendArchiveData(). A thread
// downloads once.
//
// The GUI thread calls setDevice() before start(), writes the pause and
// cancel flags and reads the counters and time stamps.
class ArchiveThread : public ArchiveDownload
{
    Q_OBJECT
public:
    explicit ArchiveThread(QObject *parent = nullptr);
    ~ArchiveThread() override;

    // Reads the archive structure and fixes the range: the number of records
    // to download, or -1 with refusal() telling why (the structure was not
    // readable or cannot serve the archive, or the range is not within one
    // calendar year with begin not after end).
    int setDevice(Device *device, const QDateTime &begin, const QDateTime &end, int archiveIndex);
    QString refusal() const { return m_refusal; }

    QDateTime beginTime() const { return m_beginTime; }
    QDateTime endTime() const { return m_endTime; }
    QDateTime startTime() const;
    QDateTime pauseTime() const;
    int archiveIndex() const { return m_archiveIndex; }
    quint32 recordCount() const { return m_recordCount; }
    quint32 emittedCount() const { return m_emittedCount; }
    quint32 recordSize() const { return m_recordSize; }
    quint32 period() const { return m_period; }
    quint32 startAddress() const { return m_startAddress; }
    quint32 endAddress() const { return m_endAddress; }

signals:
    void appendArchiveData(const QVariantMap &record);

protected:
    void run() override;

private slots:
    void onStarted();
    void onFinished();

private:
    void downloadArchiveData();
    // A block's records: appended to the device's list, then emitted.
    void decodeBlock(quint32 address, const QByteArray &reply, bool &gap);
    int refuse(const QString &why);
    void endWith(const QVariantMap &marker);

    QDateTime m_beginTime;
    QDateTime m_endTime;
    QDateTime m_startTime;
    QDateTime m_pauseTime;
    int m_year = 0;
    int m_archiveIndex = 0;
    quint32 m_recordCount = 0;
    std::atomic<quint32> m_emittedCount{0};
    quint32 m_recordSize = 0;
    quint32 m_archiveOffset = 0;
    quint32 m_periodStart = 0;
    quint32 m_startAddress = 0;
    quint32 m_endAddress = 0;
    quint32 m_period = 0;
    int m_valueCount = 0;

    QString m_refusal;
    mutable QMutex m_timeLock; // m_startTime and m_pauseTime
};
