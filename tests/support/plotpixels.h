#pragma once

#include "measure/curvesummary.h"
#include "measure/plotter.h"

#include <QColor>
#include <QImage>

#include <cmath>

namespace testsupport {

// The pixel column of time x in a plot of `width` x `height` at its current
// zoom level.
inline int plotColumn(const Plotter &plot, double x)
{
    const PlotSettings s = plot.curZoomPlotSettings();
    const PlotMapping map(s.minX, s.maxX, s.minY, s.maxY, Plotter::MarginLeft,
                          plot.width() - Plotter::MarginRight - 1, Plotter::MarginTop,
                          plot.height() - Plotter::MarginBottom - 1);
    return int(std::floor(map.mapX(x) + 0.5));
}

// The columns strictly between fromX and toX with a pixel of `color` in the
// plot area of `image`: where a curve is drawn between two points.
inline int columnsDrawnBetween(const QImage &image, int fromX, int toX, const QColor &color)
{
    int drawn = 0;
    for (int x = fromX + 1; x < toX; ++x) {
        for (int y = Plotter::MarginTop + 1; y < image.height() - Plotter::MarginBottom - 1; ++y) {
            if (image.pixelColor(x, y) == color) {
                ++drawn;
                break;
            }
        }
    }
    return drawn;
}

} // namespace testsupport
