#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// Values inside nested QVariantMaps addressed by "/"-separated paths. A path
// is split at every "/" with empty parts kept: "a//b" has three parts.
// The functions work on the caller's maps only and keep no state.

// The value at path, or an invalid QVariant when there is none.
QVariant vmap_value(const QVariantMap &map, const QString &path);
// The value at path, or defaultValue when there is none.
QVariant vmap_get(const QVariantMap &map, const QString &path, const QVariant &defaultValue = QVariant());
// Sets value at path, creating the maps along it; a value along the path
// that holds no map is replaced by one. The empty path merges a map value
// into map (anything else is refused and logged).
void vmap_put(QVariantMap &map, const QString &path, const QVariant &value);
// Sets every entry of from into to; nested maps are replaced whole.
void vmap_merge(const QVariantMap &from, QVariantMap &to);
// Inserts the entries of from whose keys to lacks.
void vmap_merge_missing(const QVariantMap &from, QVariantMap &to);
