/*
 * Compares a shown value and a held value by the bytes that valueToBytes gives each for the device
 * type.
 */
#include "editors/device/writtenwords.h"

#include "core/tag.h"

#include <QVariant>

bool WrittenWords::same(int deviceType, const QVariant &shown, const QVariant &held)
{
    return valueToBytes(deviceType, shown) == valueToBytes(deviceType, held);
}
