#include "measure/curvesummary.h"

#include <QRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

bool isFinite(const QPointF &p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// floor(v + 0.5) without a library call (the baseline x86-64 has no
// rounding instruction, and this runs for every point of a redraw).
inline double toPixel(double v)
{
    const double h = v + 0.5;
    if (!(std::abs(h) < 4.5e15))
        return h; // integral already at this magnitude, or not finite
    const double t = double(qint64(h));
    return t > h ? t - 1 : t;
}

struct IndexedPoint
{
    int index;
    QPointF point;
};

inline void sort4(IndexedPoint (&v)[4])
{
    auto order = [&v](int a, int b) {
        if (v[b].index < v[a].index)
            std::swap(v[a], v[b]);
    };
    order(0, 1);
    order(2, 3);
    order(0, 2);
    order(1, 3);
    order(1, 2);
}

// Builds the reduced polyline from stretches of points that lie in one
// pixel column. Consecutive stretches of a column are merged in data
// units and mapped only when the column changes, so a dense curve costs
// four mapped points per column. Columns left and right of the clip count
// as one column each: segments between points there are never seen.
class ColumnReducer
{
public:
    ColumnReducer(const PlotMapping &mapping, const QRectF &clip)
        : m_mapping(mapping)
        , m_left(clip.left())
        , m_right(clip.right())
    {
    }

    double columnOf(double x) const
    {
        const double px = toPixel(m_mapping.mapX(x));
        if (px < m_left)
            return m_left - 1;
        if (px > m_right)
            return m_right + 1;
        return px;
    }

    // Where the column after `column` begins, in data units.
    double edgeAfter(double column) const
    {
        return column > m_right ? std::numeric_limits<double>::infinity() : m_mapping.unmapX(column + 0.5);
    }

    void add(double column, const IndexedPoint &first, const IndexedPoint &min, const IndexedPoint &max,
             const IndexedPoint &last)
    {
        if (m_pending && m_column == column) {
            if (min.point.y() < m_min.point.y())
                m_min = min;
            if (max.point.y() > m_max.point.y())
                m_max = max;
            m_last = last;
            return;
        }
        flush();
        m_pending = true;
        m_column = column;
        m_first = first;
        m_min = min;
        m_max = max;
        m_last = last;
    }

    void add(double column, const IndexedPoint &p) { add(column, p, p, p, p); }

    // What comes next is not joined to what came before.
    void breakLine()
    {
        flush();
        if (!m_out.isEmpty() && std::isfinite(m_out.constLast().x()))
            m_out.append(QPointF(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()));
    }

    QPolygonF finish()
    {
        flush();
        return m_out;
    }

private:
    void flush()
    {
        if (!m_pending)
            return;
        m_pending = false;
        IndexedPoint reps[4] = { m_first, m_min, m_max, m_last };
        sort4(reps);
        for (int r = 0; r < 4; ++r) {
            if (r > 0 && reps[r].index == reps[r - 1].index)
                continue;
            const QPointF px = m_mapping.map(reps[r].point);
            const QPointF pixel(toPixel(px.x()), toPixel(px.y()));
            if (m_out.isEmpty() || m_out.constLast() != pixel)
                m_out.append(pixel);
        }
    }

    const PlotMapping &m_mapping;
    double m_left;
    double m_right;
    QPolygonF m_out;
    bool m_pending = false;
    double m_column = 0.0;
    IndexedPoint m_first{}, m_min{}, m_max{}, m_last{};
};

} // namespace

void CurveSummary::include(int b, const QVector<QPointF> &points, int index)
{
    Block &block = m_blocks[b];
    const QPointF &p = points.at(index);
    if (!isFinite(p)) {
        block.ascending = false;
        block.widestStep = std::numeric_limits<double>::infinity();
        return;
    }
    Part &part = m_parts[b * PartsPerBlock + (index - block.begin) / PartSize];
    const int offset = index - block.begin;
    if (offset > 0) {
        // A point before that is not finite has made the step infinite.
        const QPointF &before = points.at(index - 1);
        const double step = std::abs(p.x() - before.x());
        if (isFinite(before)) {
            block.widestStep = std::max(block.widestStep, step);
            if (offset % PartSize != 0)
                part.widestStep = std::max(part.widestStep, step);
        }
    }
    if (part.minY < 0) {
        part.firstX = part.lastX = p.x();
        part.firstY = part.lastY = part.minYValue = part.maxYValue = p.y();
        part.minY = part.maxY = offset;
    } else {
        part.lastX = p.x();
        part.lastY = p.y();
        if (p.y() < part.minYValue) {
            part.minYValue = p.y();
            part.minY = offset;
        }
        if (p.y() > part.maxYValue) {
            part.maxYValue = p.y();
            part.maxY = offset;
        }
    }

    if (block.first < 0) {
        block.first = block.last = block.minY = block.maxY = index;
        block.firstPoint = block.lastPoint = p;
        block.minX = block.maxX = p.x();
        block.minYValue = block.maxYValue = p.y();
        return;
    }
    if (p.x() < block.lastPoint.x())
        block.ascending = false;
    block.last = index;
    block.lastPoint = p;
    if (p.y() < block.minYValue) {
        block.minY = index;
        block.minYValue = p.y();
    }
    if (p.y() > block.maxYValue) {
        block.maxY = index;
        block.maxYValue = p.y();
    }
    block.minX = std::min(block.minX, p.x());
    block.maxX = std::max(block.maxX, p.x());
}

void CurveSummary::summarise(int b, const QVector<QPointF> &points)
{
    Block &block = m_blocks[b];
    const Block bounds = block;
    block = Block();
    block.begin = bounds.begin;
    block.end = bounds.end;
    std::fill(m_parts.begin() + b * PartsPerBlock, m_parts.begin() + (b + 1) * PartsPerBlock, Part());
    for (int i = bounds.begin; i < bounds.end; ++i)
        include(b, points, i);
}

void CurveSummary::rebuild(const QVector<QPointF> &points)
{
    const int count = int(points.size());
    const int blocks = (count + BlockSize - 1) / BlockSize;
    m_blocks.clear();
    m_blocks.resize(blocks);
    m_parts.clear();
    m_parts.resize(qsizetype(blocks) * PartsPerBlock);
    for (int b = 0; b < blocks; ++b) {
        m_blocks[b].begin = b * BlockSize;
        m_blocks[b].end = std::min(count, (b + 1) * BlockSize);
        for (int i = m_blocks[b].begin; i < m_blocks[b].end; ++i)
            include(b, points, i);
    }
}

void CurveSummary::appendLast(const QVector<QPointF> &points)
{
    const int index = int(points.size()) - 1;
    if (index < 0)
        return;
    if (m_blocks.isEmpty() || m_blocks.constLast().end - m_blocks.constLast().begin >= BlockSize) {
        Block block;
        block.begin = index;
        block.end = index;
        m_blocks.append(block);
        m_parts.resize(m_blocks.size() * PartsPerBlock);
    }
    m_blocks.last().end = index + 1;
    include(int(m_blocks.size()) - 1, points, index);
}

void CurveSummary::dropFront(const QVector<QPointF> &points, int count)
{
    int gone = 0;
    while (gone < m_blocks.size() && m_blocks.at(gone).end <= count)
        ++gone;
    m_blocks.remove(0, gone);
    m_parts.remove(0, qsizetype(gone) * PartsPerBlock);
    if (m_blocks.isEmpty())
        return;
    // Only the first block can have lost part of its points; its parts
    // start anew from its new beginning.
    const bool firstCut = m_blocks.constFirst().begin < count;
    for (Block &block : m_blocks) {
        block.begin = std::max(0, block.begin - count);
        block.end -= count;
        if (block.first >= 0) {
            block.first -= count;
            block.last -= count;
            block.minY -= count;
            block.maxY -= count;
        }
    }
    if (firstCut)
        summarise(0, points);
}

PlotMapping::PlotMapping(double minX, double maxX, double minY, double maxY, double left,
                         double right, double top, double bottom)
    : m_minX(minX)
    , m_minY(minY)
    , m_left(left)
    , m_bottom(bottom)
{
    const double spanX = maxX - minX;
    if (spanX > 0 && std::isfinite(spanX) && std::isfinite(minX))
        m_scaleX = (right - left) / spanX;
    else
        m_left = (left + right) / 2;
    const double spanY = maxY - minY;
    if (spanY > 0 && std::isfinite(spanY) && std::isfinite(minY))
        m_scaleY = (bottom - top) / spanY;
    else
        m_bottom = (top + bottom) / 2;
}

double PlotMapping::unmapX(double px) const
{
    if (m_scaleX == 0.0)
        return std::numeric_limits<double>::infinity();
    return m_minX + (px - m_left) / m_scaleX;
}

QPolygonF reducedPolyline(const QVector<QPointF> &points, const CurveSummary &summary,
                          const PlotMapping &mapping, const QRectF &clip, double maxStep)
{
    ColumnReducer reducer(mapping, clip);
    // A hair in data units: far more than the rounding error of mapping
    // an x, far less than a column.
    const double hair = mapping.scaleX() > 0 ? 1e-6 / mapping.scaleX() : 0.0;
    // A block or part is taken whole only when the line runs through it
    // unbroken; a point that is not finite breaks it in any case.
    const double joinLimit = maxStep > 0.0 ? maxStep : std::numeric_limits<double>::max();
    auto unbroken = [joinLimit](double widestStep) { return widestStep <= joinLimit; };

    // The last point taken: a run that does not follow it directly (a
    // point not finite between them) or lies too far from it starts anew.
    int previous = -1;
    double previousX = 0.0;
    auto follow = [&](int first, double firstX, int last, double lastX) {
        if (previous >= 0 && (first != previous + 1 || !(std::abs(firstX - previousX) <= joinLimit)))
            reducer.breakLine();
        previous = last;
        previousX = lastX;
    };

    const QVector<CurveSummary::Block> &blocks = summary.blocks();
    for (int b = 0; b < blocks.size(); ++b) {
        const CurveSummary::Block &block = blocks.at(b);
        if (block.first < 0)
            continue;
        const double from = reducer.columnOf(block.minX);
        if (from == reducer.columnOf(block.maxX) && unbroken(block.widestStep)) {
            // One column: the block's first, lowest, highest and last
            // point stand for all of it (every x maps to that column).
            const double x = block.firstPoint.x();
            follow(block.first, x, block.last, block.lastPoint.x());
            reducer.add(from, { block.first, block.firstPoint }, { block.minY, QPointF(x, block.minYValue) },
                        { block.maxY, QPointF(x, block.maxYValue) }, { block.last, block.lastPoint });
            continue;
        }
        if (!block.ascending) {
            for (int i = block.first; i <= block.last; ++i) {
                const QPointF &p = points.at(i);
                if (isFinite(p)) {
                    follow(i, p.x(), i, p.x());
                    reducer.add(reducer.columnOf(p.x()), { i, p });
                }
            }
            continue;
        }

        // An ordered block across columns: a sweep from left to right.
        // Where the next column begins is known in data units, so a part
        // or a point needs one comparison; only an x within a hair of that
        // edge, or past it, is mapped.
        double col = reducer.columnOf(block.firstPoint.x());
        double edge = reducer.edgeAfter(col);
        for (int begin = block.begin, j = 0; begin < block.end; begin += CurveSummary::PartSize, ++j) {
            const CurveSummary::Part &part = summary.part(b, j);
            const int end = std::min(block.end, begin + CurveSummary::PartSize);
            if (part.lastX < edge - hair && unbroken(part.widestStep)) {
                const double x = part.firstX;
                follow(begin, part.firstX, end - 1, part.lastX);
                reducer.add(col, { begin, QPointF(part.firstX, part.firstY) },
                            { block.begin + part.minY, QPointF(x, part.minYValue) },
                            { block.begin + part.maxY, QPointF(x, part.maxYValue) },
                            { end - 1, QPointF(part.lastX, part.lastY) });
                continue;
            }
            for (int i = begin; i < end; ++i) {
                const QPointF &p = points.at(i);
                if (p.x() >= edge - hair) {
                    const double exact = reducer.columnOf(p.x());
                    if (exact != col) {
                        col = exact;
                        edge = reducer.edgeAfter(col);
                    }
                }
                follow(i, p.x(), i, p.x());
                reducer.add(col, { i, p });
            }
        }
    }
    return reducer.finish();
}

QVector<QPointF> markPositions(const QVector<QPointF> &points, const CurveSummary &summary,
                               const PlotMapping &mapping, double minX, double maxX,
                               const QRect &area)
{
    QVector<QPointF> out;
    if (area.isEmpty())
        return out;
    const qint64 width = area.width();
    std::vector<bool> seen(size_t(width) * size_t(area.height()), false);

    for (const CurveSummary::Block &block : summary.blocks()) {
        if (block.first < 0 || block.maxX < minX || block.minX > maxX)
            continue;
        for (int i = block.first; i <= block.last; ++i) {
            const QPointF &p = points.at(i);
            if (!isFinite(p) || p.x() < minX || p.x() > maxX)
                continue;
            const double px = toPixel(mapping.mapX(p.x()));
            const double py = toPixel(mapping.mapY(p.y()));
            if (px < area.left() || px > area.right() || py < area.top() || py > area.bottom())
                continue;
            const size_t bit = size_t((qint64(py) - area.top()) * width + (qint64(px) - area.left()));
            if (seen[bit])
                continue;
            seen[bit] = true;
            out.append(QPointF(px, py));
        }
    }
    return out;
}
