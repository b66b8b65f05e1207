#pragma once

#include <QScrollArea>

class QStackedWidget;

// The scroll area around the editor stack beside the tree, and the one
// around a device editor's form: the form scrolls either way above the
// editor's status line, Cancel and buttons, which so stay in view however
// tall or wide the form is. A page opens at its top. It keeps its
// place while the page works: when a page disables the widget that has the
// focus (the button of a write that is running), Qt moves the focus on and
// a scroll area would bring the next focus widget into view, taking the
// page back to its top, away from the field the user was looking at.
class EditorScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit EditorScrollArea(QWidget *parent = nullptr);

    // Shows the stack, resized with the area.
    void setStack(QStackedWidget *stack);

protected:
    bool focusNextPrevChild(bool next) override;

private:
    void scrollToTop();
};
