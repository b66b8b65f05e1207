/*
 * Reads and writes nested QVariantMap trees by paths of keys joined with '/', and merges maps at
 * their top level. An empty path in vmap_put merges a map value into the whole tree instead.
 */
#include "core/vmap.h"

#include "core/debugqt.h"

#include <QStringList>

namespace {

bool holdsMap(const QVariant &value)
{
    return value.canConvert<QVariantMap>();
}

void putParts(QVariantMap &map, const QStringList &parts, int index, const QVariant &value)
{
    const QString &key = parts.at(index);
    if (index == parts.size() - 1) {
        map.insert(key, value);
        return;
    }
    // Each level is copied out, filled and inserted back; a key holding a non-map is replaced by a
    // new map, so putting "a/b" over a = 5 gives a = {b: value}.
    const QVariant current = map.value(key);
    QVariantMap child = holdsMap(current) ? current.toMap() : QVariantMap();
    putParts(child, parts, index + 1, value);
    map.insert(key, child);
}

} // namespace

QVariant vmap_value(const QVariantMap &map, const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    QVariant value = map.value(parts.first());
    for (int i = 1; i < parts.size(); ++i) {
        // A path through a non-map yields an invalid value; vmap_get turns that, or a stored
        // invalid value, into its default.
        if (value.metaType().id() != QMetaType::QVariantMap)
            return QVariant();
        value = value.toMap().value(parts.at(i));
    }
    return value;
}

QVariant vmap_get(const QVariantMap &map, const QString &path, const QVariant &defaultValue)
{
    const QVariant value = vmap_value(map, path);
    return value.isValid() ? value : defaultValue;
}

void vmap_put(QVariantMap &map, const QString &path, const QVariant &value)
{
    if (path.isEmpty()) {
        if (holdsMap(value)) {
            vmap_merge(value.toMap(), map);
            return;
        }
        SLOG_ERR << "dont understand";
        SLOG_ERR << "path =" << path;
        SLOG_ERR << "map =" << map;
        SLOG_ERR << "value =" << value;
        SLOG_INFO << "segfault";
        return;
    }
    putParts(map, path.split(QLatin1Char('/')), 0, value);
}

void vmap_merge(const QVariantMap &from, QVariantMap &to)
{
    if (to.isEmpty()) {
        to = from;
        return;
    }
    // Top level only: a key in both maps takes from's value, and nested maps are replaced whole.
    for (auto it = from.constBegin(); it != from.constEnd(); ++it)
        to.insert(it.key(), it.value());
}

void vmap_merge_missing(const QVariantMap &from, QVariantMap &to)
{
    if (to.isEmpty()) {
        to = from;
        return;
    }
    for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
        if (!to.contains(it.key()))
            to.insert(it.key(), it.value());
    }
}
