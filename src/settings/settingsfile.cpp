/*
 * Finds, reads and writes settings files in the "json" format, exposing only the top-level "app"
 * and "srv" maps. Reading goes through QJsonSettings::readFile(), bypassing the QSettings cache;
 * writing first checks the file, then sets the two keys through QSettings, which keeps the file's
 * other members.
 */
#include "settings/settingsfile.h"

#include "core/debugqt.h"
#include "settings/qjsonsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QString kApp = QStringLiteral("app");
const QString kSrv = QStringLiteral("srv");
} // namespace

QString settings_file_path(const QString &fileName)
{
    // The first folder holding the file wins, so a copy in the data location shadows one in the
    // working folder.
    const QStringList folders = {
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        QDir::currentPath(),
        QCoreApplication::applicationDirPath(),
    };
    for (const QString &folder : folders) {
        const QString candidate = folder + QDir::separator() + fileName;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return QString();
}

QVariantMap load_settings(const QString &fileName)
{
    QSettings::SettingsMap keys;
    // The status is ignored: an unreadable or unparsable file gives the same empty maps as a
    // missing one.
    QJsonSettings::readFile(fileName, keys);
    return {
        { kApp, keys.value(kApp).toMap() },
        { kSrv, keys.value(kSrv).toMap() },
    };
}

bool save_settings(const QVariantMap &map, const QString &fileName)
{
    // Writing over a file QSettings could not read would drop its content.
    QSettings::Status status = QJsonSettings::checkFile(fileName);
    if (status == QSettings::NoError) {
        QSettings file(fileName, jsonFormat());
        // Only keys present in map are set, so a map holding just "app" leaves the file's "srv"
        // untouched.
        if (map.contains(kApp))
            file.setValue(kApp, map.value(kApp).toMap());
        if (map.contains(kSrv))
            file.setValue(kSrv, map.value(kSrv).toMap());
        // sync() writes now, so status() reports this write and not a later one.
        file.sync();
        status = file.status();
    }
    if (status != QSettings::NoError) {
        SLOG_ERR << "cannot write settings file" << fileName << status;
        return false;
    }
    return true;
}
