#include "editors/device/cancellablewait.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {

// Where the wheel only moves the view: a scroll bar, a scroll area's frame
// or its viewport (a list, a table, a text).
bool wheelScrolls(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget) || qobject_cast<const QAbstractScrollArea *>(widget))
        return true;
    const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
    return area && area->viewport() == widget;
}

// The wheel over a field scrolls the nearest scroll area around it that can
// still move that way, as it would over the page's empty parts.
void scrollAround(const QWidget *widget, const QWheelEvent *wheel)
{
    for (QWidget *above = widget->parentWidget(); above; above = above->parentWidget()) {
        auto *area = qobject_cast<QAbstractScrollArea *>(above);
        if (!area)
            continue;
        QWidget *viewport = area->viewport();
        QWheelEvent scroll(viewport->mapFromGlobal(wheel->globalPosition()), wheel->globalPosition(),
                           wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                           wheel->phase(), wheel->inverted(), wheel->source());
        QCoreApplication::sendEvent(viewport, &scroll);
        if (scroll.isAccepted())
            return;
    }
}

} // namespace

WaitInput::WaitInput(QAbstractButton *cancelButton)
    : QObject(cancelButton)
    , m_button(cancelButton)
{
}

WaitInput::~WaitInput()
{
    setFiltering(false);
}

WaitInput *WaitInput::of(QAbstractButton *cancelButton)
{
    if (!cancelButton)
        return nullptr;
    if (auto *input = cancelButton->findChild<WaitInput *>(QString(), Qt::FindDirectChildrenOnly))
        return input;
    return new WaitInput(cancelButton);
}

void WaitInput::hold()
{
    if (m_depth++ == 0)
        setFiltering(true);
}

void WaitInput::release()
{
    if (m_depth == 0 || --m_depth > 0)
        return;
    if (m_kept.empty()) {
        setFiltering(false);
        return;
    }
    // What the wait's caller does after it (a form filled, the buttons
    // enabled again) comes before the kept keys, as it would had the window
    // run no events during the wait. Until then new keys queue behind them.
    if (!m_deliveryPosted) {
        m_deliveryPosted = true;
        QMetaObject::invokeMethod(this, &WaitInput::deliverKept, Qt::QueuedConnection);
    }
}

void WaitInput::setFiltering(bool on)
{
    if (on == m_filtering)
        return;
    m_filtering = on;
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (on)
        application->installEventFilter(this);
    else
        application->removeEventFilter(this);
}

void WaitInput::deliverKept()
{
    m_deliveryPosted = false;
    // Another wait began meanwhile: they go after it.
    if (m_depth > 0)
        return;
    std::vector<Kept> kept;
    kept.swap(m_kept);
    // Keys typed into a widget follow the focus when a kept key (Tab) or
    // click moved it on from there.
    QHash<const QWidget *, QPointer<QWidget>> movedOn;
    for (Kept &entry : kept) {
        if (!entry.event) {
            QWidget *target = entry.receiver;
            if (target && target->isEnabled() && target->isVisible()) {
                target->setFocus(Qt::MouseFocusReason);
                movedOn.insert(entry.focusFrom.data(), target);
            }
            continue;
        }
        const QWidget *typedInto = entry.receiver.data();
        QPointer<QWidget> receiver = movedOn.value(typedInto, entry.receiver);
        if (!receiver)
            continue;
        const QWidget *focusBefore = receiver->window()->focusWidget();
        // A wait that a key starts keeps new input again, never these.
        m_delivering = entry.event.get();
        QCoreApplication::sendEvent(receiver, entry.event.get());
        m_delivering = nullptr;
        if (!receiver || focusBefore != receiver)
            continue;
        QWidget *focusAfter = receiver->window()->focusWidget();
        if (focusAfter && focusAfter != receiver)
            movedOn.insert(typedInto, focusAfter);
    }
    // Unless a wait that a key started kept keys of its own.
    if (m_depth == 0 && m_kept.empty())
        setFiltering(false);
}

bool WaitInput::isOwnButton(const QWidget *widget) const
{
    return widget == m_button || m_button->isAncestorOf(widget);
}

bool WaitInput::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_button || event == m_delivering)
        return false;
    QWidget *window = m_button->window();
    if (watched->isWindowType())
        return m_depth > 0 && watched == window->windowHandle() && windowEvent(window, event);
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    return widget->window() == window && widgetEvent(widget, event);
}

bool WaitInput::windowEvent(QWidget *window, QEvent *event)
{
    // Pointer input as the window receives it, before Qt gives the focus to
    // the widget under it.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QWidget *target = window->childAt(mouse->position().toPoint());
        if (!target || qobject_cast<QScrollBar *>(target))
            return false;
        if (isOwnButton(target)) {
            // At once, and without the focus Qt would give to a widget
            // above it (the scroll area around the editor).
            if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton
                && m_button->isEnabled())
                m_button->click();
            return true;
        }
        for (QWidget *taker = target; taker; taker = taker->parentWidget()) {
            if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                if (taker != window->focusWidget())
                    m_kept.push_back({taker, nullptr, window->focusWidget()});
                break;
            }
            if (taker->isWindow())
                break;
        }
        return true;
    }
    case QEvent::Wheel: {
        auto *wheel = static_cast<QWheelEvent *>(event);
        QWidget *target = window->childAt(wheel->position().toPoint());
        if (!target || isOwnButton(target) || wheelScrolls(target))
            return false;
        scrollAround(target, wheel);
        return true;
    }
    default:
        return false;
    }
}

bool WaitInput::widgetEvent(QWidget *widget, QEvent *event)
{
    const bool waiting = m_depth > 0;
    const bool ownButton = isOwnButton(widget);
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (waiting && key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress && m_button->isEnabled())
                m_button->click();
            return true;
        }
        if (waiting && ownButton)
            return false;
        // Also between the wait's end and the delivery: keys keep their order.
        m_kept.push_back({widget, std::unique_ptr<QEvent>(event->clone()), nullptr});
        return true;
    }
    case QEvent::InputMethod:
        m_kept.push_back({widget, std::unique_ptr<QEvent>(event->clone()), nullptr});
        return true;
    case QEvent::ShortcutOverride:
        // Taken as a plain key: no shortcut fires during the wait, nor for a
        // kept key (Qt looks for the shortcut of a key sent by hand too).
        if (!waiting && !m_delivering)
            return false;
        event->accept();
        return true;
    default:
        break;
    }
    if (!waiting || ownButton)
        return false;
    switch (event->type()) {
    case QEvent::Wheel:
        if (wheelScrolls(widget))
            return false;
        scrollAround(widget, static_cast<QWheelEvent *>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return !qobject_cast<QScrollBar *>(widget);
    case QEvent::Shortcut:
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

CancellableWait::CancellableWait(QAbstractButton *cancelButton)
    : m_button(cancelButton)
    , m_input(WaitInput::of(cancelButton))
{
    if (m_button) {
        m_wasEnabled = m_button->isEnabled();
        connect(m_button, &QAbstractButton::clicked, this, [this] { m_cancelled = true; });
    }
    if (m_input)
        m_input->hold();
}

CancellableWait::~CancellableWait()
{
    // A click disabled the button already.
    if (m_button && !m_cancelled)
        m_button->setEnabled(m_wasEnabled);
    if (m_input)
        m_input->release();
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
