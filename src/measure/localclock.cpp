/*
 * Converts between local date and time fields and seconds since the epoch, and writes and reads
 * UTC offsets as "+hh:mm". Every offset comes from Qt's local time zone through offsetAt().
 * Skipped and repeated local times are found by comparing the offset at an instant with the
 * offsets in force one day earlier and one day later.
 */
#include "measure/localclock.h"

#include <QDateTime>

#include <cstdlib>

namespace localclock {

namespace {

// Seconds in a day: a day away from a change of offset, the other offset is in force.
constexpr qint64 kDay = 86400;

int offsetAt(qint64 secsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secsSinceEpoch, Qt::LocalTime).offsetFromUtc();
}

} // namespace

qint64 toSecsSinceEpoch(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    // The local fields are invalid when they fall in the hour the clock skips.
    if (local.isValid())
        return local.toSecsSinceEpoch();
    // Skipped: the fields as UTC, less the offset of the day before.
    const qint64 fields = QDateTime(date, time, Qt::UTC).toSecsSinceEpoch();
    // Example: the clock goes from +1 h to +2 h and the fields read 02:30. Taken as UTC, 02:30
    // less the 3600 s offset of the day before gives 01:30 UTC, which a clock left at +1 h shows
    // as 02:30.
    return fields - offsetAt(fields - kDay);
}

bool isRepeated(qint64 secsSinceEpoch)
{
    const int offset = offsetAt(secsSinceEpoch);
    // The instant's local fields, counted as if they were UTC.
    const qint64 fields = secsSinceEpoch + offset;
    // Another instant with the same fields has another offset, one of those
    // in force a day before or after.
    for (const qint64 near : {secsSinceEpoch - kDay, secsSinceEpoch + kDay}) {
        const int other = offsetAt(near);
        // The same fields under the other offset give a real instant only when that instant
        // actually has that offset.
        if (other != offset && offsetAt(fields - other) == other)
            return true;
    }
    return false;
}

QString offsetText(qint64 secsSinceEpoch)
{
    const int offset = offsetAt(secsSinceEpoch);
    // The absolute value is taken before dividing, so an offset of -5400 s gives 90 minutes and
    // the text "-01:30".
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

bool parseOffset(const QString &text, int *offsetSeconds)
{
    const QString t = text.trimmed();
    // Only the fixed layout "+hh:mm" or "-hh:mm" is accepted: six characters, with a sign first
    // and ":" in the fourth place.
    if (t.size() != 6 || (t.at(0) != QLatin1Char('+') && t.at(0) != QLatin1Char('-')) || t.at(3) != QLatin1Char(':'))
        return false;
    bool hoursOk = false;
    bool minutesOk = false;
    const int hours = t.mid(1, 2).toInt(&hoursOk);
    const int minutes = t.mid(4, 2).toInt(&minutesOk);
    // The digit checks on the first position refuse a sign such as "+1", which toInt() would
    // accept. Hours above 23 and minutes above 59 are refused.
    if (!hoursOk || !minutesOk || !t.at(1).isDigit() || !t.at(4).isDigit() || hours > 23 || minutes > 59)
        return false;
    *offsetSeconds = (t.at(0) == QLatin1Char('-') ? -1 : 1) * (hours * 3600 + minutes * 60);
    return true;
}

bool parseFields(const QString &text, QDate *date, QTime *time)
{
    const QString t = text.trimmed();
    // The text must be exactly 19 characters, with the blank between date and time in the eleventh
    // place.
    if (t.size() != 19 || t.at(10) != QLatin1Char(' '))
        return false;
    *date = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    *time = QTime::fromString(t.mid(11), QStringLiteral("hh:mm:ss"));
    // The outputs are written even on failure; only the result tells whether both fields are
    // valid.
    return date->isValid() && time->isValid();
}

} // namespace localclock
