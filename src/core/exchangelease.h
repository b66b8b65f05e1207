#pragma once

#include <QMutex>

#include <atomic>

// What stays of a request given up on the line: its device (the waiter gave
// up, polling let go of it, its tags go), so the exchange thread may still
// write the device's traffic log; or nothing, as the device may go with
// the release (its removal, the port's).
enum class DeviceFate { Stays, MayGo };

// What a port's exchange thread may touch of the tree while it runs one
// request. The thread holds the request's lease whenever it reads or
// changes the tag, its device or the port, and lets go of it while it waits:
// for the port's lock, for the line, in a pause (Away). Whoever takes away
// what a request touches abandons it first, under a Hold: that costs a
// moment under the lease, never a wait for the line. An abandoned request
// touches nothing of the tree again: each step after a wait asks
// isAbandoned() and returns at once, its answer dropped. As the Hold is only
// granted while the thread waits or is between requests, a request that
// took its answer before it is done with it by then: a request is either
// abandoned before its answer lands, or not at all.
class ExchangeLease
{
public:
    ExchangeLease() = default;
    Q_DISABLE_COPY_MOVE(ExchangeLease)

    // The exchange thread: a new request, not abandoned (the caller keeps
    // this in step with abandon(), e.g. under one lock).
    void renew();
    // Under a Hold, or on the exchange thread itself.
    void abandon();
    bool isAbandonedRequest() const { return m_abandoned.load(); }
    // Under a Hold: abandoned while its device stays (DeviceFate::Stays):
    // its waiter cancelled it, or polling let go of it. Until
    // forgetCancelled() the thread may still tell that device's traffic log
    // what the request put on the line and how it ended ("cancelled").
    void cancel();
    bool isCancelledRequest() const { return m_cancelled.load(); }
    // Under a Hold: the device of a cancelled request may go now.
    void forgetCancelled() { m_cancelled.store(false); }
    // The exchange thread holds the lease, as its current one, from take()
    // to release().
    void take();
    void release();

    // The current thread's request was abandoned; false on a thread that
    // holds no lease.
    static bool isAbandoned();
    // The current thread's request was cancelled and its device is still
    // there: it may write to the device's traffic log, nothing else.
    static bool isCancelled();
    // The current thread's request was abandoned before the moment given
    // in microseconds of CLOCK_MONOTONIC, the clock of the Modbus layer's
    // times.
    static bool wasAbandonedBefore(qint64 monotonicUs);

    // Any other thread holds the lease for a scope: the exchange thread then
    // waits (away), has not begun, or is done with its request, and touches
    // nothing of the tree until the scope ends. Nothing on the exchange
    // thread itself, which holds it already.
    class Hold
    {
    public:
        explicit Hold(ExchangeLease &lease);
        ~Hold();
        Q_DISABLE_COPY_MOVE(Hold)

    private:
        ExchangeLease *m_lease;
    };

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
    static qint64 monotonicMicroseconds();

    QMutex m_mutex;
    std::atomic<bool> m_abandoned{false};
    std::atomic<bool> m_cancelled{false};
    std::atomic<qint64> m_abandonedAtUs{0};
};
