#pragma once

#include <QByteArray>
#include <QString>

// Byte i of the result is byte k of the image, k being the pattern's digit
// at position i; positions beyond the pattern keep their own byte. A pattern
// longer than the image, or with a character that names no byte of it,
// gives an empty result.
QByteArray reorderBytes(const QByteArray &bytes, const QString &pattern);

// Whether reorderBytes() accepts the pattern for an image of `size` bytes.
bool isByteOrderValid(const QString &pattern, int size);

// Each consecutive group of n bytes reversed in place; empty when the length
// is not a multiple of n (or n < 1).
QByteArray reverseGroups(const QByteArray &bytes, int n);

// Adjacent 16-bit units exchanged; an odd length gains a zero unit.
QString swapWords(const QString &text);
