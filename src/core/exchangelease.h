#pragma once

#include <QMutex>

#include <atomic>

// What a port's exchange thread may touch of the tree while it runs one
// request. The thread holds the request's lease whenever it reads or
// changes the tag, its device or the port, and lets go of it while it waits:
// for the port's lock, for the line, in a pause (Away). Whoever takes away
// what the request touches abandons it first; that costs a moment under the
// lease, never a wait for the line. An abandoned request touches nothing of
// the tree again: each step after a wait asks isAbandoned() and returns at
// once, its answer dropped.
class ExchangeLease
{
public:
    ExchangeLease() = default;
    Q_DISABLE_COPY_MOVE(ExchangeLease)

    // The exchange thread: a new request, not abandoned (the caller keeps
    // this in step with abandon(), e.g. under one lock).
    void renew() { m_abandoned.store(false); }
    void abandon() { m_abandoned.store(true); }
    bool isAbandonedRequest() const { return m_abandoned.load(); }
    // The exchange thread holds the lease, as its current one, from take()
    // to release().
    void take();
    void release();
    // Any other thread, after abandon(): returns once the exchange thread
    // holds no part of the tree (it waits, or it has not begun, or it is
    // done); from then on it touches none of it.
    void settle();

    // The current thread's request was abandoned; false on a thread that
    // holds no lease.
    static bool isAbandoned();

    // Lets go of the current thread's lease for a wait and takes it back
    // after; nothing on a thread that holds none. Whatever follows the wait
    // asks isAbandoned() before it touches the tree.
    class Away
    {
    public:
        Away();
        ~Away();
        Q_DISABLE_COPY_MOVE(Away)

    private:
        ExchangeLease *m_lease;
    };

private:
    QMutex m_mutex;
    std::atomic<bool> m_abandoned{false};
};
