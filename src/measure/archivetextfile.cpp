/*
 * ArchiveTextFile keeps the first write error it meets. writeLine stops writing once a line fails.
 * close() flushes the stream and the file and checks the file's error after closing, so a lost
 * write shows in its result and in errorString(). openArchiveForReading sets the same encoding for
 * reading, and safeFileNamePart turns free text into a file name part.
 */
#include "measure/archivetextfile.h"

#include <QStringConverter>

ArchiveTextFile::ArchiveTextFile(const QString &path) : m_file(path)
{
}

ArchiveTextFile::~ArchiveTextFile()
{
    if (m_file.isOpen())
        close();
}

bool ArchiveTextFile::open(bool truncate)
{
    // Reset so that the object can be opened again after a close.
    m_failed = false;
    m_error.clear();
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (truncate ? QIODevice::Truncate : QIODevice::Append);
    if (!m_file.open(mode)) {
        m_error = m_file.errorString();
        return false;
    }
    m_stream.setDevice(&m_file);
    m_stream.setEncoding(QStringConverter::System);
    return true;
}

void ArchiveTextFile::writeLine(const QString &line)
{
    // Later lines are skipped, so the error kept is the first one.
    if (m_failed)
        return;
    m_stream << line << '\n';
    if (m_stream.status() != QTextStream::Ok) {
        m_failed = true;
        m_error = m_file.errorString();
    }
}

bool ArchiveTextFile::close()
{
    // Closing twice, or after a failed open, reports the state already kept.
    if (!m_file.isOpen())
        return !m_failed;
    m_stream.flush();
    if (!m_failed && (m_stream.status() != QTextStream::Ok || !m_file.flush())) {
        m_failed = true;
        m_error = m_file.errorString();
    }
    m_stream.setDevice(nullptr);
    m_file.close();
    if (!m_failed && m_file.error() != QFileDevice::NoError) {
        m_failed = true;
        m_error = m_file.errorString();
    }
    return !m_failed;
}

bool openArchiveForReading(QFile &file, QTextStream &stream)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    stream.setDevice(&file);
    stream.setEncoding(QStringConverter::System);
    return true;
}

QString safeFileNamePart(const QString &text)
{
    static const QString kKept = QStringLiteral(" .-_()+,=@#");
    QString part;
    part.reserve(text.size());
    for (const QChar c : text)
        part.append(c.isLetterOrNumber() || kKept.contains(c) ? c : QLatin1Char('_'));
    // Example: ".." becomes "__" and "a/b:c" becomes "a_b_c".
    if (!part.isEmpty() && part.count(QLatin1Char('.')) == part.size())
        part.fill(QLatin1Char('_'));
    return part;
}
