/*
 * Keeps a count of each step between consecutive times, updated as times are appended at the end
 * and dropped at the front, and finds the median from those counts only when asked after a change.
 */
#include "measure/stepmedian.h"

#include <algorithm>
#include <cmath>

void StepMedian::count(double from, double to, int change)
{
    const double step = std::abs(to - from);
    if (!(step > 0.0) || !std::isfinite(step))
        return;
    // An absent step enters with count 0; a step whose count falls back to 0 is removed.
    auto it = m_steps.emplace(step, 0).first;
    it->second += change;
    if (it->second == 0)
        m_steps.erase(it);
    m_stepCount += change;
    m_stale = true;
}

void StepMedian::append(double time)
{
    if (!m_times.empty())
        count(m_times.back(), time, 1);
    m_times.push_back(time);
}

void StepMedian::keepLast(int count)
{
    while (int(m_times.size()) > std::max(count, 0)) {
        if (m_times.size() > 1)
            this->count(m_times.at(0), m_times.at(1), -1);
        m_times.pop_front();
    }
}

void StepMedian::clear()
{
    m_times.clear();
    m_steps.clear();
    m_stepCount = 0;
    m_median = 0.0;
    m_stale = false;
}

double StepMedian::median() const
{
    if (!m_stale)
        return m_median;
    m_stale = false;
    m_median = 0.0;
    // Rows are stamped in whole seconds and come at a few distinct steps,
    // so the walk is short.
    int left = m_stepCount / 2;
    for (const auto &[step, n] : m_steps) {
        if (left < n) {
            m_median = step;
            break;
        }
        left -= n;
    }
    return m_median;
}
