/*
 * Links each lease to the exchange thread through a thread-local pointer. take() and release() set
 * and clear that pointer together with the mutex, and Away does the same around a wait. The static
 * queries read the flags through the pointer, so on a thread that holds no lease they answer
 * false.
 */
#include "core/exchangelease.h"

#include <time.h>

namespace {

// The lease the current thread holds, null when it holds none (or is away).
thread_local ExchangeLease *t_current = nullptr;

} // namespace

void ExchangeLease::renew()
{
    m_cancelled.store(false);
    m_abandoned.store(false);
}

void ExchangeLease::abandon()
{
    m_abandonedAtUs.store(monotonicMicroseconds());
    // The time is stored before the flag, so a thread that sees the flag set also sees its time.
    m_abandoned.store(true);
}

void ExchangeLease::cancel()
{
    abandon();
    m_cancelled.store(true);
}

void ExchangeLease::take()
{
    m_mutex.lock();
    t_current = this;
}

void ExchangeLease::release()
{
    t_current = nullptr;
    m_mutex.unlock();
}

ExchangeLease::Hold::Hold(ExchangeLease &lease)
    : m_lease(t_current == &lease ? nullptr : &lease)
{
    if (m_lease)
        m_lease->m_mutex.lock();
}

ExchangeLease::Hold::~Hold()
{
    if (m_lease)
        m_lease->m_mutex.unlock();
}

bool ExchangeLease::isAbandoned()
{
    return t_current && t_current->m_abandoned.load();
}

bool ExchangeLease::isCancelled()
{
    return isAbandoned() && t_current->m_cancelled.load();
}

bool ExchangeLease::wasAbandonedBefore(qint64 monotonicUs)
{
    return isAbandoned() && t_current->m_abandonedAtUs.load() < monotonicUs;
}

qint64 ExchangeLease::monotonicMicroseconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Example: 2 s and 500000 ns give 2000500 µs.
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

ExchangeLease::Away::Away()
    : m_lease(t_current)
{
    if (!m_lease)
        return;
    // The pointer is cleared before unlocking, so queries during the wait answer false.
    t_current = nullptr;
    m_lease->m_mutex.unlock();
}

ExchangeLease::Away::~Away()
{
    if (!m_lease)
        return;
    m_lease->m_mutex.lock();
    t_current = m_lease;
}
