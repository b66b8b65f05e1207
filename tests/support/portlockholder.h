#pragma once

#include "core/port.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <memory>

namespace testsupport {

// Another thread holding a port's lock, as an exchange on the line does,
// from construction until the test lets go of it (at the latest after 5 s,
// so that a test of a caller that waits for the lock ends).
class PortLockHolder
{
public:
    explicit PortLockHolder(Port *port)
        : m_link(port->link())
    {
        m_thread.reset(QThread::create([this] {
            const PortLocker locker(m_link);
            m_held.release();
            m_letGoInTime = m_letGo.tryAcquire(1, 5000);
        }));
        m_thread->start();
        m_held.acquire();
    }
    ~PortLockHolder() { endedByLetGo(); }
    PortLockHolder(const PortLockHolder &) = delete;
    PortLockHolder &operator=(const PortLockHolder &) = delete;

    // Any thread.
    void letGo() { m_letGo.release(); }
    // Lets go and waits for the thread; false when it had let go on its own
    // after its 5 s before the test did.
    bool endedByLetGo()
    {
        letGo();
        m_thread->wait();
        return m_letGoInTime;
    }

private:
    std::shared_ptr<PortLink> m_link;
    std::unique_ptr<QThread> m_thread;
    QSemaphore m_held;
    QSemaphore m_letGo;
    std::atomic<bool> m_letGoInTime{false};
};

} // namespace testsupport
