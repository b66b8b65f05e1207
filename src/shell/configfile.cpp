#include "shell/configfile.h"

#include "core/debugqt.h"
#include "settings/appsettings.h"
#include "settings/qjsonsettings.h"

#include <QFile>
#include <QSettings>

namespace {

const QString kConfigFileKey = QStringLiteral("cfg_filename");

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
    if (fileName.isEmpty())
        return false;

    const QString backupName = backupFileName(fileName);
    QFile oldBackup(backupName);
    if (oldBackup.exists() && !oldBackup.remove()) {
        setError(tr("Error"), tr("can't remove file '%1', '%2'").arg(backupName, oldBackup.errorString()));
        return false;
    }
    QFile file(fileName);
    if (file.exists() && !file.copy(backupName)) {
        setError(tr("Backup config file"),
                 tr("can't copy file '%1' to '%2', '%3'").arg(fileName, backupName, file.errorString()));
        return false;
    }
    return true;
}

bool ConfigFile::rollback()
{
    setError(QString(), QString());
    const QString fileName = AppSettings::configFileName();
    if (fileName.isEmpty())
        return false;

    const QString backupName = backupFileName(fileName);
    QFile backupFile(backupName);
    if (!backupFile.exists()) {
        setError(tr("Error"), tr("backup file '%1' not exists!").arg(backupName));
        return false;
    }
    QFile::remove(fileName);
    if (!backupFile.copy(fileName)) {
        setError(tr("Rollback config file"),
                 tr("can't copy file '%1' to '%2', '%3'").arg(backupName, fileName, backupFile.errorString()));
        return false;
    }
    return true;
}

bool ConfigFile::write(const QString &fileName)
{
    setError(QString(), QString());
    const QString previousFile = AppSettings::configFileName();
    const QString previousEntry = startupEntry();

    AppSettings::setConfigFileName(fileName);
    if (m_settings->save())
        return true;

    LOG_ERR << "cannot write" << fileName << ":" << m_settings->errorString();
    AppSettings::setConfigFileName(previousFile);
    setStartupEntry(previousEntry);
    setError(QStringLiteral("fieldtune"), tr("Config file write error!"));
    return false;
}

bool ConfigFile::isOpenable(const QString &fileName, QString *reason)
{
    QSettings::SettingsMap keys;
    if (QJsonSettings::readFile(fileName, keys) != QSettings::NoError)
        return isLoadable(fileName, reason);
    const QVariantList ports = keys.value(QStringLiteral("srv")).toMap().value(QStringLiteral("ports")).toList();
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
