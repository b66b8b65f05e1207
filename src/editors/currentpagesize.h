#pragma once

#include <QObject>

class QTabWidget;

// A tab widget is as large as its largest page, so one wide page (the
// measurement table, an archive) would widen every other page and push its
// buttons off to the right. Followed, a tab widget takes the size of its
// current page: the pages it does not show are laid out with an ignored
// size policy, the shown one with its own.
class CurrentPageSize : public QObject
{
    Q_OBJECT
public:
    // Once per tab widget.
    static void follow(QTabWidget *tabs);

private:
    explicit CurrentPageSize(QTabWidget *tabs);
    void update();

    QTabWidget *m_tabs;
};
