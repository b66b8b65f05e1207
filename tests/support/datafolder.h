#pragma once

#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"

#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

// Switches the working directory, and so the program's data folder, to a
// fresh temporary folder for the lifetime of the object.
class DataFolder
{
public:
    DataFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_dir.path());
        AppSettings::reinitialize();
        DeviceTemplateCatalog::reinitialize();
    }
    ~DataFolder()
    {
        QDir::setCurrent(m_previous);
        AppSettings::reinitialize();
        DeviceTemplateCatalog::reinitialize();
    }
    bool isValid() const { return m_dir.isValid(); }
    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? QDir(m_dir.path()).absolutePath() : QDir(m_dir.path()).absoluteFilePath(relative);
    }

private:
    QString m_previous;
    QTemporaryDir m_dir;
};

} // namespace testsupport
