/*
 * Converts block archive records between the maps that downloads build and files yield,
 * RecordFields, and the text of the table and the CSV file. A record's kind comes from its year
 * and seconds alone: year 1 or more with non-negative seconds is data, year 0 a gap, and otherwise
 * seconds 0 marks a cancel and anything else a failure. Record times are seconds since the start
 * of the record's year, on a calendar where every year divisible by four has 366 days;
 * secondsSinceYearStart and recordTime convert each way. Header and record lines put "; " after
 * every field and are read back by parseHeader and parseRecordLine.
 */
#include "measure/blockarchive.h"

#include "core/device.h"
#include "measure/archivetextfile.h"
#include "measure/headerfields.h"
#include "measure/localclock.h"

#include <QCoreApplication>
#include <QLocale>

#include <charconv>
#include <cmath>

namespace blockarchive {

namespace {

// Shared key texts: a record map is built for every record of a download.
const QString kYear = QStringLiteral("year");
const QString kSeconds = QStringLiteral("seconds");
const QString kParams = QStringLiteral("params");
const char kFileTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
constexpr quint32 kSecondsPerDay = 86400;

// Signed 32-bit view of a number stored signed or unsigned.
int asInt32(const QVariant &value)
{
    // The download stores unsigned numbers, files signed ones: both are
    // read without the conversion machinery.
    switch (value.typeId()) {
    case QMetaType::UInt:
        return int(*static_cast<const uint *>(value.constData()));
    case QMetaType::Int:
        return *static_cast<const int *>(value.constData());
    default:
        // Other types go through 64 bits and keep the low 32, so a long long 4294967295 reads as
        // -1, the same as an unsigned one.
        return int(quint32(value.toLongLong()));
    }
}

// Year 5 with seconds -1 is not data: year is not 0 and seconds is not 0, so it counts as a
// failure.
RecordKind kindOf(int year, int seconds)
{
    if (year >= 1 && seconds >= 0)
        return RecordKind::Data;
    if (year == 0)
        return RecordKind::Gap;
    return seconds == 0 ? RecordKind::Cancel : RecordKind::Failure;
}

QDateTime utcDateTime(const QDate &date, const QTime &time)
{
    // UTC here only holds calendar fields as given, so no time zone or daylight shift ever alters
    // them.
    return QDateTime(date, time, Qt::UTC);
}

// A local date-time of the page's range as its calendar fields, also one
// in the hour the local clock skips (which Qt holds as invalid).
QDateTime localFields(const QDateTime &dateTime)
{
    // A valid value is shown in local time. An invalid one with a valid date and a valid time
    // keeps those fields unchanged.
    if (dateTime.isValid())
        return utcDateTime(dateTime.toLocalTime().date(), dateTime.toLocalTime().time());
    if (dateTime.date().isValid() && dateTime.time().isValid())
        return utcDateTime(dateTime.date(), dateTime.time());
    return QDateTime();
}

qint64 localSeconds(const QDateTime &dateTime)
{
    if (dateTime.isValid())
        return dateTime.toSecsSinceEpoch();
    const QDateTime fields = localFields(dateTime);
    // Without valid fields the result is 0, so the header then writes 0 seconds.
    return fields.isValid() ? localclock::toSecsSinceEpoch(fields.date(), fields.time()) : 0;
}

// A range end from its text, or else from its seconds; null when neither.
QDateTime rangeEnd(const QString &text, const QString &seconds)
{
    QDate date;
    QTime time;
    // The text wins. The seconds are used only when the text does not parse, and they are read as
    // local time.
    if (localclock::parseFields(text, &date, &time))
        return utcDateTime(date, time);
    bool ok = false;
    const qint64 secs = seconds.trimmed().toLongLong(&ok);
    if (!ok)
        return QDateTime();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secs);
    return utcDateTime(local.date(), local.time());
}

} // namespace

int daysInMonth(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0)
        return 29;
    return (month >= 1 && month <= 12) ? kDays[month - 1] : 0;
}

int daysInYear(int year)
{
    return year % 4 == 0 ? 366 : 365;
}

quint32 secondsInYear(const QDate &date, const QTime &time)
{
    // For 2024-03-02 10:00:05: days = 1 + 31 + 29 = 61, then ((61·24 + 10)·60 + 0)·60 + 5 =
    // 5306405.
    quint32 days = quint32(date.day() - 1);
    for (int month = 1; month < date.month(); ++month)
        days += quint32(daysInMonth(date.year(), month));
    return ((days * 24 + quint32(time.hour())) * 60 + quint32(time.minute())) * 60 + quint32(time.second());
}

quint32 secondsInYear(const QDateTime &dateTime)
{
    return secondsInYear(dateTime.date(), dateTime.time());
}

quint32 secondsSinceYearStart(int year, const QDate &date, const QTime &time)
{
    // A date before the base year has no non-negative offset, so it is reported as InvalidSeconds.
    if (!date.isValid() || !time.isValid() || date.year() < year)
        return InvalidSeconds;
    quint64 seconds = secondsInYear(date, time);
    // Whole years between the base year and the date are added. Base 2023 and 2024-01-01 00:00:00
    // give 365·86400 = 31536000.
    for (int y = year; y < date.year(); ++y)
        seconds += quint64(daysInYear(y)) * kSecondsPerDay;
    // The sum is kept in 64 bits and clamped, so an overflow becomes InvalidSeconds and never
    // wraps into a plausible time.
    return seconds < InvalidSeconds ? quint32(seconds) : InvalidSeconds;
}

QDateTime recordTime(int year, qint64 seconds)
{
    if (year < 1 || seconds < 0)
        return QDateTime();
    // Year 2023 with 31536000 + 31·86400 + 3600 seconds: 396 days, 3600 left. 2023 takes 365 days,
    // January takes 31, and the result is 2024-02-01 01:00:00.
    qint64 days = seconds / kSecondsPerDay;
    const qint64 rest = seconds % kSecondsPerDay;
    int y = year;
    while (days >= daysInYear(y))
        days -= daysInYear(y++);
    int month = 1;
    while (days >= daysInMonth(y, month))
        days -= daysInMonth(y, month++);
    const QTime time(int(rest / 3600), int(rest / 60 % 60), int(rest % 60));
    return utcDateTime(QDate(y, month, int(days) + 1), time);
}

QString tableTimeText(int year, qint64 seconds)
{
    if (year < 1 || seconds < 0)
        return QString();
    // By hand, and the calendar worked out once a day: the table shows one
    // per record while a download runs, and records come day by day.
    struct Day {
        int year = 0;
        qint64 day = -1;
        int fields[3] = {};
    };
    // The cache is per thread, so calls on different threads never share or overwrite one
    // another's cached day.
    thread_local Day last;
    const qint64 day = seconds / kSecondsPerDay;
    if (last.year != year || last.day != day) {
        const QDate date = recordTime(year, day * kSecondsPerDay).date();
        // The year is kept as two digits (year % 100), so 2024 shows as 24.
        last = {year, day, {date.day(), date.month(), date.year() % 100}};
    }
    const qint64 rest = seconds % kSecondsPerDay;
    const int fields[6] = {last.fields[0], last.fields[1], last.fields[2],
                           int(rest / 3600), int(rest / 60 % 60), int(rest % 60)};
    const char separators[6] = {'.', '.', ' ', ':', ':', '\0'};
    // Six two-digit fields and five separators make 17 characters. Year 2024 with 5306405 seconds
    // gives "02.03.24 10:00:05".
    QChar text[17];
    for (int i = 0; i < 6; ++i) {
        text[3 * i] = QLatin1Char(char('0' + fields[i] / 10));
        text[3 * i + 1] = QLatin1Char(char('0' + fields[i] % 10));
        if (i < 5)
            text[3 * i + 2] = QLatin1Char(separators[i]);
    }
    return QString(text, 17);
}

int recordYear(const QVariantMap &record)
{
    return asInt32(record.value(kYear));
}

int recordSeconds(const QVariantMap &record)
{
    return asInt32(record.value(kSeconds));
}

QVariantList recordParams(const QVariantMap &record)
{
    return record.value(kParams).toList();
}

RecordKind recordKind(const QVariantMap &record)
{
    return kindOf(recordYear(record), recordSeconds(record));
}

RecordKind RecordFields::kind() const
{
    return kindOf(year, seconds);
}

RecordFields recordFields(const QVariantMap &record)
{
    RecordFields fields;
    // One pass over the map instead of three lookups. A missing key leaves that member at its
    // RecordFields default.
    for (auto it = record.cbegin(), end = record.cend(); it != end; ++it) {
        const QString &key = it.key();
        if (key == kYear)
            fields.year = asInt32(it.value());
        else if (key == kSeconds)
            fields.seconds = asInt32(it.value());
        else if (key == kParams)
            fields.params = it.value().toList();
    }
    return fields;
}

QString markerText(RecordKind kind)
{
    switch (kind) {
    case RecordKind::Gap:
        return QCoreApplication::translate("ArchiveWidget", "Not data found");
    case RecordKind::Cancel:
        return QCoreApplication::translate("ArchiveWidget", "*** Canceled *** !");
    case RecordKind::Failure:
        return QCoreApplication::translate("ArchiveWidget", "Invalid device responce");
    case RecordKind::Data:
        break;
    }
    return QString();
}

QVariantMap dataRecord(quint32 year, quint32 seconds, const QVariantList &params)
{
    // Year and seconds are stored as quint32, the unsigned type asInt32 reads directly.
    return {{kYear, year}, {kSeconds, seconds}, {kParams, params}};
}

QVariantMap gapMarker()
{
    return {{kYear, 0}, {kSeconds, 0}};
}

QVariantMap cancelMarker()
{
    // Year -1 with seconds 0 is a cancel, while failureMarker's seconds -1 makes it a failure.
    return {{kYear, -1}, {kSeconds, 0}};
}

QVariantMap failureMarker()
{
    return {{kYear, -1}, {kSeconds, -1}};
}

float paramValue(const QVariant &param)
{
    // Downloads store floats: read without the conversion machinery.
    if (param.typeId() == QMetaType::Float)
        return *static_cast<const float *>(param.constData());
    return param.toFloat();
}

QString valueText(const QVariant &param)
{
    return valueText(paramValue(param));
}

QString valueText(float param)
{
    const double value = double(param);
    if (std::isnan(value))
        return QStringLiteral("nan");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
    // std::to_chars is several times faster than QString::number, and the
    // table and the file format a text per value. It rounds a tie to even
    // where Qt rounds it away from zero; a float times 10^6 is exact in a
    // double, so a tie is seen and moved off it by the smallest step.
    double shown = value == 0 ? 0.0 : value; // a zero has no sign, as in Qt
    const double scaled = std::fabs(shown) * 1e6;
    if (scaled - std::floor(scaled) == 0.5)
        shown = std::nextafter(shown, shown > 0 ? HUGE_VAL : -HUGE_VAL);
    char text[64];
    // Fixed notation with six decimals, so 1.5f becomes "1.500000". Qt formats the value instead
    // only if to_chars reports an error.
    const auto result = std::to_chars(text, text + sizeof text, shown, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return QString::number(value, 'f', 6);
    return QString::fromLatin1(text, int(result.ptr - text));
}

QString headerLine(const FileHeader &header)
{
    QString port = header.portSettings;
    // ';' separates the header fields, and the port text is the one field not escaped, so its
    // semicolons are dropped.
    port.remove(QLatin1Char(';'));
    const QStringList fields{
        headerfields::escape(header.deviceId),
        headerfields::escape(header.deviceName),
        headerfields::escape(header.comment),
        port,
        QString::number(header.address),
        header.archiveType,
        localFields(header.begin).toString(QLatin1String(kFileTimeFormat)),
        QString::number(quint32(localSeconds(header.begin))),
        localFields(header.end).toString(QLatin1String(kFileTimeFormat)),
        QString::number(quint32(localSeconds(header.end))),
    };
    QString line;
    for (const QString &field : fields)
        line += field + QLatin1String("; ");
    return line;
}

QString recordLine(const QVariantMap &record)
{
    if (recordKind(record) != RecordKind::Data)
        return QStringLiteral(";;;;");
    const QVariantList params = recordParams(record);
    // A data record without values gives an empty line, which the reader treats as Blank.
    if (params.isEmpty())
        return QString();
    QString line = recordTime(recordYear(record), recordSeconds(record)).toString(QLatin1String(kFileTimeFormat));
    line += QLatin1String("; ");
    for (const QVariant &param : params)
        line += valueText(param) + QLatin1String("; ");
    return line;
}

QString fileName(const QString &prefix, const QString &archiveType, const QDateTime &begin, const QDateTime &end)
{
    static const QString kNameTimeFormat = QStringLiteral("yyMMdd'T'hhmmss");
    return QStringLiteral("%1_%2_%3-%4.csv")
        .arg(safeFileNamePart(prefix), safeFileNamePart(archiveType), localFields(begin).toString(kNameTimeFormat),
             localFields(end).toString(kNameTimeFormat));
}

ParsedHeader parseHeader(const QString &line)
{
    ParsedHeader header;
    // parts is the raw split on ';'. The fields come from headerfields::split, which also handles
    // the escaped texts.
    header.parts = line.split(QLatin1Char(';'));
    const QStringList fields = headerfields::split(line);
    // type; begin; begin s; end; end s
    const qsizetype type = fields.size() - 5;
    if (type < 0)
        return header;
    header.begin = rangeEnd(fields.at(type + 1), fields.at(type + 2));
    header.end = rangeEnd(fields.at(type + 3), fields.at(type + 4));
    if (!header.begin.isValid() || !header.end.isValid())
        return header;
    header.found = true;
    // Identification, name, comment, port and address before the type.
    header.regular = type == 5;
    header.deviceId = headerfields::text(fields.value(0));
    // The writer puts a blank before the code; the code alone names the archive.
    header.archiveIndex = archiveTypeFromName(fields.at(type).trimmed());
    return header;
}

int intervalSeconds(int archiveIndex)
{
    static const int kSeconds[ArchiveTypeCount] = {1, 5, 10, 30, 60, 300, 600, 1800, 3600, 10800, 21600, 43200, 86400};
    // Index 0 and any index out of range give 1 second. Index 5, for example, gives 300.
    return (archiveIndex > 0 && archiveIndex < ArchiveTypeCount) ? kSeconds[archiveIndex] : 1;
}

RecordFileReader::Line parseRecordLine(const QString &line, int year, QVariantMap *record)
{
    using Line = RecordFileReader::Line;
    if (line.trimmed().isEmpty())
        return Line::Blank;
    const QStringList parts = line.split(QLatin1Char(';'));
    const QString time = parts.first().trimmed();
    // A line with an empty time is a gap only if every part is blank, as with the ";;;;"
    // recordLine writes.
    if (time.isEmpty()) {
        for (const QString &part : parts) {
            if (!part.trimmed().isEmpty())
                return Line::Unreadable;
        }
        *record = gapMarker();
        return Line::Record;
    }
    QDate date;
    QTime clock;
    if (!localclock::parseFields(time, &date, &clock))
        return Line::Unreadable;
    // Seconds count from the start of the year passed in, so a time before that year makes the
    // line unreadable.
    const quint32 seconds = secondsSinceYearStart(year, date, clock);
    if (seconds == InvalidSeconds)
        return Line::Unreadable;
    QVariantList params;
    const QLocale c = QLocale::c();
    // The first part is the time and the last is the empty text after the final "; ". "t;
    // 1.000000; 2.000000; " splits into four parts, so its values are parts 1 and 2.
    for (int i = 1; i < parts.size() - 1; ++i) {
        bool ok = false;
        // The C locale always reads '.' as the decimal point, whatever the system locale is, and a
        // single bad value rejects the whole line.
        const float value = c.toFloat(parts.at(i).trimmed(), &ok);
        if (!ok)
            return Line::Unreadable;
        params.append(QVariant::fromValue(value));
    }
    *record = {{kYear, year}, {kSeconds, seconds}, {kParams, params}};
    return Line::Record;
}

} // namespace blockarchive
