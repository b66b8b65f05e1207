#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace testsupport {

// The worst lateness of a 1 ms timer in the GUI thread since it was made
// or reset(): how long the window could not repaint.
class StallProbe
{
public:
    StallProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = nowUs();
            m_worstUs = std::max(m_worstUs, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_timer.start();
    }
    // A stall that begins at once counts from here, before the first tick.
    void reset()
    {
        m_worstUs = 0;
        m_last = nowUs();
    }
    double worstMs() const { return std::max<qint64>(0, m_worstUs - 1000) / 1000.0; }
    // The same, also counting the time since the last tick: a stall that has
    // just ended counts before the timer has run again.
    double worstMsUpToNow() const
    {
        return std::max<qint64>(0, std::max(m_worstUs, nowUs() - m_last) - 1000) / 1000.0;
    }

private:
    qint64 nowUs() const { return m_clock.nsecsElapsed() / 1000; }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_worstUs = 0;
};

} // namespace testsupport
