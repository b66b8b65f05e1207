#pragma once

#include <QString>

// Free text (a device name) made fit to be one file name: characters that
// separate folders or that file systems refuse (/ \ : * ? " < > | and
// control characters) become "_", and a name of dots only becomes "_", so
// the text can never leave the folder it is placed in. Letters of every
// script, Cyrillic among them, are kept.
QString safeFileName(const QString &text);
