#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariantMap>
#include <QWaitCondition>

// Writes the lines of a measurement into its file in batches, in a thread
// of its own: one file per calendar day in dated folders below the archive
// folder (archives/YYYY/MM/DD/<name>_hh_mm_ss.csv), or one fixed file.
//
// The GUI thread prepares a file (setParameters) and queues lines
// (appendLine); the writer wakes every "write_line_count" lines and on
// flushData(), opens the file for appending, writes and closes it. Lines
// stay with the file that was current when they were queued, so a day
// change never moves yesterday's lines into today's file.
//
// Signals are emitted with the mutex released: a slot may call fileName()
// and errorString(), which take it.
class FileThread : public QThread
{
    Q_OBJECT
public:
    explicit FileThread(QObject *parent = nullptr);
    ~FileThread() override;

    // Prepares the file of a new measurement; an empty map switches
    // recording off. True when a file is ready.
    bool setParameters(const QVariantMap &params);
    // Queues one line (without line end) of a row taken at `time`. False
    // when no file is ready or the next day's file could not be made.
    bool appendLine(const QString &line, const QDateTime &time);
    // Has every queued line written now.
    void flushData();

    QString fileName() const;
    QString errorString() const;

signals:
    void writeLines(QString fileName, int lineCount);
    void error(QString message);
    // Something the user should know about the file that is no failure.
    void notice(QString message);
    void changeFile();

protected:
    void run() override;

private:
    // Lines queued for one file.
    struct Batch
    {
        QString fileName;
        QStringList lines;
    };
    // Signals decided under the mutex, emitted after it is released.
    struct Pending
    {
        QStringList errors;
        QStringList notices;
        bool changeFile = false;
    };

    bool createArchiveFile(Pending &pending);
    bool checkFileChange(const QDateTime &time, Pending &pending);
    void emitPending(const Pending &pending);
    int queuedCount() const;
    bool wakeDue() const;
    void wakeWriter();
    // Writes one batch; false when the file could not be opened or made
    // again (the thread then ends).
    bool writeBatch(const Batch &batch);

    QString m_path;
    QString m_fileName;
    QVariantMap m_params;
    QDateTime m_date;
    bool m_ready = false;
    QString m_errorString;
    mutable QMutex m_mutex;
    QWaitCondition m_condition;
    bool m_stop = false;
    bool m_flush = false;
    QList<Batch> m_lines;
    int m_writeLineCount = 10;
    int m_lineCount = 0;
};
