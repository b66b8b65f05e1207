#pragma once

#include "measure/archivedownload.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariantMap>

// Downloads the 64 KiB ring archive of an instrument (512 reads of 64
// registers with function 20), finds where the ring starts and decodes its
// TIME and DATA frames from the oldest to the newest. Progress goes out with
// downloadStep(), control and data records with appendArchiveData(); data
// records are also appended to the device's list of archive records. A
// cancelled download decodes the blocks it read and ends with a record
// marked "canceled" instead of the completed one.
//
// Owned by the device editor.
class Archive64KThread : public ArchiveDownload
{
    Q_OBJECT
public:
    static constexpr int BlockCount = 512;
    static constexpr int BlockBytes = 128;

    Archive64KThread(QObject *parent, Device *device);
    ~Archive64KThread() override;

    // Seconds between two DATA frames for an interval code; 0 for 8 to 15.
    static int intervalSeconds(quint32 code);

signals:
    void downloadStep(int step);
    void appendArchiveData(const QVariantMap &record);

protected:
    void run() override;

private slots:
    void onStarted();
    void onFinished();

private:
    struct Search;
    void downloadArchiveData();
    bool downloadBlocks();
    bool searchStart(Search &search);
    int rollBack(Search &search, int p, quint32 ringFlag, int frameNumber);
    void formatLabelAtSwitch(Search &search, int p, quint32 ringFlag, int frameNumber, bool previousTime);
    void decode(const Search &search, bool whole);
    // The last record: "Completed" after the whole ring, "Canceled." (and
    // "canceled") after part of it.
    void emitEnd(int dataCount, bool whole);
    // The one way to read the ring image: false before 0 or past its end.
    bool byteAt(int position, quint8 *byte) const;
    void emitControl(const QVariantMap &record);

    QByteArray m_buffer;
    QVariantMap m_control;
};
