#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace testsupport {

// Answers what becomes the application's active modal widget, so no test
// hangs on a box. A message box is recorded and answered with the next
// queued button (or the default answer; a button the box lacks falls back
// to its escape, then its default button); any other dialog is handed to
// the next queued handler, or rejected when none is queued.
class ModalAnswerer : public QObject
{
public:
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    };

    explicit ModalAnswerer(QMessageBox::StandardButton defaultAnswer = QMessageBox::Cancel)
        : m_defaultAnswer(defaultAnswer)
    {
        connect(&m_timer, &QTimer::timeout, this, &ModalAnswerer::poll);
        m_timer.start(5);
        // A dialog that shows is answered as soon as its event loop runs,
        // not at the next poll.
        qApp->installEventFilter(this);
    }

    // Decides the answer of each message box by what it asks (a question
    // told by its text); NoButton leaves the box to the queue or the default.
    using Decider = std::function<QMessageBox::StandardButton(const Box &)>;
    void setDecider(Decider decider) { m_decider = std::move(decider); }

    void queue(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    void queueDialog(std::function<void(QDialog *)> handler) { m_dialogs.enqueue(std::move(handler)); }
    void setDefaultAnswer(QMessageBox::StandardButton button) { m_defaultAnswer = button; }

    QList<Box> boxes;
    int dialogCount = 0;

    QStringList texts() const
    {
        QStringList result;
        for (const Box &box : boxes)
            result << box.text;
        return result;
    }
    void clear() { boxes.clear(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (qobject_cast<QDialog *>(watched)) {
            if (event->type() == QEvent::Show)
                QTimer::singleShot(0, this, &ModalAnswerer::poll);
            else if (event->type() == QEvent::Hide)
                m_answered.removeAll(watched); // shown again, answered again
        }
        return false;
    }

private:
    static QMessageBox::StandardButton standardOf(const QMessageBox *box, QAbstractButton *button)
    {
        return button ? box->standardButton(button) : QMessageBox::NoButton;
    }

    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_answered.contains(modal))
            return;
        m_answered.removeIf([](const QPointer<QWidget> &w) { return w.isNull(); });
        m_answered.append(modal);
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            boxes.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                          standardOf(box, box->defaultButton()), standardOf(box, box->escapeButton())});
            auto wanted = m_decider ? m_decider(boxes.constLast()) : QMessageBox::NoButton;
            if (wanted == QMessageBox::NoButton)
                wanted = m_buttons.isEmpty() ? m_defaultAnswer : m_buttons.dequeue();
            QAbstractButton *button = box->button(wanted);
            if (!button)
                button = box->escapeButton();
            if (!button)
                button = box->defaultButton();
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            ++dialogCount;
            if (m_dialogs.isEmpty())
                dialog->reject();
            else
                m_dialogs.dequeue()(dialog);
        }
    }

    QTimer m_timer;
    QList<QPointer<QWidget>> m_answered; // shown and answered already
    QMessageBox::StandardButton m_defaultAnswer;
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<std::function<void(QDialog *)>> m_dialogs;
    Decider m_decider;
};

} // namespace testsupport
