/*
 * Builds a measurement page's channel list from name and tag pairs, one channel per pair.
 */
#include "editors/helpers/measurechannels.h"

#include "editors/pages/standardpages.h"

namespace MeasureChannels {

QList<QVariantMap> drawn(const QList<QPair<QString, QString>> &namesAndTags)
{
    QList<QVariantMap> channels;
    // Each channel's index is its position so far: 0, 1, 2, and so on.
    for (const auto &[name, tag] : namesAndTags)
        channels.append(StandardPages::measureChannel(name, tag, int(channels.size()), true));
    return channels;
}

} // namespace MeasureChannels
