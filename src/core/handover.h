#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <optional>

// A thread hands work to the polling thread and waits for its end: the
// worker ends the hand-over, the waiter may give up first. Each begin()
// opens a new hand-over under a new ticket, so that the late end of an
// older one (given up by its waiter) cannot end the current one. Without a
// ticket the calls concern whatever hand-over is open.
class HandOver
{
public:
    enum Start {
        Closed, // nothing open; the last one counts as processed
        Open    // open from the start under ticket 0, not processed yet
    };

    explicit HandOver(Start start = Closed);
    HandOver(const HandOver &) = delete;
    HandOver &operator=(const HandOver &) = delete;

    // Opens a hand-over and returns its ticket.
    quint64 begin();
    // True once ended; false when the deadline passed first.
    bool wait(QDeadlineTimer deadline);
    // Worker: ends the open hand-over (of this ticket); false (and nothing
    // changes) when none is open: ended, or given up by its waiter.
    bool finish(bool processed, std::optional<quint64> ticket = std::nullopt);
    // The waiter gives up: the hand-over ends unprocessed in its waiter's
    // eyes. False when it ended first.
    bool abandon(std::optional<quint64> ticket = std::nullopt);
    bool isOpen() const;
    // Whether a waiter still waits for the hand-over (of this ticket).
    bool isAwaited(std::optional<quint64> ticket = std::nullopt) const;
    // Whether the last hand-over that ended was processed.
    bool wasProcessed() const;

    // Worker: count requests went ahead of the work between two of its
    // turns; the waiter allows for them.
    void letAhead(int count);
    // The waiter: how many went ahead since it last asked.
    int takeLetAhead();

private:
    bool isCurrent(std::optional<quint64> ticket) const { return m_open && (!ticket || *ticket == m_ticket); }

    mutable QMutex m_mutex;
    QWaitCondition m_done;
    bool m_open;
    bool m_processed;
    quint64 m_ticket = 0;
    int m_letAhead = 0;
};
