/*
 * Keeps a wait on another thread's exchange responsive: each step() runs the pending events, while
 * an application-wide event filter drops user input to the cancel button's window, except input to
 * the button itself and the widgets inside it. A click sets the cancelled flag that step() and
 * isCancelled() report. The destructor removes the filter and gives the button back its earlier
 * enabled state, unless a click ended the wait.
 */
#include "editors/cancellablewait.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

namespace {

// Mouse, wheel, key, shortcut, context menu, touch and drop events count as input; all other
// events, paints and timers among them, still pass.
bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

CancellableWait::CancellableWait(QAbstractButton *cancelButton)
    : m_button(cancelButton)
{
    if (m_button) {
        m_wasEnabled = m_button->isEnabled();
        connect(m_button, &QAbstractButton::clicked, this, [this] { m_cancelled = true; });
    }
    QCoreApplication::instance()->installEventFilter(this);
}

CancellableWait::~CancellableWait()
{
    QCoreApplication::instance()->removeEventFilter(this);
    // A click disabled the button already.
    if (m_button && !m_cancelled)
        m_button->setEnabled(m_wasEnabled);
}

bool CancellableWait::step()
{
    if (m_cancelled)
        return false;
    // Whatever the events redraw, the way out stays open.
    if (m_button)
        m_button->setEnabled(true);
    QCoreApplication::processEvents();
    return !m_cancelled;
}

bool CancellableWait::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_button || !isUserInput(event->type()) || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    if (widget == m_button || m_button->isAncestorOf(widget) || widget->window() != m_button->window())
        return false;
    return true;
}
