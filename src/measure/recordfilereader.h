#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringConverter>
#include <QVariantMap>

#include <functional>

class QAbstractButton;
class QWidget;

// Reads a measurement or archive file into memory before a page shows it:
// the header line, then the data lines one by one, each sorted by the page
// into a record, a blank line or a line that cannot be read.
//
// Memory stays bounded whatever the file holds: a line is never longer than
// a few kilobytes in memory (a longer one is skipped whole and counts as
// unreadable), and a page keeps no more records than its table shows: the
// newest, as when it records or downloads (collectNewest()), or refuses
// more than it can hold (the limit of readRecords()). A read that takes a while shows a progress dialog whose
// Cancel ends it; pending events run every few tens of milliseconds and no
// lock is held, so the page must leave its table alone until the read is
// whole and the user has agreed to what it found (accept()).
class RecordFileReader
{
    Q_DECLARE_TR_FUNCTIONS(RecordFileReader)
public:
    enum class Line { Blank, Record, Unreadable };
    enum class Outcome {
        Whole,     // read to the end (or to the header's line count)
        Cancelled, // the user cancelled
        TooLarge,  // more records than the limit
        Failed,    // the file could not be read (errorString())
        PageGone,  // the page was destroyed while events ran: touch nothing
    };

    RecordFileReader(const QString &path, QStringConverter::Encoding encoding);

    bool open();
    QString errorString() const;
    // The first line, without its line end; false when the file has none
    // that a header could be (empty, or too long to be one).
    bool readHeader(QString *line);
    // How many data lines of `minLineBytes` (line end included) the rest of
    // the file can hold: what a count stated in the header is checked against.
    qint64 linesThatFit(int minLineBytes) const;

    // Reads the lines after the header, at most `maxLines` of them when it is
    // 0 or more, handing each to `take`. More than `limit` records (when it
    // is 0 or more) end the read with TooLarge. `buttons` of the page are
    // disabled meanwhile and given back their states before it returns.
    Outcome readRecords(QWidget *page, const QString &title, int limit, qint64 maxLines,
                        const std::function<Line(const QString &)> &take,
                        const QList<QAbstractButton *> &buttons = {});

    // A header that counts its rows: the read ends whole once `count`
    // records were read (when it is 0 or more). Lines that are no record
    // count for nothing, and the lines after the counted rows are not read.
    void setRecordCount(qint64 count) { m_recordCount = count; }

    // A `take` that keeps in `records` the record maps that `parse` (line,
    // map to fill) makes of the lines.
    template<class Parse>
    static std::function<Line(const QString &)> collect(QList<QVariantMap> *records, Parse parse)
    {
        return collectNewest(records, -1, parse);
    }
    // The same keeping only the newest `keep` records when it is 0 or more:
    // the older ones leave the front as newer ones come.
    template<class Parse>
    static std::function<Line(const QString &)> collectNewest(QList<QVariantMap> *records, int keep, Parse parse)
    {
        return [records, keep, parse](const QString &line) {
            QVariantMap record;
            const Line kind = parse(line, &record);
            if (kind == Line::Record) {
                records->append(record);
                if (keep >= 0 && records->size() > keep)
                    records->removeFirst();
            }
            return kind;
        };
    }

    // The records read, also those a page did not keep.
    int records() const { return m_records; }
    qint64 unreadable() const { return m_unreadable; }
    qint64 firstUnreadableLine() const { return m_firstUnreadable; }

    // Whether the page may replace its table with what was read: after a
    // whole read, lines that cannot be read are said and asked about and a
    // file of nothing else is refused; a read too large is refused with
    // `tooLarge`, a failed one with the system's text; a cancelled one ends
    // quietly. Boxes are parented to `page`.
    bool accept(QWidget *page, Outcome outcome, const QString &tooLarge) const;

    // A warning box titled "fieldtune" with a single Cancel button.
    static void refuse(QWidget *page, const QString &text);

private:
    enum class Next { Line, TooLong, End, Failed };
    Next nextLine(qsizetype maxBytes, QString *line);
    void countUnreadable();

    QFile m_file;
    QStringDecoder m_decoder;
    QByteArray m_buffer;
    qint64 m_lineNumber = 0; // of the line last read, from 1
    qint64 m_recordCount = -1;
    int m_records = 0;
    qint64 m_unreadable = 0;
    qint64 m_firstUnreadable = 0;
    QString m_error;
};
