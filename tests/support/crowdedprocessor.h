#pragma once

#include <QThread>

#include <atomic>
#include <thread>

#include <sched.h>
#include <sys/resource.h>

namespace testsupport {

// One processor kept busy by a thread of its own, for as long as the object
// lives. A thread that joins it runs on that processor alone and yields to
// the busy thread: woken, it waits for the busy one's time slice to end, as
// a thread of a loaded machine does, however idle the rest of the machine.
class CrowdedProcessor
{
public:
    CrowdedProcessor()
        : m_cpu(QThread::idealThreadCount() - 1)
        , m_busy([this] {
            pinTo(m_cpu);
            while (!m_done.load(std::memory_order_relaxed)) {
            }
        })
    {
    }
    ~CrowdedProcessor()
    {
        m_done = true;
        m_busy.join();
    }
    CrowdedProcessor(const CrowdedProcessor &) = delete;
    CrowdedProcessor &operator=(const CrowdedProcessor &) = delete;

    // Moves the calling thread onto the busy processor, behind the busy thread.
    void join() const
    {
        pinTo(m_cpu);
        setpriority(PRIO_PROCESS, 0, 10);
    }

private:
    static void pinTo(int cpu)
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(cpu, &set);
        sched_setaffinity(0, sizeof set, &set);
    }

    const int m_cpu;
    std::atomic<bool> m_done{false};
    std::thread m_busy;
};

} // namespace testsupport
