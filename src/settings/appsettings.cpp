/*
 * Resolves the application's folders and files under the working directory, and reads and writes
 * the current configuration as JSON through QSettings. A startup file in the cfg folder names that
 * configuration: load() sets up folders, the base configuration and the startup file when the
 * startup file is missing, and loadFromFile() takes the srv, scan_settings and app maps from it.
 * save() writes the same three keys back only when the file still reads cleanly, then records it
 * in the startup file. The paths and the current file name are function-local statics that every
 * AppSettings object shares.
 */
#include "settings/appsettings.h"

#include "core/debugqt.h"
#include "settings/qjsonsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kStartupFile = QStringLiteral("fldboot.cfg");
const QString kDefaultConfigFile = QStringLiteral("fldtune.cfg");
const QString kLogFile = QStringLiteral("fldtune.log");
const QString kTemplateSuffix = QStringLiteral("tpl");
const QString kTimeFormat = QStringLiteral("HH:mm:ss.zzz");
const QString kResourceTemplatesDir = QStringLiteral(":/templates");
const QString kBaseConfigResource = QStringLiteral(":cfg/fldbase.cfg");
const QString kConfigFileKey = QStringLiteral("cfg_filename");
const QString kDefaultLanguage = QStringLiteral("en_US");

// Absolute folders and files, filled by computePaths(); the template and archive folders are
// created by their getters, the others only by initDefaults().
struct Paths {
    QString data;
    QString config;
    QString log;
    QString logFile;
    QString templates;
    QString archives;
    QString deviceArchives;
    QString startupFile;
    QString defaultConfigFile;
};

// A function-local static is built on first call, so a getter works even before the constructor
// has run computePaths(), though its strings are empty then.
Paths &paths()
{
    static Paths p;
    return p;
}

// The current configuration file as absolute path, empty until set; it lives outside the object,
// so assigning a fresh AppSettings keeps it.
QString &currentConfigFile()
{
    static QString name;
    return name;
}

QString joinPath(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

// mkpath() also creates missing parent folders; its result is ignored, so a getter returns the
// path even when creation failed.
QString ensureDir(const QString &path)
{
    QDir().mkpath(path);
    return path;
}

void computePaths()
{
    Paths &p = paths();
    // Resolved against the working directory at construction: run from /opt/x, data is /opt/x,
    // config /opt/x/cfg and the startup file /opt/x/cfg/fldboot.cfg.
    p.data = QDir::cleanPath(QDir(QStringLiteral("./")).absolutePath());
    p.config = joinPath(p.data, QStringLiteral("cfg"));
    p.log = joinPath(p.data, QStringLiteral("log"));
    p.logFile = joinPath(p.log, kLogFile);
    p.templates = joinPath(p.data, QStringLiteral("templates"));
    p.archives = joinPath(p.data, QStringLiteral("archives"));
    p.deviceArchives = joinPath(p.data, QStringLiteral("device_archives"));
    p.startupFile = joinPath(p.config, kStartupFile);
    p.defaultConfigFile = joinPath(p.config, kDefaultConfigFile);
}

} // namespace

AppSettings::AppSettings()
{
    computePaths();
}

AppSettings *AppSettings::instance()
{
    // Created once and never deleted; reinitialize() assigns into this object, so pointers to it
    // stay valid.
    static AppSettings *settings = new AppSettings;
    return settings;
}

void AppSettings::reinitialize()
{
    *instance() = AppSettings();
    // The assignment reset the members and recomputed the paths, but the shared current-file name
    // needs its own clearing.
    currentConfigFile().clear();
}

QString AppSettings::dataDir() { return paths().data; }
QString AppSettings::configDir() { return paths().config; }
QString AppSettings::logDir() { return paths().log; }
QString AppSettings::logFileName() { return paths().logFile; }
QString AppSettings::templatesDir() { return ensureDir(paths().templates); }
QString AppSettings::archivesDir() { return ensureDir(paths().archives); }
QString AppSettings::deviceArchivesDir() { return ensureDir(paths().deviceArchives); }
QString AppSettings::resourceTemplatesDir() { return kResourceTemplatesDir; }
QString AppSettings::templateSuffix() { return kTemplateSuffix; }
QString AppSettings::startupFileName() { return paths().startupFile; }
QString AppSettings::defaultConfigFileName() { return paths().defaultConfigFile; }
QString AppSettings::configFileName() { return currentConfigFile(); }

QString AppSettings::rtTagViewModeName(int mode)
{
    switch (mode) {
    case 0:
        return QStringLiteral("FULL");
    case 1:
        return QStringLiteral("COMPACT");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

int AppSettings::rtTagViewModeFromName(const QString &name)
{
    // Case-insensitive: "compact" gives 1; anything else, "FULL", "UNKNOWN" or empty, gives 0.
    return name.toUpper() == QLatin1String("COMPACT") ? 1 : 0;
}

void AppSettings::setLogViewLinesLimit(int limit)
{
    // A value outside 1..9999, such as 0 or 10000, is ignored and the previous limit stays.
    if (limit >= 1 && limit <= 9999)
        log_view_lines_limit = limit;
}

QString AppSettings::configFilePath(const QString &name)
{
    // Empty and absolute names come back unchanged; "site.cfg" becomes the cfg folder joined with
    // "site.cfg".
    if (name.isEmpty() || !QFileInfo(name).isRelative())
        return name;
    return joinPath(configDir(), name);
}

void AppSettings::setConfigFileName(const QString &name)
{
    // Clearing changes only memory: the startup file keeps naming the previous configuration.
    if (name.isEmpty()) {
        currentConfigFile().clear();
        return;
    }
    currentConfigFile() = configFilePath(name);

    // Every non-empty name is written to the startup file, so a successful loadFromFile() also
    // makes its file the one loaded next time.
    QSettings startup(startupFileName(), jsonFormat());
    startup.setValue(kConfigFileKey, currentConfigFile());
}

void AppSettings::initDefaults()
{
    ensureDir(configDir());
    ensureDir(templatesDir());
    ensureDir(logDir());
    ensureDir(archivesDir());
    ensureDir(deviceArchivesDir());

    // Does nothing when there is no base configuration or the file exists.
    QFile::copy(kBaseConfigResource, defaultConfigFileName());

    // Points the startup file at the default even when the copy did nothing; sync() writes it at
    // once so load() reads it back right after.
    QSettings startup(startupFileName(), jsonFormat());
    startup.setValue(kConfigFileKey, defaultConfigFileName());
    startup.sync();
}

bool AppSettings::load()
{
    if (!QFile::exists(startupFileName()))
        initDefaults();

    QString fileName;
    {
        QSettings startup(startupFileName(), jsonFormat());
        // A relative name in the startup file is taken from the cfg folder; a missing key gives an
        // empty name.
        fileName = configFilePath(startup.value(kConfigFileKey).toString());
    }
    if (fileName.isEmpty() || !QFile::exists(fileName))
        initDefaults();

    return loadFromFile(fileName);
}

bool AppSettings::loadFromFile(const QString &name)
{
    m_errorString.clear();
    m_ignoredValues.clear();
    // Read from the very file that becomes current (and is saved to later).
    const QString fileName = configFilePath(name);

    QSettings::SettingsMap keys;
    // An empty name reads nothing: keys stay empty and applyAppMap() sets each app field to its
    // empty or false value, then the current file is cleared.
    if (!fileName.isEmpty()) {
        const QSettings::Status status = QJsonSettings::readFile(fileName, keys);
        // On a read error the members stay as they were; only the error text and the cleared
        // ignored list change.
        if (status != QSettings::NoError) {
            m_errorString = statusText(status);
            LOG_ERR << "cannot load" << fileName << ":" << m_errorString;
            return false;
        }
    }
    // Each finding is kept for callers and logged with the file it came from.
    m_ignoredValues = ConfigValueCheck::check(keys);
    for (const ConfigValueCheck::WrongValue &wrong : std::as_const(m_ignoredValues))
        LOG_WARN << "ignored in" << fileName << ":" << ConfigValueCheck::logText(wrong);

    srv = keys.value(QStringLiteral("srv")).toMap();
    scan_settings = keys.value(QStringLiteral("scan_settings")).toMap();
    applyAppMap(keys.value(QStringLiteral("app")).toMap());
    // Becomes current only after a successful read.
    setConfigFileName(fileName);
    return true;
}

bool AppSettings::save()
{
    m_errorString.clear();

    const QString fileName = configFileName();
    if (fileName.isEmpty()) {
        m_errorString = QStringLiteral("no configuration file");
        LOG_ERR << "cannot save:" << m_errorString;
        return false;
    }

    // QSettings would replace a file it cannot read by our keys alone.
    QSettings::Status status = QJsonSettings::checkFile(fileName);
    // A file that does not read cleanly is left untouched and its status becomes the error.
    if (status == QSettings::NoError) {
        QSettings file(fileName, jsonFormat());
        file.setValue(QStringLiteral("srv"), srv);
        file.setValue(QStringLiteral("scan_settings"), scan_settings);
        file.setValue(QStringLiteral("app"), appMap());
        file.sync();
        // After sync() the status reflects the write itself, not only the earlier check.
        status = file.status();
    }
    if (status != QSettings::NoError) {
        m_errorString = statusText(status);
        LOG_ERR << "cannot save" << fileName << ":" << m_errorString;
        return false;
    }

    // The startup file is updated only after the configuration was written.
    QSettings startup(startupFileName(), jsonFormat());
    startup.setValue(kConfigFileKey, fileName);
    return true;
}

void AppSettings::applyAppMap(const QVariantMap &app)
{
    // A missing key converts to false, an empty list or an empty string.
    log_file_enabled = app.value(QStringLiteral("log_file_enabled")).toBool();
    log_flags = app.value(QStringLiteral("log_flags")).toStringList();
    insert_comments = app.value(QStringLiteral("insert_comments")).toBool();
    apply_css = app.value(QStringLiteral("apply_css")).toBool();

    // A font without a family counts as none chosen.
    const QString fontText = app.value(QStringLiteral("font")).toString();
    QFont loadedFont;
    // QFont::toString() of a font without a family starts with ",", which
    // QFont::fromString() refuses with a warning.
    if (fontText.isEmpty() || fontText.startsWith(QLatin1Char(',')) || !loadedFont.fromString(fontText))
        loadedFont.setFamily(QString());
    font = loadedFont;

    update_stat_by_timer = app.value(QStringLiteral("update_stat_by_timer")).toBool();
    // Text not in HH:mm:ss.zzz gives an invalid QTime, which appMap() writes back as an empty
    // string.
    update_stat_timer = QTime::fromString(app.value(QStringLiteral("update_stat_timer")).toString(), kTimeFormat);
    // Stored as base64 text; a missing key decodes to an empty byte array.
    geometry = QByteArray::fromBase64(app.value(QStringLiteral("geometry")).toString().toLatin1());
    splitter = QByteArray::fromBase64(app.value(QStringLiteral("splitter")).toString().toLatin1());
    current_item = app.value(QStringLiteral("current_item")).toString();
    language = app.value(QStringLiteral("language")).toString();
    config_comment = app.value(QStringLiteral("config_comment")).toString();
    if (language.isEmpty())
        language = kDefaultLanguage;
    // Kept in the file by name, so a mode other than 0 or 1 is written as "UNKNOWN" and read back
    // as 0.
    rt_tag_view_mode = rtTagViewModeFromName(app.value(QStringLiteral("rt_tag_view_mode")).toString());

    const auto limit = app.constFind(QStringLiteral("log_view_lines_limit"));
    // Only a present key is applied; otherwise the limit keeps its current value instead of a
    // default.
    if (limit != app.constEnd())
        setLogViewLinesLimit(limit->toInt());
}

QVariantMap AppSettings::appMap() const
{
    // "log_view_lines_limit" is read but never written.
    QVariantMap app;
    app.insert(QStringLiteral("log_file_enabled"), log_file_enabled);
    app.insert(QStringLiteral("log_flags"), log_flags);
    app.insert(QStringLiteral("insert_comments"), insert_comments);
    app.insert(QStringLiteral("update_stat_by_timer"), update_stat_by_timer);
    app.insert(QStringLiteral("update_stat_timer"), update_stat_timer.toString(kTimeFormat));
    app.insert(QStringLiteral("language"), language);
    app.insert(QStringLiteral("geometry"), QString::fromLatin1(geometry.toBase64()));
    app.insert(QStringLiteral("splitter"), QString::fromLatin1(splitter.toBase64()));
    app.insert(QStringLiteral("current_item"), current_item);
    app.insert(QStringLiteral("apply_css"), apply_css);
    app.insert(QStringLiteral("font"), font.toString());
    app.insert(QStringLiteral("rt_tag_view_mode"), rtTagViewModeName(rt_tag_view_mode));
    app.insert(QStringLiteral("config_comment"), config_comment);
    return app;
}

QString AppSettings::statusText(QSettings::Status status)
{
    // Only AccessError and FormatError have a text; NoError and any other status give an empty
    // string.
    switch (status) {
    case QSettings::AccessError:
        return QStringLiteral("the file cannot be read or written");
    case QSettings::FormatError:
        return QStringLiteral("the file is not a valid JSON document");
    case QSettings::NoError:
        break;
    }
    return QString();
}
