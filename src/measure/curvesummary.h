#pragma once

#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QVector>

#include <cmath>

// Extremes of a curve's points in fixed blocks (and, inside a block, in
// smaller parts), kept beside the points so that a redraw can take a whole
// block or part at once when it falls into a single pixel column. The
// summary follows the points through appends and through removals at the
// front; points that are not finite are left out.
//
// The widest step (x distance between consecutive points) within a block
// or part tells a redraw whether the line breaks inside it; a point that is
// not finite makes it infinite.
class CurveSummary
{
public:
    static constexpr int BlockSize = 256;
    static constexpr int PartSize = 16;
    static constexpr int PartsPerBlock = BlockSize / PartSize;

    struct Block
    {
        int begin = 0; // first index of the block in the point vector
        int end = 0; // one past the last index
        int first = -1; // first finite point, -1 when the block has none
        int last = -1; // last finite point
        int minY = -1; // finite point with the smallest y
        int maxY = -1; // finite point with the largest y
        double minX = 0.0;
        double maxX = 0.0;
        // Copies of the four points, so that a redraw that takes the block
        // whole reads the block alone and not the scattered points.
        QPointF firstPoint;
        QPointF lastPoint;
        double minYValue = 0.0;
        double maxYValue = 0.0;
        // Every point finite and x never decreasing: the block's parts
        // follow each other from left to right.
        bool ascending = true;
        double widestStep = 0.0;
    };

    // PartSize consecutive points of an ascending block (x of its first
    // and last point are its bounds); indices relative to the block.
    struct Part
    {
        double firstX = 0.0;
        double lastX = 0.0;
        double firstY = 0.0;
        double lastY = 0.0;
        double minYValue = 0.0;
        double maxYValue = 0.0;
        int minY = -1;
        int maxY = -1;
        double widestStep = 0.0;
    };

    void rebuild(const QVector<QPointF> &points);
    // The last point of `points` was just appended.
    void appendLast(const QVector<QPointF> &points);
    // `count` points were just removed from the front of `points`.
    void dropFront(const QVector<QPointF> &points, int count);

    const QVector<Block> &blocks() const { return m_blocks; }
    const Part &part(int block, int part) const { return m_parts.at(block * PartsPerBlock + part); }

private:
    void summarise(int block, const QVector<QPointF> &points);
    void include(int block, const QVector<QPointF> &points, int index);

    QVector<Block> m_blocks;
    QVector<Part> m_parts; // PartsPerBlock entries per block
};

// Data to pixel mapping of one plot area: minX goes to column left and
// maxX to column right, minY to row bottom and maxY to row top. An axis
// without a span puts every value in the middle of the area.
struct PlotMapping
{
    PlotMapping(double minX, double maxX, double minY, double maxY, double left, double right,
                double top, double bottom);

    double mapX(double x) const { return m_left + (x - m_minX) * m_scaleX; }
    double mapY(double y) const { return m_bottom - (y - m_minY) * m_scaleY; }
    QPointF map(const QPointF &p) const { return QPointF(mapX(p.x()), mapY(p.y())); }
    // The x that maps to column position px (infinite without an X span).
    double unmapX(double px) const;
    double scaleX() const { return m_scaleX; }

private:
    double m_minX, m_minY;
    double m_left, m_bottom;
    double m_scaleX = 0.0, m_scaleY = 0.0;
};

// The polyline of a curve in whole pixels, reduced to at most four points
// per pixel column (the first, the lowest, the highest and the last of each
// run of points in one column, in their order). Drawn segment by segment
// with an aliased pen it covers the same pixels as the polyline through
// every point. Columns left of `clip` and right of it count as one column
// each, so a history outside the view costs little.
//
// The line breaks where nothing was recorded: at a point that is not finite
// and, when maxStep is above 0, between consecutive points further apart in
// x than maxStep. A point with NaN coordinates stands at each break.
QPolygonF reducedPolyline(const QVector<QPointF> &points, const CurveSummary &summary,
                          const PlotMapping &mapping, const QRectF &clip, double maxStep = 0.0);

// Whether consecutive points `from` and `to` are joined by the line (see
// reducedPolyline).
inline bool joinedPoints(const QPointF &from, const QPointF &to, double maxStep)
{
    const double step = std::abs(to.x() - from.x());
    return std::isfinite(from.y()) && std::isfinite(to.y()) && std::isfinite(step)
        && (maxStep <= 0.0 || step <= maxStep);
}

// The distinct whole-pixel positions of the points whose x lies within
// [minX, maxX] and whose pixel lies within `area`.
QVector<QPointF> markPositions(const QVector<QPointF> &points, const CurveSummary &summary,
                               const PlotMapping &mapping, double minX, double maxX,
                               const QRect &area);
