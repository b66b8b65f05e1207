#pragma once

// Whether a device's traffic log tells of every frame the instrument
// received from it: the frame's TX line, followed by the line of how its
// request ended.

#include "core/utils.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// The line that follows a request's TX line tells how the request ended
// (its answer, an answer that came when nothing awaited it, its
// cancellation, its error or result), unless it is another request's.
inline bool isOutcomeLine(const QString &line)
{
    return !line.contains(QLatin1String(" TX(")) && !line.startsWith(QLatin1String("reading "))
        && !line.startsWith(QLatin1String("writing ")) && !line.contains(QLatin1String("Try to check "));
}

// The frames (in hex, as the log writes them) of the requests that have no
// TX line followed by an outcome line; each such TX line accounts for one
// request of the same bytes.
inline QStringList untracedFrames(const QList<QByteArray> &requests, const QStringList &lines)
{
    static const QLatin1String tx(" TX(");
    static const QLatin1String frameStart("): ");
    QHash<QString, int> traced;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const qsizetype at = line.indexOf(tx);
        if (at < 0 || !isOutcomeLine(lines.at(i + 1)))
            continue;
        const qsizetype frame = line.indexOf(frameStart, at);
        if (frame >= 0)
            ++traced[line.mid(frame + frameStart.size())];
    }
    QStringList untraced;
    for (const QByteArray &request : requests) {
        const QString hex = to_hex(request);
        int &left = traced[hex];
        if (left > 0)
            --left;
        else
            untraced << hex;
    }
    return untraced;
}

} // namespace testsupport
