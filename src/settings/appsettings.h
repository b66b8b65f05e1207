#pragma once

#include "settings/configvaluecheck.h"

#include <QByteArray>
#include <QFont>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariantMap>

// The settings that travel with a configuration file (the tree map, the bus
// scanner's settings and the "app" values) and the folders and fixed files
// of the data folder, which is the working directory made absolute.
//
// One object serves the program (instance()); the settings dialog edits a
// value copy. The paths and the current configuration file name are
// class-wide. Used from the GUI thread only.
class AppSettings
{
public:
    AppSettings();
    AppSettings(const AppSettings &other) = default;
    AppSettings &operator=(const AppSettings &other) = default;
    ~AppSettings() = default;

    static AppSettings *instance();
    // Resets the one object and the current configuration file name and
    // recomputes the paths from the working directory of this moment; for
    // tests that switch to a temporary data folder.
    static void reinitialize();

    static QString dataDir();
    static QString configDir();
    static QString logDir();
    static QString logFileName();
    static QString templatesDir(); // created when missing
    static QString archivesDir(); // created when missing
    static QString deviceArchivesDir(); // created when missing
    static QString resourceTemplatesDir();
    static QString templateSuffix();
    static QString startupFileName();
    static QString defaultConfigFileName();
    static QString configFileName();

    static QString rtTagViewModeName(int mode);
    static int rtTagViewModeFromName(const QString &name);

    void setLogViewLinesLimit(int limit);

    // Where a configuration file name points: a relative name lies below
    // "cfg", for reading and writing alike; an absolute one stays.
    static QString configFilePath(const QString &name);
    // Makes name the current configuration file (configFilePath) and records
    // it in the start-up file; an empty name only clears the current one.
    static void setConfigFileName(const QString &name);
    // First-run set-up: the folders, the base configuration if the resources
    // carry one, and a start-up file naming the default configuration.
    static void initDefaults();

    // Reads the start-up file and the configuration it names. False when
    // that file exists but cannot be read or parsed (see loadFromFile).
    bool load();
    // Replaces srv, scan_settings and the "app" fields by the file's content
    // (a relative name lies below "cfg", see configFilePath) and makes it the
    // current configuration file. A missing or empty file
    // gives an empty configuration. A file that cannot be read or parsed
    // changes nothing (fields, current file, start-up file) and gives false,
    // so a later save cannot overwrite it unseen.
    bool loadFromFile(const QString &fileName);
    // Writes the fields into configFileName() and, on success, names it in
    // the start-up file. An existing file that cannot be read or parsed is
    // left as it is and the save fails.
    bool save();

    // Why the last loadFromFile() or save() failed.
    QString errorString() const { return m_errorString; }
    // The values of the file last loaded that were of the wrong type and so
    // left out (each is logged as a warning when the file is read).
    QList<ConfigValueCheck::WrongValue> ignoredValues() const { return m_ignoredValues; }

    QStringList log_flags;
    bool log_file_enabled = false;
    bool insert_comments = false;
    bool apply_css = false;
    QFont font;
    QVariantMap srv;
    QVariantMap scan_settings;
    bool update_stat_by_timer = false;
    QTime update_stat_timer;
    QString language;
    QByteArray geometry;
    QByteArray splitter;
    QString current_item;
    QString config_comment;
    int rt_tag_view_mode = 0;
    int log_view_lines_limit = 1000;

private:
    void applyAppMap(const QVariantMap &app);
    QVariantMap appMap() const;
    static QString statusText(QSettings::Status status);

    QString m_errorString;
    QList<ConfigValueCheck::WrongValue> m_ignoredValues;
};
