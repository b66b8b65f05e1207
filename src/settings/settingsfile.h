#pragma once

#include <QString>
#include <QVariantMap>

// Reading and writing the "app" and "srv" maps of a settings file in the
// "json" format. GUI thread only, like every settings file.

// The first existing file of that name in the application's data location,
// the current directory or the application's folder; empty when none.
QString settings_file_path(const QString &fileName);
// {"app": ..., "srv": ...}; both keys always present, empty maps when the
// file lacks them.
QVariantMap load_settings(const QString &fileName);
// Writes the "app" and "srv" entries of map (others are ignored), keeping
// the file's other top-level members. False when the file could not be
// written, or exists but cannot be read or parsed (it is then left as is).
bool save_settings(const QVariantMap &map, const QString &fileName);
