#pragma once

#include "measure/curvesummary.h"
#include "measure/plotsettings.h"

#include <QColor>
#include <QLine>
#include <QMap>
#include <QPixmap>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QTimer>
#include <QVector>
#include <QWidget>

class QToolButton;

// A time plot: any number of curves (by integer id) over X in seconds since
// 1970-01-01 UTC, shown as dates and times. Keeps a stack of zoom levels
// (rubber band with the left button, "+"/"-" and the zoom buttons), scrolls
// by whole grid steps (arrow buttons, keys, wheel), shows a time cursor while
// the right button is held, and draws curves as polylines or points.
//
// Grid and curves are drawn once into an off-screen picture. A full redraw
// reduces each curve to its extremes per pixel column, so its cost follows
// the pixels rather than the points; a point appended with addpendCurveData
// draws only the newest segment. A curve breaks where nothing was recorded:
// at a point whose Y is not finite, and across a step wider than the gap
// limit.
class Plotter : public QWidget
{
    Q_OBJECT
public:
    enum Margin { MarginLeft = 80, MarginTop = 30, MarginRight = 35, MarginBottom = 50 };
    // New points reach the screen at most this many milliseconds late.
    static constexpr int FrameInterval = 16;

    explicit Plotter(QWidget *parent = nullptr);
    ~Plotter() override;

    void setPlotSettings(const PlotSettings &settings);
    void setCurZoomPlotSettings(const PlotSettings &settings);
    PlotSettings plotSettings() const;
    PlotSettings curZoomPlotSettings() const;

    void setCurveData(int id, const QVector<QPointF> &points);
    // Appends one point to a curve; true when the current view's minX moved
    // because old points were dropped.
    bool addpendCurveData(int id, const QPointF &point);
    void clearCurve(int id);
    void clearCurves();

    // Consecutive points of a curve further apart in X than `seconds` are
    // not joined: nothing was recorded between them. 0 joins them all.
    void setGapLimit(double seconds);
    double gapLimit() const { return m_gapLimit; }
    // The next point of every curve is not joined to the one before (the
    // link to the instrument was lost).
    void breakCurves();

    static QColor curveColor(int id);

    void setDrawMode(bool lines);
    bool lineMode() const { return m_lineMode; }
    void setDrawModeButtonVisible(bool visible);
    void scrollBy(int dx, int dy);
    // Draws the picture now (changes otherwise draw it at the next paint).
    void refreshPixmap();

    void setMaxPoints(int n);
    int maxPoints() const { return m_maxPoints; }
    void setUtcTime(bool utc) { m_utcTime = utc; }
    bool utcTime() const { return m_utcTime; }

    int zoomLevel() const { return m_curZoom; }
    int zoomLevelCount() const { return int(m_zoomStack.size()); }
    int curveCount() const { return int(m_curveMap.size()); }
    QVector<QPointF> curveData(int id) const { return m_curveMap.value(id); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void zoomChanged();
    void minXChanged(double x);

public slots:
    void zoomIn();
    void zoomOut();
    void changeDrawMode();
    void scrollUp();
    void scrollDown();
    void scrollLeft();
    void scrollRight();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void invalidatePicture();
    void drawPicture();
    void dropFrame();
    void updateRubberBandRegion();
    void drawGrid(QPainter *painter);
    void drawCurves(QPainter *painter);
    // Draws the newest `count` points of a curve into the picture; returns
    // the area it changed.
    QRect drawLastPoints(QPainter *painter, int id, int count);
    void drawPendingPoints();
    // Draws the points of the frame and repaints what they changed.
    void showFrame();
    static void drawSegments(QPainter *painter, const QPolygonF &polyline);
    // Square marks of `size` pixels at the given pixel positions.
    static void drawMarks(QPainter *painter, const QVector<QPointF> &at, int size);
    void refreshLastPoint(int id);

    void initPainter(QPainter *painter) const;
    void drawCursorLabel(QPainter *painter);
    // Repeats one scroll step while its button is held down.
    void repeatWhileDown(QToolButton *button, int dx, int dy);
    QToolButton *createButton(const QString &name, const QString &icon);

    bool hasPlotArea() const;
    QRect plotArea() const;
    QRect curveClip() const;
    PlotMapping mapping(const PlotSettings &settings) const;
    int markSize(const PlotSettings &settings) const;
    QDateTime labelTime(double seconds) const;

    QToolButton *m_zoomInButton = nullptr;
    QToolButton *m_zoomOutButton = nullptr;
    QToolButton *m_drawModeButton = nullptr;
    QToolButton *m_leftButton = nullptr;
    QToolButton *m_rightButton = nullptr;
    QToolButton *m_upButton = nullptr;
    QToolButton *m_downButton = nullptr;
    QMap<int, QVector<QPointF>> m_curveMap;
    QMap<int, CurveSummary> m_summaryMap;
    QMap<int, QPolygonF> m_polylineMap;
    QVector<PlotSettings> m_zoomStack;
    int m_curZoom = 0;
    bool m_rubberBandIsShown = false;
    QRect m_rubberBandRect;
    QPixmap m_pixmap;
    bool m_cursorIsShown = false;
    QLine m_cursorLine;
    bool m_utcTime = true;
    bool m_lineMode = true;
    int m_maxPoints = 0;
    double m_gapLimit = 0.0;
    QMap<int, int> m_undrawnPoints; // curve id -> newest points not drawn yet
    QRect m_frameDirty; // drawn into the picture, not repainted yet
    QTimer m_frameTimer;
    bool m_pictureStale = false; // m_pixmap waits to be drawn again
};
