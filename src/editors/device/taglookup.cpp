/*
 * Finds a device's tag by name through its child index, and tells whether a key is made of the
 * digits 0 to 9 alone.
 */
#include "editors/device/taglookup.h"

#include "core/device.h"
#include "core/tag.h"

#include <QRegularExpression>

Tag *findTag(const Device *device, const QString &name)
{
    if (!device)
        return nullptr;
    ServerItem *item = device->childIndex().value(name);
    return item ? static_cast<Tag *>(item) : nullptr;
}

bool isDigitsOnly(const QString &key)
{
    // Anchored, so every character of the key must be a digit.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]*")));
    return digits.match(key).hasMatch();
}
