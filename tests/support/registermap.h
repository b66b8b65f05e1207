#pragma once

// The register map page as the user works it: a register's row made the
// current one, and what its value column shows.

#include "editors/pages/tagmodelwidget.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QTableView>

namespace testsupport {

// The row of a register (by tag name) in the map's table, -1 when none.
inline int registerRow(const TagModelWidget *map, const QString &name)
{
    const auto *view = map ? map->findChild<QTableView *>(QStringLiteral("tableView")) : nullptr;
    const QAbstractItemModel *model = view ? view->model() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == name)
            return row;
    }
    return -1;
}

// The register's row becomes the current row, as a click would make it;
// false when the map has no such row.
inline bool selectRegister(TagModelWidget *map, const QString &name)
{
    const int row = registerRow(map, name);
    if (row < 0)
        return false;
    auto *view = map->findChild<QTableView *>(QStringLiteral("tableView"));
    view->selectionModel()->setCurrentIndex(view->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    return true;
}

// The text the value column shows for the register ("?" without its row).
inline QString registerValueText(const TagModelWidget *map, const QString &name)
{
    const int row = registerRow(map, name);
    if (row < 0)
        return QStringLiteral("?");
    const auto *view = map->findChild<QTableView *>(QStringLiteral("tableView"));
    return view->model()->index(row, 2).data().toString();
}

} // namespace testsupport
