/*
 * Scrolls, rounds and widens a plot range. adjust() runs adjustAxis on each axis, which widens a
 * zero-width span through widenAxis so the step is never taken from log10(0), then snaps the
 * bounds outwards to a 1-2-5 step.
 */
#include "measure/plotsettings.h"

#include <algorithm>
#include <cmath>
#include <limits>

void PlotSettings::scroll(int dx, int dy)
{
    // One step is one grid interval, so scroll(1, 0) on [0, 10] with 5 ticks moves X to [2, 12].
    const double stepX = spanX() / numXTicks;
    minX += dx * stepX;
    maxX += dx * stepX;

    const double stepY = spanY() / numYTicks;
    minY += dy * stepY;
    maxY += dy * stepY;
}

void PlotSettings::adjust()
{
    adjustAxis(minX, maxX, numXTicks);
    adjustAxis(minY, maxY, numYTicks);
}

void PlotSettings::widenCollapsed()
{
    if (std::isfinite(minX) && minX == maxX)
        widenAxis(minX, maxX);
    if (std::isfinite(minY) && minY == maxY)
        widenAxis(minY, maxY);
}

bool PlotSettings::widenAxis(double &min, double &max)
{
    // A collapsed span gets one unit on each side, or a relative margin
    // where one unit would vanish in the rounding of a large value.
    if (!(max - min > 0.0) || !std::isfinite(max - min)) {
        // For min = max = 5 the pad is 1, giving [4, 6]; at 1e9 it is 1000.
        const double pad = std::max(1.0, std::abs(min) * 1e-6);
        min -= pad;
        max += pad;
    }
    return max - min > 0.0 && std::isfinite(max - min);
}

void PlotSettings::adjustAxis(double &min, double &max, int &numTicks)
{
    if (!std::isfinite(min) || !std::isfinite(max))
        return;
    if (max < min)
        std::swap(min, max);
    if (!widenAxis(min, max))
        return;

    // Example: [3, 17] gives grossStep 3.5 and base step 1, doubled to 2; ticks = 9 - 1 = 8,
    // bounds [2, 18].
    const double grossStep = (max - min) * 0.25;
    double step = std::pow(10.0, std::floor(std::log10(grossStep)));
    if (grossStep > 5 * step)
        step *= 5;
    else if (grossStep > 2 * step)
        step *= 2;
    if (!(step > 0.0) || !std::isfinite(step))
        return;

    const double ticks = std::ceil(max / step) - std::floor(min / step);
    // Three or fewer steps, or a count too large for int, set numTicks to 4.
    numTicks = ticks > 3 && ticks < std::numeric_limits<int>::max() ? int(ticks) : 4;
    min = std::floor(min / step) * step;
    max = std::ceil(max / step) * step;
}

bool operator==(const PlotSettings &a, const PlotSettings &b)
{
    return a.minX == b.minX && a.maxX == b.maxX && a.numXTicks == b.numXTicks && a.minY == b.minY
        && a.maxY == b.maxY && a.numYTicks == b.numYTicks;
}
