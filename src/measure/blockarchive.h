#pragma once

#include "measure/recordfilereader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Block archive records as the download thread builds them and as the page,
// the record model and the block archive files read them.
//
// A record map holds "year", "seconds" (seconds since 1 January 00:00:00 of
// that year, counted on the instrument's calendar) and "params" (floats).
// Markers: a gap {0, 0}, the end of a cancelled download {-1, 0} and of a
// failed one {-1, -1}.
namespace blockarchive {

enum class RecordKind { Data, Gap, Cancel, Failure };

// The instrument's calendar: every year divisible by 4 is a leap year.
int daysInMonth(int year, int month);
int daysInYear(int year);

// Seconds from 1 January 00:00:00 of the date's year, from the calendar
// fields alone (no time-zone conversion).
quint32 secondsInYear(const QDate &date, const QTime &time);
quint32 secondsInYear(const QDateTime &dateTime);
// Seconds from 1 January 00:00:00 of `year` to the date and time; a date
// before that year or an invalid one gives InvalidSeconds.
constexpr quint32 InvalidSeconds = 0xffffffffu;
quint32 secondsSinceYearStart(int year, const QDate &date, const QTime &time);

// The record's date and time as calendar fields in a UTC date-time, so that
// formatting shows the instrument's fields and the epoch seconds are those
// of the plot. Null for a negative year or seconds.
QDateTime recordTime(int year, qint64 seconds);

// The record time as the table shows it, "dd.MM.yy hh:mm:ss"; empty for a
// record without a time.
QString tableTimeText(int year, qint64 seconds);

// The page's view of a record: data needs a year of 1 or more and seconds
// of 0 or more.
RecordKind recordKind(const QVariantMap &record);
int recordYear(const QVariantMap &record);
int recordSeconds(const QVariantMap &record);
QVariantList recordParams(const QVariantMap &record);
// A parameter as the single-precision number it is.
float paramValue(const QVariant &param);
// A record's fields, read from its map in one pass.
struct RecordFields {
    int year = 0;
    int seconds = 0;
    QVariantList params;
    RecordKind kind() const;
};
RecordFields recordFields(const QVariantMap &record);
QString markerText(RecordKind kind); // translated

QVariantMap dataRecord(quint32 year, quint32 seconds, const QVariantList &params);
QVariantMap gapMarker();
QVariantMap cancelMarker();
QVariantMap failureMarker();

// A parameter as a single-precision value in fixed notation with six
// decimals ("7.250000"), "nan", "inf" or "-inf".
QString valueText(const QVariant &param);
QString valueText(float param);

// ---- Block archive files ---------------------------------------------------

struct FileHeader {
    QString deviceId;
    QString deviceName;
    QString comment;
    QString portSettings; // ";" removed by the writer
    int address = 0;
    QString archiveType;
    QDateTime begin;
    QDateTime end;
};

// "Device id; name; comment; port; address; type; begin; begin s; end; end s; "
// with the free texts escaped (see measure/headerfields.h). The range is
// local calendar time; a time in the hour the local clock skips is written
// as it stands, its seconds counted as measure/localclock.h does.
QString headerLine(const FileHeader &header);
// The line of a record without its line feed; empty when the record gives
// no line (a data record without parameters).
QString recordLine(const QVariantMap &record);
// "<prefix>_<type>_<begin>-<end>.csv", the free-text prefix made safe.
QString fileName(const QString &prefix, const QString &archiveType, const QDateTime &begin, const QDateTime &end);

// What a reader takes from a header line, its fields counted from the end:
// the archive type, the range and the address follow the free texts.
struct ParsedHeader {
    QStringList parts;    // split at every ";"
    bool found = false;   // the type and both ends of the range are there
    bool regular = false; // and before them the four free texts written
    QString deviceId;     // the first field, unescaped
    int archiveIndex = 0; // by its interval code
    // The range as local calendar fields in UTC date-times (no time zone
    // involved): the text of a time, or else the local time of its seconds.
    QDateTime begin;
    QDateTime end;
    bool complete() const { return regular; }
};
ParsedHeader parseHeader(const QString &line);
// The interval of an archive in seconds as the files count it.
int intervalSeconds(int archiveIndex);
// A record from a line after the header: a data line gives `year` and the
// seconds since its 1 January, a marker line (";;;;") a gap. A time that
// does not parse or lies before that year, or a value that is no number,
// makes the line unreadable: no record.
RecordFileReader::Line parseRecordLine(const QString &line, int year, QVariantMap *record);

} // namespace blockarchive
