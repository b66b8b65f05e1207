#include "editors/editorscrollarea.h"

#include <QScrollBar>
#include <QStackedWidget>

EditorScrollArea::EditorScrollArea(QWidget *parent)
    : QScrollArea(parent)
{
}

void EditorScrollArea::setStack(QStackedWidget *stack)
{
    setWidget(stack);
    setWidgetResizable(true);
    connect(stack, &QStackedWidget::currentChanged, this, &EditorScrollArea::scrollToTop);
}

bool EditorScrollArea::focusNextPrevChild(bool next)
{
    // Leaving a widget that was just disabled is not the user's move: the
    // focus goes on, the view stays. (The window's focus widget: while a
    // question box closes, the application has none.)
    const QWidget *leaving = window()->focusWidget();
    if (leaving && !leaving->isEnabled())
        return QWidget::focusNextPrevChild(next);
    return QScrollArea::focusNextPrevChild(next);
}

void EditorScrollArea::scrollToTop()
{
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    // A device editor scrolls its form in an area of its own. Only the page
    // shown: the others are scrolled when they are shown, and searching
    // every editor of a large configuration would slow each switch.
    const auto *stack = qobject_cast<const QStackedWidget *>(widget());
    QWidget *page = stack ? stack->currentWidget() : widget();
    if (!page)
        return;
    QList<EditorScrollArea *> inner = page->findChildren<EditorScrollArea *>();
    if (auto *area = qobject_cast<EditorScrollArea *>(page))
        inner.append(area);
    for (EditorScrollArea *area : inner) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
}
