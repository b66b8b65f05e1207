#include "core/debugqt.h"
#include "measure/plotter.h"
#include "support/plotpixels.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <cmath>

Q_DECLARE_METATYPE(PlotSettings)

namespace QTest {
template<>
char *toString(const PlotSettings &s)
{
    return qstrdup(QStringLiteral("x %1..%2 /%3, y %4..%5 /%6")
                       .arg(s.minX, 0, 'f', 3).arg(s.maxX, 0, 'f', 3).arg(s.numXTicks)
                       .arg(s.minY, 0, 'f', 3).arg(s.maxY, 0, 'f', 3).arg(s.numYTicks)
                       .toUtf8().constData());
}
} // namespace QTest

using testsupport::columnsDrawnBetween;
using testsupport::plotColumn;

namespace {

PlotSettings range(double minX, double maxX, double minY, double maxY)
{
    PlotSettings s;
    s.minX = minX;
    s.maxX = maxX;
    s.minY = minY;
    s.maxY = maxY;
    return s;
}

QVector<QPointF> randomWalk(int count, double x0, double dx, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<QPointF> points;
    points.reserve(count);
    double y = 5.0;
    for (int i = 0; i < count; ++i) {
        y += random.bounded(2.0) - 1.0;
        y = qBound(-20.0, y, 30.0);
        points.append(QPointF(x0 + i * dx, y));
    }
    return points;
}

// A random walk with stretches where nothing was recorded: about one step
// in 200 longer by up to `gap` seconds, and one point in 300 not finite.
// The level jumps at each, so that a line across would show even within
// one pixel column.
QVector<QPointF> walkWithGaps(int count, double x0, double dx, double gap, quint32 seed)
{
    QVector<QPointF> points = randomWalk(count, x0, dx, seed);
    QRandomGenerator random(seed + 1);
    double shift = 0.0;
    double lift = 0.0;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random.bounded(200) == 0) {
            shift += gap * (0.01 + random.bounded(0.99));
            lift = random.bounded(30.0) - 15.0;
        }
        points[i].rx() += shift;
        points[i].ry() += lift;
        if (random.bounded(300) == 0) {
            points[i].ry() = std::numeric_limits<double>::quiet_NaN();
            lift = random.bounded(30.0) - 15.0;
        }
    }
    return points;
}

void hideButtons(Plotter &plot)
{
    for (QToolButton *button : plot.findChildren<QToolButton *>())
        button->hide();
}

// The plot on screen at 800 x 400 without its buttons, its picture drawn:
// points appended from here on are drawn one by one into it.
bool showPlot(Plotter &plot, double gapLimit, const PlotSettings &settings)
{
    plot.resize(800, 400);
    plot.show();
    hideButtons(plot);
    if (!QTest::qWaitForWindowExposed(&plot))
        return false;
    plot.setGapLimit(gapLimit);
    plot.setPlotSettings(settings);
    plot.repaint();
    return true;
}

// The picture a plot should show for one curve: its grid with every point
// drawn, marks and the polyline through all points, without any reduction.
// Consecutive points are joined unless one is not finite or, with a gap
// limit, they lie further apart than it; a point joined to neither
// neighbour is drawn as a point.
QImage unreducedPicture(const PlotSettings &s, const QVector<QPointF> &points, bool lineMode, QSize size,
                        double gapLimit = 0.0)
{
    Plotter empty;
    empty.resize(size);
    empty.show();
    hideButtons(empty);
    empty.setPlotSettings(s);
    QImage image = empty.grab().toImage();

    const int w = size.width();
    const int h = size.height();
    const PlotMapping map(s.minX, s.maxX, s.minY, s.maxY, 80, w - 36, 30, h - 51);
    QPainter painter(&image);
    painter.setClipRect(QRect(QPoint(81, 31), QPoint(w - 37, h - 52)));
    painter.setPen(Plotter::curveColor(3));
    const double span = s.maxX - s.minX;
    const int mark = span > 600 ? 1 : span > 300 ? 2 : 3;
    const auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    const auto joined = [&](qsizetype a, qsizetype b) {
        if (a < 0 || b >= points.size() || !finite(points.at(a)) || !finite(points.at(b)))
            return false;
        return gapLimit <= 0 || std::abs(points.at(b).x() - points.at(a).x()) <= gapLimit;
    };
    QPolygonF polyline;
    for (const QPointF &p : points) {
        const QPointF px = map.map(p);
        const QPointF pixel(std::floor(px.x() + 0.5), std::floor(px.y() + 0.5));
        polyline.append(pixel);
        if (finite(p) && (!lineMode || span <= 1200) && p.x() >= s.minX && p.x() <= s.maxX)
            painter.drawRect(QRectF(pixel.x() - 1, pixel.y() - 1, mark, mark));
    }
    if (lineMode) {
        QVector<QLineF> lines;
        for (int i = 0; i < polyline.size(); ++i) {
            if (joined(i - 1, i))
                lines.append(QLineF(polyline.at(i - 1), polyline.at(i)));
            else if (finite(points.at(i)) && !joined(i, i + 1))
                painter.drawPoint(polyline.at(i));
        }
        painter.drawLines(lines);
    }
    return image;
}

} // namespace

class TstPlotter : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DebugQt::instance(DebugQt::FormatFlags | DebugQt::LevelError);
    }

    void defaults()
    {
        Plotter plot;
        QCOMPARE(plot.zoomLevelCount(), 1);
        QCOMPARE(plot.zoomLevel(), 0);
        QVERIFY(plot.utcTime());
        QVERIFY(plot.lineMode());
        QCOMPARE(plot.maxPoints(), 0);
        QCOMPARE(plot.curZoomPlotSettings(), PlotSettings());
        QCOMPARE(plot.sizeHint(), QSize(360, 240));
        QCOMPARE(plot.minimumSizeHint(), QSize(180, 120));
    }

    void curveColours()
    {
        QCOMPARE(Plotter::curveColor(0), QColor(Qt::red));
        QCOMPARE(Plotter::curveColor(12), QColor(Qt::red));
        QCOMPARE(Plotter::curveColor(5), QColor(Qt::yellow));
        QCOMPARE(Plotter::curveColor(11), QColor(Qt::darkYellow));
        QCOMPARE(Plotter::curveColor(-1), Plotter::curveColor(int(0xffffffffu % 12)));
    }

    // A rubber band pushes a zoom level; zooming out and dragging another
    // band cuts the levels above the current one.
    void rubberBandZoomStack()
    {
        Plotter plot;
        plot.resize(616, 480); // plot area 500 x 400 pixels
        plot.show();
        plot.setPlotSettings(range(0, 1000, 0, 100));
        QSignalSpy zoom(&plot, &Plotter::zoomChanged);
        auto *zoomIn = plot.findChild<QToolButton *>(QStringLiteral("zoomInButton"));
        auto *zoomOut = plot.findChild<QToolButton *>(QStringLiteral("zoomOutButton"));
        QVERIFY(zoomIn->isHidden() && zoomOut->isHidden());

        auto drag = [&plot](QPoint from, QPoint to) {
            QTest::mousePress(&plot, Qt::LeftButton, {}, from);
            QTest::mouseMove(&plot, to);
            QTest::mouseRelease(&plot, Qt::LeftButton, {}, to);
        };
        // Pixels 100..350 of the area's 500 in X, 100..300 of 400 rows in Y.
        drag(QPoint(80 + 100, 30 + 100), QPoint(80 + 350, 30 + 300));
        QCOMPARE(plot.zoomLevelCount(), 2);
        QCOMPARE(plot.zoomLevel(), 1);
        QCOMPARE(zoom.count(), 1);
        PlotSettings expected = range(200, 700, 100 - 0.25 * 300, 100 - 0.25 * 100);
        expected.adjust();
        QCOMPARE(plot.curZoomPlotSettings(), expected);
        QVERIFY(!zoomOut->isHidden());
        QVERIFY(zoomIn->isHidden());

        // A band of 3 pixels does nothing.
        drag(QPoint(200, 100), QPoint(202, 300));
        QCOMPARE(plot.zoomLevelCount(), 2);
        QCOMPARE(zoom.count(), 1);

        // "+" at the deepest level changes nothing.
        QTest::keyClick(&plot, Qt::Key_Plus);
        QCOMPARE(zoom.count(), 1);
        QTest::keyClick(&plot, Qt::Key_Minus);
        QCOMPARE(plot.zoomLevel(), 0);
        QCOMPARE(plot.curZoomPlotSettings(), range(0, 1000, 0, 100));
        QVERIFY(!zoomIn->isHidden() && zoomIn->isEnabled());
        QVERIFY(!zoomOut->isEnabled());
        QTest::keyClick(&plot, Qt::Key_Minus);
        QCOMPARE(zoom.count(), 2);

        drag(QPoint(80, 30), QPoint(80 + 250, 30 + 200));
        QCOMPARE(plot.zoomLevelCount(), 2);
        QCOMPARE(plot.zoomLevel(), 1);
        QVERIFY(plot.curZoomPlotSettings() != expected);
        QCOMPARE(plot.plotSettings(), range(0, 1000, 0, 100));

        // A new base range drops every level.
        plot.setPlotSettings(range(0, 10, 0, 10));
        QCOMPARE(plot.zoomLevelCount(), 1);
        QVERIFY(zoomIn->isHidden() && zoomOut->isHidden());
    }

    void keysAndWheelScrollByTicks()
    {
        Plotter plot;
        plot.resize(400, 300);
        plot.show();
        plot.setPlotSettings(range(0, 100, 0, 10)); // steps 20 and 2
        QSignalSpy zoom(&plot, &Plotter::zoomChanged);

        QTest::keyClick(&plot, Qt::Key_Right);
        QTest::keyClick(&plot, Qt::Key_Up);
        QCOMPARE(plot.curZoomPlotSettings(), range(20, 120, 2, 12));
        QTest::keyClick(&plot, Qt::Key_Left);
        QTest::keyClick(&plot, Qt::Key_Down);
        QCOMPARE(plot.curZoomPlotSettings(), range(0, 100, 0, 10));
        QCOMPARE(zoom.count(), 4);

        auto wheel = [&plot](int delta, Qt::KeyboardModifiers modifiers) {
            QWheelEvent event(QPointF(200, 150), plot.mapToGlobal(QPointF(200, 150)), QPoint(),
                              QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&plot, &event);
        };
        wheel(240, Qt::ControlModifier);
        QCOMPARE(plot.curZoomPlotSettings(), range(40, 140, 0, 10));
        wheel(-120, Qt::NoModifier);
        QCOMPARE(plot.curZoomPlotSettings(), range(40, 140, -2, 8));
        wheel(60, Qt::NoModifier);
        QCOMPARE(plot.curZoomPlotSettings(), range(40, 140, -2, 8));

        // Ctrl+P and Ctrl+L switch the mode and redraw; P alone does nothing.
        QTest::keyClick(&plot, Qt::Key_P);
        QVERIFY(plot.lineMode());
        QTest::keyClick(&plot, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(!plot.lineMode());
        QTest::keyClick(&plot, Qt::Key_L, Qt::ControlModifier);
        QVERIFY(plot.lineMode());
    }

    // An arrow button moves the curves its way (the range the other way)
    // and repeats until it is released.
    void arrowButtonRepeatsWhileHeld()
    {
        Plotter plot;
        plot.resize(400, 300);
        plot.show();
        plot.setPlotSettings(range(0, 100, 0, 10));
        auto holdFor = [&plot](const QString &name, int steps) {
            auto *button = plot.findChild<QToolButton *>(name);
            int count = 0;
            // Released by the event pass that follows the wanted step.
            const QMetaObject::Connection connection = connect(&plot, &Plotter::zoomChanged, button, [&] {
                if (++count == steps)
                    QTimer::singleShot(0, button, [button] { QTest::mouseRelease(button, Qt::LeftButton); });
            });
            QTest::mousePress(button, Qt::LeftButton);
            disconnect(connection);
            return count;
        };
        QCOMPARE(holdFor(QStringLiteral("leftButton"), 2), 2);
        QCOMPARE(plot.curZoomPlotSettings().minX, 40.0);
        QCOMPARE(holdFor(QStringLiteral("upButton"), 1), 1);
        QCOMPARE(plot.curZoomPlotSettings().minY, -2.0);
        QCOMPARE(holdFor(QStringLiteral("rightButton"), 1), 1);
        QCOMPARE(plot.curZoomPlotSettings().minX, 20.0);
    }

    void trimmingInBlocksOfSixty_data()
    {
        QTest::addColumn<double>("viewMinX");
        QTest::addColumn<bool>("moved");
        QTest::newRow("first kept right of the view: view follows") << 0.0 << true;
        QTest::newRow("first kept left of the view: signal") << 1000.0 << false;
    }
    void trimmingInBlocksOfSixty()
    {
        QFETCH(double, viewMinX);
        QFETCH(bool, moved);
        Plotter plot;
        plot.resize(400, 300);
        plot.setPlotSettings(range(viewMinX, 2000, 0, 10));
        plot.setMaxPoints(100);
        QSignalSpy zoom(&plot, &Plotter::zoomChanged);
        QSignalSpy minX(&plot, &Plotter::minXChanged);

        for (int i = 0; i < 161; ++i)
            QVERIFY(!plot.addpendCurveData(1, QPointF(i, 5)));
        QCOMPARE(plot.curveData(1).size(), 161);
        QCOMPARE(zoom.count(), 0);

        // The 162nd append finds 161 points, drops 60 and appends.
        QCOMPARE(plot.addpendCurveData(1, QPointF(161, 5)), moved);
        const QVector<QPointF> kept = plot.curveData(1);
        QCOMPARE(kept.size(), 102);
        QCOMPARE(kept.first().x(), 60.0);
        QCOMPARE(kept.last().x(), 161.0);
        if (moved) {
            QCOMPARE(zoom.count(), 1);
            QCOMPARE(minX.count(), 0);
            PlotSettings expected = range(60, 2000, 0, 10);
            expected.adjust();
            QCOMPARE(plot.curZoomPlotSettings(), expected);
        } else {
            QCOMPARE(zoom.count(), 0);
            QCOMPARE(minX.count(), 1);
            QCOMPARE(minX.first().first().toDouble(), 60.0);
            QCOMPARE(plot.curZoomPlotSettings().minX, viewMinX);
        }

        // Steady state: between limit + 1 and limit + 61 points.
        for (int i = 162; i < 1000; ++i) {
            plot.addpendCurveData(1, QPointF(i, 5));
            const int size = int(plot.curveData(1).size());
            QVERIFY2(size >= 101 && size <= 161, qPrintable(QString::number(size)));
        }
    }

    void noLimitKeepsEveryPoint()
    {
        Plotter plot;
        plot.resize(400, 300);
        for (int i = 0; i < 500; ++i)
            plot.addpendCurveData(0, QPointF(i, i % 7));
        QCOMPARE(plot.curveData(0).size(), 500);
    }

    // The mode button shows the mode's icon, however often the mode is set.
    void drawModeIcon()
    {
        Plotter plot;
        auto *button = plot.findChild<QToolButton *>(QStringLiteral("drawModeButton"));
        QVERIFY(button);
        const auto shows = [button](const char *file) {
            const QSize size(16, 16);
            return button->icon().pixmap(size).toImage() == QIcon(QLatin1String(file)).pixmap(size).toImage();
        };
        QVERIFY(shows(":/images/line.png"));
        for (bool lines : {false, false, true, true, false, true}) {
            plot.setDrawMode(lines);
            QCOMPARE(plot.lineMode(), lines);
            QVERIFY(shows(lines ? ":/images/line.png" : ":/images/point.png"));
        }
    }

    void appendingSwitchesToLineMode()
    {
        Plotter plot;
        plot.setDrawMode(false);
        QVERIFY(!plot.lineMode());
        plot.addpendCurveData(2, QPointF(1, 1));
        QVERIFY(plot.lineMode());
    }

    void clearCurves()
    {
        Plotter plot;
        plot.setCurveData(0, { { 1, 1 }, { 2, 2 } });
        plot.setCurveData(3, { { 1, 1 } });
        plot.clearCurve(7);
        QCOMPARE(plot.curveCount(), 2);
        plot.clearCurve(0);
        QCOMPARE(plot.curveCount(), 1);
        plot.clearCurves();
        QCOMPARE(plot.curveCount(), 0);
    }

    // The per-column reduction draws the very pixels of the polyline and
    // marks through every point.
    void reducedDrawingMatchesEveryPoint_data()
    {
        QTest::addColumn<PlotSettings>("view");
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<bool>("lineMode");
        QTest::addColumn<double>("gapLimit");

        const QVector<QPointF> dense = randomWalk(200000, 1781000000, 0.5, 7);
        QTest::newRow("dense, all in view") << range(1781000000, 1781100000, -20, 30) << dense << true << 0.0;
        QTest::newRow("dense, zoomed into the middle")
            << range(1781040000, 1781060000, -5, 10) << dense << true << 0.0;
        QTest::newRow("lines with marks") << range(1781000000, 1781001000, -20, 30)
                                          << randomWalk(4000, 1781000000, 0.25, 11) << true << 0.0;
        QTest::newRow("points") << range(1781000000, 1781001000, -20, 30)
                                << randomWalk(20000, 1781000000, 0.05, 13) << false << 0.0;
        QTest::newRow("points, 2-pixel marks") << range(1781000000, 1781000400, -20, 30)
                                               << randomWalk(2000, 1781000000, 0.2, 19) << false << 0.0;
        QTest::newRow("points, 3-pixel marks") << range(1781000000, 1781000200, -20, 30)
                                               << randomWalk(1000, 1781000000, 0.2, 23) << false << 0.0;
        QVector<QPointF> back = randomWalk(3000, 1781000000, 1, 17);
        for (int i = 0; i < back.size(); i += 3)
            back[i].rx() -= 500; // times that go back and forth
        QTest::newRow("unordered times") << range(1780999500, 1781003000, -20, 30) << back << true << 0.0;

        // Gaps narrower than a column, a few columns wide and across the
        // view; zoomed in, the same data keeps its breaks.
        const QVector<QPointF> gaps = walkWithGaps(200000, 1781000000, 0.5, 400, 29);
        QTest::newRow("gaps, dense") << range(1781000000, 1781300000, -20, 30) << gaps << true << 1.5;
        QTest::newRow("gaps, zoomed in") << range(1781040000, 1781043000, -20, 30) << gaps << true << 1.5;
        QTest::newRow("gaps, with marks") << range(1781000000, 1781001000, -20, 30)
                                          << walkWithGaps(4000, 1781000000, 0.25, 20, 31) << true << 1.0;
        QTest::newRow("not finite points, no limit")
            << range(1781000000, 1781003000, -20, 30) << walkWithGaps(6000, 1781000000, 0.5, 0, 37) << true << 0.0;
        QVector<QPointF> unordered = walkWithGaps(3000, 1781000000, 1, 30, 41);
        for (int i = 0; i < unordered.size(); i += 3)
            unordered[i].rx() -= 500;
        QTest::newRow("gaps, unordered times") << range(1780999500, 1781004000, -20, 30) << unordered << true << 3.0;
        QTest::newRow("gaps, points") << range(1781000000, 1781001000, -20, 30)
                                      << walkWithGaps(20000, 1781000000, 0.05, 20, 43) << false << 0.2;
    }
    void reducedDrawingMatchesEveryPoint()
    {
        QFETCH(PlotSettings, view);
        QFETCH(QVector<QPointF>, points);
        QFETCH(bool, lineMode);
        QFETCH(double, gapLimit);
        const QSize size(1000, 600);

        Plotter plot;
        plot.resize(size);
        plot.show();
        hideButtons(plot);
        plot.setDrawMode(lineMode);
        plot.setGapLimit(gapLimit);
        plot.setPlotSettings(view);
        plot.setCurveData(3, points);
        const QImage reduced = plot.grab().toImage();
        QCOMPARE(reduced, unreducedPicture(view, points, lineMode, size, gapLimit));
    }

    // The points on each side of a gap are not joined, whether the curve
    // was set whole or appended point by point, at any zoom level; points
    // closer than the limit are.
    void aGapBreaksTheCurve_data()
    {
        QTest::addColumn<double>("gapLimit");
        QTest::addColumn<bool>("appended");
        QTest::addColumn<bool>("zoomed");
        QTest::addColumn<bool>("joined");
        QTest::newRow("gap") << 3.0 << false << false << false;
        QTest::newRow("gap, appended") << 3.0 << true << false << false;
        QTest::newRow("gap, zoomed in") << 3.0 << false << true << false;
        QTest::newRow("gap, appended, zoomed in") << 3.0 << true << true << false;
        QTest::newRow("step within the limit") << 70.0 << false << false << true;
        QTest::newRow("step within the limit, appended") << 70.0 << true << false << true;
        QTest::newRow("no limit") << 0.0 << false << false << true;
    }
    void aGapBreaksTheCurve()
    {
        QFETCH(double, gapLimit);
        QFETCH(bool, appended);
        QFETCH(bool, zoomed);
        QFETCH(bool, joined);
        const double t = 1781000000;
        // Five points a second apart, 60 s of nothing, five more; the line
        // across would climb from 0 to 10.
        QVector<QPointF> points;
        for (int i = 0; i < 5; ++i)
            points.append(QPointF(t + i, 0));
        for (int i = 0; i < 5; ++i)
            points.append(QPointF(t + 64 + i, 10));

        Plotter plot;
        QVERIFY(showPlot(plot, gapLimit, range(t - 10, t + 80, -5, 15)));
        if (appended) {
            // Each point drawn on its own into the picture shown.
            for (const QPointF &p : points) {
                plot.addpendCurveData(0, p);
                plot.repaint();
            }
        } else {
            plot.setCurveData(0, points);
        }
        if (zoomed) {
            QTest::mousePress(&plot, Qt::LeftButton, {}, QPoint(200, 60));
            QTest::mouseMove(&plot, QPoint(600, 340));
            QTest::mouseRelease(&plot, Qt::LeftButton, {}, QPoint(600, 340));
            QCOMPARE(plot.zoomLevel(), 1);
        }
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        const QImage image = plot.grab().toImage();

        // Away from the marks of the two points.
        const int from = plotColumn(plot, t + 4) + 4;
        const int to = plotColumn(plot, t + 64) - 4;
        QVERIFY(to - from > 20);
        const int drawn = columnsDrawnBetween(image, from, to, Plotter::curveColor(0));
        QCOMPARE(drawn, joined ? to - from - 1 : 0);
        // Either side of the gap is a line.
        QVERIFY(columnsDrawnBetween(image, plotColumn(plot, t), from - 4, Plotter::curveColor(0)) > 0);
    }

    // Where the link was lost the curve breaks, however close in time the
    // next point follows; a point alone between breaks still shows.
    void aLostLinkBreaksTheCurve_data()
    {
        QTest::addColumn<bool>("redrawn");
        QTest::newRow("appended") << false;
        QTest::newRow("redrawn") << true;
    }
    void aLostLinkBreaksTheCurve()
    {
        QFETCH(bool, redrawn);
        const double t = 1781000000;
        Plotter plot;
        QVERIFY(showPlot(plot, 3, range(t - 10, t + 40, -5, 15)));
        const auto append = [&](double x, double y) {
            plot.addpendCurveData(0, QPointF(x, y));
            if (!redrawn)
                plot.repaint();
        };
        // Two seconds apart throughout, within the limit.
        for (int i = 0; i < 5; ++i)
            append(t + 2 * i, 0);
        plot.breakCurves();
        plot.breakCurves(); // once is enough
        append(t + 10, 10);
        plot.breakCurves();
        for (int i = 0; i < 3; ++i)
            append(t + 12 + i, 5);
        QCOMPARE(plot.curveData(0).size(), 11);
        if (redrawn)
            plot.refreshPixmap();
        QApplication::processEvents();
        const QImage image = plot.grab().toImage();

        const auto column = [&plot](double x) { return plotColumn(plot, x); };
        const QColor red = Plotter::curveColor(0);
        QCOMPARE(columnsDrawnBetween(image, column(t + 8) + 4, column(t + 10) - 4, red), 0);
        QCOMPARE(columnsDrawnBetween(image, column(t + 10) + 4, column(t + 12) - 4, red), 0);
        QCOMPARE(columnsDrawnBetween(image, column(t) + 4, column(t + 8) - 4, red), column(t + 8) - column(t) - 9);
        QCOMPARE(columnsDrawnBetween(image, column(t + 12) + 4, column(t + 14) - 4, red),
                 column(t + 14) - column(t + 12) - 9);
        const PlotSettings s = plot.curZoomPlotSettings();
        const PlotMapping map(s.minX, s.maxX, s.minY, s.maxY, Plotter::MarginLeft, 800 - Plotter::MarginRight - 1,
                              Plotter::MarginTop, 400 - Plotter::MarginBottom - 1);
        const QPointF alone = map.map(QPointF(t + 10, 10));
        QCOMPARE(image.pixelColor(int(std::floor(alone.x() + 0.5)), int(std::floor(alone.y() + 0.5))), red);
    }

    // A new gap limit draws the picture again: segments drawn point by point
    // under the old limit follow the new one.
    void aNewGapLimitRedrawsThePicture_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::newRow("raised") << 3.0 << 15.0;
        QTest::newRow("lowered") << 15.0 << 3.0;
    }
    void aNewGapLimitRedrawsThePicture()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        const double t = 1781000000;
        Plotter plot;
        QVERIFY(showPlot(plot, before, range(t - 5, t + 30, -5, 15)));
        // Three points a second apart, one 5 s later, then two more.
        for (const double dt : {0.0, 1.0, 2.0, 7.0, 8.0, 9.0}) {
            plot.addpendCurveData(0, QPointF(t + dt, dt));
            plot.repaint();
        }
        plot.setGapLimit(after);
        QApplication::processEvents();
        const QImage image = plot.grab().toImage();
        const int from = plotColumn(plot, t + 2) + 4;
        const int to = plotColumn(plot, t + 7) - 4;
        QVERIFY(to - from > 20);
        const bool joined = after >= 5;
        QCOMPARE(columnsDrawnBetween(image, from, to, Plotter::curveColor(0)), joined ? to - from - 1 : 0);
    }

    // Where many points share a pixel column, the redraw takes runs of them
    // at once: a lost link inside such a run still breaks the line there. The
    // value before the outage (0) and after it (10) are not joined by a
    // stroke in that column.
    void aLostLinkBreaksADenseCurve()
    {
        const double t = 1781000000;
        Plotter plot;
        plot.resize(800, 400);
        hideButtons(plot);
        plot.setGapLimit(3);
        // About 290 s to a column, the outage at the middle of one.
        const double outage = t + 999.5;
        plot.setPlotSettings(range(outage - 100000, outage + 100000, -5, 15));
        for (int i = 0; i < 1000; ++i)
            plot.addpendCurveData(0, QPointF(t + i, 0));
        plot.breakCurves();
        for (int i = 1000; i < 2000; ++i)
            plot.addpendCurveData(0, QPointF(t + i, 10));
        plot.refreshPixmap();
        const QImage image = plot.grab().toImage();

        const int column = plotColumn(plot, outage);
        // The run around the outage lies in that column (the test's premise).
        QCOMPARE(plotColumn(plot, t + 980), column);
        QCOMPARE(plotColumn(plot, t + 1020), column);
        const PlotSettings s = plot.curZoomPlotSettings();
        const PlotMapping map(s.minX, s.maxX, s.minY, s.maxY, Plotter::MarginLeft, 800 - Plotter::MarginRight - 1,
                              Plotter::MarginTop, 400 - Plotter::MarginBottom - 1);
        const int top = int(std::floor(map.mapY(10) + 0.5));
        const int bottom = int(std::floor(map.mapY(0) + 0.5));
        const QColor red = Plotter::curveColor(0);
        QCOMPARE(image.pixelColor(column, top), red);
        QCOMPARE(image.pixelColor(column, bottom), red);
        int between = 0;
        for (int y = top + 2; y <= bottom - 2; ++y)
            between += image.pixelColor(column, y) == red ? 1 : 0;
        QCOMPARE(between, 0);
    }

    // Appending draws the newest segment (and a 2 x 2 mark, the size a
    // full redraw gives a span of 300 to 600 s); the picture equals a full
    // redraw.
    void appendedPointsMatchFullRedraw_data()
    {
        QTest::addColumn<QVector<QPointF>>("points");
        QTest::addColumn<double>("gapLimit");
        QTest::newRow("joined") << randomWalk(2000, 1781000000, 0.2, 5) << 0.0;
        QTest::newRow("gaps") << walkWithGaps(2000, 1781000000, 0.2, 5, 5) << 0.5;
    }
    void appendedPointsMatchFullRedraw()
    {
        QFETCH(QVector<QPointF>, points);
        QFETCH(double, gapLimit);
        const QSize size(800, 500);
        Plotter plot;
        plot.resize(size);
        plot.show();
        hideButtons(plot);
        plot.setPlotSettings(range(1781000000, 1781000500, -20, 30));
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
        plot.setGapLimit(gapLimit);
        plot.repaint();
        // A few points at a time drawn into the picture shown.
        for (int i = 0; i < points.size(); ++i) {
            plot.addpendCurveData(3, points.at(i));
            if (i % 7 == 0)
                plot.repaint();
        }
        QApplication::processEvents();
        const QImage appended = plot.grab().toImage();
        plot.refreshPixmap();
        QCOMPARE(appended, plot.grab().toImage());
    }

    // A curve trimmed while growing redraws like the points it kept.
    void trimmedCurveRedrawsLikeItsPoints()
    {
        const QSize size(800, 500);
        Plotter plot;
        plot.resize(size);
        plot.show();
        hideButtons(plot);
        plot.setMaxPoints(300);
        plot.setPlotSettings(range(1781000000, 1781003000, -20, 30));
        for (const QPointF &p : randomWalk(2000, 1781000000, 1.5, 23))
            plot.addpendCurveData(3, p);
        const QVector<QPointF> kept = plot.curveData(3);
        QVERIFY(kept.size() <= 361);
        const PlotSettings view = range(kept.first().x() - 100, kept.last().x() + 100, -20, 30);
        plot.setPlotSettings(view);
        QCOMPARE(plot.grab().toImage(), unreducedPicture(view, kept, true, size));
    }

    // A zero span (one row, equal values) is widened on both axes, so every
    // point maps to a finite pixel and the grid has distinct labels.
    void zeroSpanDraws()
    {
        const double t = 1781000000;
        Plotter plot;
        plot.resize(400, 300);
        plot.show();
        const auto widened = [&plot, t] {
            const PlotSettings s = plot.curZoomPlotSettings();
            return std::isfinite(s.minX) && std::isfinite(s.maxX) && std::isfinite(s.minY)
                && std::isfinite(s.maxY) && s.minX < t && t < s.maxX && s.minY < 5 && 5 < s.maxY;
        };
        plot.setPlotSettings(range(t, t, 5, 5));
        QVERIFY(widened());
        plot.setCurveData(0, { { t, 5 }, { t, 5 }, { t, 5 } });
        plot.addpendCurveData(0, QPointF(t, 5));
        QVERIFY(!plot.grab().isNull());
        plot.setCurZoomPlotSettings(range(t, t, 5, 5));
        QVERIFY(widened());
    }
};

QTEST_MAIN(TstPlotter)
#include "tst_plotter.moc"
