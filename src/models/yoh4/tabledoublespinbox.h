#pragma once

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QWheelEvent>

// One cell of the YOH-4 linearisation table. Up, Down and Return move the
// focus through the table (the spin box never steps its value on them) and
// the wheel scrolls the table instead of changing the value, so that a
// value is never changed by navigating.
class TableDoubleSpinBox : public QDoubleSpinBox
{
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    int row = 0;
    int lastRow = 30;
    bool column = false;        // false: input signal, true: display value
    QLabel *rowLabel = nullptr; // the row's number label (input cell only; not owned)

protected:
    void wheelEvent(QWheelEvent *event) override { event->ignore(); }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
            if (row > 1)
                moveFocus(event, Qt::Key_Backtab, 2);
            break;
        case Qt::Key_Return:
            if (!(row == lastRow && column))
                moveFocus(event, Qt::Key_Tab, 1);
            break;
        case Qt::Key_Down:
            if (row != lastRow)
                moveFocus(event, Qt::Key_Tab, 2);
            break;
        default:
            QDoubleSpinBox::keyPressEvent(event);
            return;
        }
        // Unhandled: the key goes on to the enclosing widgets.
        event->ignore();
    }

private:
    // The container's own Tab handling walks the focus chain, skipping
    // hidden and disabled cells; the cells are made row by row, input
    // before display value, so two steps reach the same column of the
    // next or previous row.
    void moveFocus(const QKeyEvent *received, Qt::Key key, int steps)
    {
        QWidget *container = parentWidget();
        if (!container)
            return;
        for (int i = 0; i < steps; ++i) {
            QKeyEvent move(received->type(), key, received->modifiers(), QString(), false, 1);
            QCoreApplication::sendEvent(container, &move);
        }
    }
};
