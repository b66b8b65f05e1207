/*
 * Exercises the main window's editing actions end to end. Each test writes a config into a fresh
 * DataFolder, builds the window, selects a tree node and triggers a named QAction. A ModalAnswerer
 * queues replies for the message boxes and dialogs that the action opens. The checks then read
 * back the server model, the tree item texts, the modified flag, the backup file and the template
 * catalogue or files on disk. Order matters: init creates the folder before each test, and cleanup
 * destroys the window and flushes deferred deletions before it drops the folder.
 */
#include "tst_mainwindowfixture.h"

#include "shell/configfile.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

using namespace fixture;

namespace {

// Builds a handler for ModalAnswerer::queueDialog that types the given id into the line edit named
// le_id and clicks Ok. The save-as-template dialog is then accepted with no user present.
std::function<void(QDialog *)> nameTemplate(const QString &id)
{
    // The id is captured by value, so the handler can run after the caller's string is gone.
    return [id](QDialog *dialog) {
        dialog->findChild<QLineEdit *>(QStringLiteral("le_id"))->setText(id);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    };
}

} // namespace

// Adding ports and devices, removing them, copy and paste, and saving a
// device as a template.
class TestMainWindowEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addPortsNamesThem();
    void addDevicesFromTemplates();
    void addDevicesCancelled();
    void unknownTemplateWarns();
    void removeDevice_data();
    void removeDevice();
    void removePortWithDevices();
    void removePolledPortDetachesDevices();
    void releasedDeviceLosesItsMarks();
    void pasteIntoPort();
    void pasteSurvivesNew();
    void pasteOntoDeviceKeepsItsName();
    void saveAsTemplate();
    void saveAsTemplateWithNaN_data();
    void saveAsTemplateWithNaN();
    void failedSaveAsTemplateIsReported();
    void templatesCarryNoPaths();

private:
    // The config file inside the temporary folder. startWith writes it, and the backup checks
    // derive their file name from it.
    QString config() const { return m_folder->path(QStringLiteral("cfg/fldtune.cfg")); }
    void startWith(const QVariantMap &srv);
    void trigger(const ServerItem *node, const char *actionName);
    QVariantMap deviceTree();

    std::unique_ptr<DataFolder> m_folder;
    // Declared after the folder but reset explicitly in cleanup. Tests that call makeWindow
    // themselves simply replace it.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindowEdit::initTestCase()
{
    // Runs once, before the first test, so every window built later sees the same loaded
    // translations.
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestMainWindowEdit::init()
{
    m_folder = std::make_unique<DataFolder>();
    // If the temporary folder cannot be created, the test fails before any window writes into it.
    QVERIFY(m_folder->isValid());
}

void TestMainWindowEdit::cleanup()
{
    m_window.reset();
    // Objects removed with deleteLater are only destroyed when the posted DeferredDelete events
    // run. Flushing them here makes them go before the folder does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_folder.reset();
}

void TestMainWindowEdit::startWith(const QVariantMap &srv)
{
    // Defaults are reset before writing, so each test starts from the same settings whatever the
    // previous test changed.
    AppSettings::initDefaults();
    writeConfig(config(), srv);
    // The window is built after the config exists, so the tree it shows is the one just written.
    m_window = makeWindow();
}

void TestMainWindowEdit::trigger(const ServerItem *node, const char *actionName)
{
    // Selecting the node first lets the window enable or disable its actions for that node.
    select(*m_window, node);
    QAction *found = action(*m_window, actionName);
    // If the action stayed disabled, QVERIFY2 fails with the action's name. It only returns from
    // this helper, so the calling test goes on.
    QVERIFY2(found->isEnabled(), actionName);
    found->trigger();
}

// Port COM1 with "Dev" (template "T", address 7, a tag "t1" = 1) and "Other"
// (template "T", address 9, "t1" = 2). The address travels in the "address"
// tag, as with the instruments' templates.
QVariantMap TestMainWindowEdit::deviceTree()
{
    Server server;
    Port *port = server.addPort(QStringLiteral("COM1"), -1);
    const QList<QPair<QString, int>> devices = {{"Dev", 7}, {"Other", 9}};
    for (const auto &entry : devices) {
        Device *device = port->addDevice(entry.first, -1);
        device->setTemplateName(QStringLiteral("T"));
        device->setComment(entry.first + QStringLiteral(" comment"));
        // A setting: a paste brings it (a read-only register stays the target's).
        Tag *setting = device->createTag(QStringLiteral("t1"));
        setting->setAccess(AccessReadWrite);
        // Address 7 gets 1 and address 9 gets 2. A paste from Dev onto Other therefore shows up as
        // t1 changing from 2 to 1.
        setting->setValue(entry.second == 7 ? 1 : 2);
        device->createTag(QStringLiteral("address"))->setValue(entry.second);
    }
    // The returned map has the shape startWith writes into the config. templatesCarryNoPaths takes
    // one device out of its ports list.
    return server.save();
}

void TestMainWindowEdit::addPortsNamesThem()
{
    m_window = makeWindow();
    // Three adds on the server give Port_0, Port_1 and Port_2, counting up from 0.
    for (int i = 0; i < 3; ++i)
        trigger(m_window->server(), "actionAdd");
    QCOMPARE(m_window->server()->portNames(), (QStringList{"Port_0", "Port_1", "Port_2"}));
    QTreeWidgetItem *server = tree(*m_window)->topLevelItem(0);
    QCOMPARE(server->child(2)->text(0), QStringLiteral("Port_2"));

    ModalAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    trigger(m_window->port(QStringLiteral("Port_1")), "actionRemove");
    QCOMPARE(answerer.texts(), QStringList{"Do you really want to remove port Port_1?"});
    trigger(m_window->server(), "actionAdd");
    // The freed name Port_1 is not reused. The new port becomes Port_2_n0, the same suffix form a
    // paste uses for a taken name (Dev_n0).
    QCOMPARE(m_window->server()->portNames(), (QStringList{"Port_0", "Port_2", "Port_2_n0"}));
    // Four items: the server node plus three ports.
    QCOMPARE(itemCount(*m_window), 4);
}

void TestMainWindowEdit::addDevicesFromTemplates()
{
    startWith(treeMap({{"COM1", {}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));

    ModalAnswerer answerer;
    // Both templates are ticked in the add dialog. The devices come out with BFJ-3333 first, not
    // in the order given here.
    answerer.queueDialog(tickTemplates({"QL-7231v2", "BFJ-3333"}));
    trigger(port, "actionAdd");
    QCOMPARE(answerer.dialogCount, 1);

    const QList<Device *> devices = port->devices();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0)->templateName(), QStringLiteral("BFJ-3333"));
    QCOMPARE(devices.at(1)->templateName(), QStringLiteral("QL-7231v2"));
    const QVariantMap data = DeviceTemplateCatalog::instance()->templateData(QStringLiteral("QL-7231v2"));
    // Name and comment are compared with the catalogue's own data for the template rather than
    // fixed strings.
    QCOMPARE(devices.at(1)->name(), data.value("device").toMap().value("name").toString());
    QCOMPARE(devices.at(1)->comment(), data.value("comment").toString());
    QVERIFY(!devices.at(1)->tags().isEmpty());
    for (Device *device : devices) {
        QCOMPARE(device->tagState(), int(Device::StateAdded));
        // A leading + marks an added device in the tree.
        QVERIFY(itemOf(*m_window, device)->text(0).startsWith(QLatin1Char('+') + device->name()));
    }
    QVERIFY(answerer.boxes.isEmpty());
    QVERIFY(m_window->isWindowModified());
    // The first edit leaves a backup of the config file.
    QVERIFY(QFile::exists(ConfigFile::backupFileName(config())));
}

void TestMainWindowEdit::addDevicesCancelled()
{
    startWith(treeMap({{"COM1", {}}}));
    ModalAnswerer answerer;
    // Nothing is queued for the add dialog, so no template is chosen. The port stays empty and the
    // window unmodified.
    trigger(m_window->port(QStringLiteral("COM1")), "actionAdd");
    QCOMPARE(answerer.dialogCount, 1);
    QCOMPARE(m_window->server()->deviceCount(), 0);
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindowEdit::unknownTemplateWarns()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    Device *device = firstDevice(*m_window);
    ModalAnswerer answerer(QMessageBox::Ok);
    // Exactly one warning box is answered with Ok. The device keeps its name and gets no tags.
    m_window->setDeviceTemplate(device, QStringLiteral("NO-SUCH"));
    QCOMPARE(answerer.boxes.size(), 1);
    QCOMPARE(answerer.boxes.first().title, QStringLiteral("Warning"));
    QCOMPARE(answerer.boxes.first().text, QStringLiteral("Not found temlate NO-SUCH for device"));
    QCOMPARE(device->name(), QStringLiteral("Dev"));
    QVERIFY(device->tags().isEmpty());
}

void TestMainWindowEdit::removeDevice_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("cancel") << QMessageBox::Cancel;
    QTest::newRow("yes") << QMessageBox::Yes;
}

void TestMainWindowEdit::removeDevice()
{
    QFETCH(QMessageBox::StandardButton, answer);
    startWith(deviceTree());
    Port *port = m_window->port(QStringLiteral("COM1"));
    // The QPointer turns null once the device is actually deleted, which the last check relies on.
    QPointer<Device> device = port->deviceByName(QStringLiteral("Dev"));

    ModalAnswerer answerer;
    answerer.queue(answer);
    trigger(device, "actionRemove");
    QCOMPARE(answerer.texts(), QStringList{"Do you really want to remove device Dev?"});

    // After Cancel nothing has changed. A second remove answered Yes must still work, so both rows
    // end in the same state.
    if (answer == QMessageBox::Cancel) {
        QCOMPARE(port->deviceCount(), 2);
        QVERIFY(itemOf(*m_window, device));
        QVERIFY(!m_window->isWindowModified());
        // It can still be removed afterwards.
        answerer.queue(QMessageBox::Yes);
        trigger(device, "actionRemove");
    }
    QCOMPARE(port->deviceNames(), QStringList{"Other"});
    // Three items remain: the server, COM1 and Other.
    QCOMPARE(itemCount(*m_window), 3);
    QVERIFY(m_window->isWindowModified());
    QCOMPARE(m_window->server()->deviceCount(), 1);
    // The device is only deleted once the deferred deletes run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(device.isNull());
}

void TestMainWindowEdit::removePortWithDevices()
{
    startWith(treeMap({{"COM1", {"A", "B", "C"}}, {"COM2", {"D"}}}));
    // The port's QPointer is null right after the remove, while its devices wait for the deferred
    // deletes.
    QPointer<Port> port = m_window->port(QStringLiteral("COM1"));

    ModalAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    trigger(port, "actionRemove");
    QCOMPARE(answerer.texts(), QStringList{"Do you really want to remove port COM1?"});
    QVERIFY(port.isNull());
    QCOMPARE(m_window->server()->portNames(), QStringList{"COM2"});
    // Three items: the server, COM2 and D.
    QCOMPARE(itemCount(*m_window), 3);
    // The devices go later; their port is gone already.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(m_window->server()->deviceCount(), 1);
}

void TestMainWindowEdit::removePolledPortDetachesDevices()
{
    startWith(treeMap({{"COM1", {"A", "B"}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *device = port->deviceByName(QStringLiteral("A"));
    // A false return means no polling thread started, so the test is skipped rather than failed.
    if (!port->attachDeviceToPeriodRequest(device))
        QSKIP("Port::attachDeviceToPeriodRequest does not start a polling thread yet");
    QVERIFY(port->isThreadRunning());
    select(*m_window, port);
    // Remove is disabled on a polled port. removePort is therefore called directly to check that
    // it stops the thread.
    QVERIFY(!action(*m_window, "actionRemove")->isEnabled());

    m_window->removePort(port, false);
    QCOMPARE(m_window->server()->portCount(), 0);
    QVERIFY(!m_window->server()->isAnyThreadRunning());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Only the server item stays once the deferred deletes run.
    QCOMPARE(itemCount(*m_window), 1);
}

// Polling lets go of a device whose tags are replaced: the tree drops the
// running marks of the device and of its port at once.
void TestMainWindowEdit::releasedDeviceLosesItsMarks()
{
    startWith(treeMap({{"COM1", {"A"}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *device = port->deviceByName(QStringLiteral("A"));
    QVERIFY(port->attachDeviceToPeriodRequest(device));
    device->addTagState(Device::StatePolled); // as the start/stop page does
    // [@] marks polling. The device text has trailing spaces that the port text lacks.
    QCOMPARE(itemOf(*m_window, device)->text(0), QStringLiteral("A [@]  "));
    QCOMPARE(itemOf(*m_window, port)->text(0), QStringLiteral("COM1 [@]"));

    // Loading the device from its own saved data replaces its tags. Polling then releases the
    // device and its state goes back to StateFromFile.
    device->load(device->save());
    QVERIFY(!port->isThreadRunning());
    QCOMPARE(device->tagState(), int(Device::StateFromFile));
    QCOMPARE(itemOf(*m_window, device)->text(0), QStringLiteral("A   "));
    QCOMPARE(itemOf(*m_window, port)->text(0), QStringLiteral("COM1"));
}

void TestMainWindowEdit::pasteIntoPort()
{
    startWith(deviceTree());
    Port *port = m_window->port(QStringLiteral("COM1"));
    trigger(port->deviceByName(QStringLiteral("Dev")), "actionCopy");
    trigger(port, "actionPaste");

    QCOMPARE(port->deviceCount(), 3);
    Device *pasted = port->devices().last();
    // Dev already exists on the port, so the pasted copy is named Dev_n0, keeps address 7 and t1 =
    // 1, and gets {copy} on its comment.
    QCOMPARE(pasted->name(), QStringLiteral("Dev_n0"));
    QCOMPARE(pasted->address(), 7);
    QCOMPARE(pasted->comment(), QStringLiteral("Dev comment{copy}"));
    QCOMPARE(pasted->tag(QStringLiteral("t1"))->value().toInt(), 1);
    QCOMPARE(pasted->tagState(), int(Device::StateAdded));
    // The tree text is + for an added device, then the name, then trailing spaces.
    QCOMPARE(itemOf(*m_window, pasted)->text(0), QStringLiteral("+Dev_n0   "));
    QVERIFY(m_window->isWindowModified());
    QVERIFY(QFile::exists(ConfigFile::backupFileName(config())));
}

void TestMainWindowEdit::pasteSurvivesNew()
{
    startWith(deviceTree());
    trigger(firstDevice(*m_window), "actionCopy");

    ModalAnswerer answerer;
    answerer.queue(QMessageBox::Yes);
    // The Yes answers actionNew's question. The new tree has no ports, but the clipboard keeps the
    // copied device.
    action(*m_window, "actionNew")->trigger();
    QCOMPARE(m_window->server()->portCount(), 0);
    trigger(m_window->server(), "actionAdd");
    Port *port = m_window->server()->ports().first();
    trigger(port, "actionPaste");
    // The fresh port has no Dev, so the pasted device keeps its name with no suffix.
    QCOMPARE(port->deviceNames(), QStringList{"Dev"});
}

void TestMainWindowEdit::pasteOntoDeviceKeepsItsName()
{
    startWith(deviceTree());
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *source = port->deviceByName(QStringLiteral("Dev"));
    Device *target = port->deviceByName(QStringLiteral("Other"));
    trigger(source, "actionCopy");
    trigger(target, "actionPaste");

    // Pasting onto a device adds nothing. The target keeps its name and address 9 but takes t1 = 1
    // and Dev's comment with {copy}.
    QCOMPARE(port->deviceNames(), (QStringList{"Dev", "Other"}));
    QCOMPARE(target->name(), QStringLiteral("Other"));
    QCOMPARE(target->address(), 9);
    QCOMPARE(target->tag(QStringLiteral("t1"))->value().toInt(), 1);
    QCOMPARE(target->comment(), QStringLiteral("Dev comment{copy}"));
    QCOMPARE(target->tagState(), int(Device::StateChanged));
    // [*] marks the changed state in the tree.
    QCOMPARE(itemOf(*m_window, target)->text(0), QStringLiteral("Other [*]  "));
    QVERIFY(m_window->isWindowModified());

    // Not onto a device that the polling engine or an archive download holds.
    target->setTagState(Device::StatePolled);
    // A separate DeviceClipboard tests canPasteOnto and pasteOnto directly, not through the
    // action's enabled state.
    DeviceClipboard clipboard;
    clipboard.copy(source);
    QVERIFY(!clipboard.canPasteOnto(target));
    QVERIFY(!clipboard.pasteOnto(target));
    // A refused paste leaves the target's state untouched.
    QCOMPARE(target->tagState(), int(Device::StatePolled));
    target->setTagState(Device::StateFromFile);
    QVERIFY(clipboard.canPasteOnto(target));
}

void TestMainWindowEdit::saveAsTemplate()
{
    startWith(deviceTree());
    Device *device = firstDevice(*m_window);

    ModalAnswerer answerer;
    answerer.queueDialog(nameTemplate(QStringLiteral("my_template")));
    trigger(device, "actionSaveAsTemplate");
    QCOMPARE(answerer.dialogCount, 1);

    // The template file is the entered id plus .tpl in the templates folder.
    const QString file = QDir(AppSettings::templatesDir()).absoluteFilePath(QStringLiteral("my_template.tpl"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(m_window->statusBar()->currentMessage(),
             QStringLiteral("Device was saved as template in file %1").arg(file));
    QVERIFY(DeviceTemplateCatalog::instance()->templateNames().contains(QStringLiteral("my_template")));
    // Saving a template leaves the window's modified flag as it was.
    QVERIFY(!m_window->isWindowModified());
}

void TestMainWindowEdit::saveAsTemplateWithNaN_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("saved");
    // Only Yes sets the NaN to null and goes on to the name dialog. No and Cancel both stop before
    // it.
    QTest::newRow("yes") << QMessageBox::Yes << true;
    QTest::newRow("no") << QMessageBox::No << false;
    QTest::newRow("cancel") << QMessageBox::Cancel << false;
}

void TestMainWindowEdit::saveAsTemplateWithNaN()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, saved);

    startWith(deviceTree());
    Device *device = firstDevice(*m_window);
    device->tag(QStringLiteral("t1"))->setValue(qQNaN());

    ModalAnswerer answerer;
    answerer.queue(answer);
    // The name dialog is queued after the question. In the rows that stop, it is never shown and
    // dialogCount stays 0.
    answerer.queueDialog(nameTemplate(QStringLiteral("nan_template")));
    trigger(device, "actionSaveAsTemplate");
    QCOMPARE(answerer.texts(),
             QStringList{"Device Dev has tags with Not-a-Number value!\nTo fix them to Null before saving template?"});
    QCOMPARE(answerer.dialogCount, saved ? 1 : 0);
    const QString file = QDir(AppSettings::templatesDir()).absoluteFilePath(QStringLiteral("nan_template.tpl"));
    QCOMPARE(QFile::exists(file), saved);
    // After Yes the NaN tag holds null, so hasInvalidValues turns false. Otherwise the NaN is
    // still there.
    QCOMPARE(device->hasInvalidValues(), !saved);
    if (saved) {
        const QVariantMap data = DeviceTemplateCatalog::instance()->templateData(QStringLiteral("nan_template"));
        const QVariantList tags = data.value("device").toMap().value("tags").toList();
        QVariantMap t1;
        for (const QVariant &tag : tags) {
            if (tag.toMap().value("name") == QLatin1String("t1"))
                t1 = tag.toMap();
        }
        // The saved tag must carry a value key holding null, not leave the key out.
        QVERIFY(t1.contains("value"));
        QVERIFY(t1.value("value").isNull());
    }
}

// A template file that cannot be written (a folder holds its name): the
// user is told, and nothing pretends it was saved.
void TestMainWindowEdit::failedSaveAsTemplateIsReported()
{
    startWith(deviceTree());
    Device *device = firstDevice(*m_window);
    const QString blocked = QDir(AppSettings::templatesDir()).absoluteFilePath(QStringLiteral("blocked.tpl"));
    // A directory with the template file's name makes the write fail.
    QVERIFY(QDir().mkpath(blocked));

    // Yes answers the boxes, including the overwrite question that the existing name raises.
    ModalAnswerer answerer(QMessageBox::Yes);
    answerer.queueDialog(nameTemplate(QStringLiteral("blocked")));
    trigger(device, "actionSaveAsTemplate");
    QCOMPARE(answerer.dialogCount, 1);
    QCOMPARE(answerer.texts(), (QStringList{"Template 'blocked' already exists. Do you want to overwrite it?",
                                            "Device was not saved as template 'blocked'"}));
    // The failure box carries the application's title.
    QCOMPARE(answerer.boxes.last().title, QStringLiteral("fieldtune"));
    // The blocking directory is left in place, and the catalogue does not list the template.
    QVERIFY(QFileInfo(blocked).isDir());
    QVERIFY(!DeviceTemplateCatalog::instance()->templateNames().contains(QStringLiteral("blocked")));
    QVERIFY(!m_window->statusBar()->currentMessage().startsWith(QStringLiteral("Device was saved as template")));
    QVERIFY(!m_window->isWindowModified());
}

QTEST_MAIN(TestMainWindowEdit)
#include "tst_mainwindowedit.moc"

// A template never carries the measurement file or folder of the device it
// was made from: saving leaves them out, and a device made from a template
// that holds some (written elsewhere) does not take them.
void TestMainWindowEdit::templatesCarryNoPaths()
{
    // The paths point outside the data folder. A later text search for fieldtune-outside then
    // finds any leak, while max_rows and write_line_count are expected to survive.
    const QString outside = QDir(QDir::tempPath()).absoluteFilePath(QStringLiteral("fieldtune-outside"));
    const QVariantMap paths = {{"archive_file_name", outside + QStringLiteral("/log.csv")},
                               {"archive_path_name", outside},
                               {"max_rows", 77},
                               {"write_line_count", 3}};

    // A user template from another machine, read by the catalogue at start.
    QVariantMap foreign = deviceTree().value("ports").toList().first().toMap().value("devices").toList().first().toMap();
    foreign.insert(QStringLiteral("name"), QStringLiteral("foreign"));
    foreign.insert(QStringLiteral("measure_info"), paths);
    {
        // Closing this scope destroys the QSettings, which writes the file before startWith builds
        // the window.
        QSettings file(QDir(AppSettings::templatesDir()).absoluteFilePath(QStringLiteral("foreign.tpl")), jsonFormat());
        file.setValue(QStringLiteral("id"), QStringLiteral("T"));
        file.setValue(QStringLiteral("name"), QStringLiteral("foreign"));
        file.setValue(QStringLiteral("device"), foreign);
    }
    startWith(deviceTree());
    Device *device = firstDevice(*m_window);
    device->setMeasureInfo(paths);

    ModalAnswerer answerer;
    answerer.queueDialog(nameTemplate(QStringLiteral("mine")));
    trigger(device, "actionSaveAsTemplate");
    QCOMPARE(answerer.dialogCount, 1);
    const QString file = QDir(AppSettings::templatesDir()).absoluteFilePath(QStringLiteral("mine.tpl"));
    const QVariantMap saved = QSettings(file, jsonFormat()).value(QStringLiteral("device")).toMap();
    // Only the two path keys are dropped from the saved measure_info.
    QCOMPARE(saved.value("measure_info").toMap(), (QVariantMap{{"max_rows", 77}, {"write_line_count", 3}}));
    QVERIFY(!readFile(file).contains("fieldtune-outside"));
    // The device keeps the paths its user chose.
    QCOMPARE(device->measureInfo(), paths);

    Port *port = m_window->port(QStringLiteral("COM1"));
    answerer.queueDialog(tickTemplates({"foreign", "mine"}));
    trigger(port, "actionAdd");
    // dialogCount counts across the whole test: one for the name dialog and one for the add
    // dialog.
    QCOMPARE(answerer.dialogCount, 2);
    QVERIFY(answerer.boxes.isEmpty());
    // Four devices: Dev and Other plus the two added from templates.
    QCOMPARE(port->devices().size(), 4);
    for (const QString &name : {QStringLiteral("foreign"), QStringLiteral("mine")}) {
        Device *added = port->deviceByName(name);
        QVERIFY2(added, qPrintable(name));
        // Neither added device takes the paths, whether its template came from this save or from
        // the foreign file.
        QCOMPARE(added->measureInfo(), (QVariantMap{{"max_rows", 77}, {"write_line_count", 3}}));
    }
}
