/*
 * Looks the name up in the device's child index directly and casts the entry found to Tag.
 */
#include "editors/device/findtag.h"

#include "core/device.h"
#include "core/tag.h"

Tag *findTag(const Device *device, const QString &name)
{
    if (!device)
        return nullptr;
    ServerItem *item = device->childIndex().value(name);
    return item ? static_cast<Tag *>(item) : nullptr;
}
