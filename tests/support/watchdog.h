#pragma once

#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <thread>

namespace testsupport {

// Ends the test program when the GUI thread does not leave a scope in
// time, so a deadlock or an endless loop fails at once instead of hanging
// until the test time-out.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
        : m_thread([this, seconds] {
            for (int i = 0; i < seconds * 10 && !m_done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!m_done)
                qFatal("the GUI thread did not come back within %d s", seconds);
        })
    {
    }
    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
    }
    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};

} // namespace testsupport
