/*
 * Keeps the configuration file named by AppSettings: backup() copies it to "<name>.bak",
 * rollback() and restore() copy a sound backup back, and write() saves through AppSettings,
 * undoing the file-name change when saving fails. Every copy goes through copyOver(), so a target
 * is either left as it was or replaced whole. Each public operation first clears the stored error
 * title and text, which setError() fills on failure. The checks build on one another: isOpenable()
 * needs isConfiguration(), which falls back to isLoadable() when the text does not parse as an
 * object or array.
 */
#include "shell/configfile.h"

#include "core/debugqt.h"
#include "platform/system.h"
#include "settings/appsettings.h"
#include "settings/qjsonsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSettings>

namespace {

// Key in the start-up settings file that names the configuration file.
const QString kConfigFileKey = QStringLiteral("cfg_filename");

// The kinds are kept apart so backup() can tell a refused target from other failures.
enum class CopyResult { Copied, SourceFailed, TargetRefused, WriteFailed };

// Replaces target by a copy of source in one step: the copy is written to a
// temporary file beside target and renamed over it, so target is always
// either what it was or the whole copy.
CopyResult copyOver(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return CopyResult::SourceFailed;
    }
    const QByteArray content = in.readAll();
    // readAll() reports no error itself; error() catches a read that stopped short.
    if (in.error() != QFileDevice::NoError) {
        *error = in.errorString();
        return CopyResult::SourceFailed;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        *error = out.errorString();
        return CopyResult::TargetRefused;
    }
    // Without commit() the temporary file is discarded, so a short write leaves target as it was.
    if (!platform::writeWhole(out, content) || !out.commit()) {
        *error = out.errorString();
        return CopyResult::WriteFailed;
    }
    return CopyResult::Copied;
}

bool sameContent(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    // Differing sizes skip reading; a file that cannot be opened counts as different, so restore()
    // then copies.
    return a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.size() == b.size()
        && a.readAll() == b.readAll();
}

} // namespace

ConfigFile::ConfigFile(AppSettings *settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
}

QString ConfigFile::backupFileName(const QString &fileName)
{
    return fileName + QStringLiteral(".bak");
}

QString ConfigFile::startupEntry()
{
    const QSettings startup(AppSettings::startupFileName(), jsonFormat());
    return startup.value(kConfigFileKey).toString();
}

void ConfigFile::setStartupEntry(const QString &fileName)
{
    QSettings startup(AppSettings::startupFileName(), jsonFormat());
    // An empty name removes the entry rather than storing an empty string.
    if (fileName.isEmpty())
        startup.remove(kConfigFileKey);
    else
        startup.setValue(kConfigFileKey, fileName);
}

void ConfigFile::setError(const QString &title, const QString &text)
{
    m_errorTitle = title;
    m_errorText = text;
    if (!text.isEmpty())
        LOG_INFO << text;
}

bool ConfigFile::backup()
{
    setError(QString(), QString());
    const QString fileName = AppSettings::configFileName();
    // Without a configuration file name there is nothing to back up and no message is set.
    if (fileName.isEmpty())
        return false;
    // A file not yet written has nothing to back up, which counts as success.
    if (!QFileInfo::exists(fileName))
        return true;

    // A file damaged or emptied since it was loaded is no backup: the one
    // there holds the last configuration that loads.
    QString reason;
    if (!isConfiguration(fileName, &reason)) {
        LOG_WARN << "no backup of" << fileName << ":" << reason;
        return true;
    }

    const QString backupName = backupFileName(fileName);
    QString error;
    switch (copyOver(fileName, backupName, &error)) {
    case CopyResult::Copied:
        return true;
    case CopyResult::TargetRefused:
        // A refused target that exists is an old backup that could not be replaced; a refused
        // target that does not exist falls through to the copy message.
        if (QFileInfo::exists(backupName)) {
            setError(tr("Error"), tr("can't remove file '%1', '%2'").arg(backupName, error));
            return false;
        }
        break;
    case CopyResult::SourceFailed:
    case CopyResult::WriteFailed:
        break;
    }
    setError(tr("Backup config file"), tr("can't copy file '%1' to '%2', '%3'").arg(fileName, backupName, error));
    return false;
}

bool ConfigFile::rollback()
{
    setError(QString(), QString());
    const QString fileName = AppSettings::configFileName();
    if (fileName.isEmpty())
        return false;
    return restore(fileName);
}

bool ConfigFile::restore(const QString &fileName)
{
    setError(QString(), QString());
    const QString backupName = backupFileName(fileName);
    if (!QFileInfo::exists(backupName)) {
        setError(tr("Error"), tr("backup file '%1' not exists!").arg(backupName));
        return false;
    }
    // A damaged backup would only take the place of what is there.
    QString reason;
    if (!isConfiguration(backupName, &reason)) {
        setError(tr("Rollback config file"), tr("backup file '%1' can't be opened:\n%2").arg(backupName, reason));
        return false;
    }
    // A write that failed left the file as it was.
    if (sameContent(backupName, fileName))
        return true;

    QString error;
    if (copyOver(backupName, fileName, &error) != CopyResult::Copied) {
        setError(tr("Rollback config file"),
                 tr("can't copy file '%1' to '%2', '%3'").arg(backupName, fileName, error));
        return false;
    }
    return true;
}

bool ConfigFile::hasOpenableBackup(const QString &fileName)
{
    const QString backupName = backupFileName(fileName);
    // isOpenable() also refuses a backup whose "srv" holds no ports.
    return QFileInfo::exists(backupName) && isOpenable(backupName);
}

QString ConfigFile::languageOf(const QString &fileName)
{
    QSettings::SettingsMap keys;
    // A missing or empty file passes here, with no keys; together with unreadable files and files
    // lacking "app"/"language", it yields an empty string.
    if (QJsonSettings::readFile(fileName, keys) != QSettings::NoError)
        return QString();
    return keys.value(QStringLiteral("app")).toMap().value(QStringLiteral("language")).toString();
}

bool ConfigFile::write(const QString &fileName)
{
    setError(QString(), QString());
    const QString previousFile = AppSettings::configFileName();
    const QString previousEntry = startupEntry();

    // save() writes to the file AppSettings names, so the name is set first.
    AppSettings::setConfigFileName(fileName);
    if (m_settings->save())
        return true;

    LOG_ERR << "cannot write" << fileName << ":" << m_settings->errorString();
    // Both the file name and the start-up entry go back to the values read before the call.
    AppSettings::setConfigFileName(previousFile);
    setStartupEntry(previousEntry);
    setError(QStringLiteral("fieldtune"), tr("Config file write error!"));
    return false;
}

bool ConfigFile::isConfiguration(const QString &fileName, QString *reason)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = tr("the file cannot be read");
        return false;
    }
    const QByteArray data = file.readAll();
    if (data.isEmpty()) {
        if (reason)
            *reason = tr("the file is empty");
        return false;
    }
    // The settings take a document of another shape as one without keys.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // A lone scalar such as "42" fails fromJson() but passes checkFile(); its document is then no
    // object and fails below with "holds no configuration".
    if (error.error != QJsonParseError::NoError && !isLoadable(fileName, reason))
        return false;
    // For a document that is no object, object() is empty and srv is undefined.
    const QJsonValue srv = document.object().value(QStringLiteral("srv"));
    const QJsonValue ports = srv.toObject().value(QStringLiteral("ports"));
    // {} and {"srv": {"ports": []}} pass; {"srv": []} or {"srv": {"ports": 5}} fail.
    if (!document.isObject() || !(srv.isUndefined() || srv.isObject()) || !(ports.isUndefined() || ports.isArray())) {
        if (reason)
            *reason = tr("the file holds no configuration");
        return false;
    }
    return true;
}

bool ConfigFile::isOpenable(const QString &fileName, QString *reason)
{
    if (!isConfiguration(fileName, reason))
        return false;
    QSettings::SettingsMap keys;
    // The status is not checked: isConfiguration() has just read and parsed the same file.
    QJsonSettings::readFile(fileName, keys);
    const QVariantList ports = keys.value(QStringLiteral("srv")).toMap().value(QStringLiteral("ports")).toList();
    // Also empty when "srv" or "ports" is absent, which isConfiguration() accepts.
    if (ports.isEmpty()) {
        if (reason)
            *reason = tr("the file holds no ports");
        return false;
    }
    return true;
}

bool ConfigFile::isLoadable(const QString &fileName, QString *reason)
{
    switch (QJsonSettings::checkFile(fileName)) {
    // NoError also covers a missing or empty file, which isConfiguration() has already refused
    // before calling this.
    case QSettings::NoError:
        return true;
    case QSettings::AccessError:
        if (reason)
            *reason = tr("the file cannot be read");
        return false;
    case QSettings::FormatError:
        if (reason)
            *reason = tr("the file is not a valid JSON document");
        return false;
    }
    return false;
}
