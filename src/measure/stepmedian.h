#pragma once

#include <deque>
#include <map>

// The usual distance of rows recorded one after the other: the median of
// the steps between consecutive times of a series that grows at its end and
// loses its oldest times at its front (a table that keeps its newest rows).
// Steps that are zero or not finite count for nothing. Of an even number of
// steps the upper middle one is taken. A plot joins rows up to a few of
// these steps apart; wider, nothing was recorded between them.
class StepMedian
{
public:
    void append(double time);
    // Only the newest `count` times stay.
    void keepLast(int count);
    void clear();

    int size() const { return int(m_times.size()); }
    // 0 without a step.
    double median() const;

private:
    void count(double from, double to, int change);

    std::deque<double> m_times;
    std::map<double, int> m_steps; // step -> how often it occurs
    int m_stepCount = 0;
    mutable double m_median = 0.0;
    mutable bool m_stale = false;
};
