/*
 * Writes and reads the CSV text of 64 KiB archive files: a header line, then one line per record.
 * The writers end every field with "; ", so each line ends in an empty last part. The readers
 * split at ";" and read the header from its end, because its fixed fields follow the free texts.
 * Record times are local text, with a UTC offset appended only to a time the local clock shows
 * twice, so every line reads back to the same seconds.
 */
#include "measure/archive64kfile.h"

#include "core/debugqt.h"
#include "measure/archivetextfile.h"
#include "measure/headerfields.h"
#include "measure/localclock.h"

#include <QLocale>

namespace archive64k {

namespace {

const char kFileTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
// Indexed by interval code; intervalFromString() tries them in this order and takes the first one
// the text contains.
const char *const kIntervals[] = {"_1s", "_2s", "_5s", "10s", "15s", "30s", "_1m", "_5m"};
constexpr int kIntervalCount = 8;

float value(const QVariantMap &record, const char *key)
{
    return record.value(QLatin1String(key)).toFloat();
}

bool hasPair(const QVariantMap &record, int channel)
{
    return record.contains(QStringLiteral("kdop_%1").arg(channel)) && record.contains(QStringLiteral("kosn_%1").arg(channel));
}

bool isFileTime(const QString &text)
{
    QDate date;
    QTime time;
    return localclock::parseFields(text, &date, &time);
}

bool isNumber(const QString &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString intervalToString(int code)
{
    SLOG_INFO << code;
    // A code outside 0 to 7, such as FileHeader's default -1, gives an empty field.
    return (code >= 0 && code < kIntervalCount) ? QLatin1String(kIntervals[code]) : QString();
}

int intervalFromString(const QString &text)
{
    for (int code = 0; code < kIntervalCount; ++code) {
        if (text.contains(QLatin1String(kIntervals[code])))
            return code;
    }
    return -1;
}

QString headerLine(const FileHeader &header)
{
    QString port = header.portSettings;
    // The port text is not escaped, so a ";" left in it would add a field and move every field
    // that parseHeader() counts from the end.
    port.remove(QLatin1Char(';'));
    QStringList fields{headerfields::escape(header.deviceId),
                       headerfields::escape(header.deviceName),
                       headerfields::escape(header.comment),
                       port,
                       QString::number(header.address),
                       QString::number(header.channels),
                       intervalToString(header.interval)};
    // An invalid time adds no field, so a header has eight to ten fields; this is why
    // parseHeader() skips up to two times.
    for (const QDateTime &time : {header.firstTime, header.lastTime}) {
        if (time.isValid())
            fields.append(time.toLocalTime().toString(QLatin1String(kFileTimeFormat)));
    }
    fields.append(QString::number(header.rows));
    QString line;
    for (const QString &field : fields)
        line += field + QLatin1String("; ");
    return line;
}

QString recordLine(const QVariantMap &record, bool twoChannelLayout)
{
    const quint32 seconds = record.value(QStringLiteral("date")).toUInt();
    // The seconds are shown as local time, the form parseRecordLine() reads back.
    QString line = QDateTime::fromSecsSinceEpoch(seconds).toString(QLatin1String(kFileTimeFormat)) + QLatin1String("; ");
    auto pair = [&line, &record](const char *kosn, const char *kdop) {
        line += QString::number(double(value(record, kosn)), 'f', 2) + QLatin1String("; ");
        line += QString::number(double(value(record, kdop)), 'f', 1) + QLatin1String("; ");
    };
    // Under twoChannelLayout the channel 1 pair is written even when it is missing; value() then
    // gives 0, written as "0.00; 0.0; ".
    if (hasPair(record, 0) || twoChannelLayout)
        pair("kosn_0", "kdop_0");
    if (hasPair(record, 1))
        pair("kosn_1", "kdop_1");
    // Only a time the local clock repeats gets its offset, placed after the last "; " where a line
    // otherwise has its empty last part.
    if (localclock::isRepeated(seconds))
        line += localclock::offsetText(seconds);
    return line;
}

QString fileName(const QString &prefix, int channels, int interval, const QDateTime &first, const QDateTime &last)
{
    static const QString kNameTimeFormat = QStringLiteral("yyMMdd'T'hhmmss");
    return QStringLiteral("%1_%2_%3_%4-%5.csv")
        .arg(safeFileNamePart(prefix), QString::number(channels), intervalToString(interval),
             first.toLocalTime().toString(kNameTimeFormat), last.toLocalTime().toString(kNameTimeFormat));
}

ParsedHeader parseHeader(const QString &line)
{
    ParsedHeader header;
    header.parts = line.split(QLatin1Char(';'));
    const QStringList fields = headerfields::split(line);
    // Fields are taken from the end: with ten fields 0 to 9, the count is at 9, the times are at 8
    // and 7, the interval is at 6, the channels at 5 and the address at 4.
    qsizetype i = fields.size() - 1;
    bool ok = false;
    header.count = fields.value(i--).trimmed().toInt(&ok);
    // A count that is no number, or is negative, leaves found false.
    if (!ok || header.count < 0)
        return header;
    // The last and the first time, each left out when the table had none.
    for (int times = 0; times < 2 && i >= 0 && isFileTime(fields.at(i)); ++times)
        --i;
    if (i < 2 || !isNumber(fields.at(i - 1)) || !isNumber(fields.at(i - 2)))
        return header;
    header.interval = intervalFromString(fields.at(i).trimmed());
    header.channels = fields.at(i - 1).trimmed().toInt();
    header.found = true;
    // Identification, name, comment and port before the address.
    header.regular = i - 2 == 4;
    header.deviceId = headerfields::text(fields.value(0));
    return header;
}

RecordFileReader::Line parseRecordLine(const QString &line, QVariantMap *record, bool onePairIsChannel2)
{
    using Line = RecordFileReader::Line;
    if (line.trimmed().isEmpty())
        return Line::Blank;
    const QStringList parts = line.split(QLatin1Char(';'));
    QDate day;
    QTime clock;
    if (!localclock::parseFields(parts.first(), &day, &clock))
        return Line::Unreadable;
    quint32 date = 0;
    int offset = 0;
    // A time shown twice carries its offset; others are local time.
    if (parts.size() > 1 && localclock::parseOffset(parts.constLast(), &offset))
        date = quint32(QDateTime(day, clock, Qt::UTC).toSecsSinceEpoch() - offset);
    else
        date = quint32(localclock::toSecsSinceEpoch(day, clock));
    QVariantMap r{{QStringLiteral("date"), date}};
    static const char *const kKeys[] = {"kosn_0", "kdop_0", "kosn_1", "kdop_1"};
    // The text after the last separator is never a value.
    const qsizetype values = parts.size() - 2;
    // Two values under onePairIsChannel2 go to kosn_1 and kdop_1; otherwise the keys fill in order
    // from kosn_0. Values past the fourth must still parse but are not stored.
    const int first = onePairIsChannel2 && values == 2 ? 2 : 0;
    // The C locale reads "." as the decimal point, as QString::number wrote it, whatever the
    // user's locale is.
    const QLocale c = QLocale::c();
    for (int i = 1; i <= values; ++i) {
        bool ok = false;
        const float value = c.toFloat(parts.at(i).trimmed(), &ok);
        if (!ok)
            return Line::Unreadable;
        if (first + i <= 4)
            r.insert(QLatin1String(kKeys[first + i - 1]), QVariant::fromValue(value));
    }
    *record = r;
    return Line::Record;
}

} // namespace archive64k
