#pragma once

#include "core/handover.h"
#include "core/jobturn.h"

#include <QVariant>

#include <functional>
#include <memory>

class Device;
class Tag;

// One unit of work of a port's polling engine: read one tag, write one
// value into it, or run a job with one device (a check, a list of reads).
// A plain value: the worker keeps requests by value in its queue, so a
// request has no owner and no thread to be deleted in.
class Request
{
public:
    enum Type { Read = 0, Write = 1, Job = 2 };

    Request() = default;

    // A read of the tag (what a scheduler tick queues).
    static Request read(Tag *tag);
    // A write of value into the tag.
    static Request write(Tag *tag, const QVariant &value);

    // An exchange with the device run by work (true: it went well), waited
    // for through handOver.
    static Request job(const Device *device, int priority, std::function<bool()> work,
                       std::shared_ptr<HandOver> handOver);
    // The same in turns: each call of turn is one turn, and one that says
    // Again (or AgainAtOnce) is queued for the next.
    static Request job(const Device *device, int priority, std::function<JobTurn()> turn,
                       std::shared_ptr<HandOver> handOver);

    // Takes the priority from the tag's "priority" at this moment.
    void setTag(Tag *tag);
    Tag *tag() const { return m_tag; }
    // The hand-over a job is waited for through; null for a tag's request.
    const HandOver *jobHandOver() const { return m_jobHandOver.get(); }
    // The tag's device (as it was when the tag was given), or the job's:
    // never looked up through a tag that may be gone.
    const Device *device() const { return m_device; }
    // A read or write of a tag, or a job with a device: what the polling
    // statistics count. A job of the port's own (a close) asks no device.
    bool asksDevice() const { return m_tag || m_device; }
    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    void setValue(const QVariant &value) { m_value = value; }
    QVariant value() const { return m_value; }
    int priority() const { return m_priority; }

    // A GUI thread waits for this request under the tag's hand-over ticket.
    void setHandOver(quint64 ticket);
    bool handOver() const { return m_handOver; }
    quint64 handOverTicket() const { return m_ticket; }
    // Whether the waiter of a hand-over still waits.
    bool isAwaited() const;
    // Ends the wait of a hand-over; processed false when it never ran.
    void endHandOver(bool processed) const;
    // Tells the waiter of a job that count requests go ahead of its next turn.
    void letAhead(int count) const;

    // A read queued by a polling tick: a request of the window leaves
    // before it at the same priority.
    void setPolled(bool on) { m_polled = on; }
    bool isPolled() const { return m_polled; }
    // A job queued for its next turn: it takes its place among the polled
    // reads of its priority, behind those that fell due before or, placed
    // behind one of them, right after that one.
    void setNextTurn(bool on) { m_nextTurn = on; }
    bool isNextTurn() const { return m_nextTurn; }

    // Place in arrival order, given by the worker's queue.
    void setSequence(quint64 sequence)
    {
        m_sequence = sequence;
        m_behind = false;
    }
    quint64 sequence() const { return m_sequence; }
    // Takes the place right after the request of that arrival.
    void placeBehind(quint64 sequence)
    {
        m_sequence = sequence;
        m_behind = true;
    }

    // Reads or writes the tag; true when the tag's state is "No error"
    // afterwards. A job's turn, true when the job is done and went well.
    bool process() const;
    // A job's turn.
    JobTurn takeTurn() const;
    // The tag's last exchange (after process(): this one) got no answer in time.
    bool timedOut() const;

    // Leaves after other: a lower priority; or the same one, and polled (or
    // a job's next turn) where other is not; or else a later arrival (one
    // placed behind an arrival leaves right after it).
    bool operator<(const Request &other) const
    {
        if (m_priority != other.m_priority)
            return m_priority < other.m_priority;
        if (takesTurns() != other.takesTurns())
            return takesTurns();
        if (m_sequence != other.m_sequence)
            return m_sequence > other.m_sequence;
        return m_behind && !other.m_behind;
    }

    // Polled, or a job's next turn.
    bool takesTurns() const { return m_polled || m_nextTurn; }

private:

    Tag *m_tag = nullptr;
    int m_type = Read;
    QVariant m_value;
    int m_priority = 0;
    bool m_handOver = false;
    bool m_polled = false;
    bool m_nextTurn = false;
    quint64 m_ticket = 0;
    quint64 m_sequence = 0;
    bool m_behind = false; // placed right after the request of m_sequence
    const Device *m_device = nullptr; // the tag's or the job's
    std::function<JobTurn()> m_turn;
    std::shared_ptr<HandOver> m_jobHandOver;
};

// Queue order: true when a leaves after b.
inline bool requestLessThan(const Request &a, const Request &b)
{
    return a < b;
}
