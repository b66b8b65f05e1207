#pragma once

#include <QObject>

class QStackedWidget;
class QTabWidget;
class QWidget;

// A stack of pages is as large as its largest page, so one wide page (the
// measurement table, an archive) would widen every other page and push its
// buttons off to the right. Followed, a stack or tab widget takes the size
// of its current page: the pages it does not show are laid out with an
// ignored size policy, the shown one with its own.
class CurrentPageSize : public QObject
{
    Q_OBJECT
public:
    // Once per stack or tab widget.
    static void follow(QStackedWidget *stack);
    static void follow(QTabWidget *tabs);

private:
    explicit CurrentPageSize(QWidget *pages);
    void update();

    QWidget *m_pages;
};
