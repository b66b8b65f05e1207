/*
 * Exercises the main window's file commands and its start-up load against real files in a per-test
 * data folder, and ConfigFile's backup and rollback on their own. A test writes a configuration
 * through the fixture and builds the window, with startWith or with AppSettings::initDefaults
 * followed by makeWindow. It then drives actions while a ModalAnswerer answers and records the
 * message boxes and file dialogs. Last, it compares the file, its backup at
 * ConfigFile::backupFileName, the window title and modified mark, and the start-up entry. Several
 * tests are data-driven, their rows naming a damage, an answer or a set of port names.
 */
#include "tst_mainwindowfixture.h"

#include "platform/system.h"
#include "shell/configfile.h"
#include "support/filesizelimit.h"
#include "shell/scanwidget.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>

#include <sys/resource.h>

using namespace fixture;

// New, Open, Save and Save As, the backup before the first change and before
// each save, the rollback of a failed save, and the guards of closing.
class TestMainWindowFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backupAtFirstChangeOnly();
    void failedBackupStillMarksChange();
    void saveWritesAndResetsMarks();
    void saveQuestionNoKeepsFile();
    void damagedFileNeverReplacesBackup_data();
    void damagedFileNeverReplacesBackup();
    void firstChangeKeepsBackupOfDamagedFile();
    void failedRollbackKeepsFile();
    void rollbackRestoresPreviousContent();
    void copiesAreWholeUnderFileSizeLimit();
    void rollbackRefusedByTargetIsReported();
    void rollbackTakesOnlyConfigurations_data();
    void rollbackTakesOnlyConfigurations();
    void saveAs_data();
    void saveAs();
    void saveAsGivesTheSuffix_data();
    void saveAsGivesTheSuffix();
    void newTreeKeepsFile_data();
    void newTreeKeepsFile();
    void newTreeWarnsOfNoGoneAdapter_data();
    void newTreeWarnsOfNoGoneAdapter();
    void openReplacesConfiguration();
    void scanSettingsTravelWithTheFile();
    void openUnreadableKeepsConfiguration_data();
    void openUnreadableKeepsConfiguration();
    void openTakesAConfigurationWithoutPorts_data();
    void openTakesAConfigurationWithoutPorts();
    void startupRefusesWhatIsNoConfiguration_data();
    void startupRefusesWhatIsNoConfiguration();
    void startupOffersNoBackupThatDoesNotOpen_data();
    void startupOffersNoBackupThatDoesNotOpen();
    void startupLoadsConfigurationWithoutPorts();
    void startupRefusalSpeaksTheUsersLanguage_data();
    void startupRefusalSpeaksTheUsersLanguage();
    void writePastFileSizeLimitIsReported();
    void wrongTypedValuesReportedOnce();
    void aLineNamedTwiceIsKeptAndReportedAtLoad_data();
    void aLineNamedTwiceIsKeptAndReportedAtLoad();
    void aTcpPortsSerialNameTakesNoLineAtLoad_data();
    void aTcpPortsSerialNameTakesNoLineAtLoad();
    void closeModified_data();
    void closeModified();
    void refusesWhileBusy_data();
    void refusesWhileBusy();

private:
    // Path of a file under cfg/ in the data folder; the default name is the file startWith writes
    // and the window loads, and the one startupEntry is expected to name after a load or a save of
    // it.
    QString config(const QString &name = QStringLiteral("fldtune.cfg")) const
    {
        return m_folder->path(QStringLiteral("cfg/") + name);
    }
    void startWith(const QVariantMap &srv);
    void addPort();
    // Value of the backup column for rows that write no backup; zero is neither QMessageBox::No
    // nor QMessageBox::Yes, the answers the other rows carry in that column.
    static constexpr int NoBackup = 0;
    static void addDamageRows();
    static QByteArray damaged(const QByteArray &good);

    // Made fresh in init and dropped in cleanup only after the window is gone, so every path a
    // test uses lies in its own folder.
    std::unique_ptr<DataFolder> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

// The file-size tests need a write past RLIMIT_FSIZE to fail with an error, where by default
// SIGXFSZ would end the test process.
void TestMainWindowFiles::initTestCase()
{
    // As the program does first thing.
    platform::ignoreFileSizeLimitSignal();
    // The translations from resources let startupRefusalSpeaksTheUsersLanguage switch language;
    // the other tests compare English texts.
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestMainWindowFiles::init()
{
    m_folder = std::make_unique<DataFolder>();
    QVERIFY(m_folder->isValid());
}

void TestMainWindowFiles::cleanup()
{
    // The window and whatever it left to deleteLater are destroyed before the data folder is
    // removed.
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

void TestMainWindowFiles::startWith(const QVariantMap &srv)
{
    // Defaults first, then the file, then the window that loads it at start, so each test begins
    // from the same settings and the given tree.
    AppSettings::initDefaults();
    writeConfig(config(), srv);
    m_window = makeWindow();
}

void TestMainWindowFiles::addPort()
{
    // With the server selected, Add adds a port: one port becomes two in
    // failedBackupStillMarksChange. The tests use it as the smallest change that marks the window
    // modified.
    select(*m_window, m_window->server());
    action(*m_window, "actionAdd")->trigger();
}

void TestMainWindowFiles::backupAtFirstChangeOnly()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    // The file as loaded; loading makes no backup, only the first change does.
    const QByteArray loaded = readFile(config());
    const QString backup = ConfigFile::backupFileName(config());
    QVERIFY(!QFile::exists(backup));

    addPort();
    QVERIFY(m_window->isWindowModified());
    // The first change copies the file, as it was, into the backup.
    QCOMPARE(readFile(backup), loaded);

    // The marker shows that the second change makes no copy: another copy would have put the
    // loaded file back in its place.
    QVERIFY(writeFile(backup, "marker"));
    addPort();
    QCOMPARE(readFile(backup), QByteArray("marker"));
}

void TestMainWindowFiles::failedBackupStillMarksChange()
{
    startWith(treeMap({{"COM1", {}}}));
    // A folder in the backup's place cannot be removed as a file.
    const QString backup = ConfigFile::backupFileName(config());
    QVERIFY(QDir().mkpath(backup + QStringLiteral("/keep")));

    // The failed backup shows a single Error box naming the backup, yet the port is added and Save
    // stays enabled.
    ModalAnswerer answerer(QMessageBox::Ok);
    addPort();
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("Error"));
    QVERIFY2(answerer.boxes.first().text.startsWith(QStringLiteral("can't remove file '%1'").arg(backup)),
             qPrintable(answerer.boxes.first().text));
    QCOMPARE(m_window->server()->portCount(), 2);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(action(*m_window, "actionSave")->isEnabled());

    // Save refuses to write without a backup, so the file keeps its content.
    const QByteArray before = readFile(config());
    // Drops the boxes recorded so far, so the count below covers the save alone: its question,
    // answered Yes, and one more box.
    answerer.clear();
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QCOMPARE(answerer.boxes.size(), 2);
    QCOMPARE(readFile(config()), before);
    QVERIFY(m_window->isWindowModified());
}

void TestMainWindowFiles::saveWritesAndResetsMarks()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    const QByteArray loaded = readFile(config());
    addPort();
    Device *device = firstDevice(*m_window);
    // Marks the device added and changed, so that the save's reset of the marks shows on it and on
    // its tree item's text.
    device->setTagState(Device::StateAdded | Device::StateChanged);

    ModalAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QCOMPARE(answerer.texts(), QStringList{"Do you want to save your configuration?"});

    QVERIFY(!m_window->isWindowModified());
    QVERIFY(!action(*m_window, "actionSave")->isEnabled());
    QVERIFY(m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Configuration saved on ")));
    QCOMPARE(device->tagState(), int(Device::StateFromFile));
    QCOMPARE(itemOf(*m_window, device)->text(0), QStringLiteral("Dev   "));
    // The save backs up the file before writing, so the backup still holds what was loaded, not
    // the saved tree.
    QCOMPARE(readFile(ConfigFile::backupFileName(config())), loaded);

    // Reads the written file back in the fixture's JSON format: srv/ports holds the loaded port
    // and the added one.
    const QSettings saved(config(), jsonFormat());
    const QVariantList ports = saved.value(QStringLiteral("srv")).toMap().value(QStringLiteral("ports")).toList();
    QCOMPARE(ports.size(), 2);
    // The saved file is the one the start-up entry names.
    QCOMPARE(startupEntry(), config());
}

void TestMainWindowFiles::saveQuestionNoKeepsFile()
{
    startWith(treeMap({{"COM1", {}}}));
    const QByteArray loaded = readFile(config());
    addPort();

    ModalAnswerer answerer;
    // No to the save question: nothing is written, and the change stays marked.
    answerer.queue(QMessageBox::No);
    action(*m_window, "actionSave")->trigger();
    QCOMPARE(answerer.boxes.size(), 1);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(readFile(config()), loaded);
}

// What a configuration file can turn into on disk while it is open, and
// what the check of a file to open says about it.
void TestMainWindowFiles::addDamageRows()
{
    QTest::addColumn<QByteArray>("damage"); // empty: the first half of the good file
    QTest::addColumn<QString>("reason");
    // QByteArray() is null, while QByteArray("") is empty but not null; damaged() tells them apart
    // by isNull, so this row writes half the good file and the next writes zero bytes.
    QTest::newRow("truncated") << QByteArray() << "the file is not a valid JSON document";
    QTest::newRow("emptied") << QByteArray("") << "the file is empty";
    QTest::newRow("top-level array") << QByteArray("[1, 2, 3]") << "the file holds no configuration";
    QTest::newRow("ports as an object") << QByteArray(R"({"srv": {"ports": {"COM1": {}}}})")
                                        << "the file holds no configuration";
}

// QFETCH reads the current data row, so this helper works only in a test whose data function added
// the damage column. A null damage gives the first half of the good file, so a 120-byte file
// becomes its first 60 bytes; any other damage is written as it stands.
QByteArray TestMainWindowFiles::damaged(const QByteArray &good)
{
    QFETCH(QByteArray, damage);
    return damage.isNull() ? good.left(good.size() / 2) : damage;
}

void TestMainWindowFiles::damagedFileNeverReplacesBackup_data()
{
    addDamageRows();
}

// The file goes bad after the first change made a good backup: Save keeps
// that backup, and afterwards one of the two files opens with the tree.
void TestMainWindowFiles::damagedFileNeverReplacesBackup()
{
    QFETCH(QString, reason);
    startWith(treeMap({{"COM1", {}}}));
    const QByteArray loaded = readFile(config());
    const QString backup = ConfigFile::backupFileName(config());
    // The first change copies the good file into the backup; the damage comes only after it.
    addPort();
    QCOMPARE(readFile(backup), loaded);
    const QByteArray bad = damaged(loaded);
    // The damage is written while the window still holds the loaded tree plus one port.
    QVERIFY(writeFile(config(), bad));

    ModalAnswerer answerer(QMessageBox::Ok);
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    // In every row the backup still holds the good file after the save.
    QCOMPARE(readFile(backup), loaded);
    // Only the file that does not parse makes the save fail; an empty file, a top-level array or
    // ports given as an object are written over, and the save question is the one box.
    if (reason == QLatin1String("the file is not a valid JSON document")) {
        // Nothing is written over a file that does not parse; the backup
        // takes its place again, and the tree is still to be saved.
        QCOMPARE(answerer.texts(),
                 (QStringList{"Do you want to save your configuration?", "Config file write error!"}));
        QCOMPARE(answerer.boxes.last().title, QStringLiteral("fieldtune"));
        QCOMPARE(readFile(config()), loaded);
        QVERIFY(m_window->isWindowModified());
        // The second save writes over the good file the rollback brought back, and the third box
        // is its question.
        answerer.queue(QMessageBox::Yes);
        action(*m_window, "actionSave")->trigger();
        QCOMPARE(answerer.boxes.size(), 3);
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
    }
    // Either way the tree ends saved: the file opens and holds the loaded port and the added one.
    QVERIFY(!m_window->isWindowModified());
    QVERIFY(ConfigFile::isOpenable(config()));
    QCOMPARE(QSettings(config(), jsonFormat()).value("srv").toMap().value("ports").toList().size(), 2);
    QCOMPARE(AppSettings::configFileName(), config());
}

// The file goes bad before the first change: that change keeps the backup
// there, which holds the last configuration that opened.
void TestMainWindowFiles::firstChangeKeepsBackupOfDamagedFile()
{
    startWith(treeMap({{"COM1", {}}}));
    const QString backup = ConfigFile::backupFileName(config());
    // A backup of an earlier configuration, COM9, is written before any change.
    writeConfig(backup, treeMap({{"COM9", {}}}));
    const QByteArray older = readFile(backup);
    // Cuts the file to its first 20 bytes, so it no longer holds the whole document.
    QVERIFY(writeFile(config(), readFile(config()).left(20)));

    ModalAnswerer answerer(QMessageBox::Ok);
    addPort();
    // The first change shows no box and leaves the backup as it was, rather than copying the
    // damaged file over it.
    QVERIFY(answerer.boxes.isEmpty());
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(readFile(backup), older);
}

void TestMainWindowFiles::failedRollbackKeepsFile()
{
    startWith(treeMap({{"COM1", {}}}));
    addPort();
    // The backup went bad and the write fails: neither replaces the other.
    const QString backup = ConfigFile::backupFileName(config());
    // Both files are spoiled after the first change made its backup, so the save meets a broken
    // file and a broken backup.
    QVERIFY(writeFile(backup, "{ half"));
    const QByteArray bad("{ not json");
    QVERIFY(writeFile(config(), bad));

    ModalAnswerer answerer(QMessageBox::Ok);
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    // Three boxes: the save question, the write error, and the rollback's refusal, which names the
    // backup and why it cannot be opened.
    QCOMPARE(answerer.texts(), (QStringList{"Do you want to save your configuration?", "Config file write error!",
                                            QStringLiteral("backup file '%1' can't be opened:\n"
                                                           "the file is not a valid JSON document")
                                                .arg(backup)}));
    QCOMPARE(answerer.boxes.last().title, QStringLiteral("Rollback config file"));
    QCOMPARE(readFile(config()), bad);
    QCOMPARE(readFile(backup), QByteArray("{ half"));
    QVERIFY(m_window->isWindowModified());
}

void TestMainWindowFiles::rollbackRestoresPreviousContent()
{
    AppSettings::initDefaults();
    // ConfigFile is given the settings, whose file name is set to the test's file first.
    AppSettings::setConfigFileName(config());
    writeConfig(config(), treeMap({{"COM1", {}}}));
    const QByteArray first = readFile(config());
    ConfigFile file(AppSettings::instance());
    // The backup takes the COM1 configuration; the file is then rewritten with COM2, and rollback
    // puts the COM1 content back byte for byte.
    QVERIFY(file.backup());
    writeConfig(config(), treeMap({{"COM2", {}}}));
    QVERIFY(readFile(config()) != first);
    QVERIFY(file.rollback());
    QCOMPARE(readFile(config()), first);

    // With no backup the rollback fails, and its error text names the missing backup.
    QVERIFY(QFile::remove(ConfigFile::backupFileName(config())));
    QVERIFY(!file.rollback());
    QCOMPARE(file.errorText(),
             QStringLiteral("backup file '%1' not exists!").arg(ConfigFile::backupFileName(config())));
}

// The backup and the rollback copy a file whole or not at all: past the
// file-size limit the copy fails as on a full disk, and the file it was to
// replace keeps what it held.
void TestMainWindowFiles::copiesAreWholeUnderFileSizeLimit()
{
    AppSettings::initDefaults();
    AppSettings::setConfigFileName(config());
    const QString backupName = ConfigFile::backupFileName(config());
    QList<QPair<QString, QStringList>> many;
    // Larger than a file's write buffer, so that part of it reaches the disk.
    for (int i = 0; i < 100; ++i)
        many.append({QStringLiteral("COM%1").arg(i + 1), {"A", "B", "C"}});
    writeConfig(config(), treeMap(many));
    writeConfig(backupName, treeMap({{"COM1", {}}}));
    const QByteArray large = readFile(config());
    const QByteArray small = readFile(backupName);
    // The large file must pass 64 KiB and be more than twice the small one, so the halfway limit
    // below falls well clear of both sizes.
    QVERIFY(large.size() > 64 * 1024 && large.size() > 2 * small.size());
    // The limit lies halfway between the two sizes: a 70,000-byte file and a 1,000-byte backup
    // give 35,500, room for the small file but not for the large one.
    const qint64 room = (large.size() + small.size()) / 2;

    ConfigFile file(AppSettings::instance());
    {
        // The limit object lives only in this block; where no limit can be set, the test is
        // skipped.
        testsupport::FileSizeLimit limit(room);
        if (!limit.isValid())
            QSKIP("no file-size limit here");
        // Copying the large file into the backup passes the limit, so the backup fails and the
        // small backup is still whole afterwards.
        QVERIFY(!file.backup());
    }
    QCOMPARE(file.errorTitle(), QStringLiteral("Backup config file"));
    QVERIFY2(file.errorText().startsWith(QStringLiteral("can't copy file '%1' to '%2'").arg(config(), backupName)),
             qPrintable(file.errorText()));
    QCOMPARE(readFile(backupName), small);
    QCOMPARE(readFile(config()), large);

    // The other way round: the large backup does not fit in place of the file.
    QVERIFY(writeFile(backupName, large));
    QVERIFY(writeFile(config(), small));
    {
        testsupport::FileSizeLimit limit(room);
        // Rollback copies the large backup over the small file and fails the same way.
        QVERIFY(!file.rollback());
    }
    QCOMPARE(file.errorTitle(), QStringLiteral("Rollback config file"));
    QVERIFY2(file.errorText().startsWith(QStringLiteral("can't copy file '%1' to '%2'").arg(backupName, config())),
             qPrintable(file.errorText()));
    QCOMPARE(readFile(config()), small);
    QCOMPARE(readFile(backupName), large);
    // The folder lists only the three files it held, so neither failed copy left a partial or
    // extra file behind.
    QCOMPARE(QDir(m_folder->path(QStringLiteral("cfg"))).entryList(QDir::Files),
             (QStringList{"fldboot.cfg", "fldtune.cfg", "fldtune.cfg.bak"}));
}

void TestMainWindowFiles::rollbackRefusedByTargetIsReported()
{
    AppSettings::initDefaults();
    AppSettings::setConfigFileName(config());
    // A valid backup exists; only the target is wrong.
    writeConfig(ConfigFile::backupFileName(config()), treeMap({{"COM1", {}}}));
    // A folder in the file's place takes no copy.
    QVERIFY(QDir().mkpath(config() + QStringLiteral("/keep")));

    ConfigFile file(AppSettings::instance());
    QVERIFY(!file.rollback());
    QCOMPARE(file.errorTitle(), QStringLiteral("Rollback config file"));
    QVERIFY2(file.errorText().startsWith(QStringLiteral("can't copy file '%1' to '%2'")
                                             .arg(ConfigFile::backupFileName(config()), config())),
             qPrintable(file.errorText()));
    // The folder in the file's place is still there after the failed copy.
    QVERIFY(QFileInfo(config()).isDir());
}

void TestMainWindowFiles::rollbackTakesOnlyConfigurations_data()
{
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QString>("reason"); // empty: taken
    QTest::newRow("truncated") << QByteArray(R"({"srv": {"ports": [)") << "the file is not a valid JSON document";
    QTest::newRow("emptied") << QByteArray("") << "the file is empty";
    QTest::newRow("top-level array") << QByteArray("[1, 2, 3]") << "the file holds no configuration";
    QTest::newRow("ports as a text") << QByteArray(R"({"srv": {"ports": "COM1"}})")
                                     << "the file holds no configuration";
    // An empty port list with an app section is still a configuration, the kind New then Save
    // writes, so this is the one row whose rollback succeeds.
    QTest::newRow("no ports") << QByteArray(R"({"srv": {"ports": []}, "app": {"config_comment": "x"}})") << "";
}

// Only a backup that holds a configuration takes the file's place.
void TestMainWindowFiles::rollbackTakesOnlyConfigurations()
{
    QFETCH(QByteArray, backup);
    QFETCH(QString, reason);
    AppSettings::initDefaults();
    AppSettings::setConfigFileName(config());
    writeConfig(config(), treeMap({{"COM1", {"A"}}}));
    const QByteArray current = readFile(config());
    const QString backupName = ConfigFile::backupFileName(config());
    QVERIFY(writeFile(backupName, backup));

    ConfigFile file(AppSettings::instance());
    // Rollback succeeds exactly for the rows with no reason.
    QCOMPARE(file.rollback(), reason.isEmpty());
    // In no row does the rollback change the backup.
    QCOMPARE(readFile(backupName), backup);
    if (reason.isEmpty()) {
        // Taken: the file now holds the backup byte for byte.
        QCOMPARE(readFile(config()), backup);
        return;
    }
    QCOMPARE(file.errorTitle(), QStringLiteral("Rollback config file"));
    // Refused: the error names the backup and the row's reason, and the file keeps its content.
    QCOMPARE(file.errorText(), QStringLiteral("backup file '%1' can't be opened:\n%2").arg(backupName, reason));
    QCOMPARE(readFile(config()), current);
}

void TestMainWindowFiles::saveAs_data()
{
    QTest::addColumn<QByteArray>("targetContent"); // empty: no such file yet
    QTest::addColumn<bool>("written");
    QTest::newRow("new file") << QByteArray() << true;
    // A target that exists but does not parse is not written over.
    QTest::newRow("unreadable file") << QByteArray("{ broken") << false;
}

void TestMainWindowFiles::saveAs()
{
    QFETCH(QByteArray, targetContent);
    QFETCH(bool, written);

    startWith(treeMap({{"COM1", {}}}));
    addPort();
    const QString target = config(QStringLiteral("other.cfg"));
    // The new-file row's content is empty and nothing is written, so its target does not exist
    // before Save As.
    if (!targetContent.isEmpty())
        QVERIFY(writeFile(target, targetContent));
    const QString title = m_window->windowTitle();

    ModalAnswerer answerer(QMessageBox::Ok);
    // The file dialog of Save As is answered with the target path.
    answerer.queueDialog(chooseFile(target));
    action(*m_window, "actionSaveAs")->trigger();
    QCOMPARE(answerer.dialogCount, 1);
    // Save As makes no backup of its target in either row.
    QVERIFY(!QFile::exists(ConfigFile::backupFileName(target)));

    if (written) {
        QVERIFY(answerer.boxes.isEmpty());
        // Written: the window now works on the target, the start-up entry follows it, the title
        // shows its path and the modified mark is cleared.
        QCOMPARE(AppSettings::configFileName(), target);
        QCOMPARE(startupEntry(), target);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(target));
        QVERIFY(!m_window->isWindowModified());
        QVERIFY(m_window->statusBar()->currentMessage().endsWith(QStringLiteral(" in file other.cfg")));
    } else {
        // Refused: one error box, the target unchanged, and the window still on the first file
        // with its title and modified mark.
        QCOMPARE(answerer.texts(), QStringList{"Config file write error!"});
        QCOMPARE(readFile(target), targetContent);
        QCOMPARE(AppSettings::configFileName(), config());
        QCOMPARE(startupEntry(), config());
        QCOMPARE(m_window->windowTitle(), title);
        QVERIFY(m_window->isWindowModified());
    }
}

void TestMainWindowFiles::saveAsGivesTheSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // Only a name without a suffix gets .cfg added; a name with any suffix is kept.
    QTest::newRow("no suffix") << "other" << "other.cfg";
    QTest::newRow("cfg") << "other.cfg" << "other.cfg";
    QTest::newRow("another suffix") << "other.json" << "other.json";
}

void TestMainWindowFiles::saveAsGivesTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    startWith(treeMap({{"COM1", {}}}));
    addPort();
    ModalAnswerer answerer(QMessageBox::Ok);
    answerer.queueDialog(chooseFile(config(typed)));
    action(*m_window, "actionSaveAs")->trigger();
    QCOMPARE(answerer.dialogCount, 1);
    QVERIFY(answerer.boxes.isEmpty());
    QVERIFY(QFile::exists(config(saved)));
    QCOMPARE(AppSettings::configFileName(), config(saved));
    // Where the suffix was added, no file under the typed name is made.
    if (typed != saved)
        QVERIFY(!QFile::exists(config(typed)));
}

void TestMainWindowFiles::newTreeKeepsFile_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("yes") << QMessageBox::Yes;
    QTest::newRow("cancel") << QMessageBox::Cancel;
}

void TestMainWindowFiles::newTreeKeepsFile()
{
    QFETCH(QMessageBox::StandardButton, answer);
    startWith(treeMap({{"COM1", {"A", "B"}}, {"COM2", {}}}));
    const QString title = m_window->windowTitle();

    ModalAnswerer answerer;
    answerer.queue(answer);
    // New asks before it deletes: Yes empties the tree, Cancel keeps it.
    action(*m_window, "actionNew")->trigger();
    QCOMPARE(answerer.texts(), QStringList{"Do you really want to delete ALL items?"});

    if (answer == QMessageBox::Yes) {
        // Yes: no ports and one item, the server, which is selected; the title keeps the file
        // name, the window is modified, and the change made the backup.
        QCOMPARE(m_window->server()->portCount(), 0);
        QCOMPARE(itemCount(*m_window), 1);
        QVERIFY(m_window->isWindowModified());
        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(nodeOf(tree(*m_window)->currentItem()), m_window->server());
        QVERIFY(QFile::exists(ConfigFile::backupFileName(config())));
    } else {
        // Cancel: two ports and five items (the server, COM1, COM2, A and B), and nothing marked.
        QCOMPARE(m_window->server()->portCount(), 2);
        QCOMPARE(itemCount(*m_window), 5);
        QVERIFY(!m_window->isWindowModified());
    }
}

void TestMainWindowFiles::newTreeWarnsOfNoGoneAdapter_data()
{
    QTest::addColumn<QString>("selected");
    QTest::newRow("a device of the port") << "A1";
    // M1 belongs to Port2, the port before the adapter's; Adapter names the port itself, as no
    // device has that name.
    QTest::newRow("a device of the port before") << "M1";
    QTest::newRow("the port") << "Adapter";
}

// Emptying the tree shows no page of what goes: a port whose adapter was
// pulled out (its link points nowhere) raises no warning that its device is
// gone, wherever the selection was.
void TestMainWindowFiles::newTreeWarnsOfNoGoneAdapter()
{
    QFETCH(QString, selected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The link points to a name that is never made, so it dangles like the link of a pulled-out
    // adapter.
    const QString link = folder.filePath(QStringLiteral("usb-Adapter_0000-if00-port0"));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("unplugged")), link));
    QVariantMap srv = treeMap({{"Port2", {"M1"}}, {"Adapter", {"A1", "A2"}}, {"Port3", {}}});
    QVariantList ports = srv.value("ports").toList();
    // ports[1] is the Adapter port, second in the list given to treeMap, and it gets the dangling
    // link as its serial name.
    QVariantMap adapter = ports[1].toMap();
    adapter.insert("serial_name", link);
    ports[1] = adapter;
    srv.insert("ports", ports);
    startWith(srv);
    Port *port = m_window->port(QStringLiteral("Adapter"));
    QVERIFY(port);
    QCOMPARE(port->serialName(), link);

    ModalAnswerer answerer(QMessageBox::Cancel);
    // The Adapter row matches no device name, so the selection stays on the port; the other rows
    // select the device in whichever port holds it.
    ServerItem *node = port;
    for (Port *each : m_window->server()->ports()) {
        if (Device *device = each->deviceByName(selected))
            node = device;
    }
    select(*m_window, node);
    // Lets queued events run after the selection, then drops whatever boxes they raised, so that
    // only New's boxes are compared.
    QCoreApplication::processEvents();
    answerer.clear();
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionNew")->trigger();
    // Events queued by New run before the check, so a late warning would show up in the record.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.texts(), QStringList{"Do you really want to delete ALL items?"});
    QCOMPARE(m_window->server()->portCount(), 0);
}

void TestMainWindowFiles::openReplacesConfiguration()
{
    startWith(treeMap({{"COM1", {"A"}}}));
    const QString other = config(QStringLiteral("other.cfg"));
    // The third argument goes into the file's app section; its config_comment is what the comment
    // box shows after Open.
    writeConfig(other, treeMap({{"COM7", {"X", "Y"}}}), {{"config_comment", "other comment"}});

    ModalAnswerer answerer;
    answerer.queueDialog(chooseFile(other));
    action(*m_window, "actionOpen")->trigger();
    // One file dialog, answered with the other file.
    QCOMPARE(answerer.dialogCount, 1);

    QCOMPARE(m_window->server()->portCount(), 1);
    QVERIFY(m_window->port(QStringLiteral("COM7")));
    // Four items: the server, COM7, X and Y.
    QCOMPARE(itemCount(*m_window), 4);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(other));
    QVERIFY(!m_window->isWindowModified());
    // The start-up entry follows the opened file.
    QCOMPARE(startupEntry(), other);
    QCOMPARE(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText(),
             QStringLiteral("other comment"));
}

// The scan page's settings are saved with the configuration and come back
// with it when it is opened.
void TestMainWindowFiles::scanSettingsTravelWithTheFile()
{
    startWith(treeMap({{"COM1", {"A"}}}));
    auto *scan = m_window->findChild<ScanWidget *>();
    QVERIFY(scan);
    scan->setScanSettings({{"speeds", QStringList{"9600", "19200"}},
                           {"protocols", QStringList{"8N1", "8E1"}},
                           {"use_17_func", false},
                           {"use_3_func", true},
                           {"func_3_addr", 42},
                           {"address_from", 5},
                           {"address_to", 20}});
    // Reads the settings back from the widget, so the comparisons use them in the form it holds
    // them.
    const QVariantMap settings = scan->scanSettings();
    QCOMPARE(settings.value("func_3_addr").toInt(), 42);
    addPort(); // something to save

    ModalAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    const QJsonObject saved = QJsonDocument::fromJson(readFile(config())).object();
    // The settings sit under a top-level scan_settings key of the saved file, equal to the
    // widget's.
    QCOMPARE(saved.value(QStringLiteral("scan_settings")).toObject(), QJsonObject::fromVariantMap(settings));

    // Another file brings its own, the saved one brings them back.
    const QString other = config(QStringLiteral("other.cfg"));
    writeConfig(other, treeMap({{"COM7", {"X"}}}));
    {
        // QSettings writes its values out when destroyed, so the scope ends before the window
        // opens the file.
        QSettings file(other, jsonFormat());
        file.setValue(QStringLiteral("scan_settings"), QVariantMap{{"address_from", 1}, {"address_to", 247}});
    }
    answerer.queueDialog(chooseFile(other));
    action(*m_window, "actionOpen")->trigger();
    QVERIFY(m_window->port(QStringLiteral("COM7")));
    // The other file's settings replace the saved ones in the widget.
    QVERIFY(scan->scanSettings() != settings);
    answerer.queueDialog(chooseFile(config()));
    action(*m_window, "actionOpen")->trigger();
    QVERIFY(m_window->port(QStringLiteral("COM1")));
    // Opening the saved file brings the first settings back whole.
    QCOMPARE(scan->scanSettings(), settings);
}

void TestMainWindowFiles::openUnreadableKeepsConfiguration_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("does not parse") << "parse";
    QTest::newRow("cannot be read") << "folder"; // a folder cannot be read
    QTest::newRow("a list") << "list";
}

void TestMainWindowFiles::openUnreadableKeepsConfiguration()
{
    QFETCH(QString, kind);
    startWith(treeMap({{"COM1", {"A"}}}));
    addPort();
    const QString title = m_window->windowTitle();

    const QString bad = config(QStringLiteral("bad.cfg"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(bad));
    else if (kind == QLatin1String("parse"))
        QVERIFY(writeFile(bad, "{ \"srv\": "));
    else
        QVERIFY(writeFile(bad, R"([{"srv": {"ports": []}}])"));
    // A folder has no content to compare; the other rows keep the bytes to check that the file is
    // never written.
    const QByteArray content = kind == QLatin1String("folder") ? QByteArray() : readFile(bad);

    ModalAnswerer answerer(QMessageBox::Ok);
    // The folder row calls loadConfigFile directly and expects one box, the refusal; the other
    // rows go through Open, where the save question for the unsaved port comes first, so they
    // expect two.
    if (kind == QLatin1String("folder")) {
        QVERIFY(!m_window->loadConfigFile(bad));
    } else {
        answerer.queue(QMessageBox::No); // the unsaved changes may go
        answerer.queueDialog(chooseFile(bad));
        action(*m_window, "actionOpen")->trigger();
    }
    QCOMPARE(answerer.boxes.size(), kind == QLatin1String("folder") ? 1 : 2);
    QVERIFY2(answerer.boxes.last().text.startsWith(QStringLiteral("Can't open configuration file '%1'").arg(bad)),
             qPrintable(answerer.boxes.last().text));
    // A top-level list parses but holds no configuration, and the refusal says so.
    if (kind == QLatin1String("list"))
        QVERIFY(answerer.boxes.last().text.endsWith(QLatin1String("the file holds no configuration")));

    // The tree is untouched: two ports and four items (the server, COM1, A and the added port),
    // still modified.
    QCOMPARE(m_window->server()->portCount(), 2);
    QCOMPARE(itemCount(*m_window), 4);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->windowTitle(), title);
    // Neither the settings' file name nor the start-up entry moves to the refused file, and the
    // comment box stays empty.
    QCOMPARE(AppSettings::configFileName(), config());
    QCOMPARE(startupEntry(), config());
    QVERIFY(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText().isEmpty());
    if (kind != QLatin1String("folder"))
        QCOMPARE(readFile(bad), content);

    // The next save writes the tree into the file it came from.
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    const QJsonObject saved = QJsonDocument::fromJson(readFile(config())).object();
    // The saved file holds both ports.
    QCOMPARE(saved.value(QStringLiteral("srv")).toObject().value(QStringLiteral("ports")).toArray().size(), 2);
    if (kind != QLatin1String("folder"))
        QCOMPARE(readFile(bad), content);
}

void TestMainWindowFiles::openTakesAConfigurationWithoutPorts_data()
{
    QTest::addColumn<QVariantMap>("srv");
    QTest::newRow("empty port list") << QVariantMap{{"ports", QVariantList()}};
    QTest::newRow("no tree at all") << QVariantMap();
}

// A configuration without ports is one the program writes itself (New, then
// Save). Open leaves the tree empty and the window modified; the file's
// comment and settings are shown, and Save writes them back into it.
void TestMainWindowFiles::openTakesAConfigurationWithoutPorts()
{
    QFETCH(QVariantMap, srv);
    startWith(treeMap({{"COM1", {"A"}}}));
    const QByteArray first = readFile(config());
    addPort();

    const QString portless = config(QStringLiteral("portless.cfg"));
    // The file carries app settings and, written just below, scan settings, so that Open can be
    // seen to take them.
    writeConfig(portless, srv, {{"config_comment", "portless"}, {"insert_comments", true}});
    {
        QSettings file(portless, jsonFormat());
        file.setValue(QStringLiteral("scan_settings"), QVariantMap{{"address_from", 9}, {"address_to", 30}});
    }

    ModalAnswerer answerer(QMessageBox::Ok);
    answerer.queue(QMessageBox::No); // the unsaved changes may go
    answerer.queueDialog(chooseFile(portless));
    action(*m_window, "actionOpen")->trigger();
    // The only box is the question about the unsaved port, answered No; loading the portless file
    // raises none.
    QCOMPARE(answerer.texts(), QStringList{"Configuration has been modified.\nDo you want to save your changes?"});

    QCOMPARE(m_window->server()->portCount(), 0);
    // One item, the server, and the window is marked modified although the file was just opened.
    QCOMPARE(itemCount(*m_window), 1);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(AppSettings::configFileName(), portless);
    QCOMPARE(startupEntry(), portless);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(portless));
    QCOMPARE(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText(),
             QStringLiteral("portless"));
    // insert_comments and the scan range come from the opened file.
    QCOMPARE(AppSettings::instance()->insert_comments, true);
    QCOMPARE(m_window->findChild<ScanWidget *>()->scanSettings().value("address_from").toInt(), 9);
    // The first file is not written.
    QCOMPARE(readFile(config()), first);

    // Save writes into the file opened, with its comment and settings, and
    // leaves the first file as it was.
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    const QJsonObject saved = QJsonDocument::fromJson(readFile(portless)).object();
    // Save writes into the portless file: still no ports, with its comment and its scan range
    // kept.
    QCOMPARE(saved.value(QStringLiteral("srv")).toObject().value(QStringLiteral("ports")).toArray().size(), 0);
    QCOMPARE(saved.value(QStringLiteral("app")).toObject().value(QStringLiteral("config_comment")).toString(),
             QStringLiteral("portless"));
    QCOMPARE(saved.value(QStringLiteral("scan_settings")).toObject().value("address_to").toInt(), 30);
    QCOMPARE(readFile(config()), first);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(portless));
}

void TestMainWindowFiles::startupRefusesWhatIsNoConfiguration_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("backup"); // NoBackup, or the answer to the offer of the backup
    // Each damage is crossed with each backup case: five damages by three cases give fifteen rows,
    // named as in "truncated, no backup".
    const QList<QPair<const char *, int>> backups = {
        {"no backup", NoBackup}, {"backup declined", QMessageBox::No}, {"backup restored", QMessageBox::Yes}};
    // Besides the damages of addDamageRows, a srv given as a list is refused, even beside an app
    // section.
    const QList<QPair<const char *, QByteArray>> damages = {
        {"truncated", QByteArray()}, {"emptied", QByteArray("")}, {"top-level array", QByteArray("[1, 2, 3]")},
        {"ports as an object", QByteArray(R"({"srv": {"ports": {"COM1": {}}}})")},
        {"srv as a list", QByteArray(R"({"srv": [], "app": {"config_comment": "listed"}})")}};
    for (const auto &damage : damages) {
        // The reason follows the damage: a null array (half the good file) does not parse, an
        // empty one is empty, and any other holds no configuration.
        const QString reason = damage.second.isNull() ? QStringLiteral("the file is not a valid JSON document")
            : damage.second.isEmpty()                 ? QStringLiteral("the file is empty")
                                                      : QStringLiteral("the file holds no configuration");
        for (const auto &backup : backups)
            QTest::addRow("%s, %s", damage.first, backup.first) << damage.second << reason << backup.second;
    }
}

// A file that cannot be read as a configuration is refused at start-up,
// said so, and left as it is; a backup that opens is offered in its place.
void TestMainWindowFiles::startupRefusesWhatIsNoConfiguration()
{
    QFETCH(QString, reason);
    QFETCH(int, backup);

    AppSettings::initDefaults();
    writeConfig(config(), treeMap({{"COM1", {"A"}}}));
    const QByteArray good = readFile(config());
    // damaged() reads this row's damage column, as it does for the rows of addDamageRows.
    const QByteArray bad = damaged(good);
    QVERIFY(writeFile(config(), bad));
    const QString backupName = ConfigFile::backupFileName(config());
    // A good backup with COM5 and its own comment is written only in the rows that offer one.
    if (backup != NoBackup)
        writeConfig(backupName, treeMap({{"COM5", {"B", "C"}}}), {{"config_comment", "from the backup"}});
    const QByteArray backupContent = readFile(backupName);

    ModalAnswerer answerer(QMessageBox::Ok);
    // The row's answer goes to the offer of the backup.
    if (backup != NoBackup)
        answerer.queue(QMessageBox::StandardButton(backup));
    m_window = makeWindow();
    // The box may come after makeWindow returns, so the count is polled until it is one.
    QTRY_COMPARE(answerer.boxes.size(), 1);
    const ModalAnswerer::Box box = answerer.boxes.first();
    const QString refusal = QStringLiteral("Can't open configuration file '%1':\n%2").arg(config(), reason);
    // Without a backup the refusal stands alone, with Ok; with one, the offer follows the refusal,
    // with Yes and No and No as the default.
    if (backup == NoBackup) {
        QCOMPARE(box.text, refusal);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QCOMPARE(box.text, refusal + QStringLiteral("\n\nReplace it with its backup '%1' and open that?").arg(backupName));
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.defaultButton, QMessageBox::No);
    }
    QCOMPARE(box.title, QStringLiteral("fieldtune"));
    // The backup is never changed, whatever the answer.
    QCOMPARE(readFile(backupName), backupContent);

    // Yes: the backup's content is copied over the file and loaded, giving COM5 with its two
    // devices, the backup's comment, the title with the file's path and no modified mark.
    if (backup == QMessageBox::Yes) {
        QCOMPARE(readFile(config()), backupContent);
        QVERIFY(m_window->port(QStringLiteral("COM5")));
        QCOMPARE(m_window->server()->deviceCount(), 2);
        QCOMPARE(AppSettings::configFileName(), config());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(config()));
        QVERIFY(!m_window->isWindowModified());
        QCOMPARE(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText(),
                 QStringLiteral("from the backup"));
        return;
    }

    // No backup, or No: the bad file stays, the tree is empty and untitled, and the settings keep
    // no file name, yet the start-up entry still names the file.
    QCOMPARE(readFile(config()), bad);
    QCOMPARE(m_window->server()->portCount(), 0);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]Untitled"));
    QVERIFY(AppSettings::configFileName().isEmpty());
    QCOMPARE(startupEntry(), config());
    QVERIFY(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText().isEmpty());

    // A change and a save ask for a file instead of writing over the bad one
    // or over its backup.
    addPort();
    QVERIFY(m_window->isWindowModified());
    answerer.queue(QMessageBox::Yes);
    // Save asks for a file through a dialog, counted once and here answered with no name; neither
    // the bad file nor its backup changes.
    answerer.queueDialog(chooseFile(QString()));
    action(*m_window, "actionSave")->trigger();
    QCOMPARE(answerer.dialogCount, 1);
    QCOMPARE(readFile(config()), bad);
    QCOMPARE(readFile(backupName), backupContent);
}

void TestMainWindowFiles::startupOffersNoBackupThatDoesNotOpen_data()
{
    QTest::addColumn<QByteArray>("backup");
    // Each of these backups is itself refused: cut off, empty or a list; unlike the portless files
    // accepted elsewhere in this file, the last one has no app section.
    QTest::newRow("truncated") << QByteArray(R"({"srv": {"ports": [)");
    QTest::newRow("emptied") << QByteArray("");
    QTest::newRow("top-level array") << QByteArray("[1, 2, 3]");
    QTest::newRow("no ports") << QByteArray(R"({"srv": {"ports": []}})");
}

// A backup that is there but would not open in place of the file is not
// offered: the refusal is all that is said, and both files stay.
void TestMainWindowFiles::startupOffersNoBackupThatDoesNotOpen()
{
    QFETCH(QByteArray, backup);
    AppSettings::initDefaults();
    writeConfig(config(), treeMap({{"COM1", {"A"}}}));
    // The file is then overwritten with text that does not parse.
    QVERIFY(writeFile(config(), "{ broken"));
    const QString backupName = ConfigFile::backupFileName(config());
    QVERIFY(writeFile(backupName, backup));

    ModalAnswerer answerer(QMessageBox::Ok);
    m_window = makeWindow();
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().text, QStringLiteral("Can't open configuration file '%1':\n"
                                                         "the file is not a valid JSON document")
                                              .arg(config()));
    // The box carries Ok alone: no offer of the backup.
    QCOMPARE(answerer.boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(readFile(config()), QByteArray("{ broken"));
    QCOMPARE(readFile(backupName), backup);
    QCOMPARE(m_window->server()->portCount(), 0);
    // Nothing is loaded, the settings keep no file name, and both files stay as written.
    QVERIFY(AppSettings::configFileName().isEmpty());
}

// A configuration without ports is one the program writes itself (New, then
// Save): it loads with its settings, is saved over and backed up like any.
void TestMainWindowFiles::startupLoadsConfigurationWithoutPorts()
{
    AppSettings::initDefaults();
    const QString backupName = ConfigFile::backupFileName(config());
    // An older backup, COM9, is there before start-up.
    writeConfig(backupName, treeMap({{"COM9", {"Old"}}}));
    const QVariantMap scanSettings{{"address_from", 7}, {"address_to", 20}};
    {
        QSettings file(config(), jsonFormat());
        file.setValue(QStringLiteral("srv"), QVariantMap{{"ports", QVariantList()}});
        file.setValue(QStringLiteral("scan_settings"), scanSettings);
        file.setValue(QStringLiteral("app"), QVariantMap{{"config_comment", "portless"},
                                                         {"insert_comments", true},
                                                         {"log_flags", QStringList{"Info", "Warning"}}});
    }
    const QByteArray portless = readFile(config());

    ModalAnswerer answerer(QMessageBox::Ok);
    m_window = makeWindow();
    // Posted events run, so a box raised after the window was built would be recorded.
    QCoreApplication::sendPostedEvents();
    QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));
    QCOMPARE(m_window->server()->portCount(), 0);
    // The title reads Untitled although the settings now hold the file name.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]Untitled"));
    QCOMPARE(AppSettings::configFileName(), config());
    QCOMPARE(m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText(),
             QStringLiteral("portless"));
    QCOMPARE(AppSettings::instance()->insert_comments, true);
    QCOMPARE(AppSettings::instance()->log_flags, (QStringList{"Info", "Warning"}));
    auto *scan = m_window->findChild<ScanWidget *>();
    QVERIFY(scan);
    QCOMPARE(scan->scanSettings().value("address_from").toInt(), 7);
    QCOMPARE(scan->scanSettings().value("address_to").toInt(), 20);

    // The first change backs it up; Save writes over it.
    addPort();
    // The first change replaces the COM9 backup with the portless file.
    QCOMPARE(readFile(backupName), portless);
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    // The save's own backup is taken of the portless file as well, so the backup is the same after
    // it.
    QCOMPARE(readFile(backupName), portless);
    const QJsonObject saved = QJsonDocument::fromJson(readFile(config())).object();
    // One port, the one added; the comment is kept, and the title now shows the file's path.
    QCOMPARE(saved.value(QStringLiteral("srv")).toObject().value(QStringLiteral("ports")).toArray().size(), 1);
    QCOMPARE(saved.value(QStringLiteral("app")).toObject().value(QStringLiteral("config_comment")).toString(),
             QStringLiteral("portless"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(config()));
}

void TestMainWindowFiles::startupRefusalSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("backup");
    // First row: a file that parses, holds no configuration and names its own language. Second
    // row: a file that does not parse, beside a backup that names a language.
    QTest::newRow("the file's") << QByteArray(R"({"srv": [], "app": {"language": "ru_RU"}})") << false;
    QTest::newRow("the backup's") << QByteArray("{ broken") << true;
}

// Of a refused file only the language is taken (or, when it has none, the
// one of its backup), so that the user reads about it in that language.
void TestMainWindowFiles::startupRefusalSpeaksTheUsersLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, backup);
    AppSettings::initDefaults();
    QVERIFY(writeFile(config(), content));
    if (backup)
        writeConfig(ConfigFile::backupFileName(config()), treeMap({{"COM5", {}}}), {{"language", "ru_RU"}});

    // No declines the backup the second row offers.
    ModalAnswerer answerer(QMessageBox::No);
    m_window = makeWindow();
    QTRY_COMPARE(answerer.boxes.size(), 1);
    // The expected reasons are the translated texts of the reasons each row's content gives.
    const QString reason = backup ? QStringLiteral("файл не является корректным документом JSON")
                                  : QStringLiteral("в файле нет конфигурации");
    QVERIFY2(answerer.boxes.first().text.contains(reason), qPrintable(answerer.boxes.first().text));
    // The language is taken into the settings, while nothing else of either file is loaded.
    QCOMPARE(AppSettings::instance()->language, QStringLiteral("ru_RU"));
    QCOMPARE(m_window->server()->portCount(), 0);
    QVERIFY(AppSettings::configFileName().isEmpty());
    // English is restored, as the tests after this one compare English texts.
    Application::setLanguage(QStringLiteral("en_US"));
}

// A write that would pass the file-size limit fails like one on a full
// disk: it is reported, and the file and its backup keep what they held.
void TestMainWindowFiles::writePastFileSizeLimitIsReported()
{
    startWith(treeMap({{"COM1", {"A"}}}));
    const QByteArray loaded = readFile(config());
    // Five added ports grow the tree past what the limit below allows.
    for (int i = 0; i < 5; ++i)
        addPort();

    // The current limit is saved and put back right after the save, before any comparison can end
    // the test and leave the limit on.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // The limit is the loaded size plus 64 bytes, so a 300-byte file gives 364. The backup copy of
    // the loaded file fits; the larger tree does not, as the last check shows.
    small.rlim_cur = rlim_t(loaded.size() + 64);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    ModalAnswerer answerer(QMessageBox::Ok);
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &saved), 0);

    QCOMPARE(answerer.texts(), (QStringList{"Do you want to save your configuration?", "Config file write error!"}));
    // The file and its backup both still hold the loaded configuration.
    QCOMPARE(readFile(config()), loaded);
    QCOMPARE(readFile(ConfigFile::backupFileName(config())), loaded);
    QVERIFY(m_window->isWindowModified());
    // Only the three files are there, so the failed write left no partial or extra file.
    QCOMPARE(QDir(m_folder->path(QStringLiteral("cfg"))).entryList(QDir::Files),
             (QStringList{"fldboot.cfg", "fldtune.cfg", "fldtune.cfg.bak"}));

    // With room again the same save goes through.
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    // The saved file is larger than the limit was, so the first save could not have fit.
    QVERIFY(readFile(config()).size() > loaded.size() + 64);
}

// Values of the wrong type are left out, each logged, and said once on
// screen for each load; the rest of the file is loaded.
void TestMainWindowFiles::wrongTypedValuesReportedOnce()
{
    AppSettings::initDefaults();
    QVariantMap srv = treeMap({{"COM1", {"Dev"}}, {"COM2", {"X"}}, {"COM3", {}}});
    QVariantList ports = srv.value("ports").toList();
    QVariantMap com1 = ports[0].toMap();
    QVariantList devices = com1.value("devices").toList();
    QVariantMap dev = devices[0].toMap();
    // Three wrong types, one at each depth: COM1's device Dev gets its tags as a map, COM2 its
    // devices as text, and COM3 its baud rate as text.
    dev.insert("tags", QVariantMap{{"t1", QVariantMap{{"name", "t1"}}}});
    devices[0] = dev;
    com1.insert("devices", devices);
    ports[0] = com1;
    QVariantMap com2 = ports[1].toMap();
    com2.insert("devices", "X");
    ports[1] = com2;
    QVariantMap com3 = ports[2].toMap();
    com3.insert("baudrate", "fast");
    ports[2] = com3;
    srv.insert("ports", ports);
    writeConfig(config(), srv);

    ModalAnswerer answerer(QMessageBox::Ok);
    m_window = makeWindow();
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("fieldtune"));
    // One line for each wrong value, with its path through port and device names, under one
    // heading that names the file.
    QCOMPARE(answerer.boxes.first().text,
             QStringLiteral("Parts of the configuration file '%1' were ignored, as their values are of the wrong type:\n"
                            "srv/ports/COM1/devices/Dev/tags: a list of objects expected\n"
                            "srv/ports/COM2/devices: a list of objects expected\n"
                            "srv/ports/COM3/baudrate: a whole number expected")
                 .arg(config()));
    // The rest loads: three ports, Dev without tags, COM2 without devices, COM3 at 115200 in place
    // of the text, and the load leaves the window unmodified.
    QCOMPARE(m_window->server()->portCount(), 3);
    QVERIFY(m_window->port(QStringLiteral("COM1"))->deviceByName(QStringLiteral("Dev")));
    QVERIFY(m_window->port(QStringLiteral("COM1"))->deviceByName(QStringLiteral("Dev"))->tags().isEmpty());
    QVERIFY(m_window->port(QStringLiteral("COM2"))->devices().isEmpty());
    QCOMPARE(m_window->port(QStringLiteral("COM3"))->baudrate(), 115200);
    QCOMPARE(AppSettings::configFileName(), config());
    QVERIFY(!m_window->isWindowModified());
    // Twenty milliseconds later there is still one box: the report is shown once for the load.
    QTest::qWait(20);
    QCOMPARE(answerer.boxes.size(), 1);

    // Another file: its own report, the list cut short.
    QVariantMap many = treeMap({{"COM7", {}}});
    QVariantList manyPorts = many.value("ports").toList();
    QVariantMap com7 = manyPorts[0].toMap();
    // Twelve keys of COM7 get a one-element list; name is set back to text below, which leaves
    // eleven wrong values.
    for (const char *key : {"enabled", "priority", "polling_period", "baudrate", "parity", "databits", "stopbits",
                            "clear_queue_if_timeout", "devices", "name", "port_type", "serial_name"})
        com7.insert(QLatin1String(key), QVariantList{1});
    com7.insert("name", "COM7");
    manyPorts[0] = com7;
    many.insert("ports", manyPorts);
    const QString other = config(QStringLiteral("other.cfg"));
    writeConfig(other, many);
    answerer.clear();
    answerer.queueDialog(chooseFile(other));
    action(*m_window, "actionOpen")->trigger();
    QCOMPARE(answerer.boxes.size(), 1);
    const QStringList lines = answerer.boxes.first().text.split(QLatin1Char('\n'));
    // Twelve lines: the heading, ten wrong values, and a last line for the one left out.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), QStringLiteral("Parts of the configuration file '%1' were ignored, as their values are "
                                           "of the wrong type:").arg(other));
    QCOMPARE(lines.last(), QStringLiteral("... and 1 more"));
    // COM7 is still loaded.
    QVERIFY(m_window->port(QStringLiteral("COM7")));
}

// Two ports of a file that name one serial line (two spellings of it, a
// link and its device, or one name twice): the port named first keeps the
// line, the other is loaded without it and the user is told which port's
// line was not taken and which port has it, at start-up as at Open. Nothing
// else of the file is lost.
void TestMainWindowFiles::aLineNamedTwiceIsKeptAndReportedAtLoad_data()
{
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<bool>("atStartup");
    // Each case runs at start-up and at Open: six rows.
    for (bool atStartup : {true, false}) {
        const char *when = atStartup ? "start-up" : "open";
        QTest::addRow("%s, two spellings", when) << "ttyS0" << "/dev/ttyS0" << atStartup;
        QTest::addRow("%s, a link and its device", when) << "@link" << "@device" << atStartup;
        QTest::addRow("%s, one name twice", when) << "ttyUSB3" << "ttyUSB3" << atStartup;
    }
}

// Two serial ports of a file name one line: each keeps its name as the file
// has it, the window says so, and Save writes the names the file had; the
// saved file is reported again, the next file without a clash is not.
void TestMainWindowFiles::aLineNamedTwiceIsKeptAndReportedAtLoad()
{
    QFETCH(QString, firstName);
    QFETCH(QString, secondName);
    QFETCH(bool, atStartup);
    // A temporary folder holds a plain file and a symlink to it, so two paths lead to one line.
    QTemporaryDir lines;
    QVERIFY(lines.isValid());
    const QString device = lines.filePath(QStringLiteral("ttyACM4"));
    const QString link = lines.filePath(QStringLiteral("usb-Adapter_7F3A-if00-port0"));
    QVERIFY(writeFile(device, QByteArray()));
    QVERIFY(QFile::link(device, link));
    // named turns @link into the symlink's path and @device into the file's path, and keeps any
    // other name as given.
    const auto named = [&](const QString &name) {
        return name == QLatin1String("@link") ? link : name == QLatin1String("@device") ? device : name;
    };
    firstName = named(firstName);
    secondName = named(secondName);

    // Meters comes first in the list and keeps the line; Pumps comes second and is the port
    // reported.
    QVariantMap srv = treeMap({{"Meters", {"M1"}}, {"Pumps", {"P1", "P2"}}});
    QVariantList ports = srv.value("ports").toList();
    QVariantMap meters = ports[0].toMap();
    meters.insert("serial_name", firstName);
    ports[0] = meters;
    QVariantMap pumps = ports[1].toMap();
    pumps.insert("serial_name", secondName);
    // Pumps gets settings of its own, to show that the rest of the port loads despite the clash.
    pumps.insert("baudrate", 9600);
    pumps.insert("parity", int('E'));
    pumps.insert("polling_period", 700);
    ports[1] = pumps;
    srv.insert("ports", ports);

    ModalAnswerer answerer(QMessageBox::Ok);
    QString fileName = config();
    if (atStartup) {
        startWith(srv);
    } else {
        // At Open the window starts from a clean file, and no box is shown before the clashing
        // file is chosen.
        startWith(treeMap({{"COM1", {"A"}}}));
        QVERIFY(answerer.boxes.isEmpty());
        fileName = config(QStringLiteral("other.cfg"));
        writeConfig(fileName, srv);
        answerer.queueDialog(chooseFile(fileName));
        action(*m_window, "actionOpen")->trigger();
    }
    // The report names the second port and its name as the file has it, and the first port as the
    // one that has the line.
    const auto report = [&](const QString &file) {
        return QStringLiteral("Ports of the configuration file '%1' name a serial port that another port uses too; "
                              "only one of them can have the line open at a time:\n"
                              "port Pumps: serial port %2 is used by port Meters")
            .arg(file, secondName);
    };
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("fieldtune"));
    QCOMPARE(answerer.boxes.first().text, report(fileName));

    Port *first = m_window->port(QStringLiteral("Meters"));
    Port *second = m_window->port(QStringLiteral("Pumps"));
    QVERIFY(first && second);
    // Both ports keep their names as the file has them, though Pumps did not get the line.
    QCOMPARE(first->serialName(), firstName);
    QCOMPARE(second->serialName(), secondName);
    // The rest of the file is there.
    QCOMPARE(second->deviceNames().size(), 2);
    QVERIFY(second->deviceByName(QStringLiteral("P2")));
    QCOMPARE(second->baudrate(), 9600);
    QCOMPARE(second->parity(), QChar(QLatin1Char('E')));
    QCOMPARE(second->pollingPeriod(), 700);
    QVERIFY(first->deviceByName(QStringLiteral("M1")));
    QVERIFY(!m_window->isWindowModified());
    // After pending events there is still one box: the clash is reported once per load.
    QCoreApplication::processEvents();
    QCOMPARE(answerer.boxes.size(), 1);

    // Save writes what each port holds: the file's names.
    addPort();
    answerer.clear();
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    const QSettings saved(fileName, jsonFormat());
    const QVariantList savedPorts = saved.value(QStringLiteral("srv")).toMap().value(QStringLiteral("ports")).toList();
    // Three ports: the two of the file and the added one, the first two with their names as
    // loaded.
    QCOMPARE(savedPorts.size(), 3);
    QCOMPARE(savedPorts[0].toMap().value("serial_name").toString(), firstName);
    QCOMPARE(savedPorts[1].toMap().value("serial_name").toString(), secondName);

    // Opened again, the saved file is reported as the first time.
    answerer.clear();
    answerer.queueDialog(chooseFile(fileName));
    // Reopening the saved file reports the clash the same way.
    action(*m_window, "actionOpen")->trigger();
    QTRY_COMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().text, report(fileName));

    // A file without a clash after it: no report of the one before.
    const QString clean = config(QStringLiteral("clean.cfg"));
    writeConfig(clean, treeMap({{"COM1", {"A"}}, {"COM2", {"B"}}}));
    answerer.clear();
    answerer.queueDialog(chooseFile(clean));
    action(*m_window, "actionOpen")->trigger();
    // The clean file's second port is waited for, then pending events run, so a late report of the
    // earlier clash would be caught.
    QTRY_VERIFY(m_window->port(QStringLiteral("COM2")));
    QCoreApplication::processEvents();
    QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));
}

void TestMainWindowFiles::aTcpPortsSerialNameTakesNoLineAtLoad_data()
{
    QTest::addColumn<QVariantList>("ports");
    QTest::addColumn<QString>("reported"); // the lines of the load's report
    // Builds one port: the first port map of a one-port treeMap, with a device named after the
    // port plus "-D", then its type and serial name.
    const auto port = [](const char *name, const char *type, const char *serial) {
        QVariantMap map = treeMap({{name, {QStringLiteral("%1-D").arg(QLatin1String(name))}}})
                              .value("ports").toList().constFirst().toMap();
        map.insert("port_type", QLatin1String(type));
        map.insert("serial_name", QLatin1String(serial));
        return QVariant(map);
    };
    // A TCP port and a serial port with the same serial name, in either order: no clash.
    QTest::newRow("a TCP port before the serial port")
        << QVariantList{port("Net", "MODBUS_TCP", "ttyS0"), port("ttyS0", "MODBUS_RTU", "ttyS0")} << QString();
    QTest::newRow("a TCP port after the serial port")
        << QVariantList{port("ttyS0", "MODBUS_RTU", "ttyS0"), port("Net", "MODBUS_TCP", "ttyS0")} << QString();
    // The TCP port Port_1 keeps the serial name Port1, which the serial port Second also uses, and
    // still there is no clash.
    QTest::newRow("a TCP port with a new port's name")
        << QVariantList{port("ttyS1", "MODBUS_RTU", "ttyS1"), port("Port_1", "MODBUS_TCP", "Port1"),
                        port("Second", "MODBUS_RTU", "Port1")}
        << QString();
    // Two serial ports name ttyS0 in two spellings, so they clash; the TCP port beside them is not
    // part of the report.
    QTest::newRow("a TCP port beside two serial ports on one line")
        << QVariantList{port("ttyS0", "MODBUS_RTU", "ttyS0"), port("Second", "MODBUS_RTU", "/dev/ttyS0"),
                        port("Port_1", "MODBUS_TCP", "Port1")}
        << QStringLiteral("port Second: serial port /dev/ttyS0 is used by port ttyS0");
}

// A TCP port opens no serial line, so the serial name it keeps takes none
// at load: no report, every port keeps its name, and Save writes them.
void TestMainWindowFiles::aTcpPortsSerialNameTakesNoLineAtLoad()
{
    QFETCH(QVariantList, ports);
    QFETCH(QString, reported);
    ModalAnswerer answerer(QMessageBox::Ok);
    // The list goes straight in as the srv map's ports.
    startWith(QVariantMap{{"ports", ports}});
    QCoreApplication::processEvents();
    if (reported.isEmpty()) {
        QVERIFY2(answerer.boxes.isEmpty(), qPrintable(answerer.texts().join(QLatin1Char('|'))));
    } else {
        QCOMPARE(answerer.boxes.size(), 1);
        // The report's body after the heading is exactly the expected line.
        QVERIFY2(answerer.boxes.first().text.endsWith(QLatin1String(":\n") + reported),
                 qPrintable(answerer.boxes.first().text));
    }
    answerer.clear();
    // Every port is found by name and keeps its serial name and its one device.
    for (const QVariant &entry : ports) {
        const QVariantMap map = entry.toMap();
        const Port *port = m_window->port(map.value("name").toString());
        QVERIFY(port);
        QCOMPARE(port->serialName(), map.value("serial_name").toString());
        QCOMPARE(port->deviceCount(), 1);
    }

    addPort();
    answerer.queue(QMessageBox::Yes);
    action(*m_window, "actionSave")->trigger();
    QVERIFY(!m_window->isWindowModified());
    const QSettings saved(config(), jsonFormat());
    const QVariantList savedPorts = saved.value(QStringLiteral("srv")).toMap().value(QStringLiteral("ports")).toList();
    // One more port than the file had, and each of the file's ports is saved in order with its
    // serial name.
    QCOMPARE(savedPorts.size(), ports.size() + 1);
    for (int i = 0; i < ports.size(); ++i)
        QCOMPARE(savedPorts[i].toMap().value("serial_name"), ports[i].toMap().value("serial_name"));
}

void TestMainWindowFiles::closeModified_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Yes saves and closes, No closes without saving, and Cancel keeps the window open and the
    // file as it was.
    QTest::newRow("yes") << QMessageBox::Yes << true << true;
    QTest::newRow("no") << QMessageBox::No << true << false;
    QTest::newRow("cancel") << QMessageBox::Cancel << false << false;
}

void TestMainWindowFiles::closeModified()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);

    startWith(treeMap({{"COM1", {}}}));
    // Shown and exposed first, so that isVisible tells whether the close went through.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    addPort();
    // Read after the change, which wrote only the backup, so the file still holds what was loaded.
    const QByteArray before = readFile(config());

    ModalAnswerer answerer;
    answerer.queue(answer);
    // close() returns whether the window closed, after the one question about the changes.
    QCOMPARE(m_window->close(), closed);
    QCOMPARE(answerer.texts(), QStringList{"Configuration has been modified.\nDo you want to save your changes?"});
    QCOMPARE(m_window->isVisible(), !closed);
    QCOMPARE(readFile(config()) != before, saved);
}

void TestMainWindowFiles::refusesWhileBusy_data()
{
    QTest::addColumn<bool>("polling"); // else an archive download
    QTest::addColumn<QString>("message");
    QTest::newRow("archive download")
        << false << "You have devices with downloading archive!\nStop download archive and try again.";
    QTest::newRow("polling") << true
                             << "You have periodically requested devices!\nStop devices requesting and try again.";
}

void TestMainWindowFiles::refusesWhileBusy()
{
    QFETCH(bool, polling);
    QFETCH(QString, message);

    startWith(treeMap({{"COM1", {"Dev"}}}));
    Device *device = firstDevice(*m_window);
    Port *port = device->port();
    // Polling is started on the device's port; where that starts no thread yet, the row is
    // skipped.
    if (polling) {
        if (!port->attachDeviceToPeriodRequest(device))
            QSKIP("Port::attachDeviceToPeriodRequest does not start a polling thread yet");
        QVERIFY(m_window->server()->isAnyThreadRunning());
    } else {
        // The download is shown by the device's tag state alone.
        device->setTagState(Device::StateFromFile | Device::StateReadingArchive);
    }
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    ModalAnswerer answerer;
    // Close, Open and New each refuse with the same message, opening no file dialog and leaving
    // the window shown with its one port.
    QVERIFY(!m_window->close());
    action(*m_window, "actionOpen")->trigger();
    action(*m_window, "actionNew")->trigger();
    QCOMPARE(answerer.texts(), (QStringList{message, message, message}));
    QCOMPARE(answerer.dialogCount, 0);
    QVERIFY(m_window->isVisible());
    QCOMPARE(m_window->server()->portCount(), 1);

    // The work is stopped again, so that close now succeeds.
    if (polling)
        port->detachDeviceFromPeriodRequest(device);
    else
        device->setTagState(Device::StateFromFile);
    QVERIFY(m_window->close());
}

QTEST_MAIN(TestMainWindowFiles)
#include "tst_mainwindowfiles.moc"
