#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

// The channel list a model page hands to its measurement page.
namespace MeasureChannels {

// Channels in table order, each drawn: {column name (source text), tag} pairs.
QList<QVariantMap> drawn(const QList<QPair<QString, QString>> &namesAndTags);

} // namespace MeasureChannels
