/*
 * A filter object, parented to a scroll area, raises the area's minimum width or height to its
 * contents' minimum. It does so whenever the contents' layout changes or the area is shown or
 * polished. Only directions whose scroll bar is always off are fitted.
 */
#include "editors/scrollareafit.h"

#include <QEvent>
#include <QScrollArea>

ScrollAreaFit::ScrollAreaFit(QScrollArea *area)
    : QObject(area)
    , m_area(area)
{
}

void ScrollAreaFit::apply(QScrollArea *area)
{
    // A direct ScrollAreaFit child marks an area as already handled, so repeated applyWithin calls
    // never stack filters.
    if (!area || area->findChild<ScrollAreaFit *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    const bool fixedWidth = area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    const bool fixedHeight = area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff;
    // An area that can scroll both ways needs no fit.
    if (!fixedWidth && !fixedHeight)
        return;
    auto *fit = new ScrollAreaFit(area);
    area->installEventFilter(fit);
    if (QWidget *contents = area->widget())
        contents->installEventFilter(fit);
    // The first fit is done at once, before any event arrives.
    fit->fit();
}

void ScrollAreaFit::applyWithin(QWidget *root)
{
    if (!root)
        return;
    const QList<QScrollArea *> areas = root->findChildren<QScrollArea *>();
    for (QScrollArea *area : areas)
        apply(area);
}

bool ScrollAreaFit::eventFilter(QObject *watched, QEvent *event)
{
    // The contents' layout changed (texts, pages, fonts), or the area is shown.
    switch (event->type()) {
    case QEvent::LayoutRequest:
    case QEvent::Show:
    case QEvent::Polish:
        if (watched == m_area->widget() || watched == m_area)
            fit();
        break;
    default:
        break;
    }
    // Events are only watched and are always passed on.
    return false;
}

void ScrollAreaFit::fit()
{
    const QWidget *contents = m_area->widget();
    if (!contents)
        return;
    // The larger of the size hint and any explicit minimum. The frame counts on both sides, so
    // contents needing 300 px in a 1 px frame give a minimum of 302.
    const QSize needed = contents->minimumSizeHint().expandedTo(contents->minimumSize());
    const int frame = 2 * m_area->frameWidth();
    if (m_area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        m_area->setMinimumWidth(needed.width() + frame);
    if (m_area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        m_area->setMinimumHeight(needed.height() + frame);
}
