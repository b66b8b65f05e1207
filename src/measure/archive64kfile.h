#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// 64 KiB ring archive records as CSV files: one line per measurement
// instant, after a header line of ten fields.
//
// A data record holds "date" (seconds since 1970 UTC), "channels" and the
// values "kosn_0", "kdop_0" (channel 1) and "kosn_1", "kdop_1" (channel 2).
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
QString headerLine(const FileHeader &header);
// Time "; " then the channel 1 pair when the record has it or
// `twoChannelLayout` holds (missing values as 0), then the channel 2 pair
// when the record has it; kosn with 2 decimals, kdop with 1.
QString recordLine(const QVariantMap &record, bool twoChannelLayout);
// "<prefix>_<channels>_<interval>_<first>-<last>.csv", the prefix made safe.
QString fileName(const QString &prefix, int channels, int interval, const QDateTime &first, const QDateTime &last);

struct ParsedHeader {
    QStringList parts;
    QString deviceId; // part 0 trimmed
    int channels = 0; // part 5
    int interval = -1; // part 6
    int count = 0;     // part 9: lines to read
    bool complete() const { return parts.size() == 11; }
};
ParsedHeader parseHeader(const QString &line);
// A record from a line after the header; false for an empty line or an
// empty time. A time that does not parse gives the date 2^32 - 1.
bool parseRecordLine(const QString &line, QVariantMap *record);

} // namespace archive64k
