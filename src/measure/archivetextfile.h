#pragma once

#include <QFile>
#include <QString>
#include <QTextStream>

// A text file of archive lines in the system's 8-bit encoding, each line
// ended by a single line feed. Unlike a bare stream it reports a write that
// did not reach the disk (a full disk, a lost medium) from close().
class ArchiveTextFile
{
public:
    explicit ArchiveTextFile(const QString &path);
    ~ArchiveTextFile();
    ArchiveTextFile(const ArchiveTextFile &) = delete;
    ArchiveTextFile &operator=(const ArchiveTextFile &) = delete;

    // Truncate: a new or emptied file; otherwise lines go to its end.
    bool open(bool truncate);
    void writeLine(const QString &line);
    // Flushes and closes; false when anything written was lost.
    bool close();
    QString errorString() const { return m_error; }

private:
    QFile m_file;
    QTextStream m_stream;
    QString m_error;
    bool m_failed = false;
};

// Opens a file for reading archive lines in the same encoding.
bool openArchiveForReading(QFile &file, QTextStream &stream);

// A file name part made from free text (a prefix, a device or port name):
// path separators, control characters and the characters that file names
// cannot carry become "_", so the part cannot leave its folder; letters of
// any script, digits, blanks and ".-_()+,=@#" stay. A part of dots alone
// becomes underscores.
QString safeFileNamePart(const QString &text);
