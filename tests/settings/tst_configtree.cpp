/*
 * Builds a server tree of three ports with two template-based devices each, saves it through
 * AppSettings into a temporary working folder, reloads it into a second server and checks that
 * maps and file bytes come back unchanged. Each test starts from a fresh temporary folder and
 * freshly reinitialised AppSettings and DeviceTemplateCatalog singletons. initTestCase records the
 * starting directory, init switches into the temporary folder, and cleanup switches back.
 */
#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

// A configuration tree through its file: the tree's map, saved by
// AppSettings, read back and loaded into a second tree.
class tst_ConfigTree : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveLoadRoundTrip();

private:
    static QByteArray readFile(const QString &fileName);
    static void buildTree(Server &server);

    QString m_originalDir;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ConfigTree::initTestCase()
{
    // Recorded once, before any init changes the working directory, so that cleanup has a place to
    // return to.
    m_originalDir = QDir::currentPath();
}

void tst_ConfigTree::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The directory is switched before both singletons are reinitialised, so settings and
    // templates from one test cannot carry into the next.
    QVERIFY(QDir::setCurrent(m_dir->path()));
    AppSettings::reinitialize();
    DeviceTemplateCatalog::reinitialize();
    DeviceTemplateCatalog::instance()->loadTemplates(AppSettings::templatesDir());
}

void tst_ConfigTree::cleanup()
{
    // The working directory is left before the reset deletes the temporary folder.
    QDir::setCurrent(m_originalDir);
    m_dir.reset();
}

QByteArray tst_ConfigTree::readFile(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file yields an empty array, which then fails the byte comparisons instead of
    // stopping the helper.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_ConfigTree::buildTree(Server &server)
{
    const DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    const QStringList models{ "HXN-6", "QL-7201", "EZ-2922", "YOH-4" };
    for (int p = 0; p < 3; ++p) {
        Port *port = server.addPort(QStringLiteral("Port%1").arg(p));
        // QVERIFY in a void helper only returns from buildTree, which is why saveLoadRoundTrip
        // checks QTest::currentTestFailed afterwards.
        QVERIFY(port);
        port->setPollingPeriod(1000 + p);
        for (int d = 0; d < 2; ++d) {
            // Index (p + d) % 4 rotates the models: port 0 takes models 0 and 1, port 1 takes 1
            // and 2, port 2 takes 2 and 3, so all four appear.
            const QString model = models.at((p + d) % models.size());
            // Names such as "HXN-6_0" stay unique within a port because d differs.
            Device *device = port->addDevice(QStringLiteral("%1_%2").arg(model).arg(d));
            QVERIFY(device);
            QVERIFY(device->load(catalog->templateData(model).value("device").toMap()));
            device->setName(QStringLiteral("%1_%2").arg(model).arg(d));
            device->setComment(QStringLiteral("Устройство %1/%2").arg(p).arg(d));
            // A tag of its own besides the template's.
            Tag *tag = device->createTag(QStringLiteral("extra"));
            QVERIFY(tag);
            tag->setAddressText(QStringLiteral("1A0h"));
            tag->setDeviceType(TypeFloat32);
            tag->setServerType(TypeFloat32);
            tag->setAccess(AccessReadWrite);
            // A negative fraction, a large exponent and a value map check that number and text
            // formatting survive the file.
            tag->setLimits({ -0.1, 1e10 });
            tag->setValueTexts({ { "0", "off" }, { "1", "on" } });
        }
    }
}

void tst_ConfigTree::saveLoadRoundTrip()
{
    QVERIFY(AppSettings::instance()->load());
    Server first;
    buildTree(first);
    if (QTest::currentTestFailed())
        return;
    const QVariantMap saved = first.save();
    QCOMPARE(saved.value("ports").toList().size(), 3);

    AppSettings::instance()->srv = saved;
    QVERIFY(AppSettings::instance()->save());
    const QString fileName = AppSettings::configFileName();
    const QByteArray firstFile = readFile(fileName);
    // The file is sorted at every level and indented by four spaces.
    QCOMPARE(QJsonDocument::fromJson(firstFile).toJson(QJsonDocument::Indented), firstFile);

    AppSettings::reinitialize();
    QVERIFY(AppSettings::instance()->load());
    // The reinitialised settings must resolve the same file, so the load reads what was just
    // written.
    QCOMPARE(AppSettings::configFileName(), fileName);
    Server second;
    QVERIFY(second.load(AppSettings::instance()->srv));
    QCOMPARE(second.portNames(), first.portNames());
    QCOMPARE(second.deviceCount(), first.deviceCount());
    QCOMPARE(second.tagCount(), first.tagCount());
    QCOMPARE(second.save(), saved);

    AppSettings::instance()->srv = second.save();
    QVERIFY(AppSettings::instance()->save());
    // A second save of the reloaded tree must match byte for byte, so a load and save cycle leaves
    // the file unchanged.
    QCOMPARE(readFile(fileName), firstFile);
}

QTEST_MAIN(tst_ConfigTree)
#include "tst_configtree.moc"
