/*
 * Tests the device template catalog singleton: reading built-in and user .tpl files, settling name
 * collisions, refusing invalid files, building devices from template data and writing a device
 * back as a user template. Each test runs in its own temporary folder, which init() makes current
 * before it resets the settings and catalog singletons and creates a new Server for ports and
 * devices. Tests call loadTemplates themselves and then check names, file names, paths and data
 * through the catalog. The deviceFromTemplate helper builds a device from catalog data, and user()
 * gives the path a user template is expected at.
 */
#include "core/device.h"
#include "core/logcapture.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"
#include "settings/qjsonsettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_DeviceTemplateCatalog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void builtinTemplates();
    void userFileWithBuiltinFileNameIsReadInstead();
    void laterNameReplacesEarlier();
    void invalidTemplatesAreRefused_data();
    void invalidTemplatesAreRefused();
    void builtinOnlySkipsModbusDevice();
    void deletedFileLeavesItsFileName();
    void deviceFromTemplate();
    void saveAsTemplateAndFindAgain();
    void saveAsTemplateKeepsForeignMembers();
    void saveAsTemplateRefusesIds_data();
    void saveAsTemplateRefusesIds();
    void saveAsTemplateReportsFailedWrite_data();
    void saveAsTemplateReportsFailedWrite();
    void templatesCarryNoFilePaths();
    void aTemplateTagWithoutValueHoldsNone();

private:
    // Gives the exact path the catalog is expected to report for a user template. It only matches
    // because m_root is canonical and AppSettings::templatesDir() is the templates subfolder of
    // it.
    QString user(const QString &name) const { return m_root + QStringLiteral("/templates/") + name; }
    static void writeFile(const QString &fileName, const QByteArray &content);
    static QByteArray readFile(const QString &fileName);
    // Builds the smallest template these tests treat as valid: a top-level name and id, plus a
    // device object whose template member repeats the id and whose tag list is empty.
    static QByteArray templateJson(const QString &name, const QString &id, const QString &comment = QString());
    // The catalog is one shared instance for the whole run, which is why init() reinitializes it
    // before every test.
    static DeviceTemplateCatalog *catalog() { return DeviceTemplateCatalog::instance(); }
    // Returns nullptr if the template name is unknown or its device map does not load.
    Device *deviceFromTemplate(const QString &name);

    // Restored in cleanup(), so the process does not remain inside the temporary folder once that
    // folder is removed.
    QString m_originalDir;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // Reset before the folder is removed, so all devices and ports go away first.
    std::unique_ptr<Server> m_server;
};

void tst_DeviceTemplateCatalog::initTestCase()
{
    m_originalDir = QDir::currentPath();
}

void tst_DeviceTemplateCatalog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The path is canonicalized so symbolic links in the temporary path do not make string
    // comparisons against catalog paths fail.
    m_root = QDir(m_dir->path()).canonicalPath();
    // Making the temporary folder current puts the templates folder under it, as user() assumes.
    QVERIFY(QDir::setCurrent(m_root));
    AppSettings::reinitialize();
    DeviceTemplateCatalog::reinitialize();
    // The templates folder has to exist before any test writes user files into it with
    // writeFile().
    QVERIFY(QDir().mkpath(AppSettings::templatesDir()));
    m_server = std::make_unique<Server>();
}

void tst_DeviceTemplateCatalog::cleanup()
{
    // The order here is the reverse of init(): server, then working folder, then the temporary
    // folder.
    m_server.reset();
    QDir::setCurrent(m_originalDir);
    m_dir.reset();
}

void tst_DeviceTemplateCatalog::writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A failing QVERIFY or QCOMPARE here only returns from this helper. The failure is still
    // recorded, but the calling test goes on.
    QCOMPARE(file.write(content), content.size());
}

QByteArray tst_DeviceTemplateCatalog::readFile(const QString &fileName)
{
    QFile file(fileName);
    // A missing or unreadable file gives an empty array instead of failing the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray tst_DeviceTemplateCatalog::templateJson(const QString &name, const QString &id, const QString &comment)
{
    const QJsonObject device{ { "name", name }, { "template", id }, { "tags", QJsonArray() } };
    return QJsonDocument(QJsonObject{ { "name", name }, { "id", id }, { "comment", comment }, { "device", device } }).toJson();
}

Device *tst_DeviceTemplateCatalog::deviceFromTemplate(const QString &name)
{
    // Every device made within one test goes onto the same Port0, which is created on first use.
    Port *port = m_server->portByName("Port0");
    if (!port)
        port = m_server->addPort("Port0");
    Device *device = port->addDevice(name);
    // The port gives the device the template's name before its device map is loaded.
    const QVariantMap data = catalog()->templateData(name);
    if (!device || !data.contains("device") || !device->load(data.value("device").toMap()))
        return nullptr;
    // Producer and comment are top-level members of a template, not part of the device map, so
    // they are copied separately.
    device->setProducer(data.value("producer").toString());
    device->setComment(data.value("comment").toString());
    return device;
}

void tst_DeviceTemplateCatalog::builtinTemplates()
{
    // The spy is set up before loading so it counts exactly one changed emission per loadTemplates
    // call.
    QSignalSpy changed(catalog(), &DeviceTemplateCatalog::changed);
    LogCapture log;
    QVERIFY(catalog()->loadTemplates(AppSettings::templatesDir()));
    QCOMPARE(changed.count(), 1);

    const QStringList names = catalog()->templateNames();
    // With no user files present, the built-in set gives 25 names and 25 file names, with no
    // collisions and no invalid files.
    QCOMPARE(names.size(), 25);
    QVERIFY(!log.contains("catalog already contains"));
    QVERIFY(!log.contains("invalid template"));
    QCOMPARE(catalog()->templateFileNames().size(), 25);
    // An unknown name gives an empty map rather than a failure.
    QVERIFY(catalog()->templateData("nothing").isEmpty());
    QVERIFY(catalog()->resourceTemplateExists("QL-7201"));
    QVERIFY(!catalog()->userTemplateExists("QL-7201"));
}

void tst_DeviceTemplateCatalog::userFileWithBuiltinFileNameIsReadInstead()
{
    // The first file has the same file name as a built-in template and carries the comment "mine".
    // The second file reuses the same id under a different name, so only ids overlap, never names.
    writeFile(user("QL-7201.tpl"), templateJson("QL-7201", "QL-7201", "mine"));
    writeFile(user("custom.tpl"), templateJson("custom", "QL-7201"));
    LogCapture log;
    catalog()->loadTemplates(AppSettings::templatesDir());

    // The user file is read in place of the built-in one, so its comment and path win.
    QCOMPARE(catalog()->templateData("QL-7201").value("comment").toString(), QStringLiteral("mine"));
    QCOMPARE(catalog()->templatePath("QL-7201"), user("QL-7201.tpl"));
    QVERIFY(!log.contains("catalog already contains")); // neither the built-in file nor a second read
    // QL-7201 counts once and custom adds one, so the total is 25 + 1 = 26.
    QCOMPARE(catalog()->templateNames().size(), 26);
    QVERIFY(catalog()->userTemplateExists("QL-7201"));
    // Capitals before small letters.
    QVERIFY(catalog()->templateNames().indexOf("QL-7201") < catalog()->templateNames().indexOf("custom"));
}

void tst_DeviceTemplateCatalog::laterNameReplacesEarlier()
{
    // relay.tpl claims the built-in name HXN-6 from a different file name, so both files are read
    // and their names collide. a.tpl and b.tpl collide with each other.
    writeFile(user("relay.tpl"), templateJson("HXN-6", "HXN-6", "user relay"));
    writeFile(user("a.tpl"), templateJson("X", "X", "first"));
    writeFile(user("b.tpl"), templateJson("X", "X", "second"));
    // Each collision must log its message exactly as given. An expected message that never arrives
    // also fails the test.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("catalog already contains template 'HXN-6'"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("catalog already contains template 'X'"));
    catalog()->loadTemplates(AppSettings::templatesDir());

    // The later read wins: the user relay replaces the built-in HXN-6, and b.tpl, read after
    // a.tpl, gives "second".
    QCOMPARE(catalog()->templateData("HXN-6").value("comment").toString(), QStringLiteral("user relay"));
    QCOMPARE(catalog()->templatePath("HXN-6"), user("relay.tpl"));
    QCOMPARE(catalog()->templateData("X").value("comment").toString(), QStringLiteral("second"));
    QCOMPARE(catalog()->templateNames().count("HXN-6"), 1);
    // The file names of replaced templates stay listed, so all four appear.
    const QStringList files = catalog()->templateFileNames();
    for (const char *file : { "HXN-6.tpl", "relay.tpl", "a.tpl", "b.tpl" })
        QVERIFY2(files.contains(file), file);
}

// Each row is content the catalog must refuse: no id, no name, empty, a top-level array, and
// truncated JSON.
void tst_DeviceTemplateCatalog::invalidTemplatesAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no id") << QByteArray(R"({"name": "broken"})");
    QTest::newRow("no name") << QByteArray(R"({"id": "broken"})");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("array") << QByteArray(R"([{"name": "broken", "id": "x"}])");
    QTest::newRow("unparsable") << QByteArray(R"({"name": "broken", "id": )");
}

void tst_DeviceTemplateCatalog::invalidTemplatesAreRefused()
{
    QFETCH(QByteArray, content);
    writeFile(user("broken.tpl"), content);
    // The path is escaped because temporary paths may contain regular-expression characters.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QRegularExpression::escape(QStringLiteral("invalid template '%1'").arg(user("broken.tpl")))));
    // Only the truncated row ends with ": ", and it alone logs a parse error before the
    // invalid-template message.
    if (content.endsWith(": "))
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("parse error at line: "));
    catalog()->loadTemplates(AppSettings::templatesDir());
    // A refused file adds no name to the 25 built-in ones and no file name.
    QCOMPARE(catalog()->templateNames().size(), 25);
    QVERIFY(!catalog()->templateFileNames().contains("broken.tpl"));
}

void tst_DeviceTemplateCatalog::builtinOnlySkipsModbusDevice()
{
    // Only the built-in path of this name is skipped; a user file is read.
    writeFile(user("modbus_device.tpl"), templateJson("generic", "generic"));
    // The user file under the skipped built-in file name is read, and its template reports that
    // path.
    catalog()->loadTemplates(AppSettings::templatesDir());
    QCOMPARE(catalog()->templatePath("generic"), user("modbus_device.tpl"));
}

// After its file is deleted and templates are reloaded, the template's name is gone, but its file
// name stays listed.
void tst_DeviceTemplateCatalog::deletedFileLeavesItsFileName()
{
    writeFile(user("gone.tpl"), templateJson("gone", "gone"));
    catalog()->loadTemplates(AppSettings::templatesDir());
    QVERIFY(catalog()->templateNames().contains("gone"));
    QVERIFY(QFile::remove(user("gone.tpl")));
    catalog()->loadTemplates(AppSettings::templatesDir());
    QVERIFY(!catalog()->templateNames().contains("gone"));
    QVERIFY(catalog()->templateFileNames().contains("gone.tpl"));
}

void tst_DeviceTemplateCatalog::deviceFromTemplate()
{
    catalog()->loadTemplates(AppSettings::templatesDir());
    // Builds HXN-6, which carries 17 tags, eight of them coils named out1 to out8.
    Device *device = deviceFromTemplate("HXN-6");
    QVERIFY(device);
    QCOMPARE(device->templateName(), QStringLiteral("HXN-6"));
    QCOMPARE(device->tagNames().size(), 17);
    QCOMPARE(device->producer(), catalog()->templateData("HXN-6").value("producer").toString());
    for (int i = 1; i <= 8; ++i) {
        const Tag *coil = device->tag(QStringLiteral("out%1").arg(i));
        QVERIFY(coil);
        // Coil outN sits at address N - 1, so out1 is at 0 and out8 at 7. Modbus function 1 reads
        // coils and function 5 writes a single coil.
        QCOMPARE(coil->registerAddress(), quint32(i - 1));
        QCOMPARE(coil->readFunc(), 1);
        QCOMPARE(coil->writeFunc(), 5);
    }
}

void tst_DeviceTemplateCatalog::saveAsTemplateAndFindAgain()
{
    catalog()->loadTemplates(AppSettings::templatesDir());
    Device *device = deviceFromTemplate("QL-7210v2");
    QVERIFY(device);
    const int tagCount = device->tagNames().size();

    // The members are, in order: name, producer, comment, target folder and file path. The file
    // path starts empty and is filled in with the written file on success.
    TemplateInfo info{ "My_QL-7210", "Maker", "Line 1\nLine 2", AppSettings::templatesDir(), QString() };
    QSignalSpy changed(catalog(), &DeviceTemplateCatalog::changed);
    QVERIFY(catalog()->saveAsTemplate(device, info));
    QCOMPARE(changed.count(), 1);
    // The file name is the template name plus ".tpl", inside the given folder.
    QCOMPARE(info.filePath, user("My_QL-7210.tpl"));

    const QJsonObject written = QJsonDocument::fromJson(readFile(info.filePath)).object();
    QCOMPARE(written.value("name").toString(), QStringLiteral("My_QL-7210"));
    // The id stays that of the source template. The device's name becomes the new template name,
    // while its template member keeps the source id.
    QCOMPARE(written.value("id").toString(), QStringLiteral("QL-7210v2"));
    QCOMPARE(written.value("producer").toString(), QStringLiteral("Maker"));
    QCOMPARE(written.value("comment").toString(), QStringLiteral("Line 1\nLine 2"));
    // The version is written as exactly 14 digits.
    QVERIFY(QRegularExpression("^\\d{14}$").match(written.value("version").toString()).hasMatch());
    QCOMPARE(written.value("device").toObject().value("name").toString(), QStringLiteral("My_QL-7210"));
    QCOMPARE(written.value("device").toObject().value("template").toString(), QStringLiteral("QL-7210v2"));

    const QVariantMap data = catalog()->templateData("My_QL-7210");
    // The saved template is found without calling loadTemplates again, with the same version as
    // the file.
    QCOMPARE(data.value("version").toString(), written.value("version").toString());
    QCOMPARE(catalog()->templatePath("My_QL-7210"), info.filePath);
    QVERIFY(catalog()->templateFileNames().contains("My_QL-7210.tpl"));
    QVERIFY(catalog()->userTemplateExists("My_QL-7210"));

    // A device made from the saved template is the saved device.
    Device *copy = deviceFromTemplate("My_QL-7210");
    QVERIFY(copy);
    QCOMPARE(copy->tagNames().size(), tagCount);
    // A device made from the copy reports the source id as its template, not the new name.
    QCOMPARE(copy->templateName(), QStringLiteral("QL-7210v2"));
    QCOMPARE(copy->producer(), QStringLiteral("Maker"));
}

void tst_DeviceTemplateCatalog::saveAsTemplateKeepsForeignMembers()
{
    // The existing file holds "mine", a member the catalog does not know, and an id that the save
    // will replace.
    writeFile(user("Keep.tpl"), R"({"id": "old", "name": "Keep", "mine": [1, 2]})");
    catalog()->loadTemplates(AppSettings::templatesDir());
    Device *device = deviceFromTemplate("HXN-6");
    QVERIFY(device);
    // Even with an empty folder, the file is written into the templates folder, as the read-back
    // path shows.
    TemplateInfo info{ "Keep", "", "", "", "" };
    QVERIFY(catalog()->saveAsTemplate(device, info));
    const QJsonObject written = QJsonDocument::fromJson(readFile(user("Keep.tpl"))).object();
    // The unknown member of the file being overwritten is kept, while the id is replaced by HXN-6.
    QCOMPARE(written.value("mine").toArray(), QJsonArray({ 1, 2 }));
    QCOMPARE(written.value("id").toString(), QStringLiteral("HXN-6"));
}

void tst_DeviceTemplateCatalog::saveAsTemplateRefusesIds_data()
{
    // Each row is a template name that must not become a file name: empty, path separators,
    // parent-folder forms, a dot, a space, non-ASCII letters, or an absolute path.
    QTest::addColumn<QString>("id");
    QTest::newRow("empty") << "";
    QTest::newRow("parent folder") << "../evil";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "a/b";
    QTest::newRow("backslash") << "a\\b";
    QTest::newRow("dot") << "a.b";
    QTest::newRow("space") << "with space";
    QTest::newRow("cyrillic") << "Шаблон";
    QTest::newRow("absolute") << "/tmp/evil";
}

void tst_DeviceTemplateCatalog::saveAsTemplateRefusesIds()
{
    QFETCH(QString, id);
    catalog()->loadTemplates(AppSettings::templatesDir());
    Device *device = deviceFromTemplate("HXN-6");
    QVERIFY(device);
    TemplateInfo info{ id, "", "", "", "" };
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("invalid template id"));
    QVERIFY(!catalog()->saveAsTemplate(device, info));
    // A refused name leaves the file path unset.
    QVERIFY(info.filePath.isEmpty());
    // Nothing at all may appear in the templates folder, hidden files included, and no .tpl file
    // may appear in the root.
    QVERIFY(QDir(AppSettings::templatesDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QVERIFY(QDir(m_root).entryList({ "*.tpl" }).isEmpty());
}

void tst_DeviceTemplateCatalog::saveAsTemplateReportsFailedWrite_data()
{
    // The write fails in two ways: a folder stands where the file should go, or an existing file
    // does not parse. That file must be left untouched rather than replaced.
    QTest::addColumn<bool>("folderInTheWay");
    QTest::newRow("folder in the way") << true;
    QTest::newRow("unparsable file") << false;
}

void tst_DeviceTemplateCatalog::saveAsTemplateReportsFailedWrite()
{
    QFETCH(bool, folderInTheWay);
    catalog()->loadTemplates(AppSettings::templatesDir());
    Device *device = deviceFromTemplate("HXN-6");
    QVERIFY(device);
    if (folderInTheWay) {
        QVERIFY(QDir().mkpath(user("Blocked.tpl")));
    } else {
        writeFile(user("Blocked.tpl"), "{ not json");
        // The existing file is parsed before writing, which logs a parse error.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("parse error at line: "));
    }
    QSignalSpy changed(catalog(), &DeviceTemplateCatalog::changed);
    TemplateInfo info{ "Blocked", "", "", "", "" };
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("cannot write template"));
    QVERIFY(!catalog()->saveAsTemplate(device, info));
    QVERIFY(info.filePath.isEmpty());
    // A failed save emits no changed signal and adds no name.
    QCOMPARE(changed.count(), 0);
    QVERIFY(!catalog()->templateNames().contains("Blocked"));
    if (!folderInTheWay)
        QCOMPARE(readFile(user("Blocked.tpl")), QByteArray("{ not json"));
}

// The measurement file and folder a device records into stay with the
// device: a template written from it leaves them out, and a template that
// holds some (written elsewhere, by hand) is read without them.
void tst_DeviceTemplateCatalog::templatesCarryNoFilePaths()
{
    // This folder lies outside the temporary root and is never created. Its name can only reach a
    // written file through the device's paths.
    const QString outside = QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("fieldtune-outside"));
    const QVariantMap paths = {{"archive_file_name", outside + QStringLiteral("/log.csv")},
                               {"archive_path_name", outside},
                               {"max_rows", 77}};
    // Of the measurement settings, only the member that is not a path should remain.
    const QVariantMap kept = {{"max_rows", 77}};

    QJsonObject withPaths = QJsonDocument::fromJson(templateJson("Foreign", "HXN-6")).object();
    QJsonObject device = withPaths.value("device").toObject();
    device.insert("measure_info", QJsonObject::fromVariantMap(paths));
    withPaths.insert("device", device);
    writeFile(user("Foreign.tpl"), QJsonDocument(withPaths).toJson());
    // Only paths: the map goes altogether.
    device.insert("measure_info", QJsonObject{{"archive_path_name", outside}});
    // The second file needs a name of its own, or it would collide with Foreign.
    withPaths.insert("name", "OnlyPaths");
    withPaths.insert("device", device);
    writeFile(user("OnlyPaths.tpl"), QJsonDocument(withPaths).toJson());

    {
        LogCapture log;
        catalog()->loadTemplates(AppSettings::templatesDir());
        // The warning names the file it came from. Only Foreign's warning is checked.
        QVERIFY(log.contains(QStringLiteral("template '%1': its file paths are ignored").arg(user("Foreign.tpl"))));
    }
    QCOMPARE(catalog()->templateData("Foreign").value("device").toMap().value("measure_info").toMap(), kept);
    // When every member of measure_info is a path, the whole map is dropped rather than left
    // empty.
    QVERIFY(!catalog()->templateData("OnlyPaths").value("device").toMap().contains("measure_info"));
    Device *fromForeign = deviceFromTemplate("Foreign");
    QVERIFY(fromForeign);
    QCOMPARE(fromForeign->measureInfo(), kept);

    Device *own = deviceFromTemplate("HXN-6");
    QVERIFY(own);
    own->setMeasureInfo(paths);
    TemplateInfo info{ "Mine", "", "", "", "" };
    QVERIFY(catalog()->saveAsTemplate(own, info));
    const QJsonObject written = QJsonDocument::fromJson(readFile(info.filePath)).object();
    QCOMPARE(written.value("device").toObject().value("measure_info").toObject().toVariantMap(), kept);
    QVERIFY(!readFile(info.filePath).contains("fieldtune-outside"));
    // Paths are stripped only from the written template; the device itself keeps them.
    QCOMPARE(own->measureInfo(), paths);
}

// A template's tag without a "value" holds none, one with a value (null
// included) holds what it says; the same map as a configuration file's
// device still gives a missing value 0, as such files always did.
void tst_DeviceTemplateCatalog::aTemplateTagWithoutValueHoldsNone()
{
    // There are three tags: one with no value member, one with value 5, and one with an explicit
    // null.
    const QJsonArray tags{QJsonObject{{"name", "bare"}, {"address", "0010h"}, {"device_type", "uint16"}},
                          QJsonObject{{"name", "own"}, {"address", "0011h"}, {"device_type", "uint16"}, {"value", 5}},
                          QJsonObject{{"name", "blank"}, {"address", "0012h"}, {"device_type", "uint16"},
                                      {"value", QJsonValue::Null}}};
    QJsonObject file = QJsonDocument::fromJson(templateJson("Values", "Values")).object();
    QJsonObject device = file.value("device").toObject();
    device.insert("tags", tags);
    file.insert("device", device);
    writeFile(user("Values.tpl"), QJsonDocument(file).toJson());
    catalog()->loadTemplates(AppSettings::templatesDir());

    Device *made = deviceFromTemplate("Values");
    QVERIFY(made);
    QVERIFY(!made->tag("bare")->hasValue());
    QCOMPARE(made->tag("own")->value().toInt(), 5);
    QVERIFY(!made->tag("blank")->hasValue());
    // The first tag, bare, is saved back with a null value.
    QVERIFY(made->save().value("tags").toList().constFirst().toMap().value("value").isNull());

    // The same device map loaded directly, the way a configuration file is, gives the missing
    // value 0, while null still holds none.
    Device *configured = m_server->portByName("Port0")->addDevice("Configured");
    QVERIFY(configured->load(device.toVariantMap()));
    QCOMPARE(configured->tag("bare")->value(), QVariant(0));
    QCOMPARE(configured->tag("own")->value().toInt(), 5);
    QVERIFY(!configured->tag("blank")->hasValue());
}

QTEST_MAIN(tst_DeviceTemplateCatalog)
#include "tst_devicetemplatecatalog.moc"
