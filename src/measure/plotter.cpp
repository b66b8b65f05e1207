#include "measure/plotter.h"

#include "core/debugqt.h"
#include "core/utils.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Qt::red to Qt::darkYellow: the global colours 7 to 18 in order.
const QColor kCurveColors[12] = {
    QColor(Qt::red),      QColor(Qt::green),       QColor(Qt::blue),        QColor(Qt::cyan),
    QColor(Qt::magenta),  QColor(Qt::yellow),      QColor(Qt::darkRed),     QColor(Qt::darkGreen),
    QColor(Qt::darkBlue), QColor(Qt::darkCyan),    QColor(Qt::darkMagenta), QColor(Qt::darkYellow),
};

constexpr int kTrimBlock = 60;

// Whole seconds for a time label; a value outside the date range reads as 0.
qint64 wholeSeconds(double seconds)
{
    const double t = std::ceil(seconds);
    if (!std::isfinite(t) || std::abs(t) > 1e15)
        return 0;
    return qint64(t);
}

} // namespace

Plotter::Plotter(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::WheelFocus);

    m_zoomInButton = createButton(QStringLiteral("zoomInButton"), QStringLiteral(":/images/zoomin.png"));
    connect(m_zoomInButton, &QToolButton::clicked, this, &Plotter::zoomIn);
    m_zoomOutButton = createButton(QStringLiteral("zoomOutButton"), QStringLiteral(":/images/zoomout.png"));
    connect(m_zoomOutButton, &QToolButton::clicked, this, &Plotter::zoomOut);
    m_drawModeButton = createButton(QStringLiteral("drawModeButton"), QStringLiteral(":/images/line.png"));
    connect(m_drawModeButton, &QToolButton::clicked, this, &Plotter::changeDrawMode);
    m_leftButton = createButton(QStringLiteral("leftButton"), QStringLiteral(":/images/left.png"));
    connect(m_leftButton, &QToolButton::pressed, this, &Plotter::scrollLeft);
    m_rightButton = createButton(QStringLiteral("rightButton"), QStringLiteral(":/images/right.png"));
    connect(m_rightButton, &QToolButton::pressed, this, &Plotter::scrollRight);
    m_upButton = createButton(QStringLiteral("upButton"), QStringLiteral(":/images/up.png"));
    connect(m_upButton, &QToolButton::pressed, this, &Plotter::scrollUp);
    m_downButton = createButton(QStringLiteral("downButton"), QStringLiteral(":/images/down.png"));
    connect(m_downButton, &QToolButton::pressed, this, &Plotter::scrollDown);

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setInterval(FrameInterval);
    connect(&m_frameTimer, &QTimer::timeout, this, &Plotter::showFrame);

    setPlotSettings(PlotSettings());
    m_utcTime = true;
    m_lineMode = true;
    m_curveMap.clear();
    m_summaryMap.clear();
    m_polylineMap.clear();
    m_maxPoints = 0;
}

Plotter::~Plotter() = default;

QToolButton *Plotter::createButton(const QString &name, const QString &icon)
{
    auto *button = new QToolButton(this);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->adjustSize();
    return button;
}

// A view without width on an axis (one value, which the owners' range
// editors let through) is widened, so that every point maps to a pixel and
// the grid's labels differ.
void Plotter::setPlotSettings(const PlotSettings &settings)
{
    m_zoomStack.clear();
    m_zoomStack.append(settings);
    m_zoomStack.last().widenCollapsed();
    m_curZoom = 0;
    m_zoomInButton->hide();
    m_zoomOutButton->hide();
    invalidatePicture();
    emit zoomChanged();
}

void Plotter::setCurZoomPlotSettings(const PlotSettings &settings)
{
    m_zoomStack[m_curZoom] = settings;
    m_zoomStack[m_curZoom].widenCollapsed();
    invalidatePicture();
    emit zoomChanged();
    LOG_INFO << "";
}

PlotSettings Plotter::plotSettings() const
{
    return m_zoomStack.constFirst();
}

PlotSettings Plotter::curZoomPlotSettings() const
{
    return m_zoomStack.at(m_curZoom);
}

void Plotter::setCurveData(int id, const QVector<QPointF> &points)
{
    m_curveMap[id] = points;
    m_summaryMap[id].rebuild(points);
    LOG_INFO << id << points.size();
    invalidatePicture();
}

bool Plotter::addpendCurveData(int id, const QPointF &point)
{
    LOG_INFO << "";
    bool moved = false;
    QVector<QPointF> &points = m_curveMap[id];
    CurveSummary &summary = m_summaryMap[id];

    if (m_maxPoints != 0 && points.size() > m_maxPoints + kTrimBlock) {
        // Whole blocks of 60, as many as bring the curve to the limit + 60.
        const qsizetype excess = points.size() - (m_maxPoints + kTrimBlock);
        const qsizetype drop = (excess + kTrimBlock - 1) / kTrimBlock * kTrimBlock;
        points.remove(0, drop);
        summary.dropFront(points, int(drop));

        const double x0 = points.isEmpty() ? point.x() : points.constFirst().x();
        PlotSettings s = curZoomPlotSettings();
        if (x0 > s.minX) {
            s.minX = x0;
            s.adjust();
            setCurZoomPlotSettings(s);
            moved = true;
        } else {
            emit minXChanged(x0);
        }
    }

    // The signals above may have reached owners that changed the curves.
    QVector<QPointF> &curve = m_curveMap[id];
    curve.append(point);
    m_summaryMap[id].appendLast(curve);

    if (!m_lineMode)
        setDrawMode(true);

    if (curve.size() > 2)
        refreshLastPoint(id);
    else
        invalidatePicture();
    return moved;
}

void Plotter::clearCurve(int id)
{
    m_curveMap.remove(id);
    m_summaryMap.remove(id);
    m_polylineMap.remove(id);
    invalidatePicture();
}

void Plotter::clearCurves()
{
    m_curveMap.clear();
    m_summaryMap.clear();
    m_polylineMap.clear();
    invalidatePicture();
}

void Plotter::setGapLimit(double seconds)
{
    const double limit = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
    if (limit == m_gapLimit)
        return;
    m_gapLimit = limit;
    invalidatePicture();
}

void Plotter::breakCurves()
{
    for (auto it = m_curveMap.begin(); it != m_curveMap.end(); ++it) {
        QVector<QPointF> &points = it.value();
        if (points.isEmpty() || !std::isfinite(points.constLast().y()))
            continue;
        // At the time of the last point, so that the times keep their order.
        points.append(QPointF(points.constLast().x(), std::numeric_limits<double>::quiet_NaN()));
        m_summaryMap[it.key()].appendLast(points);
    }
}

QColor Plotter::curveColor(int id)
{
    return kCurveColors[quint32(id) % 12];
}

void Plotter::setDrawMode(bool lines)
{
    // The icon is read from its file only when the mode changes: a plot
    // set up again and again keeps its mode.
    if (lines == m_lineMode)
        return;
    m_lineMode = lines;
    m_drawModeButton->setIcon(QIcon(lines ? QStringLiteral(":/images/line.png")
                                          : QStringLiteral(":/images/point.png")));
}

void Plotter::setDrawModeButtonVisible(bool visible)
{
    m_drawModeButton->setVisible(visible);
}

void Plotter::setMaxPoints(int n)
{
    m_maxPoints = qMax(0, n);
}

void Plotter::scrollBy(int dx, int dy)
{
    m_zoomStack[m_curZoom].scroll(dx, dy);
    invalidatePicture();
    emit zoomChanged();
    setFocus(Qt::OtherFocusReason);
}

void Plotter::zoomIn()
{
    if (m_curZoom >= m_zoomStack.size() - 1)
        return;
    ++m_curZoom;
    m_zoomInButton->setEnabled(m_curZoom < m_zoomStack.size() - 1);
    m_zoomOutButton->setEnabled(true);
    m_zoomOutButton->show();
    invalidatePicture();
    emit zoomChanged();
}

void Plotter::zoomOut()
{
    if (m_curZoom <= 0)
        return;
    --m_curZoom;
    m_zoomOutButton->setEnabled(m_curZoom > 0);
    m_zoomInButton->setEnabled(true);
    m_zoomInButton->show();
    invalidatePicture();
    emit zoomChanged();
}

void Plotter::changeDrawMode()
{
    setDrawMode(!m_lineMode);
    scrollBy(0, 0);
}

// The arrow buttons move the curves the way they point, so the visible
// range moves the other way.
void Plotter::scrollUp()
{
    repeatWhileDown(m_upButton, 0, -1);
}

void Plotter::scrollDown()
{
    repeatWhileDown(m_downButton, 0, 1);
}

void Plotter::scrollLeft()
{
    repeatWhileDown(m_leftButton, 1, 0);
}

void Plotter::scrollRight()
{
    repeatWhileDown(m_rightButton, -1, 0);
}

void Plotter::repeatWhileDown(QToolButton *button, int dx, int dy)
{
    // Events run inside the loop (that is how the release ends it), so the
    // plot may be gone when they return.
    QPointer<Plotter> self(this);
    QPointer<QToolButton> guard(button);
    auto stillDown = [&] { return self && guard && guard->isDown(); };
    while (stillDown()) {
        scrollBy(dx, dy);
        msleep(200);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
        if (!stillDown())
            break;
        msleep(250);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    }
}

QSize Plotter::sizeHint() const
{
    return QSize(360, 240);
}

QSize Plotter::minimumSizeHint() const
{
    return QSize(180, 120);
}

bool Plotter::hasPlotArea() const
{
    return width() > MarginLeft + MarginRight && height() > MarginTop + MarginBottom;
}

QRect Plotter::plotArea() const
{
    return QRect(MarginLeft, MarginTop, width() - (MarginLeft + MarginRight),
                 height() - (MarginTop + MarginBottom));
}

QRect Plotter::curveClip() const
{
    // The inside of the frame drawn around the plot area.
    return QRect(QPoint(MarginLeft + 1, MarginTop + 1),
                 QPoint(width() - MarginRight - 2, height() - MarginBottom - 2));
}

PlotMapping Plotter::mapping(const PlotSettings &s) const
{
    const double w = width();
    const double h = height();
    return PlotMapping(s.minX, s.maxX, s.minY, s.maxY, MarginLeft, w - MarginRight - 1, MarginTop,
                       h - MarginBottom - 1);
}

int Plotter::markSize(const PlotSettings &s) const
{
    const double span = s.spanX();
    if (span > 600)
        return 1;
    if (span > 300)
        return 2;
    return 3;
}

QDateTime Plotter::labelTime(double seconds) const
{
    QDateTime time = QDateTime::fromSecsSinceEpoch(wholeSeconds(seconds), Qt::LocalTime);
    return m_utcTime ? time.toUTC() : time;
}

void Plotter::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (plotArea().contains(pos)) {
            m_rubberBandIsShown = true;
            m_rubberBandRect.setTopLeft(pos);
            m_rubberBandRect.setBottomRight(pos);
            updateRubberBandRegion();
            setCursor(Qt::CrossCursor);
        }
    } else if (event->button() == Qt::RightButton) {
        m_cursorIsShown = true;
        m_cursorLine = QLine(pos.x(), MarginTop + 3, pos.x(), height() - MarginBottom - 4);
        setCursor(Qt::CrossCursor);
        update(plotArea());
    }
}

void Plotter::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (m_rubberBandIsShown) {
        updateRubberBandRegion();
        m_rubberBandRect.setBottomRight(pos);
        updateRubberBandRegion();
    }
    if (m_cursorIsShown) {
        m_cursorLine = QLine(pos.x(), MarginTop - 5, pos.x(), height() - MarginBottom - 6);
        update(plotArea());
    }
}

void Plotter::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_rubberBandIsShown) {
        m_rubberBandIsShown = false;
        updateRubberBandRegion();
        unsetCursor();

        QRect rect = m_rubberBandRect.normalized();
        if (rect.width() < 4 || rect.height() < 4)
            return;
        rect.translate(-MarginLeft, -MarginTop);

        const PlotSettings prev = curZoomPlotSettings();
        const double dx = prev.spanX() / (width() - (MarginLeft + MarginRight + 1));
        const double dy = prev.spanY() / (height() - (MarginTop + MarginBottom));
        PlotSettings settings;
        settings.minX = prev.minX + dx * rect.left();
        settings.maxX = prev.minX + dx * rect.right();
        settings.minY = prev.maxY - dy * rect.bottom();
        settings.maxY = prev.maxY - dy * rect.top();
        settings.numXTicks = 5;
        settings.numYTicks = 5;
        settings.adjust();

        m_zoomStack.resize(m_curZoom + 1);
        m_zoomStack.append(settings);
        zoomIn();
    } else if (event->button() == Qt::RightButton && m_cursorIsShown) {
        m_cursorIsShown = false;
        unsetCursor();
        update();
    }
}

void Plotter::wheelEvent(QWheelEvent *event)
{
    const QPoint angle = event->angleDelta();
    const bool horizontal = angle.x() != 0 && angle.y() == 0;
    const int delta = horizontal ? angle.x() : angle.y();
    const int ticks = delta / 120;
    if (horizontal || (event->modifiers() & Qt::ControlModifier))
        scrollBy(ticks, 0);
    else
        scrollBy(0, ticks);
}

void Plotter::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomIn();
        break;
    case Qt::Key_Minus:
        zoomOut();
        break;
    case Qt::Key_L:
        if (ctrl) {
            setDrawMode(true);
            scrollBy(0, 0);
        }
        break;
    case Qt::Key_P:
        if (ctrl) {
            setDrawMode(false);
            scrollBy(0, 0);
        }
        break;
    case Qt::Key_Left:
        scrollBy(-1, 0);
        break;
    case Qt::Key_Right:
        scrollBy(1, 0);
        break;
    case Qt::Key_Up:
        scrollBy(0, 1);
        break;
    case Qt::Key_Down:
        scrollBy(0, -1);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void Plotter::paintEvent(QPaintEvent *event)
{
    if (m_pictureStale)
        drawPicture();
    // A paint shows the points of the frame in progress too; what of them
    // lies outside this paint is left to the frame.
    drawPendingPoints();
    if (event->rect().contains(m_frameDirty))
        m_frameDirty = QRect();
    else if (!m_frameTimer.isActive())
        m_frameTimer.start();
    QPainter painter(this);
    // Only the damaged part of the picture is copied; a new point damages a
    // few pixels.
    const QRect target = event->rect();
    const qreal ratio = m_pixmap.devicePixelRatio();
    painter.drawPixmap(QRectF(target), m_pixmap,
                       QRectF(target.x() * ratio, target.y() * ratio, target.width() * ratio,
                              target.height() * ratio));

    if (m_rubberBandIsShown) {
        painter.setPen(palette().light().color());
        painter.drawRect(m_rubberBandRect.normalized().adjusted(0, 0, -1, -1));
    }
    if (m_cursorIsShown) {
        painter.setPen(palette().light().color());
        painter.drawLine(m_cursorLine);
        drawCursorLabel(&painter);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().dark().color();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void Plotter::drawCursorLabel(QPainter *painter)
{
    const int c = m_cursorLine.x1();
    const PlotSettings p = curZoomPlotSettings();
    const int areaWidth = width() - (MarginLeft + MarginRight + 1);
    if (areaWidth <= 0 || p.numXTicks < 1)
        return;
    const double scale = p.spanX() / areaWidth;
    double t = p.minX + scale * (c - MarginLeft);
    // Below a second per pixel the nearest second, a half rounding down.
    t = scale < 1 ? std::ceil(t - 0.5) : std::ceil(t);
    if (c == MarginLeft) {
        t = std::ceil(p.minX);
    } else {
        for (int i = 1; i <= p.numXTicks; ++i) {
            if (MarginLeft + (i * areaWidth) / p.numXTicks == c) {
                t = std::ceil(p.minX + i * p.spanX() / p.numXTicks);
                break;
            }
        }
    }
    const QString format = scale < 30 ? QStringLiteral("dd.MM.yy\nhh:mm:ss") : QStringLiteral("dd.MM.yy\nhh:mm");
    const QString text = labelTime(t).toString(format);
    const int y2 = m_cursorLine.y2();
    const QRect box = c >= width() - 160 ? QRect(c - 105, y2 - 40, 100, 40) : QRect(c + 5, y2 - 40, 100, 40);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
}

void Plotter::resizeEvent(QResizeEvent *)
{
    const int wIn = m_zoomInButton->width();
    const int wOut = m_zoomOutButton->width();
    m_zoomInButton->move(width() - wIn - wOut - 10, 5);
    m_zoomOutButton->move(width() - wOut - 5, 5);

    const int x = width() - wOut - 5;
    int y = 5 + m_zoomOutButton->height() + 2;
    for (QToolButton *button : { m_drawModeButton, m_upButton, m_downButton, m_leftButton, m_rightButton }) {
        button->move(x, y);
        y += button->height() + 5;
    }
    invalidatePicture();
}

void Plotter::updateRubberBandRegion()
{
    const QRect rect = m_rubberBandRect.normalized();
    update(rect.left(), rect.top(), rect.width(), 1);
    update(rect.left(), rect.top(), 1, rect.height());
    update(rect.left(), rect.bottom(), rect.width(), 1);
    update(rect.right(), rect.top(), 1, rect.height());
}

void Plotter::initPainter(QPainter *painter) const
{
    painter->setPen(palette().color(QPalette::WindowText));
    painter->setBackground(palette().brush(backgroundRole()));
    painter->setFont(font());
}

void Plotter::refreshPixmap()
{
    drawPicture();
    update();
}

void Plotter::invalidatePicture()
{
    // Drawn when next painted: a burst of changes (curves set one by one,
    // then the view) costs one drawing of every point, not one per change.
    m_pictureStale = true;
    dropFrame();
    update();
}

void Plotter::dropFrame()
{
    // A full drawing holds every point: the frame in progress has nothing
    // left to add.
    m_undrawnPoints.clear();
    m_frameDirty = QRect();
    m_frameTimer.stop();
}

void Plotter::drawPicture()
{
    m_pictureStale = false;
    dropFrame();

    // The picture's memory is kept while the size stays: a new one of a
    // large plot is megabytes the system has to hand out again.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_pixmap.size() != pixels || m_pixmap.devicePixelRatio() != ratio) {
        m_pixmap = QPixmap(pixels);
        m_pixmap.setDevicePixelRatio(ratio);
    }
    m_pixmap.fill(palette().color(backgroundRole()));

    QPainter painter(&m_pixmap);
    initPainter(&painter);
    drawGrid(&painter);
    drawCurves(&painter);
}

void Plotter::drawGrid(QPainter *painter)
{
    if (!hasPlotArea())
        return;
    PlotSettings s = curZoomPlotSettings();
    // Tick counts are divisors below; owners hand in at least one.
    s.numXTicks = qMax(1, s.numXTicks);
    s.numYTicks = qMax(1, s.numYTicks);
    const int w = width();
    const int h = height();
    const int areaWidth = w - (MarginLeft + MarginRight + 1);
    const int areaHeight = h - (MarginTop + MarginBottom + 1);
    const int bottom = h - MarginBottom - 1;
    const QPen gridPen(palette().dark().color().lighter(150));
    const QPen tickPen(palette().light().color());

    for (int i = 0; i <= s.numXTicks; ++i) {
        const int x = MarginLeft + (i * areaWidth) / s.numXTicks;
        painter->setPen(gridPen);
        painter->drawLine(x, MarginTop, x, bottom);
        painter->setPen(tickPen);
        painter->drawLine(x, bottom, x, bottom + 5);
        if (s.numXTicks <= 6 || i % 2 == 0) {
            const QDateTime time = labelTime(s.minX + i * s.spanX() / s.numXTicks);
            painter->drawText(QRect(x - 50, bottom + 5, 100, 40), Qt::AlignHCenter | Qt::AlignTop,
                              time.toString(QStringLiteral("dd.MM.yy\nhh:mm:ss")));
        }
    }
    const int textHeight = painter->fontMetrics().height();
    for (int j = 0; j <= s.numYTicks; ++j) {
        const int y = bottom - (j * areaHeight) / s.numYTicks;
        const double value = s.minY + j * s.spanY() / s.numYTicks;
        painter->setPen(gridPen);
        painter->drawLine(MarginLeft, y, w - MarginRight - 1, y);
        painter->setPen(tickPen);
        painter->drawLine(MarginLeft - 5, y, MarginLeft, y);
        // Centred on its tick, but never below the X axis, where the first
        // time label stands.
        QRect box(0, y - textHeight / 2, MarginLeft - 5, textHeight);
        if (box.bottom() > bottom)
            box.moveBottom(bottom);
        painter->drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::number(value, 'f', 3));
    }
    painter->drawRect(QRect(QPoint(MarginLeft, MarginTop), QPoint(w - MarginRight - 2, h - MarginBottom - 2)));
}

void Plotter::drawCurves(QPainter *painter)
{
    if (!hasPlotArea())
        return;
    const PlotSettings s = curZoomPlotSettings();
    const PlotMapping map = mapping(s);
    const QRect clip = curveClip();
    painter->setClipRect(clip);

    const int size = markSize(s);
    const bool marks = !m_lineMode || s.spanX() <= 1200;
    const QRect markArea = clip.adjusted(-size, -size, size, size);

    for (auto it = m_curveMap.cbegin(); it != m_curveMap.cend(); ++it) {
        const int id = it.key();
        const QVector<QPointF> &points = it.value();
        const CurveSummary &summary = m_summaryMap[id];
        painter->setPen(curveColor(id));

        if (marks)
            drawMarks(painter, markPositions(points, summary, map, s.minX, s.maxX, markArea), size);
        if (m_lineMode) {
            const QPolygonF polyline =
                reducedPolyline(points, summary, map, QRectF(clip.topLeft(), clip.bottomRight()), m_gapLimit);
            drawSegments(painter, polyline);
            m_polylineMap[id] = polyline;
        }
    }
}

void Plotter::drawMarks(QPainter *painter, const QVector<QPointF> &at, int size)
{
    if (size == 1) {
        // The outline of a one-pixel square is the 2 x 2 pixels at its
        // point: filled, they cost a fraction of stroking a dense curve's
        // tens of thousands of outlines.
        QVector<QRect> cells;
        cells.reserve(at.size());
        for (const QPointF &p : at)
            cells.append(QRect(int(p.x()) - 1, int(p.y()) - 1, 2, 2));
        painter->save();
        painter->setBrush(painter->pen().color());
        painter->setPen(Qt::NoPen);
        painter->drawRects(cells);
        painter->restore();
        return;
    }
    QVector<QRectF> rects;
    rects.reserve(at.size());
    for (const QPointF &p : at)
        rects.append(QRectF(p.x() - 1, p.y() - 1, size, size));
    painter->drawRects(rects);
}

// Each segment is drawn whole, both ends included, so the picture is the
// union of the segments: the reduced polyline of a column covers what the
// one through every point covers, and a segment added later by
// drawLastPoints draws what a full redraw would. A point with NaN
// coordinates breaks the line; a point alone between breaks is drawn as a
// point.
void Plotter::drawSegments(QPainter *painter, const QPolygonF &polyline)
{
    // Consecutive points in one column are joined by vertical segments
    // whose union is the column's span: draw that span once.
    QVector<QLineF> lines;
    lines.reserve(polyline.size());
    const qsizetype size = polyline.size();
    qsizetype i = 0;
    while (i < size) {
        if (std::isnan(polyline.at(i).x())) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < size && !std::isnan(polyline.at(end).x()))
            ++end;
        if (end == i + 1) {
            painter->drawPoint(polyline.at(i));
            i = end;
            continue;
        }
        while (i < end) {
            qsizetype j = i;
            double top = polyline.at(i).y();
            double bottom = top;
            while (j + 1 < end && polyline.at(j + 1).x() == polyline.at(i).x()) {
                ++j;
                top = std::min(top, polyline.at(j).y());
                bottom = std::max(bottom, polyline.at(j).y());
            }
            if (j > i) {
                // A filled one-pixel column is far cheaper than a stroked
                // line and covers the same pixels.
                const int x = int(polyline.at(i).x());
                painter->fillRect(QRectF(x, top, 1, bottom - top + 1), painter->pen().color());
            }
            if (j + 1 < end)
                lines.append(QLineF(polyline.at(j), polyline.at(j + 1)));
            i = j + 1;
        }
    }
    painter->drawLines(lines);
}

QRect Plotter::drawLastPoints(QPainter *painter, int id, int count)
{
    const QVector<QPointF> &points = m_curveMap[id];
    if (points.isEmpty() || !hasPlotArea())
        return QRect();
    const PlotMapping map = mapping(curZoomPlotSettings());
    const QRect clip = curveClip();
    painter->setClipRect(clip);
    painter->setPen(curveColor(id));

    auto finite = [](const QPointF &p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
    auto pixel = [&](const QPointF &p) {
        const QPointF px = map.map(p);
        return QPointF(std::floor(px.x() + 0.5), std::floor(px.y() + 0.5));
    };

    // Only the newest segments are drawn: the older ones are in the picture.
    QPolygonF &polyline = m_polylineMap[id];
    QVector<QLineF> lines;
    QVector<QRectF> marks;
    QPolygonF dots;
    QRectF dirty;
    const qsizetype size = points.size();
    for (qsizetype i = std::max<qsizetype>(0, size - count); i < size; ++i) {
        if (!finite(points.at(i)))
            continue;
        const QPointF to = pixel(points.at(i));
        polyline.append(to);
        if (i == 0)
            continue;
        const QRectF mark(to.x() - 1, to.y() - 1, 2, 2);
        marks.append(mark);
        dirty |= mark;
        if (joinedPoints(points.at(i - 1), points.at(i), m_gapLimit)) {
            const QPointF from = pixel(points.at(i - 1));
            lines.append(QLineF(from, to));
            dirty |= QRectF(from, to).normalized();
        } else {
            // A run that starts here; alone, a full redraw draws it as a point.
            dots.append(to);
        }
    }
    painter->drawLines(lines);
    painter->drawPoints(dots);
    painter->drawRects(marks);
    return dirty.toAlignedRect().adjusted(-2, -2, 2, 2) & clip;
}

void Plotter::refreshLastPoint(int id)
{
    if (m_pictureStale)
        return; // the whole picture is drawn anyway
    // New points are drawn into the picture once per frame, so a burst of
    // values costs one painter and one repaint, not one per point.
    ++m_undrawnPoints[id];
    if (!m_frameTimer.isActive())
        m_frameTimer.start();
}

void Plotter::drawPendingPoints()
{
    if (m_undrawnPoints.isEmpty())
        return;
    QPainter painter(&m_pixmap);
    initPainter(&painter);
    for (auto it = m_undrawnPoints.cbegin(); it != m_undrawnPoints.cend(); ++it)
        m_frameDirty |= drawLastPoints(&painter, it.key(), it.value());
    m_undrawnPoints.clear();
}

void Plotter::showFrame()
{
    drawPendingPoints();
    if (!m_frameDirty.isEmpty())
        update(m_frameDirty);
    m_frameDirty = QRect();
}
