/*
 * Exercises the AppSettings singleton against real files in a throwaway data folder. init makes a
 * new temporary folder, makes it the working directory and only then calls
 * AppSettings::reinitialize, so every path the settings report lies under m_root; cleanup switches
 * back before the folder is deleted. The start-up file cfg/fldboot.cfg names the configuration
 * file under "cfg_filename"; load reads it, resolves the name and loads that file, and save writes
 * the "app", "scan_settings" and "srv" members. The helpers compare raw bytes and parsed JSON, and
 * the failure tests declare their expected debug messages with QTest::ignoreMessage.
 */
#include "settings/appsettings.h"
#include "settings/qjsonsettings.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Every test runs in a fresh data folder: the working directory is switched
// to a temporary folder and the settings are re-initialised from it.
class tst_AppSettings : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once before every other slot, and runs init and cleanup around each
    // test function and, for data-driven tests, around each row, so each row also gets its own
    // folder.
    void initTestCase();
    void init();
    void cleanup();

    // Paths, the start-up file and the small value conversions.
    void newObjectDefaults();
    void firstRun();
    void startupFileNamesMissingFile();
    void startupFileWithoutConfigName_data();
    void startupFileWithoutConfigName();
    void relativeNameInStartupFile();
    void setConfigFileName_data();
    void setConfigFileName();
    void gettersRecreateTheirFolders();
    void rtTagViewMode_data();
    void rtTagViewMode();
    void logViewLinesLimit_data();
    void logViewLinesLimit();

    // What load and save put into and take out of the configuration file, and how they fail.
    void saveLoadRoundTrip();
    void loadAppMembers_data();
    void loadAppMembers();
    void loadWithoutAppResetsFields();
    void saveKeepsForeignMembersDropsUnknownAppMembers();
    void unparsableFileIsNotLoadedNorOverwritten();
    void unreadableFileIsNotLoaded();
    void startupWithUnparsableConfiguration();
    void unwritableFileFailsSave();
    void saveWithoutFileFails();

private:
    // Joins a path relative to the data folder onto the canonical root and cleans it, e.g.
    // data("cfg/fldboot.cfg") gives "<root>/cfg/fldboot.cfg"; the tests compare these strings
    // exactly with the absolute paths AppSettings returns.
    QString data(const QString &relative) const { return QDir::cleanPath(m_root + '/' + relative); }
    // Creates the parent folders first, so a test can place a file anywhere before the settings
    // create their own folders; a failed check here marks the test failed but returns only from
    // this helper.
    static void writeFile(const QString &fileName, const QByteArray &content);
    // A missing or unopenable file yields an empty array, so it reads the same as an empty file.
    static QByteArray readFile(const QString &fileName);
    // Missing or unparsable content gives an empty object, because a null document's object() is
    // empty.
    static QJsonObject readJson(const QString &fileName);
    // The name the start-up file records under "cfg_filename", or an empty string when the file or
    // the key is missing.
    static QString startupConfigName();
    // The singleton that reinitialize resets; every test reaches it through here.
    static AppSettings &settings() { return *AppSettings::instance(); }

    // Restored in cleanup so that the temporary folder is no longer the working directory when it
    // is removed.
    QString m_originalDir;
    // Replaced in each init; resetting the pointer deletes the folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root; // canonical path of the data folder
};

void tst_AppSettings::initTestCase()
{
    // Saved once, before any test changes the working directory.
    m_originalDir = QDir::currentPath();
}

void tst_AppSettings::init()
{
    // A new empty folder for each test or row, so files left by one test never reach the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = QDir(m_dir->path()).canonicalPath();
    // The order matters: the settings are re-initialised from the working directory, so it must
    // already be the new folder when reinitialize runs.
    QVERIFY(QDir::setCurrent(m_root));
    AppSettings::reinitialize();
}

void tst_AppSettings::cleanup()
{
    // Leave the temporary folder before reset deletes it together with its contents.
    QDir::setCurrent(m_originalDir);
    m_dir.reset();
}

void tst_AppSettings::writeFile(const QString &fileName, const QByteArray &content)
{
    // mkpath creates every missing level of the file's folder, not just the last one.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A short write fails the check instead of leaving a truncated file unnoticed.
    QCOMPARE(file.write(content), content.size());
}

QByteArray tst_AppSettings::readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject tst_AppSettings::readJson(const QString &fileName)
{
    return QJsonDocument::fromJson(readFile(fileName)).object();
}

QString tst_AppSettings::startupConfigName()
{
    return readJson(AppSettings::startupFileName()).value("cfg_filename").toString();
}

void tst_AppSettings::newObjectDefaults()
{
    // A plain object, not the singleton, shows the member defaults: the limit starts at 1000 while
    // the language stays empty until a load fills it in.
    const AppSettings fresh;
    QCOMPARE(fresh.log_view_lines_limit, 1000);
    QVERIFY(fresh.language.isEmpty());
    QVERIFY(fresh.update_stat_timer.isNull());
    QVERIFY(fresh.srv.isEmpty());
    // The static paths come from the data folder alone and need no load.
    QCOMPARE(AppSettings::dataDir(), m_root);
    QCOMPARE(AppSettings::startupFileName(), data("cfg/fldboot.cfg"));
    QCOMPARE(AppSettings::defaultConfigFileName(), data("cfg/fldtune.cfg"));
}

void tst_AppSettings::firstRun()
{
    // On an empty folder, load creates the folders and writes a start-up file that names the
    // default configuration file.
    QVERIFY(settings().load());

    // QVERIFY2 prints the name of whichever folder is missing.
    for (const char *folder : { "cfg", "templates", "log", "archives", "device_archives" })
        QVERIFY2(QFileInfo(data(folder)).isDir(), folder);
    // Not every folder is made: no "css" folder appears.
    QVERIFY(!QFileInfo::exists(data("css")));
    QCOMPARE(startupConfigName(), data("cfg/fldtune.cfg"));
    QCOMPARE(AppSettings::configFileName(), data("cfg/fldtune.cfg"));
    QVERIFY(!QFileInfo::exists(data("cfg/fldtune.cfg"))); // the first save creates it
    // With no configuration file to read, srv stays empty and the language takes its default.
    QVERIFY(settings().srv.isEmpty());
    QCOMPARE(settings().language, QStringLiteral("en_US"));

    // A second start finds everything in place and changes nothing.
    const QByteArray startup = readFile(AppSettings::startupFileName());
    // Reset the singleton and load again; the byte comparison below shows that the start-up file
    // was not rewritten.
    AppSettings::reinitialize();
    QVERIFY(settings().load());
    QCOMPARE(readFile(AppSettings::startupFileName()), startup);
}

void tst_AppSettings::startupFileNamesMissingFile()
{
    // The folder of the named file does not exist either.
    const QString missing = data("elsewhere/gone.cfg");
    // The start-up file holds an absolute name.
    writeFile(data("cfg/fldboot.cfg"), QJsonDocument(QJsonObject{ { "cfg_filename", missing } }).toJson());

    // A missing configuration file is not an error: load succeeds, keeps the name as given, still
    // creates the templates folder and leaves the fields at their defaults.
    QVERIFY(settings().load());
    QVERIFY(QFileInfo(data("templates")).isDir());
    QCOMPARE(AppSettings::configFileName(), missing);
    QCOMPARE(startupConfigName(), missing);
    // load does not create the file.
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(settings().srv.isEmpty());

    // The next save creates it at that path.
    settings().srv = QVariantMap{ { "ports", QVariantList{} } };
    // The test makes the folder itself, so the check depends only on save writing the file.
    QDir().mkpath(data("elsewhere"));
    QVERIFY(settings().save());
    QVERIFY(QFileInfo::exists(missing));
}

void tst_AppSettings::startupFileWithoutConfigName_data()
{
    // Two ways of naming no file: the key is absent, or its value is empty.
    QTest::addColumn<QByteArray>("startup");
    QTest::newRow("no key") << QByteArray(R"({"other": 1})");
    QTest::newRow("empty name") << QByteArray(R"({"cfg_filename": ""})");
}

void tst_AppSettings::startupFileWithoutConfigName()
{
    QFETCH(QByteArray, startup);
    writeFile(data("cfg/fldboot.cfg"), startup);

    // load still succeeds, leaves no current file and rewrites the start-up file with the default
    // name; as saveWithoutFileFails shows, a save with no current file fails.
    QVERIFY(settings().load());
    QVERIFY(AppSettings::configFileName().isEmpty());
    QCOMPARE(settings().language, QStringLiteral("en_US"));
    QCOMPARE(startupConfigName(), data("cfg/fldtune.cfg"));
}

// One rule for a relative name: it lies below "cfg", for the read and for
// what is recorded (and so saved to later).
void tst_AppSettings::relativeNameInStartupFile()
{
    // Two files with the same relative name, one beside the data folder and one under "cfg", told
    // apart by their comments.
    writeFile(data("rel.cfg"), R"({"app": {"config_comment": "beside"}})");
    writeFile(data("cfg/rel.cfg"), R"({"app": {"config_comment": "below cfg"}})");
    writeFile(data("cfg/fldboot.cfg"), R"({"cfg_filename": "rel.cfg"})");

    QVERIFY(settings().load());
    QCOMPARE(settings().config_comment, QStringLiteral("below cfg"));
    // The recorded name is the resolved absolute path, e.g. "rel.cfg" becomes
    // "<root>/cfg/rel.cfg".
    QCOMPARE(AppSettings::configFileName(), data("cfg/rel.cfg"));
    QCOMPARE(startupConfigName(), data("cfg/rel.cfg"));

    // The save goes to the file that was read.
    settings().config_comment = QStringLiteral("saved");
    QVERIFY(settings().save());
    QCOMPARE(readJson(data("cfg/rel.cfg")).value("app").toObject().value("config_comment").toString(),
             QStringLiteral("saved"));
    // The file beside the data folder keeps its old comment.
    QCOMPARE(readJson(data("rel.cfg")).value("app").toObject().value("config_comment").toString(),
             QStringLiteral("beside"));

    // loadFromFile reads a relative name from the same place.
    AppSettings::reinitialize();
    QVERIFY(settings().loadFromFile(QStringLiteral("rel.cfg")));
    QCOMPARE(settings().config_comment, QStringLiteral("saved"));
    // The same absolute name is recorded as current.
    QCOMPARE(AppSettings::configFileName(), data("cfg/rel.cfg"));
}

void tst_AppSettings::setConfigFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // relative to the data folder
    QTest::newRow("bare name") << "my.cfg"
                               << "cfg/my.cfg";
    QTest::newRow("relative path") << "sub/my.cfg"
                                   << "cfg/sub/my.cfg";
    // The absolute row carries a placeholder: each row gets its own folder in init, so the real
    // path can only be built in the test body.
    QTest::newRow("absolute") << "ABS"
                              << "other/abs.cfg";
}

void tst_AppSettings::setConfigFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    if (name == QLatin1String("ABS"))
        name = data("other/abs.cfg");

    // A relative name, with or without subfolders, is placed under "cfg" and an absolute one is
    // kept, e.g. "sub/my.cfg" becomes "<root>/cfg/sub/my.cfg".
    AppSettings::setConfigFileName(name);
    QCOMPARE(AppSettings::configFileName(), data(expected));
    // setConfigFileName writes the start-up file at once, without a save.
    QCOMPARE(startupConfigName(), data(expected));

    // An empty name clears the current file and leaves the start-up file.
    AppSettings::setConfigFileName(QString());
    QVERIFY(AppSettings::configFileName().isEmpty());
    QCOMPARE(startupConfigName(), data(expected));
}

void tst_AppSettings::gettersRecreateTheirFolders()
{
    // Set up the defaults, then delete all five folders to see which getters make them again.
    AppSettings::initDefaults();
    for (const char *folder : { "cfg", "templates", "log", "archives", "device_archives" })
        QVERIFY(QDir(data(folder)).removeRecursively());

    // templatesDir, archivesDir and deviceArchivesDir recreate their folder when called; configDir
    // and logDir only return the path.
    QCOMPARE(AppSettings::templatesDir(), data("templates"));
    QCOMPARE(AppSettings::archivesDir(), data("archives"));
    QCOMPARE(AppSettings::deviceArchivesDir(), data("device_archives"));
    QCOMPARE(AppSettings::configDir(), data("cfg"));
    QCOMPARE(AppSettings::logDir(), data("log"));
    QVERIFY(QFileInfo(data("templates")).isDir());
    QVERIFY(QFileInfo(data("archives")).isDir());
    QVERIFY(QFileInfo(data("device_archives")).isDir());
    QVERIFY(!QFileInfo::exists(data("cfg")));
    QVERIFY(!QFileInfo::exists(data("log")));
}

void tst_AppSettings::rtTagViewMode_data()
{
    // Names match case-insensitively and only as a whole word: "compacted" and any other text,
    // "UNKNOWN" included, give 0.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::newRow("COMPACT") << "COMPACT" << 1;
    QTest::newRow("compact") << "compact" << 1;
    QTest::newRow("CoMpAcT") << "CoMpAcT" << 1;
    QTest::newRow("FULL") << "FULL" << 0;
    QTest::newRow("UNKNOWN") << "UNKNOWN" << 0;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("other") << "compacted" << 0;
}

void tst_AppSettings::rtTagViewMode()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QCOMPARE(AppSettings::rtTagViewModeFromName(name), mode);
    // The names by number: 2 has no mode and reads "UNKNOWN", which converts back to 0, not 2.
    QCOMPARE(AppSettings::rtTagViewModeName(0), QStringLiteral("FULL"));
    QCOMPARE(AppSettings::rtTagViewModeName(1), QStringLiteral("COMPACT"));
    QCOMPARE(AppSettings::rtTagViewModeName(2), QStringLiteral("UNKNOWN"));
}

void tst_AppSettings::logViewLinesLimit_data()
{
    // Values from 1 to 9999 are kept; 0, negatives and 10000 fall back to 1000 instead of being
    // clamped, so 10000 gives 1000, not 9999.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");
    QTest::newRow("0") << 0 << 1000;
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("9999") << 9999 << 9999;
    QTest::newRow("10000") << 10000 << 1000;
    QTest::newRow("-5") << -5 << 1000;
}

void tst_AppSettings::logViewLinesLimit()
{
    QFETCH(int, limit);
    QFETCH(int, expected);
    // A local object, so the singleton is untouched.
    AppSettings s;
    s.setLogViewLinesLimit(limit);
    QCOMPARE(s.log_view_lines_limit, expected);
}

void tst_AppSettings::saveLoadRoundTrip()
{
    // Loading first sets the current file to cfg/fldtune.cfg, which the save below then creates.
    QVERIFY(settings().load());
    AppSettings &s = settings();
    QVariantList ports;
    // Three ports of two devices of three tags each make 18 tag maps, each with a negative integer
    // and a fractional number in its limits, so nested lists and numbers must survive the JSON
    // round trip.
    for (int p = 0; p < 3; ++p) {
        QVariantList devices;
        for (int d = 0; d < 2; ++d) {
            QVariantList tags;
            for (int t = 0; t < 3; ++t)
                tags.append(QVariantMap{ { "name", QString("Tag%1").arg(t) }, { "address", "0F8h" }, { "limits", QVariantList{ -1999, 9999.5 } } });
            devices.append(QVariantMap{ { "name", QString("Device%1").arg(d) }, { "tags", tags } });
        }
        ports.append(QVariantMap{ { "name", QString("Port%1").arg(p) }, { "devices", devices } });
    }
    s.srv = QVariantMap{ { "ports", ports } };
    // scan_settings takes any keys and values.
    s.scan_settings = QVariantMap{ { "Baud", QVariantList{ 9600, 19200 } }, { "anything", "kept" } };
    s.log_flags = QStringList{ "ERR", "INFO" };
    s.log_file_enabled = true;
    s.insert_comments = true;
    s.apply_css = true;
    s.font = QFont(QStringLiteral("DejaVu Sans"), 11);
    s.update_stat_by_timer = true;
    // One minute, 30 seconds and 250 ms, written below as "00:01:30.250" with the milliseconds
    // kept.
    s.update_stat_timer = QTime(0, 1, 30, 250);
    s.language = QStringLiteral("ru_RU");
    // Byte arrays holding zero and 0xff bytes; the length is passed because the literal contains a
    // zero byte, and the load must restore every byte.
    s.geometry = QByteArray("\x00\x01\xff\x00geo", 7);
    s.splitter = QByteArray("\x00\x00spl", 5);
    s.current_item = QStringLiteral("Port1/Device0");
    // Non-ASCII text must survive as well.
    s.config_comment = QStringLiteral("Комментарий");
    s.rt_tag_view_mode = 1;
    QVERIFY(s.save());

    const QString file = data("cfg/fldtune.cfg");
    const QJsonObject written = readJson(file);
    // QJsonObject keys come out sorted; exactly these three members are written.
    QCOMPARE(written.keys(), QStringList({ "app", "scan_settings", "srv" }));
    // The mode is saved by name, not by number.
    QCOMPARE(written.value("app").toObject().value("rt_tag_view_mode").toString(), QStringLiteral("COMPACT"));
    QCOMPARE(written.value("app").toObject().value("update_stat_timer").toString(), QStringLiteral("00:01:30.250"));
    // The limit is read on load, as loadAppMembers shows, but never written.
    QVERIFY(!written.value("app").toObject().contains("log_view_lines_limit"));
    // save also records its file in the start-up file.
    QCOMPARE(startupConfigName(), AppSettings::configFileName());

    // A copy of the values taken before the singleton is reset.
    const AppSettings before = s;
    AppSettings::reinitialize();
    QVERIFY(settings().load());
    const AppSettings &after = settings();
    QCOMPARE(after.srv, before.srv);
    QCOMPARE(after.scan_settings, before.scan_settings);
    QCOMPARE(after.log_flags, before.log_flags);
    QCOMPARE(after.log_file_enabled, true);
    QCOMPARE(after.insert_comments, true);
    QCOMPARE(after.apply_css, true);
    // The font is checked by family and point size only.
    QCOMPARE(after.font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(after.font.pointSize(), 11);
    QCOMPARE(after.update_stat_by_timer, true);
    QCOMPARE(after.update_stat_timer, before.update_stat_timer);
    QCOMPARE(after.language, before.language);
    QCOMPARE(after.geometry, before.geometry);
    QCOMPARE(after.splitter, before.splitter);
    QCOMPARE(after.current_item, before.current_item);
    QCOMPARE(after.config_comment, before.config_comment);
    QCOMPARE(after.rt_tag_view_mode, 1);

    // A second save of the loaded values is identical byte for byte, so saving is stable.
    const QByteArray first = readFile(file);
    QVERIFY(settings().save());
    QCOMPARE(readFile(file), first);
}

void tst_AppSettings::loadAppMembers_data()
{
    // Each row gives the "app" member and the values expected after loading it.
    QTest::addColumn<QByteArray>("app");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("linesLimit");
    QTest::addColumn<int>("viewMode");
    QTest::addColumn<bool>("timeIsNull");

    // An empty app or empty language gives "en_US"; a limit outside 1 to 9999 or not a number
    // gives 1000; the mode name ignores case; a timer written like "00:00:05.000" loads, while "5
    // s" leaves it null.
    QTest::newRow("empty app") << QByteArray("{}") << "en_US" << 1000 << 0 << true;
    QTest::newRow("empty language") << QByteArray(R"({"language": ""})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("language") << QByteArray(R"({"language": "ru_RU"})") << "ru_RU" << 1000 << 0 << true;
    QTest::newRow("limit 500") << QByteArray(R"({"log_view_lines_limit": 500})") << "en_US" << 500 << 0 << true;
    QTest::newRow("limit 0") << QByteArray(R"({"log_view_lines_limit": 0})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("limit 10000") << QByteArray(R"({"log_view_lines_limit": 10000})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("limit text") << QByteArray(R"({"log_view_lines_limit": "many"})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("compact small") << QByteArray(R"({"rt_tag_view_mode": "compact"})") << "en_US" << 1000 << 1 << true;
    QTest::newRow("full mixed") << QByteArray(R"({"rt_tag_view_mode": "FuLl"})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("mode other") << QByteArray(R"({"rt_tag_view_mode": "x"})") << "en_US" << 1000 << 0 << true;
    QTest::newRow("timer") << QByteArray(R"({"update_stat_timer": "00:00:05.000"})") << "en_US" << 1000 << 0 << false;
    QTest::newRow("timer bad") << QByteArray(R"({"update_stat_timer": "5 s"})") << "en_US" << 1000 << 0 << true;
}

void tst_AppSettings::loadAppMembers()
{
    QFETCH(QByteArray, app);
    QFETCH(QString, language);
    QFETCH(int, linesLimit);
    QFETCH(int, viewMode);
    QFETCH(bool, timeIsNull);

    const QString file = data("cfg/c.cfg");
    // The row's object becomes the "app" member of an otherwise empty file.
    writeFile(file, "{\"app\": " + app + "}");
    AppSettings &s = settings();
    QVERIFY(s.loadFromFile(file));
    QCOMPARE(s.language, language);
    QCOMPARE(s.log_view_lines_limit, linesLimit);
    QCOMPARE(s.rt_tag_view_mode, viewMode);
    QCOMPARE(s.update_stat_timer.isNull(), timeIsNull);

    // Saving back writes the language and mode as loaded, the defaulted language included, an
    // empty timer when it is null, and no limit, e.g. the "limit 500" row loads 500 but writes no
    // limit key.
    QVERIFY(s.save());
    const QJsonObject written = readJson(file).value("app").toObject();
    QCOMPARE(written.value("language").toString(), language);
    QCOMPARE(written.value("rt_tag_view_mode").toString(), AppSettings::rtTagViewModeName(viewMode));
    QCOMPARE(written.value("update_stat_timer").toString().isEmpty(), timeIsNull);
    QVERIFY(!written.contains("log_view_lines_limit"));
}

void tst_AppSettings::loadWithoutAppResetsFields()
{
    const QString file = data("cfg/c.cfg");
    // A file with no "app" member.
    writeFile(file, R"({"srv": {"ports": [{"name": "Port0"}]}})");
    AppSettings &s = settings();
    // Non-default values that the load must not keep.
    s.insert_comments = true;
    s.config_comment = QStringLiteral("old");
    s.scan_settings = QVariantMap{ { "old", 1 } };

    // Missing members reset the fields to their defaults instead of leaving the old values, and
    // the file becomes the current one.
    QVERIFY(s.loadFromFile(file));
    QCOMPARE(s.srv.value("ports").toList().size(), 1);
    QVERIFY(!s.insert_comments);
    QVERIFY(s.config_comment.isEmpty());
    QVERIFY(s.scan_settings.isEmpty());
    QVERIFY(s.font.family().isEmpty());
    QCOMPARE(AppSettings::configFileName(), file);
}

void tst_AppSettings::saveKeepsForeignMembersDropsUnknownAppMembers()
{
    const QString file = data("cfg/c.cfg");
    // A top-level member the settings do not own, and an unknown member inside "app".
    writeFile(file, R"({"zz_extra": {"keep": [1, 2]}, "app": {"mystery": 1, "log_view_lines_limit": 20}})");
    QVERIFY(settings().loadFromFile(file));
    QVERIFY(settings().save());

    const QJsonObject written = readJson(file);
    // The foreign member is kept with its content, and "scan_settings" and "srv" are written
    // although the source lacked them.
    QCOMPARE(written.keys(), QStringList({ "app", "scan_settings", "srv", "zz_extra" }));
    QCOMPARE(written.value("zz_extra").toObject().value("keep").toArray(), QJsonArray({ 1, 2 }));
    // Inside "app" only known members are written; the unknown one and the limit are dropped.
    QVERIFY(!written.value("app").toObject().contains("mystery"));
    QVERIFY(!written.value("app").toObject().contains("log_view_lines_limit"));
}

void tst_AppSettings::unparsableFileIsNotLoadedNorOverwritten()
{
    const QString good = data("cfg/good.cfg");
    writeFile(good, R"({"app": {"config_comment": "good"}})");
    // A good load first, so that there are fields and a current file that a failed load could
    // disturb.
    QVERIFY(settings().loadFromFile(good));
    const QByteArray startup = readFile(AppSettings::startupFileName());

    const QString bad = data("cfg/bad.cfg");
    // An unclosed array and object, so the text is not valid JSON.
    const QByteArray content("{\n  \"srv\": {\n    \"ports\": [\n  }\n");
    writeFile(bad, content);
    // ignoreMessage expects these debug lines in this order and hides them; if either is not
    // emitted the test fails.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot load")));
    QVERIFY(!settings().loadFromFile(bad));
    // The failure reason is kept for errorString.
    QVERIFY(!settings().errorString().isEmpty());

    // Nothing changed: fields, current file, start-up file, the bad file.
    QCOMPARE(settings().config_comment, QStringLiteral("good"));
    QCOMPARE(AppSettings::configFileName(), good);
    QCOMPARE(readFile(AppSettings::startupFileName()), startup);
    QCOMPARE(readFile(bad), content);

    // Even saving to it directly leaves it alone.
    AppSettings::setConfigFileName(bad);
    // save parses the existing file before writing, as the parse-error message shows, and refuses
    // instead of replacing it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot save")));
    QVERIFY(!settings().save());
    QCOMPARE(readFile(bad), content);
}

void tst_AppSettings::unreadableFileIsNotLoaded()
{
    // A folder in place of the file cannot be opened for reading.
    const QString folder = data("cfg/folder.cfg");
    // mkpath makes a folder whose name ends in ".cfg".
    QVERIFY(QDir().mkpath(folder));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot load")));
    QVERIFY(!settings().loadFromFile(folder));
    // A failed load sets no current file.
    QVERIFY(AppSettings::configFileName().isEmpty());
    // The folder is not replaced by a file.
    QVERIFY(QFileInfo(folder).isDir());
}

void tst_AppSettings::startupWithUnparsableConfiguration()
{
    // The default configuration file exists but is not JSON, and the start-up file names it.
    const QString bad = data("cfg/fldtune.cfg");
    writeFile(bad, "not json");
    writeFile(data("cfg/fldboot.cfg"), QJsonDocument(QJsonObject{ { "cfg_filename", bad } }).toJson());
    const QByteArray startup = readFile(AppSettings::startupFileName());

    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot load")));
    // load fails as a whole: no current file is set, the start-up file is not rewritten and the
    // bad file stays as it was.
    QVERIFY(!settings().load());
    QVERIFY(AppSettings::configFileName().isEmpty());
    QCOMPARE(readFile(AppSettings::startupFileName()), startup);
    QCOMPARE(readFile(bad), QByteArray("not json"));
}

void tst_AppSettings::unwritableFileFailsSave()
{
    QVERIFY(settings().load());
    const QByteArray startup = readFile(AppSettings::startupFileName());
    // A plain file where a folder is needed, so no file can be created under "plain".
    writeFile(data("plain"), "a file, not a folder");

    // setConfigFileName writes the start-up file at once, even for a target that cannot be
    // created.
    AppSettings::setConfigFileName(data("plain/c.cfg"));
    const QByteArray named = readFile(AppSettings::startupFileName());
    QVERIFY(named != startup);
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot save")));
    // The save fails and gives a reason.
    QVERIFY(!settings().save());
    QVERIFY(!settings().errorString().isEmpty());
    QCOMPARE(readFile(AppSettings::startupFileName()), named); // what setConfigFileName wrote
}

void tst_AppSettings::saveWithoutFileFails()
{
    // No current file at all.
    AppSettings::setConfigFileName(QString());
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot save")));
    // save fails and logs "cannot save" instead of writing anywhere.
    QVERIFY(!settings().save());
}

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_AppSettings)
#include "tst_appsettings.moc"
