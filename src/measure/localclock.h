#pragma once

#include <QDate>
#include <QString>
#include <QTime>

// Local times of instruments and of the times files carry as local text.
// An instrument's clock is not put forward or back for daylight saving, so
// every date and time it states exists; the local clock of the computer
// skips an hour in spring and shows one twice in autumn.
namespace localclock {

// Seconds since 1970-01-01 00:00:00 UTC of a valid local date and time. A
// time the local clock skips counts with the offset in force before the
// change, as a clock that was not put forward shows it; a time it shows
// twice counts as Qt takes it.
qint64 toSecsSinceEpoch(const QDate &date, const QTime &time);

// The local time of the instant is one the local clock shows twice (the
// hour before it is put back and the same hour after).
bool isRepeated(qint64 secsSinceEpoch);

// The instant's offset from UTC, "+01:00".
QString offsetText(qint64 secsSinceEpoch);
// Reads offsetText(); false for any other text (blanks around it allowed).
bool parseOffset(const QString &text, int *offsetSeconds);

// "yyyy-MM-dd hh:mm:ss" as date and time fields, no time zone involved:
// every text of valid fields reads, the skipped hour's too.
bool parseFields(const QString &text, QDate *date, QTime *time);

} // namespace localclock
