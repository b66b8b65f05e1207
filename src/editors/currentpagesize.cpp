/*
 * Makes a tab widget take its current page's size. Each page that is not shown gets an Ignored
 * size policy, and the shown page gets its own policy back. The own policy is parked in a dynamic
 * property while the page is hidden, so the property also marks a page as already switched and is
 * saved only once.
 */
#include "editors/currentpagesize.h"

#include <QSizePolicy>
#include <QTabWidget>
#include <QVariant>

namespace {

// The page's own size policy while it is not shown.
const char kOwnPolicy[] = "_fieldtune_own_size_policy";

} // namespace

CurrentPageSize::CurrentPageSize(QTabWidget *tabs)
    : QObject(tabs)
    , m_tabs(tabs)
{
}

void CurrentPageSize::follow(QTabWidget *tabs)
{
    // A direct-child follower means the widget is followed already; a second one would connect the
    // tab signal twice.
    if (!tabs || tabs->findChild<CurrentPageSize *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *follower = new CurrentPageSize(tabs);
    connect(tabs, &QTabWidget::currentChanged, follower, &CurrentPageSize::update);
    follower->update();
}

void CurrentPageSize::update()
{
    const QWidget *current = m_tabs->currentWidget();
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget *page = m_tabs->widget(i);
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
    m_tabs->updateGeometry();
}
