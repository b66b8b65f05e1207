#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

// The window's side of a wait for an exchange on the port's thread: each
// step lets the window repaint and the values arrive, and keeps one button
// enabled with which the user ends the wait. Other input to that window is
// dropped meanwhile (no second operation starts inside the first); other
// windows (message boxes) keep theirs.
class CancellableWait : public QObject
{
    Q_OBJECT
public:
    explicit CancellableWait(QAbstractButton *cancelButton);
    ~CancellableWait() override;

    // Runs the events once; false once the button was clicked.
    bool step();
    bool isCancelled() const { return m_cancelled; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QAbstractButton> m_button;
    bool m_wasEnabled = false;
    bool m_cancelled = false;
};
