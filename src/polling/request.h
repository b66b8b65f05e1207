#pragma once

#include <QVariant>

class Tag;

// One unit of work of a port's polling engine: read one tag, or write one
// value into it. A plain value: the worker keeps requests by value in its
// queue, so a request has no owner and no thread to be deleted in.
class Request
{
public:
    enum Type { Read = 0, Write = 1 };

    Request() = default;

    // A read of the tag (what a scheduler tick queues).
    static Request read(Tag *tag);
    // A write of value into the tag.
    static Request write(Tag *tag, const QVariant &value);

    // Takes the priority from the tag's "priority" at this moment.
    void setTag(Tag *tag);
    Tag *tag() const { return m_tag; }
    void setType(int type) { m_type = type; }
    int type() const { return m_type; }
    void setValue(const QVariant &value) { m_value = value; }
    QVariant value() const { return m_value; }
    int priority() const { return m_priority; }

    // A GUI thread waits for this request under the tag's hand-over ticket.
    void setHandOver(quint64 ticket);
    bool handOver() const { return m_handOver; }
    quint64 handOverTicket() const { return m_ticket; }

    // Place in arrival order, given by the worker's queue.
    void setSequence(quint64 sequence) { m_sequence = sequence; }
    quint64 sequence() const { return m_sequence; }

    // Reads or writes the tag; true when the tag's state is "No error" afterwards.
    bool process() const;

    // Leaves after other: a lower priority, or the same one and a later arrival.
    bool operator<(const Request &other) const
    {
        return m_priority != other.m_priority ? m_priority < other.m_priority : m_sequence > other.m_sequence;
    }

private:
    Tag *m_tag = nullptr;
    int m_type = Read;
    QVariant m_value;
    int m_priority = 0;
    bool m_handOver = false;
    quint64 m_ticket = 0;
    quint64 m_sequence = 0;
};

// Queue order: true when a leaves after b (a lower priority, or an equal one
// and a later arrival).
inline bool requestLessThan(const Request &a, const Request &b)
{
    return a < b;
}
