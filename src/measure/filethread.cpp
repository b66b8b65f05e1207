/*
 * Queues text rows for CSV archive files and writes them on a thread of its own, grouped into
 * batches that each name their target file, so rows queued before a file switch still reach the
 * old file. Callers add rows under the mutex; the writer wakes when the queue reaches the
 * configured line count, on a flush request or on stop, takes every batch at once and writes them
 * outside the lock. createArchiveFile prepares each file, writing a header into an empty one or
 * counting the lines of one that holds text. Without a fixed file name, a row from another local
 * day moves recording to a new dated folder. Messages raised while the mutex is held are collected
 * in a Pending and emitted only after it is released.
 */
#include "measure/filethread.h"

#include "core/debugqt.h"
#include "core/filenames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Writes the whole of `bytes` at the end of `file` (opened unbuffered), or
// cuts the file back to its former end, so that a failed write (a full
// disk, the file-size limit) leaves no part of a line. The error of the
// failed write; NoError when all was written.
QFileDevice::FileError writeWhole(QFile &file, const QByteArray &bytes)
{
    // The end before writing is the point a partial write is cut back to.
    const qint64 end = file.size();
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A write that moves nothing ends the loop instead of retrying forever.
        if (n <= 0)
            break;
        done += n;
    }
    if (done == bytes.size())
        return QFileDevice::NoError;
    // A short write with no recorded error still reports WriteError, so an incomplete line never
    // returns NoError.
    const QFileDevice::FileError error = file.error() != QFileDevice::NoError ? file.error() : QFileDevice::WriteError;
    if (done > 0)
        file.resize(end);
    // The error state is cleared so later writes on this QFile do not see the stale failure.
    file.unsetError();
    return error;
}

} // namespace

FileThread::FileThread(QObject *parent)
    : QThread(parent)
{
}

FileThread::~FileThread()
{
    LOG_INFO << "quit file thread...";
    {
        // Setting m_stop makes wakeDue true, so run empties the queue and then returns.
        QMutexLocker lock(&m_mutex);
        m_stop = true;
        m_condition.wakeAll();
        // Lines still queued are written before the thread ends.
        if (!isRunning() && queuedCount() > 0)
            start();
    }
    // The wait happens outside the lock because run needs the mutex to take its last batches.
    wait();
    LOG_INFO << "OK";
}

bool FileThread::setParameters(const QVariantMap &params)
{
    Pending pending;
    bool ok = false;
    {
        QMutexLocker lock(&m_mutex);
        // Lines of the previous file keep their file: have them written.
        if (queuedCount() > 0) {
            // The queued batches carry the old file name, so they are written there and not into
            // the new file.
            m_flush = true;
            wakeWriter();
        }
        // appendLine refuses rows until a new file has been created successfully.
        m_ready = false;
        m_params = params;
        // Empty parameters end recording: no path, no file, no error.
        if (params.isEmpty()) {
            m_path.clear();
            m_fileName.clear();
            m_errorString.clear();
            return false;
        }

        const QString name = params.value(QStringLiteral("name")).toString();
        LOG_INFO << ">>>" << name;
        if (name.isEmpty()) {
            m_errorString = tr("Name is empty.");
            return false;
        }
        m_date = params.value(QStringLiteral("date")).toDateTime();
        LOG_INFO << ">>>" << m_date.toString(QStringLiteral("dd:MM:yyyy hh:mm:ss"));
        if (!m_date.isValid()) {
            m_errorString = tr("Date is invalid.");
            return false;
        }
        // A missing or non-positive count keeps the previous threshold.
        const int lineCount = params.value(QStringLiteral("write_line_count")).toInt();
        if (lineCount > 0)
            m_writeLineCount = lineCount;

        // Runs with the mutex held; its messages wait in `pending` until the lock is released.
        ok = createArchiveFile(pending);
        m_ready = ok;
    }
    emitPending(pending);
    return ok;
}

bool FileThread::createArchiveFile(Pending &pending)
{
    m_path = m_params.value(QStringLiteral("archive_path")).toString();
    LOG_INFO << "path >>>" << m_path;
    if (m_path.isEmpty()) {
        // Defaults to an archives folder below the working directory, made absolute a few lines
        // down.
        m_path = QStringLiteral(".%1archives").arg(QDir::separator());
        LOG_INFO << "path >>>" << m_path;
    }
    LOG_INFO << "type >>>" << m_params.value(QStringLiteral("archive_type")).toString();

    const QString fixedName = m_params.value(QStringLiteral("file_name")).toString();
    // A fixed file name overrides archive_path with its own folder, and no dated subfolders are
    // made.
    if (!fixedName.isEmpty())
        m_path = QFileInfo(fixedName).path();
    m_path = QDir::cleanPath(QDir(m_path).absolutePath());
    if (!QDir().mkpath(m_path)) {
        m_errorString = tr("Can't create archive path %1").arg(m_path);
        return false;
    }

    if (fixedName.isEmpty()) {
        const QChar sep = QDir::separator();
        // Adds year, month and day folders, the last two zero-padded: month 3 and day 5 give
        // folders named 03 and 05.
        m_path += QStringLiteral("%1%2%1%3%1%4")
                      .arg(sep)
                      .arg(m_date.date().year())
                      .arg(m_date.date().month(), 2, 10, QLatin1Char('0'))
                      .arg(m_date.date().day(), 2, 10, QLatin1Char('0'));
        if (!QDir().mkpath(m_path)) {
            m_errorString = tr("Can't create archive path %1").arg(m_path);
            return false;
        }
        const QTime time = m_date.time();
        // One arg() call: a "%" in the folder or the device name is no place-holder.
        m_fileName = QStringLiteral("%1%2%3_%4.csv")
                         .arg(m_path, QString(QDir::separator()),
                              safeFileName(m_params.value(QStringLiteral("name")).toString()),
                              time.toString(QStringLiteral("hh_mm_ss")));
        LOG_INFO << "file name >>>" << m_fileName;
    } else {
        m_fileName = fixedName;
    }

    QFile file(m_fileName);
    const bool existed = file.exists();
    // An existing file is opened for reading and writing so its lines can be counted and a missing
    // line feed added without truncating it.
    if (!file.open((existed ? QIODevice::ReadWrite : QIODevice::WriteOnly) | QIODevice::Unbuffered)) {
        m_errorString = tr("Can't open %1 for write, error code %2").arg(m_fileName, QString::number(int(file.error())));
        pending.errors.append(m_errorString);
        return false;
    }

    // The count restarts for each file and includes the header line.
    m_lineCount = 0;
    if (file.size() == 0) {
        const QString header = QStringLiteral("%1 ; %2 ; %3 ; @ ; -1 ;\n")
                                   .arg(m_params.value(QStringLiteral("full_name")).toString(),
                                        m_params.value(QStringLiteral("archive_type")).toString(),
                                        m_date.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        const QFileDevice::FileError failure = writeWhole(file, header.toUtf8());
        if (failure != QFileDevice::NoError) {
            m_errorString = tr("Write error in file %1, error code %2").arg(m_fileName, QString::number(int(failure)));
            pending.errors.append(m_errorString);
            return false;
        }
    } else {
        // A file that holds text already: count its lines, header included.
        char last = '\n';
        while (!file.atEnd()) {
            const QByteArray chunk = file.read(1 << 16);
            if (chunk.isEmpty())
                break;
            m_lineCount += int(chunk.count('\n'));
            last = chunk.back();
        }
        if (last != '\n') {
            // A line cut short (the program ended while writing it) is
            // ended here: the first new row would be glued onto it.
            ++m_lineCount;
            // After the read loop the position is at the end, so this line feed is written after
            // the last byte.
            const QFileDevice::FileError failure = writeWhole(file, QByteArrayLiteral("\n"));
            if (failure != QFileDevice::NoError) {
                m_errorString =
                    tr("Write error in file %1, error code %2").arg(m_fileName, QString::number(int(failure)));
                pending.errors.append(m_errorString);
                return false;
            }
            pending.notices.append(
                tr("The last line of the file %1 was cut short; the new rows start on a line of their own.")
                    .arg(m_fileName));
        }
    }
    // Closed here; each batch reopens the file in append mode.
    file.close();
    return true;
}

bool FileThread::appendLine(const QString &line, const QDateTime &time)
{
    Pending pending;
    bool ok = false;
    {
        QMutexLocker lock(&m_mutex);
        if (!m_ready)
            return false;
        // A day change here flushes the old file's rows first, so this row starts a batch under
        // the new name.
        ok = checkFileChange(time, pending);
        if (ok) {
            // Consecutive rows for the same file share one batch.
            if (m_lines.isEmpty() || m_lines.constLast().fileName != m_fileName)
                m_lines.append(Batch{ m_fileName, {} });
            m_lines.last().lines.append(line);
            // Below the threshold rows only accumulate; the writer is not woken.
            if (wakeDue())
                wakeWriter();
        }
    }
    emitPending(pending);
    return ok;
}

bool FileThread::checkFileChange(const QDateTime &time, Pending &pending)
{
    // A fixed file name never rotates.
    if (!m_params.value(QStringLiteral("file_name")).toString().isEmpty())
        return true;
    // A row without a time stamp stays with the current file.
    if (!time.isValid() || time.toLocalTime().date() == m_date.toLocalTime().date())
        return true;

    // The lines queued so far stay with the old file; have them written.
    if (queuedCount() > 0) {
        m_flush = true;
        wakeWriter();
    }
    // The new date feeds createArchiveFile, which builds the new day's folders and a file name
    // from this row's time.
    m_date = time;
    m_params.insert(QStringLiteral("date"), time);
    if (createArchiveFile(pending)) {
        pending.changeFile = true;
        return true;
    }
    // A failed switch stops accepting rows until setParameters succeeds.
    m_ready = false;
    return false;
}

void FileThread::flushData()
{
    QMutexLocker lock(&m_mutex);
    if (!m_ready && m_lines.isEmpty())
        return;
    LOG_INFO << "%%%%%" << queuedCount();
    m_flush = true;
    wakeWriter();
}

QString FileThread::fileName() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileName;
}

QString FileThread::errorString() const
{
    QMutexLocker lock(&m_mutex);
    return m_errorString;
}

void FileThread::emitPending(const Pending &pending)
{
    // Emitted by the caller after the mutex is released, so connected slots can call the locking
    // methods.
    for (const QString &message : pending.errors)
        emit error(message);
    for (const QString &message : pending.notices)
        emit notice(message);
    if (pending.changeFile)
        emit changeFile();
}

int FileThread::queuedCount() const
{
    int count = 0;
    for (const Batch &batch : m_lines)
        count += int(batch.lines.size());
    return count;
}

bool FileThread::wakeDue() const
{
    // m_stop also counts as due, so a waiting writer wakes to drain the queue and end.
    return m_stop || m_flush || queuedCount() >= m_writeLineCount;
}

void FileThread::wakeWriter()
{
    m_condition.wakeAll();
    // The writer starts lazily, and never after stop; the destructor starts it itself for leftover
    // rows.
    if (!isRunning() && !m_stop)
        start();
}

void FileThread::run()
{
    for (;;) {
        QList<Batch> batches;
        {
            QMutexLocker lock(&m_mutex);
            // The wait releases the mutex while idle, so callers can keep queueing.
            while (!wakeDue())
                m_condition.wait(&m_mutex);
            batches.swap(m_lines);
            m_flush = false;
            // The thread ends only when stopped with nothing left; otherwise it writes what it
            // took and loops.
            if (batches.isEmpty() && m_stop) {
                LOG_INFO << ">>>>>>>>> run OK";
                return;
            }
        }
        for (int i = 0; i < batches.size(); ++i) {
            if (writeBatch(batches.at(i)))
                continue;
            // Not written: back to the front of the queue for the next start.
            QMutexLocker lock(&m_mutex);
            // Unwritten batches go back ahead of rows queued meanwhile; the thread then ends, and
            // the next wakeWriter starts it again.
            m_lines = batches.mid(i) + m_lines;
            return;
        }
    }
}

bool FileThread::writeBatch(const Batch &batch)
{
    {
        Pending pending;
        QMutexLocker lock(&m_mutex);
        // Only the current file is recreated with a header; an older file that is missing is
        // created by the append open below, without one.
        if (m_ready && batch.fileName == m_fileName && !QFile::exists(batch.fileName)) {
            // Deleted while recording: the same file again, with a header.
            if (!createArchiveFile(pending)) {
                m_errorString = tr("Reinitialization error - File %1 was deleted, %2")
                                    .arg(batch.fileName, m_errorString);
                m_ready = false;
                const QString message = m_errorString;
                // The lock is released before emitting, like every error emitted from this thread.
                lock.unlock();
                emit error(message);
                return false;
            }
        }
    }

    QFile file(batch.fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        QString message;
        {
            QMutexLocker lock(&m_mutex);
            m_errorString = tr("Can't open %1 for append, error code %2").arg(batch.fileName, QString::number(int(file.error())));
            message = m_errorString;
        }
        emit error(message);
        // Returning false makes run requeue this batch and later ones.
        return false;
    }

    LOG_INFO << "### write request" << batch.lines.size();
    int written = 0;
    bool failed = false;
    // A failed line is reported and skipped; the batch still returns true, so that line is not
    // retried.
    for (const QString &line : batch.lines) {
        const QFileDevice::FileError failure = writeWhole(file, (line + QLatin1Char('\n')).toUtf8());
        if (failure == QFileDevice::NoError) {
            ++written;
            continue;
        }
        failed = true;
        QString message;
        {
            QMutexLocker lock(&m_mutex);
            m_errorString = tr("Write error in file %1, error code %2").arg(batch.fileName, QString::number(int(failure)));
            message = m_errorString;
        }
        emit error(message);
    }
    file.close();

    int count = 0;
    bool current = false;
    {
        QMutexLocker lock(&m_mutex);
        // The count is updated only while the batch's file is still the current one.
        if (batch.fileName == m_fileName) {
            m_lineCount += written;
            count = m_lineCount;
            current = true;
        }
    }
    // After a failed line the error stays shown rather than a count.
    if (current && !failed)
        emit writeLines(batch.fileName, count);
    return true;
}
