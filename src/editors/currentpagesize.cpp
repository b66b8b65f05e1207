#include "editors/currentpagesize.h"

#include <QSizePolicy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

namespace {

// The page's own size policy while it is not shown.
const char kOwnPolicy[] = "_fieldtune_own_size_policy";

} // namespace

CurrentPageSize::CurrentPageSize(QWidget *pages)
    : QObject(pages)
    , m_pages(pages)
{
}

void CurrentPageSize::follow(QStackedWidget *stack)
{
    if (!stack || stack->findChild<CurrentPageSize *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *follower = new CurrentPageSize(stack);
    connect(stack, &QStackedWidget::currentChanged, follower, &CurrentPageSize::update);
    follower->update();
}

void CurrentPageSize::follow(QTabWidget *tabs)
{
    if (!tabs || tabs->findChild<CurrentPageSize *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *follower = new CurrentPageSize(tabs);
    connect(tabs, &QTabWidget::currentChanged, follower, &CurrentPageSize::update);
    follower->update();
}

void CurrentPageSize::update()
{
    QList<QWidget *> pages;
    QWidget *current = nullptr;
    if (auto *stack = qobject_cast<QStackedWidget *>(m_pages)) {
        for (int i = 0; i < stack->count(); ++i)
            pages.append(stack->widget(i));
        current = stack->currentWidget();
    } else if (auto *tabs = qobject_cast<QTabWidget *>(m_pages)) {
        for (int i = 0; i < tabs->count(); ++i)
            pages.append(tabs->widget(i));
        current = tabs->currentWidget();
    }
    for (QWidget *page : std::as_const(pages)) {
        const QVariant own = page->property(kOwnPolicy);
        if (page == current) {
            if (own.isValid()) {
                page->setSizePolicy(own.value<QSizePolicy>());
                page->setProperty(kOwnPolicy, QVariant());
            }
        } else if (!own.isValid()) {
            page->setProperty(kOwnPolicy, QVariant::fromValue(page->sizePolicy()));
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }
    }
    m_pages->updateGeometry();
}
