#pragma once

#include <QScrollArea>

class QStackedWidget;

// The scroll area around the editor stack beside the tree. A page opens at
// its top. It keeps its place while the page works: when a page disables
// the widget that has the focus (the button of a write that is running),
// Qt moves the focus on and a scroll area would bring the next focus widget
// into view, taking the page back to its top, away from the result it shows
// at its bottom.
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
