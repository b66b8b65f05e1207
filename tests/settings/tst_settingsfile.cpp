/*
 * Tests the settings-file functions: settings_file_path finding a file in the current folder,
 * load_settings on a missing file, and save_settings writing only the app and srv members into an
 * existing JSON file while leaving its other members alone. Each test gets a fresh temporary
 * folder, and cleanup() restores the working folder that the path test changes.
 */
#include "settings/qjsonsettings.h"
#include "settings/settingsfile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void filePathFindsCurrentDirectory();
    void loadMissingFile();
    void saveWritesOnlyAppAndSrv();
    void saveNothingKnown();
    void saveRefusesUnparsableFile();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    static QByteArray readFile(const QString &fileName);
    static void writeFile(const QString &fileName, const QByteArray &content);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Recorded in every init(), before any test changes the working folder.
    QString m_originalDir;
};

void tst_SettingsFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_originalDir = QDir::currentPath();
}

void tst_SettingsFile::cleanup()
{
    QDir::setCurrent(m_originalDir);
}

QByteArray tst_SettingsFile::readFile(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_SettingsFile::writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void tst_SettingsFile::filePathFindsCurrentDirectory()
{
    // The process id in the name keeps it specific to this run.
    const QString name = QStringLiteral("tst_settingsfile_%1.json").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The lookup gives an empty string until the file exists.
    QVERIFY(settings_file_path(name).isEmpty());
    writeFile(path(name), "{}");
    QCOMPARE(QFileInfo(settings_file_path(name)).canonicalFilePath(), QFileInfo(path(name)).canonicalFilePath());
}

void tst_SettingsFile::loadMissingFile()
{
    const QVariantMap map = load_settings(path("missing.json"));
    // A missing file gives empty app and srv maps and creates no file.
    QCOMPARE(map.keys(), QStringList({ "app", "srv" }));
    QVERIFY(map.value("app").toMap().isEmpty());
    QVERIFY(map.value("srv").toMap().isEmpty());
    QVERIFY(!QFileInfo::exists(path("missing.json")));
}

void tst_SettingsFile::saveWritesOnlyAppAndSrv()
{
    // The existing file has an unknown member, "other", and an srv map with an "old" entry.
    writeFile(path("s.json"), R"({"other": 1, "srv": {"old": true}})");
    const QVariantMap map{ { "app", QVariantMap{ { "x", 1 } } }, { "srv", QVariantMap{ { "ports", QVariantList{} } } },
                           { "ignored", 5 } };
    QVERIFY(save_settings(map, path("s.json")));

    const QJsonObject written = QJsonDocument::fromJson(readFile(path("s.json"))).object();
    // "other" is kept, "ignored" is not written, and srv is replaced whole, so "old" is gone.
    QCOMPARE(written.keys(), QStringList({ "app", "other", "srv" }));
    QVERIFY(!written.value("srv").toObject().contains("old"));

    const QVariantMap loaded = load_settings(path("s.json"));
    QCOMPARE(loaded.value("app").toMap(), map.value("app").toMap());
    QCOMPARE(loaded.value("srv").toMap(), map.value("srv").toMap());
}

void tst_SettingsFile::saveNothingKnown()
{
    writeFile(path("s.json"), R"({"other": 1})");
    const QByteArray before = readFile(path("s.json"));
    // When there is nothing known to write, the call still succeeds and the file's bytes stay the
    // same.
    QVERIFY(save_settings(QVariantMap{ { "ignored", 5 } }, path("s.json")));
    QCOMPARE(readFile(path("s.json")), before);
}

void tst_SettingsFile::saveRefusesUnparsableFile()
{
    writeFile(path("bad.json"), "{ broken");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("parse error at line: ")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("cannot write settings file")));
    // An existing file that does not parse is not overwritten: the call fails and the bytes are
    // left as they were.
    QVERIFY(!save_settings(QVariantMap{ { "app", QVariantMap() } }, path("bad.json")));
    QCOMPARE(readFile(path("bad.json")), QByteArray("{ broken"));
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_settingsfile.moc"
