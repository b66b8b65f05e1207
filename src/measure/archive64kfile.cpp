#include "measure/archive64kfile.h"

#include "core/debugqt.h"
#include "measure/archivetextfile.h"

#include <QLocale>

namespace archive64k {

namespace {

const char kFileTimeFormat[] = "yyyy-MM-dd hh:mm:ss";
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

} // namespace

QString intervalToString(int code)
{
    SLOG_INFO << code;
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
    port.remove(QLatin1Char(';'));
    QStringList fields{header.deviceId,
                       header.deviceName,
                       header.comment,
                       port,
                       QString::number(header.address),
                       QString::number(header.channels),
                       intervalToString(header.interval)};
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
    QString line = QDateTime::fromSecsSinceEpoch(seconds).toString(QLatin1String(kFileTimeFormat)) + QLatin1String("; ");
    auto pair = [&line, &record](const char *kosn, const char *kdop) {
        line += QString::number(double(value(record, kosn)), 'f', 2) + QLatin1String("; ");
        line += QString::number(double(value(record, kdop)), 'f', 1) + QLatin1String("; ");
    };
    if (hasPair(record, 0) || twoChannelLayout)
        pair("kosn_0", "kdop_0");
    if (hasPair(record, 1))
        pair("kosn_1", "kdop_1");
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
    header.deviceId = header.parts.value(0).trimmed();
    header.channels = header.parts.value(5).trimmed().toInt();
    header.interval = intervalFromString(header.parts.value(6).trimmed());
    header.count = header.parts.value(9).trimmed().toInt();
    return header;
}

bool parseRecordLine(const QString &line, QVariantMap *record)
{
    if (line.isEmpty())
        return false;
    const QStringList parts = line.split(QLatin1Char(';'));
    if (parts.first().trimmed().isEmpty())
        return false;
    const QDateTime time = QDateTime::fromString(parts.first(), QLatin1String(kFileTimeFormat));
    const quint32 date = time.isValid() ? quint32(time.toSecsSinceEpoch()) : 0xffffffffu;
    QVariantMap r{{QStringLiteral("date"), date}};
    static const char *const kKeys[] = {"kosn_0", "kdop_0", "kosn_1", "kdop_1"};
    const QLocale c = QLocale::c();
    // The text after the last separator is never a value.
    for (int i = 1; i < parts.size() - 1 && i <= 4; ++i)
        r.insert(QLatin1String(kKeys[i - 1]), QVariant::fromValue(c.toFloat(parts.at(i).trimmed())));
    *record = r;
    return true;
}

} // namespace archive64k
