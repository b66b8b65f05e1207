#pragma once

#include "measure/recordfilereader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// 64 KiB ring archive records as CSV files: one line per measurement
// instant, after a header line of ten fields.
//
// A data record holds "date" (seconds since 1970 UTC), "channels" and the
// values "kosn_0", "kdop_0" (channel 1) and "kosn_1", "kdop_1" (channel 2).
//
// Times are local text. A time the local clock shows twice (the hour it is
// put back) is followed, after the values, by its offset from UTC ("+02:00")
// in place of the line's empty last part, which readers never take as a
// value; files without it read as local time.
namespace archive64k {

// Interval codes 0 to 7 as "_1s", "_2s", "_5s", "10s", "15s", "30s", "_1m",
// "_5m"; any other code gives an empty text.
QString intervalToString(int code);
// The code of the first of those texts that `text` contains; -1 for none.
int intervalFromString(const QString &text);

struct FileHeader {
    QString deviceId;
    QString deviceName;
    QString comment;
    QString portSettings; // ";" removed by the writer
    int address = 0;
    int channels = -1;
    int interval = -1;
    QDateTime firstTime; // left out when null or invalid
    QDateTime lastTime;  // left out when null or invalid
    int rows = 0;
};
// The free texts escaped (see measure/headerfields.h).
QString headerLine(const FileHeader &header);
// Time "; " then the channel 1 pair when the record has it or
// `twoChannelLayout` holds (missing values as 0), then the channel 2 pair
// when the record has it; kosn with 2 decimals, kdop with 1; then the
// offset of a time shown twice.
QString recordLine(const QVariantMap &record, bool twoChannelLayout);
// "<prefix>_<channels>_<interval>_<first>-<last>.csv", the prefix made safe.
QString fileName(const QString &prefix, int channels, int interval, const QDateTime &first, const QDateTime &last);

// A header's fields, counted from its end: the line count, up to two times,
// the interval, the channels and the address follow the free texts.
struct ParsedHeader {
    QStringList parts;    // split at every ";"
    bool found = false;   // the fields of fixed form are there
    bool regular = false; // and before them the four free texts written
    QString deviceId;     // the first field, unescaped
    int channels = 0;
    int interval = -1;
    int count = 0; // lines to read
    bool complete() const { return regular; }
};
ParsedHeader parseHeader(const QString &line);
// A record from a line after the header. A time that is empty or does not
// parse, or a value that is no number, makes the line unreadable: no
// record. A line of one pair is channel 2's when `onePairIsChannel2` (the
// single-channel page writes a record of channel 2 only that way).
RecordFileReader::Line parseRecordLine(const QString &line, QVariantMap *record, bool onePairIsChannel2 = false);

} // namespace archive64k
