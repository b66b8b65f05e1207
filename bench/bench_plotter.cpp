// Redraw and append costs of the plot widget at 1200 x 600, offscreen.
//
// Full redraw: one curve of 10 000 and of 1 000 000 points spread over the
// whole view; the time of refreshPixmap() plus the repaint, best of a few
// runs. Target: the large curve within 3x of the small one (the redraw
// follows the pixels, not the points). The large curve once more with 99
// gaps, where the curve breaks, and broken into runs of 16 points.
//
// Appending: 10 000 points one by one, each followed by a pass of the event
// loop (which repaints what the new points changed, once per frame),
// against the same loop storing the points in a vector beside an idle plot.
// Target: within 2x.

#include "core/debugqt.h"
#include "measure/plotter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double kStart = 1781000000.0; // a June 2026 time stamp
constexpr int kRuns = 7;

QVector<QPointF> walk(int count)
{
    QRandomGenerator random(42);
    QVector<QPointF> points;
    points.reserve(count);
    double y = 0.0;
    for (int i = 0; i < count; ++i) {
        y = qBound(-50.0, y + random.bounded(2.0) - 1.0, 50.0);
        points.append(QPointF(kStart + i, y));
    }
    return points;
}

PlotSettings viewOf(int count)
{
    PlotSettings s;
    s.minX = kStart;
    s.maxX = kStart + count;
    s.minY = -50;
    s.maxY = 50;
    s.adjust();
    return s;
}

// Best of kRuns, in milliseconds.
double best(const std::function<void()> &work)
{
    double result = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        result = std::min(result, timer.nsecsElapsed() / 1e6);
    }
    return result;
}

// gapEvery: a step of `gap` seconds after every so many points, with the
// curve broken across steps over 3 s (0: no gaps, no limit).
double redraw(int count, int gapEvery = 0, double gap = 60.0)
{
    Plotter plot;
    plot.resize(1200, 600);
    plot.show();
    QVector<QPointF> points = walk(count);
    if (gapEvery > 0) {
        plot.setGapLimit(3);
        for (int i = gapEvery; i < count; ++i)
            points[i].rx() += gap * (i / gapEvery);
    }
    PlotSettings view = viewOf(count);
    view.maxX = std::max(view.maxX, points.constLast().x());
    view.adjust();
    plot.setPlotSettings(view);
    plot.setCurveData(0, points);
    QApplication::processEvents();
    return best([&plot] {
        plot.refreshPixmap();
        plot.repaint();
    });
}

double appendWithPlot(const QVector<QPointF> &points)
{
    double result = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        Plotter plot;
        plot.resize(1200, 600);
        plot.show();
        plot.setPlotSettings(viewOf(int(points.size())));
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (const QPointF &p : points) {
            plot.addpendCurveData(0, p);
            QApplication::processEvents();
        }
        // The last frame reaches the screen too.
        plot.repaint();
        result = std::min(result, timer.nsecsElapsed() / 1e6);
    }
    return result;
}

// The same loop with the plot on screen but not fed: the points go into a
// vector, so only the plot's own work differs between the two.
double appendWithoutPlot(const QVector<QPointF> &points)
{
    double result = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        Plotter plot;
        plot.resize(1200, 600);
        plot.show();
        plot.setPlotSettings(viewOf(int(points.size())));
        QApplication::processEvents();
        QVector<QPointF> store;
        QElapsedTimer timer;
        timer.start();
        for (const QPointF &p : points) {
            store.append(p);
            QApplication::processEvents();
        }
        result = std::min(result, timer.nsecsElapsed() / 1e6);
    }
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);

    const double small = redraw(10000);
    const double large = redraw(1000000);
    std::printf("full redraw, 10 000 points:    %8.3f ms\n", small);
    std::printf("full redraw, 1 000 000 points: %8.3f ms  (%.2fx, target within 3x)\n", large, large / small);
    const double gaps = redraw(1000000, 10000);
    std::printf("full redraw, 1 000 000 points, a gap every 10 000: %8.3f ms  (%.2fx)\n", gaps, gaps / small);
    // Runs of 16 points between 5 s gaps: each run is drawn on its own, but
    // the points of a run that shares a pixel column are taken at once.
    const double joined = redraw(1000000, 16, 0.0);
    const double runs = redraw(1000000, 16, 5.0);
    std::printf("full redraw, 1 000 000 points, a gap every 16:     %8.3f ms  (%.2fx of the same curve "
                "without gaps)\n",
                runs, runs / joined);

    const QVector<QPointF> points = walk(10000);
    const double with = appendWithPlot(points);
    const double without = appendWithoutPlot(points);
    std::printf("append 10 000 points with repaints: %8.3f ms\n", with);
    std::printf("append 10 000 points without plot:  %8.3f ms  (%.2fx, target within 2x)\n", without, with / without);
    return 0;
}
