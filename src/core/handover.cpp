/*
 * One mutex guards the open flag, the ticket, the processed flag and the let-ahead count. wait()
 * sleeps on the condition that finish() wakes; abandon() wakes nobody, because the waiter itself
 * calls it.
 */
#include "core/handover.h"

#include <QMutexLocker>

#include <utility>

HandOver::HandOver(Start start)
    : m_open(start == Open)
    , m_processed(start == Closed)
{
}

quint64 HandOver::begin()
{
    QMutexLocker locker(&m_mutex);
    m_open = true;
    // The first begin() returns 1, and ticket 0 stays with an Open start.
    return ++m_ticket;
}

bool HandOver::wait(QDeadlineTimer deadline)
{
    QMutexLocker locker(&m_mutex);
    while (m_open) {
        // On timeout, wait() still answers true if the hand-over closed just then.
        if (!m_done.wait(&m_mutex, deadline))
            return !m_open;
    }
    return true;
}

bool HandOver::finish(bool processed, std::optional<quint64> ticket)
{
    QMutexLocker locker(&m_mutex);
    if (!isCurrent(ticket))
        return false;
    m_open = false;
    // abandon() leaves this flag as it is, so wasProcessed() keeps reporting the last finished
    // hand-over.
    m_processed = processed;
    m_done.wakeAll();
    return true;
}

bool HandOver::abandon(std::optional<quint64> ticket)
{
    QMutexLocker locker(&m_mutex);
    if (!isCurrent(ticket))
        return false;
    m_open = false;
    return true;
}

bool HandOver::isOpen() const
{
    QMutexLocker locker(&m_mutex);
    return m_open;
}

bool HandOver::isAwaited(std::optional<quint64> ticket) const
{
    QMutexLocker locker(&m_mutex);
    return isCurrent(ticket);
}

bool HandOver::wasProcessed() const
{
    QMutexLocker locker(&m_mutex);
    return m_processed;
}

void HandOver::letAhead(int count)
{
    QMutexLocker locker(&m_mutex);
    m_letAhead += count;
}

int HandOver::takeLetAhead()
{
    QMutexLocker locker(&m_mutex);
    // Returns the count and resets it to zero in one locked step.
    return std::exchange(m_letAhead, 0);
}
