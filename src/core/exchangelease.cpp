#include "core/exchangelease.h"

namespace {

// The lease the current thread holds, null when it holds none (or is away).
thread_local ExchangeLease *t_current = nullptr;

} // namespace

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

ExchangeLease::Away::Away()
    : m_lease(t_current)
{
    if (!m_lease)
        return;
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
