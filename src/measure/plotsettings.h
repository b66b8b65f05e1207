#pragma once

// The visible range of a plot: X in seconds since 1970-01-01 UTC, Y in the
// curves' units, and the number of grid intervals on each axis. One record
// per zoom level; copied by value.
struct PlotSettings
{
    double minX = 0.0;
    double maxX = 10.0;
    int numXTicks = 5;
    double minY = 0.0;
    double maxY = 10.0;
    int numYTicks = 5;

    // Moves the range by whole grid steps (dx, dy intervals).
    void scroll(int dx, int dy);
    // Rounds both axes outwards to "nice" bounds and tick counts.
    void adjust();
    // Gives an axis without width (one value, finite) the margin adjust()
    // gives it, and leaves every other axis as it is.
    void widenCollapsed();

    double spanX() const { return maxX - minX; }
    double spanY() const { return maxY - minY; }

    // Rounds [min, max] outwards to a multiple of a step of 1, 2 or 5 times
    // a power of ten, about a quarter of the span, and sets numTicks to the
    // number of steps (at least 4). A span without width (one value, or a
    // range the owner let collapse) is widened first, so the step is never
    // taken from log10(0); bounds that are not finite are left alone.
    static void adjustAxis(double &min, double &max, int &numTicks);

private:
    // Widens [min, max] when it has no width; false when it still has none.
    static bool widenAxis(double &min, double &max);
};

bool operator==(const PlotSettings &a, const PlotSettings &b);
inline bool operator!=(const PlotSettings &a, const PlotSettings &b) { return !(a == b); }
