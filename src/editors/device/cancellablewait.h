#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QAbstractButton;
class QEvent;
class QWidget;

// A window's input while it waits for the wire, as if the window ran no
// events until the wait ends (its keys are delivered then) but could still
// be scrolled and cancelled:
// - Cancel takes its clicks (without taking the focus), and Escape clicks it;
// - scroll bars and the wheel scroll; a wheel over a field scrolls the form
//   around it and leaves the field's value as it is;
// - keys typed meanwhile are kept and delivered in order once events run
//   after the wait, to the widgets they were typed into; no shortcut fires
//   for them, then or later;
// - a click elsewhere gives no click, menu or drop, so no second operation
//   starts inside the first; where it would have moved the focus, the
//   focus moves there in its place among the kept keys.
// Other windows (message boxes) keep all their input.
class WaitInput : public QObject
{
    Q_OBJECT
public:
    // The button's own, made on first use.
    static WaitInput *of(QAbstractButton *cancelButton);
    ~WaitInput() override;

    // Holds nest: the input is held from the first hold to the last release.
    void hold();
    void release();
    // Input is held, or kept keys are still to be delivered.
    bool isActive() const { return m_filtering; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A key for its widget, or (without an event) a click that moves the
    // focus from one widget to another.
    struct Kept {
        QPointer<QWidget> receiver;
        std::unique_ptr<QEvent> event;
        QPointer<QWidget> focusFrom;
    };

    explicit WaitInput(QAbstractButton *cancelButton);
    bool isOwnButton(const QWidget *widget) const;
    bool windowEvent(QWidget *window, QEvent *event);
    bool widgetEvent(QWidget *widget, QEvent *event);
    void setFiltering(bool on);
    void deliverKept();

    QPointer<QAbstractButton> m_button;
    int m_depth = 0;
    bool m_filtering = false;
    bool m_deliveryPosted = false;
    std::vector<Kept> m_kept;
    const QEvent *m_delivering = nullptr;
};

// The window's side of a wait for an exchange on the port's thread: each
// step lets the window repaint and the values arrive, and keeps one button
// enabled with which the user ends the wait; the window's other input is
// held meanwhile (WaitInput).
class CancellableWait : public QObject
{
    Q_OBJECT
public:
    explicit CancellableWait(QAbstractButton *cancelButton);
    ~CancellableWait() override;

    // Runs the events once; false once the button was clicked.
    bool step();
    bool isCancelled() const { return m_cancelled; }

private:
    QPointer<QAbstractButton> m_button;
    QPointer<WaitInput> m_input;
    bool m_wasEnabled = false;
    bool m_cancelled = false;
};
