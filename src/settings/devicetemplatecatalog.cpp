/*
 * Keeps the device templates keyed by their "name", read from the built-in resource folder and a
 * user folder, and saves a device as a user template. loadTemplates() rebuilds the name-to-data
 * and name-to-path maps and then emits changed. appendTemplateData() reads one file and normalises
 * its "device" part: it strips the measurement file paths and gives each tag a null "value".
 * saveAsTemplate() writes the file and then reloads the catalogue with the templates folder as the
 * user folder. A third map, from file name to template name, backs templateFileNames().
 */
#include "settings/devicetemplatecatalog.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "settings/appsettings.h"
#include "settings/qjsonsettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// This built-in file is never listed.
const QString kBuiltinSkipped = QStringLiteral(":/templates/modbus_device.tpl");
// A fixed-width string of digits from year to second, so later saves compare greater as text.
const QString kVersionFormat = QStringLiteral("yyyyMMddhhmmss");
const QString kDevice = QStringLiteral("device");
const QString kMeasureInfo = QStringLiteral("measure_info");
const QString kTags = QStringLiteral("tags");
const QString kValue = QStringLiteral("value");
// The keys of the measurement page's settings that name a file or a folder.
const QStringList kMeasurePaths = {QStringLiteral("archive_file_name"), QStringLiteral("archive_path_name")};

QFileInfoList templateFiles(const QDir &folder)
{
    // Only files with the template suffix are listed, sorted by name.
    return folder.entryInfoList({ QStringLiteral("*.") + AppSettings::templateSuffix() }, QDir::Files, QDir::Name);
}

QString templateFileName(const QString &id)
{
    return id + QLatin1Char('.') + AppSettings::templateSuffix();
}
} // namespace

DeviceTemplateCatalog::DeviceTemplateCatalog(QObject *parent)
    : QObject(parent)
{
}

DeviceTemplateCatalog *DeviceTemplateCatalog::instance()
{
    // Created once on first call, with no parent, and kept for the life of the process.
    static DeviceTemplateCatalog *catalog = new DeviceTemplateCatalog;
    return catalog;
}

void DeviceTemplateCatalog::reinitialize()
{
    DeviceTemplateCatalog *catalog = instance();
    catalog->m_templates.clear();
    catalog->m_template_paths.clear();
    catalog->m_template_files.clear();
    catalog->m_user_folder.clear();
}

QString DeviceTemplateCatalog::templateIdPattern()
{
    // Letters, digits, underscore and hyphen only, so an id cannot hold a path separator or a dot.
    return QStringLiteral("^[A-Za-z0-9_-]+$");
}

bool DeviceTemplateCatalog::isValidTemplateId(const QString &id)
{
    static const QRegularExpression pattern(templateIdPattern());
    return pattern.match(id).hasMatch();
}

QString DeviceTemplateCatalog::fileNameOf(const QString &path)
{
    // A path without '/' is returned whole.
    return path.section(QLatin1Char('/'), -1);
}

bool DeviceTemplateCatalog::loadTemplates(const QString &userFolder)
{
    LOG_INFO << "";
    m_template_paths.clear();
    m_templates.clear();
    m_user_folder = userFolder;

    // Built-in files that a user file of the same name replaces.
    QStringList overridden;
    const QDir builtin(AppSettings::resourceTemplatesDir());
    LOG_INFO << QStringLiteral("Search templates in %1").arg(builtin.absolutePath());
    if (builtin.exists()) {
        for (const QFileInfo &file : templateFiles(builtin)) {
            QString path = file.absoluteFilePath();
            // The check compares absolute paths, which for resources start with ":/".
            if (path == kBuiltinSkipped)
                continue;
            const QFileInfo userFile(userFolder + QLatin1Char('/') + file.fileName());
            // A user file with the same file name is read in place of the built-in one, at the
            // built-in's place in the order.
            if (!userFolder.isEmpty() && userFile.isFile()) {
                path = userFile.absoluteFilePath();
                overridden.append(file.fileName());
            }
            LOG_INFO << path;
            appendTemplateData(path);
        }
        LOG_INFO << "complete";
    }

    LOG_INFO << QStringLiteral("Search in %1").arg(userFolder);
    // QDir("") would be the working directory.
    const QDir user(userFolder);
    if (!userFolder.isEmpty() && user.exists()) {
        for (const QFileInfo &file : templateFiles(user)) {
            LOG_INFO << file.absoluteFilePath();
            // Files already read in place of a built-in are skipped here so none is read twice.
            if (!overridden.contains(file.fileName()))
                appendTemplateData(file.absoluteFilePath());
        }
        LOG_INFO << "complete";
    }

    emit changed();
    return true;
}

bool DeviceTemplateCatalog::appendTemplateData(const QString &filePath)
{
    QSettings::SettingsMap keys;
    QJsonSettings::readFile(filePath, keys);
    // A template needs both "id" and "name"; a file missing either is logged and left out.
    if (!keys.contains(QStringLiteral("id")) || !keys.contains(QStringLiteral("name"))) {
        LOG_ERR << QStringLiteral("invalid template '%1'").arg(filePath);
        return false;
    }

    const QString name = keys.value(QStringLiteral("name")).toString();
    const QVariant device = keys.value(kDevice);
    if (device.typeId() == QMetaType::QVariantMap) {
        const QVariantMap deviceMap = device.toMap();
        const QVariantMap withoutPaths = withoutFilePaths(deviceMap);
        if (withoutPaths != deviceMap)
            LOG_WARN << QStringLiteral("template '%1': its file paths are ignored").arg(filePath);
        // The stored "device" has its file paths removed and each tag given an explicit null
        // "value".
        keys.insert(kDevice, withUnsetValues(withoutPaths));
    }
    // A later file with the same name replaces the earlier one. User files are read after
    // built-ins, so a user file wins.
    if (m_templates.contains(name)) {
        LOG_INFO << QStringLiteral("catalog already contains template '%1'").arg(name);
    }
    m_templates.insert(name, keys);
    m_template_paths.insert(name, filePath);
    m_template_files.insert(fileNameOf(filePath), name);
    LOG_INFO << "id =" << name;
    return true;
}

QVariantMap DeviceTemplateCatalog::templateData(const QString &name) const
{
    return m_templates.value(name);
}

// Removes archive_file_name and archive_path_name from measure_info. For example,
// {archive_file_name: "a", max_rows: 10} becomes {max_rows: 10}, and a measure_info holding only
// those two keys is dropped.
QVariantMap DeviceTemplateCatalog::withoutFilePaths(const QVariantMap &deviceMap)
{
    const QVariant info = deviceMap.value(kMeasureInfo);
    if (info.typeId() != QMetaType::QVariantMap)
        return deviceMap;
    QVariantMap measureInfo = info.toMap();
    for (const QString &key : kMeasurePaths)
        measureInfo.remove(key);
    QVariantMap result = deviceMap;
    // A device saves no empty map either.
    if (measureInfo.isEmpty())
        result.remove(kMeasureInfo);
    else
        result.insert(kMeasureInfo, measureInfo);
    return result;
}

QVariantMap DeviceTemplateCatalog::withUnsetValues(const QVariantMap &deviceMap)
{
    const QVariant tags = deviceMap.value(kTags);
    if (tags.typeId() != QMetaType::QVariantList)
        return deviceMap;
    QVariantList list = tags.toList();
    for (QVariant &entry : list) {
        // Entries that are not maps are left as they are.
        if (entry.typeId() != QMetaType::QVariantMap)
            continue;
        QVariantMap tag = entry.toMap();
        // A loaded tag without the key would hold 0, a number nobody gave.
        if (!tag.contains(kValue)) {
            tag.insert(kValue, QVariant());
            entry = tag;
        }
    }
    QVariantMap result = deviceMap;
    result.insert(kTags, list);
    return result;
}

QStringList DeviceTemplateCatalog::templateNames() const
{
    return m_templates.keys();
}

QString DeviceTemplateCatalog::templatePath(const QString &name) const
{
    return m_template_paths.value(name);
}

QStringList DeviceTemplateCatalog::templateFileNames() const
{
    return m_template_files.keys();
}

bool DeviceTemplateCatalog::userTemplateExists(const QString &id) const
{
    return QFileInfo::exists(AppSettings::templatesDir() + QDir::separator() + templateFileName(id));
}

bool DeviceTemplateCatalog::resourceTemplateExists(const QString &id) const
{
    return QFileInfo::exists(AppSettings::resourceTemplatesDir() + QLatin1Char('/') + templateFileName(id));
}

bool DeviceTemplateCatalog::saveAsTemplate(Device *device, TemplateInfo &info)
{
    LOG_INFO << "";
    // Cleared first, so every failure leaves info.filePath empty.
    info.filePath.clear();
    if (!device)
        return false;
    // The id becomes a file name below the templates folder.
    if (!isValidTemplateId(info.id)) {
        LOG_ERR << "invalid template id" << info.id;
        return false;
    }

    const QString folder = AppSettings::templatesDir();
    const QString path = folder + QDir::separator() + templateFileName(info.id);
    // The device's own "name" is replaced by the new id.
    QVariantMap deviceMap = withoutFilePaths(device->save());
    deviceMap.insert(QStringLiteral("name"), info.id);

    // QSettings would replace a file it cannot read by our keys alone.
    QSettings::Status status = QJsonSettings::checkFile(path);
    if (status == QSettings::NoError) {
        QSettings file(path, jsonFormat());
        // "id" takes the device's template name, while "name", the catalogue key, takes the new
        // id.
        file.setValue(QStringLiteral("id"), device->templateName());
        file.setValue(QStringLiteral("name"), info.id);
        file.setValue(QStringLiteral("producer"), info.producer);
        file.setValue(QStringLiteral("comment"), info.comment);
        file.setValue(QStringLiteral("version"), QDateTime::currentDateTime().toString(kVersionFormat));
        file.setValue(kDevice, deviceMap);
        file.sync();
        // The status is read after sync() so that a failed write is caught.
        status = file.status();
    }
    if (status != QSettings::NoError) {
        LOG_ERR << "cannot write template" << path << status;
        return false;
    }

    info.filePath = path;
    // Reloading makes the new template visible and emits changed.
    loadTemplates(folder);
    return true;
}
