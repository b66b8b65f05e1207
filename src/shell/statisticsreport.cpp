/*
 * Builds the text of the statistics page piece by piece and records the problems it finds. The
 * header, port lines and separators are static and need no state. threadBlock and problemTags are
 * called per port and set flags when they find dropped requests, queue jams, overdue tags or tags
 * with errors. Once the ports are written, hasProblem, isStatusChanged and statusMessage turn
 * those flags into the status bar text. PortThreadCounters::of takes a snapshot of a thread's
 * counters, so each block works from a single reading.
 */
#include "shell/statisticsreport.h"

#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "polling/portthread.h"

#include <QStringList>

namespace {

QString dotted(const QString &label, int width)
{
    // Pads with dots up to the width; for example, dotted("ab", 5) gives "ab...". A longer label
    // is kept whole, because leftJustified does not truncate by default.
    return label.leftJustified(width, QLatin1Char('.'));
}

} // namespace

PortThreadCounters PortThreadCounters::of(PortThread *thread, qint64 nowSeconds)
{
    PortThreadCounters c;
    // A null thread yields a set of all-zero counters.
    if (!thread)
        return c;
    c.threadId = thread->threadId();
    c.scheduled = thread->scheduledCount();
    c.processed = thread->processedCount();
    c.failed = thread->failedCount();
    c.dropped = thread->droppedCount();
    c.pending = thread->pendingCount();
    c.scheduledTags = thread->scheduledTagCount();
    // Counted over a window ending at nowSeconds, unlike the total dropped count.
    c.droppedInWindow = thread->droppedInWindow(nowSeconds);
    c.minTime = thread->minTime();
    c.avgTime = thread->avgTime();
    c.maxTime = thread->maxTime();
    c.jammed = thread->isQueueJammed();
    return c;
}

StatisticsReport::StatisticsReport(const QString &baseMessage)
    : m_baseMessage(baseMessage)
{
}

QString StatisticsReport::header(const QDateTime &now)
{
    return tr("Time: %1").arg(now.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")))
        + tr("\n------------------- statistics --------------------\n");
}

QString StatisticsReport::portLine(const Port *port)
{
    QString line = tr("Port:%1 Devices:%2 Tags:%3\n")
                       .arg(port->name(), QString::number(port->deviceCount()), QString::number(port->tags().size()));
    // Late replies and noise: a sign of a time-out too short or a line in trouble.
    if (const quint64 dropped = port->droppedReplyCount(); dropped > 0)
        line += tr("  replies that answered no request, dropped: %1\n").arg(dropped);
    return line;
}

QString StatisticsReport::threadHeader()
{
    return tr("-------------------Thread statistics--------------------\n");
}

QString StatisticsReport::threadSeparator()
{
    return tr("---------------------------------------------------------\n\n");
}

QString StatisticsReport::threadBlock(Port *port, const PortThreadCounters &c)
{
    QString text = QStringLiteral("%1: Thread ID:%2  %3 devices scheduled\n")
                       .arg(port->name(), QString::number(c.threadId), QString::number(port->attachedDeviceCount()));

    // For example, min 3, avg 7 and max 20 give "3/7/20".
    const QString times = QStringLiteral("%1/%2/%3").arg(c.minTime).arg(c.avgTime).arg(c.maxTime);
    // Translated on every refresh, so the labels follow a change of language
    // like the rest of the report.
    const QList<QPair<QString, QString>> rows = {
        {tr("  scheduled requests:"), QString::number(c.scheduled)},
        {tr("    processed requests:"), QString::number(c.processed)},
        {tr("    current queue size:"), QString::number(c.scheduledTags)},
        {tr("    pending requests:"), QString::number(c.pending)},
        {tr("    dropped requests:"), QString::number(c.droppedInWindow)},
        {tr("    *total failed requests:"), QString::number(c.failed)},
        {tr("    *total dropped requests:"), QString::number(c.dropped)},
        {tr("    processing time, ms(min/avg/max):"), times},
    };
    // Each label is padded with dots to 40 columns so that the values line up.
    for (const auto &row : rows)
        text += dotted(row.first, 40) + row.second + QLatin1Char('\n');

    QString warning;
    // Dropped requests in the window take precedence over a jam, so a thread shows at most one
    // warning. m_threadWarning keeps the warning of the last thread that had one.
    if (c.droppedInWindow > 0)
        warning = tr("WARNING! There are dropped requests!!!");
    else if (c.jammed)
        warning = tr("WARNING! There there was a traffic jam in queue!!!");
    if (!warning.isEmpty()) {
        text += QLatin1Char('\n') + warning + QLatin1Char('\n');
        text += tr("There are devices with non-updated tags!!!\n");
        text += tr("It's necessary to change the number of devices or their periodically polls\n");
        m_threadWarning = warning;
        m_problem = true;
        text += tr("\nDevices with tags timeout timestamp:\n");
        // Lists the periodically polled devices that still have tags to request.
        for (Device *device : port->devices()) {
            if (!port->isAttachedToPeriodRequest(device) || !device->hasTagsToRequest())
                continue;
            const QString name = device->name() + QLatin1Char(' ') + device->portSettingsText(false);
            text += tr("  %1\n").arg(name.leftJustified(38, QLatin1Char(' ')));
        }
    }
    // The problem tags follow every thread block, with or without a warning.
    return text + problemTags(port);
}

QString StatisticsReport::problemTags(Port *port)
{
    QStringList lines;
    bool anyProblem = false;
    // Devices not attached to periodic polling are skipped.
    for (Device *device : port->devices()) {
        if (!port->isAttachedToPeriodRequest(device))
            continue;
        bool deviceListed = false;
        for (Tag *tag : device->queuedChannelTags()) {
            // An overdue tag sets m_problem even without errors. A tag with errors that is on time
            // is listed, but it sets only m_problemTags.
            const bool overdue = tag->isLate();
            if (overdue)
                m_problem = true;
            if (!overdue && tag->errorCount() <= 0)
                continue;
            // The port heading, with the port's error count, is written once, before the first
            // listed tag.
            if (!anyProblem) {
                lines << tr("\nDevices with problem tags:");
                lines << tr(" \n%1%2").arg(dotted(port->name(), 40), QString::number(port->errorCount()));
                anyProblem = true;
            }
            if (!deviceListed) {
                const QString name = device->name() + QLatin1Char(' ') + device->portSettingsText(false);
                lines << tr("  %1%2").arg(dotted(name, 38), QString::number(device->errorCount()));
                deviceListed = true;
            }
            // Shows the tag's error count when it has errors; otherwise the tag is listed because
            // it is overdue.
            const QString count = tag->errorCount() > 0 ? QString::number(tag->errorCount()) : QStringLiteral("Timeout");
            lines << tr("    %1%2").arg(dotted(tag->name(), 36), count);
        }
        // A blank line follows each polled device, whether or not it was listed.
        lines << QStringLiteral(" ");
    }
    if (anyProblem)
        m_problemTags = true;
    // A trailing "-" closes the section even when nothing was listed.
    lines << QStringLiteral("-");
    return lines.join(QLatin1Char('\n'));
}

// Built whole from its parts each time, so that the warning is never added
// to a message that already has it, in this language or another.
QString StatisticsReport::statusMessage() const
{
    // A thread warning replaces the base message. For example, with problem tags and no warning, a
    // base of "Ready" gives "Ready There are devices with problems!!!", and an empty base gives
    // "WARNING! There are devices with problems!!!".
    const QString message = m_threadWarning.isEmpty() ? m_baseMessage : m_threadWarning;
    if (!m_problemTags)
        return message;
    const QString problems = tr("There are devices with problems!!!");
    return message.isEmpty() ? tr("WARNING! ") + problems : message + QLatin1Char(' ') + problems;
}
