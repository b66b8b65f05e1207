#pragma once

#include <QSettings>

class QIODevice;

// QSettings over one JSON document: each top-level member of the object is
// one key (a "/" in its name stays part of the key), nested objects and
// arrays stay nested values. Writing sorts the members of every object by
// key and indents by four spaces; QSettings itself merges a write with the
// members already in the file and replaces the file in one piece.
class QJsonSettings : public QSettings
{
public:
    explicit QJsonSettings(const QString &fileName, QObject *parent = nullptr);
    QJsonSettings(const QString &organization, const QString &application, QObject *parent = nullptr);
    ~QJsonSettings() override;

    // The "json" format, registered on the first call (GUI thread only).
    static QSettings::Format format();

    static bool readFunc(QIODevice &device, QSettings::SettingsMap &map);
    static bool writeFunc(QIODevice &device, const QSettings::SettingsMap &map);

    // Reads a file with the format's reader, bypassing QSettings. QSettings
    // caches what it read from a file by size and time stamp and reports a
    // parse error only to the first object that meets it; later objects see
    // an empty file and would write over it. So load and check through this:
    // NoError with no keys for a missing or empty file, AccessError when it
    // cannot be opened, FormatError (logged) when it does not parse.
    static QSettings::Status readFile(const QString &fileName, QSettings::SettingsMap &map);
    static QSettings::Status checkFile(const QString &fileName);
};

// The name the rest of the program uses: QSettings(fileName, jsonFormat()).
inline QSettings::Format jsonFormat()
{
    return QJsonSettings::format();
}
