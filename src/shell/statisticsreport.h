#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

class Port;
class PortThread;

// The counters of one port's polling thread, read once per refresh.
struct PortThreadCounters {
    quint32 threadId = 0;
    qint64 scheduled = 0; // requests queued by the worker
    qint64 processed = 0;
    qint64 failed = 0;
    qint64 dropped = 0;
    int pending = 0;       // the worker's current queue length
    int scheduledTags = 0; // tags in the thread's scheduler
    qint64 droppedInWindow = 0;
    qint64 minTime = 0; // ms
    qint64 avgTime = 0;
    qint64 maxTime = 0;
    bool jammed = false;

    // nowSeconds: seconds since 1970 UTC.
    static PortThreadCounters of(PortThread *thread, qint64 nowSeconds);
};

// The plain-text report of the "Statistics" page: the ports with their
// device and tag counts, then per running polling thread its counters, the
// warnings about dropped requests and queue jams, and the devices whose
// periodically polled tags fail or are overdue. Problems also make a status
// bar message: a thread's warning in place of the message shown before the
// refresh (its base), then the problem warning after either, once.
class StatisticsReport
{
    Q_DECLARE_TR_FUNCTIONS(StatisticsReport)
public:
    // baseMessage: the status bar's message before any refresh added to it.
    explicit StatisticsReport(const QString &baseMessage = QString());

    static QString header(const QDateTime &now);
    static QString portLine(const Port *port);
    static QString threadHeader();
    static QString threadSeparator();
    QString threadBlock(Port *port, const PortThreadCounters &counters);
    QString problemTags(Port *port);

    // A warning was found or a polled tag is overdue.
    bool hasProblem() const { return m_problem; }
    bool isStatusChanged() const { return !m_threadWarning.isEmpty() || m_problemTags; }
    // The message in the current language.
    QString statusMessage() const;

private:
    QString m_baseMessage;
    QString m_threadWarning; // the last thread's warning
    bool m_problemTags = false;
    bool m_problem = false;
};
