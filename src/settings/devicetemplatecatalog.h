#pragma once

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class Device;

// A request to save a device as a user template; saveAsTemplate() fills
// filePath with the file it wrote.
struct TemplateInfo {
    QString id; // file base name, template "name" and the device map's "name"
    QString producer;
    QString comment;
    QString folder; // shown by the dialog only
    QString filePath;
};

// Every device template the program knows, keyed by its "name": the built-in
// files of ":/templates" and the user's files, read in file-name order. A
// file whose "name" was read before replaces the earlier one, and a user
// file with a built-in file's name is read in that file's place, so user
// templates win. GUI thread only.
class DeviceTemplateCatalog : public QObject
{
    Q_OBJECT
public:
    static DeviceTemplateCatalog *instance();
    // Empties the one catalogue, the file names read included; for tests.
    static void reinitialize();

    // Ids become file names: letters, digits, "_" and "-" only.
    static QString templateIdPattern();
    static bool isValidTemplateId(const QString &id);

    bool loadTemplates(const QString &userFolder);
    bool appendTemplateData(const QString &filePath);

    QVariantMap templateData(const QString &name) const;
    QStringList templateNames() const;
    // The file each template was read from (":/templates/..." for built-ins).
    QString templatePath(const QString &name) const;
    // Every file name read since start-up (or reinitialize()), also of files
    // whose template was replaced or has gone since.
    QStringList templateFileNames() const;
    QString userFolder() const { return m_user_folder; }

    // The device map without the file paths a device keeps for itself (its
    // measurement file and folder): a template carries none, so a device
    // made from one never writes where the template's maker chose.
    static QVariantMap withoutFilePaths(const QVariantMap &deviceMap);
    // The device map with every tag that carries no "value" holding none:
    // a device made from it shows and sends nothing for such a tag until
    // the instrument or the user gives it one. The template's own values
    // stay as they are.
    static QVariantMap withUnsetValues(const QVariantMap &deviceMap);

    bool userTemplateExists(const QString &id) const;
    bool resourceTemplateExists(const QString &id) const;

    // Writes device, without its file paths, as the user template info.id
    // and reloads the catalogue.
    // False, with nothing written, for an invalid id or a write that fails
    // (an existing file that cannot be read is left as it is).
    bool saveAsTemplate(Device *device, TemplateInfo &info);

signals:
    void changed();

private:
    explicit DeviceTemplateCatalog(QObject *parent = nullptr);
    static QString fileNameOf(const QString &path);

    QMap<QString, QVariantMap> m_templates;
    QMap<QString, QString> m_template_paths;
    QMap<QString, QString> m_template_files; // file name -> template name
    QString m_user_folder;
};
