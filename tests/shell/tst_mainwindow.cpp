/*
 * Drives the main window through the shared fixture. Each test gets a fresh DataFolder, usually
 * writes a configuration through startWith, and opens a MainWindow on it. The tests then check the
 * tree of ports and devices, the actions enabled for each selection, titles and texts in both
 * languages, and the settings dialog. cleanup destroys the window and flushes deferred deletes
 * before restoring English and removing the folder, so nothing outlives the data it refers to.
 */
#include "tst_mainwindowfixture.h"

#include "settings/appsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>

using namespace fixture;

// The window, its tree of ports and devices, the actions for a selection,
// the language switch and the settings dialog.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startupInEmptyFolder();
    void loadsConfiguration();
    void restoresCurrentItem_data();
    void restoresCurrentItem();
    void deviceItemText_data();
    void deviceItemText();
    void deviceItemShowsALostLink();
    void actionsForSelection_data();
    void actionsForSelection();
    void titleFollowsModifiedState();
    void languageSwitch();
    void shortcutsWorkInRussian();
    void settingsDialogRoundTrip_data();
    void settingsDialogRoundTrip();
    void helpKeySelectsServer();
    void resizeMarksModified();

private:
    // Paths are inside this test's DataFolder, so each test sees its own cfg folder.
    QString config(const QString &name = QStringLiteral("fldtune.cfg")) const
    {
        return m_folder->path(QStringLiteral("cfg/") + name);
    }
    // Writes the default configuration (created by the first run) and opens the window on it.
    void startWith(const QVariantMap &srv, const QVariantMap &app = {});

    // Replaced in every init, so each test starts in an empty folder.
    std::unique_ptr<DataFolder> m_folder;
    // Reset first in cleanup, before the folder it works in is removed.
    std::unique_ptr<MainWindow> m_window;
};

void TestMainWindow::initTestCase()
{
    // Translations are loaded once for the run; each cleanup switches back to English.
    Application::loadTranslations(QStringLiteral(":/lang"));
}

void TestMainWindow::init()
{
    m_folder = std::make_unique<DataFolder>();
    QVERIFY(m_folder->isValid());
}

void TestMainWindow::cleanup()
{
    m_window.reset();
    // Objects the window scheduled with deleteLater are destroyed now, while the folder and
    // language state they may touch still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Application::setLanguage(QStringLiteral("en_US"));
    m_folder.reset();
}

// Defaults are set before the file is written, and the window is built only afterwards, so it
// opens the file just written.
void TestMainWindow::startWith(const QVariantMap &srv, const QVariantMap &app)
{
    AppSettings::initDefaults();
    writeConfig(config(), srv, app);
    m_window = makeWindow();
}

void TestMainWindow::startupInEmptyFolder()
{
    // No configuration is written here, so the window does its first start in the empty folder.
    m_window = makeWindow();
    const MainWindow &window = *m_window;

    for (const char *folder : {"cfg", "templates", "log", "archives", "device_archives"})
        QVERIFY2(QDir(m_folder->path(QLatin1String(folder))).exists(), folder);
    // The startup entry points at the cfg file in cfg, even though that file has not been written.
    QCOMPARE(startupEntry(), config());

    // With no file loaded, the title shows the Untitled placeholder after the [*] marker.
    QCOMPARE(window.windowTitle(), QStringLiteral("fieldtune - [*]Untitled"));
    QVERIFY(!window.isWindowModified());
    // Only the server item exists in the tree.
    QCOMPARE(itemCount(window), 1);
    QCOMPARE(currentText(window), QStringLiteral("Ports & Devices"));
    QVERIFY(tree(window)->isHeaderHidden());

    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));
    QCOMPARE(tabs->count(), 3);
    // The first tab shows Russian text even under English, while the other two tabs are in
    // English.
    QCOMPARE(tabs->tabText(0), QStringLiteral("Приборы"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Scanning"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Statistics"));
    QCOMPARE(tabs->currentIndex(), 0);

    QStringList labels;
    for (QLabel *label : window.statusBar()->findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("ports: 0, devices: 0")), qPrintable(labels.join('|')));
    QVERIFY(labels.contains(QStringLiteral("Version: 1.0.3")));
    auto *languages = window.statusBar()->findChild<QComboBox *>();
    QVERIFY(languages);
    // Two languages are offered: item 0 is ru_RU, labelled Russian, and en_US is selected by
    // default.
    QCOMPARE(languages->count(), 2);
    QCOMPARE(languages->itemData(0).toString(), QStringLiteral("ru_RU"));
    QCOMPARE(languages->itemText(0), QStringLiteral("Russian"));
    QCOMPARE(languages->currentData().toString(), QStringLiteral("en_US"));

    // Nothing has changed, so Save is off; Add is on because the server item is current; Play is
    // hidden.
    QVERIFY(!action(window, "actionSave")->isEnabled());
    QVERIFY(action(window, "actionAdd")->isEnabled());
    QVERIFY(!action(window, "actionRemove")->isEnabled());
    QVERIFY(!action(window, "actionPlay")->isVisible());
}

void TestMainWindow::loadsConfiguration()
{
    // Two ports, COM1 with devices A and B and COM2 with C, plus a configuration comment that must
    // appear in txtConfigComment.
    startWith(treeMap({{"COM1", {"A", "B"}}, {"COM2", {"C"}}}),
              {{"config_comment", "bench setup"}});
    const MainWindow &window = *m_window;

    QCOMPARE(window.windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(config()));
    QVERIFY(!window.isWindowModified());
    // Six items: the server, two ports and three devices.
    QCOMPARE(itemCount(window), 6);

    QTreeWidgetItem *server = tree(window)->topLevelItem(0);
    QCOMPARE(server->childCount(), 2);
    QCOMPARE(server->child(0)->text(0), QStringLiteral("COM1"));
    QCOMPARE(server->child(1)->text(0), QStringLiteral("COM2"));
    QCOMPARE(server->child(0)->foreground(0).color(), QColor(Qt::black));
    QVERIFY(server->isExpanded());
    // With comments off and no state mark, a device's text is its name followed by three spaces,
    // and its tool tip carries the comment.
    QCOMPARE(server->child(0)->child(0)->text(0), QStringLiteral("A   "));
    QCOMPARE(server->child(0)->child(0)->toolTip(0), QStringLiteral("A comment"));
    // nodeOf maps a tree item back to the object it shows, here the first device of COM2.
    QCOMPARE(nodeOf(server->child(1)->child(0)), window.port(QStringLiteral("COM2"))->devices().first());

    QCOMPARE(window.findChild<QPlainTextEdit *>(QStringLiteral("txtConfigComment"))->toPlainText(),
             QStringLiteral("bench setup"));
    // Loading the file does not mark the window modified.
    QVERIFY(!window.isWindowModified());
}

void TestMainWindow::restoresCurrentItem_data()
{
    QTest::addColumn<QString>("currentItem");
    QTest::addColumn<QString>("portOfSelection"); // empty: the server item
    QTest::addColumn<QString>("selected");

    // An empty or unknown current_item leaves the server item selected.
    QTest::newRow("none") << QString() << QString() << QStringLiteral("Ports & Devices");
    QTest::newRow("unknown name") << QStringLiteral("nothing") << QString() << QStringLiteral("Ports & Devices");
    QTest::newRow("port") << QStringLiteral("COM2") << QStringLiteral("COM2") << QStringLiteral("COM2");
    QTest::newRow("device") << QStringLiteral("B") << QStringLiteral("COM1") << QStringLiteral("B   ");
    // A device name found on two ports selects the device on the later port, COM2.
    QTest::newRow("device on two ports: the later") << QStringLiteral("A") << QStringLiteral("COM2")
                                                   << QStringLiteral("A   ");
    // COM3 is both a port and a device on COM1, and the port wins.
    QTest::newRow("port before a same-named device") << QStringLiteral("COM3") << QStringLiteral("COM3")
                                                    << QStringLiteral("COM3");
}

void TestMainWindow::restoresCurrentItem()
{
    QFETCH(QString, currentItem);
    QFETCH(QString, portOfSelection);
    QFETCH(QString, selected);

    startWith(treeMap({{"COM1", {"A", "B", "COM3"}}, {"COM2", {"A"}}, {"COM3", {}}}),
              {{"current_item", currentItem}});
    QCOMPARE(currentText(*m_window), selected);
    ServerItem *node = nodeOf(tree(*m_window)->currentItem());
    // The current node is checked by kind: the server itself, a device through its port's name, or
    // a port through its own name.
    if (portOfSelection.isEmpty())
        QCOMPARE(node, m_window->server());
    else if (auto *device = qobject_cast<Device *>(node))
        QCOMPARE(device->port()->name(), portOfSelection);
    else
        QCOMPARE(node->name(), portOfSelection);
}

void TestMainWindow::deviceItemText_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("comments");
    QTest::addColumn<bool>("errorTag");
    QTest::addColumn<bool>("nanTag");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    // Item text is name, space, state mark, space, then the comment when comments are on or one
    // space otherwise: Dev + " " + [>*] + " " + " " gives "Dev [>*]  ". Per the rows, appended
    // devices get a + prefix, and read and written devices are green.
    const QColor black(Qt::black), green(Qt::darkGreen), red(Qt::red), magenta(Qt::magenta);
    QTest::newRow("from file") << 0x01 << false << false << false << "Dev   " << black;
    QTest::newRow("from file, comments") << 0x01 << true << false << false << "Dev  Dev comment" << black;
    QTest::newRow("appended") << 0x20 << false << false << false << "+Dev   " << black;
    QTest::newRow("read and changed") << 0x06 << false << false << false << "Dev [>*]  " << green;
    QTest::newRow("read and changed, comments") << 0x06 << true << false << false << "Dev [>*] Dev comment"
                                                << green;
    QTest::newRow("written") << 0x08 << false << false << false << "Dev [<]  " << green;
    // A tag in error turns a read device red even when its value is also NaN; a NaN value alone
    // gives magenta; neither colours a device that was not read.
    QTest::newRow("read, tag in error") << 0x04 << false << true << true << "Dev [>]  " << red;
    QTest::newRow("read, tag not a number") << 0x04 << false << false << true << "Dev [>]  " << magenta;
    QTest::newRow("not read, tag in error") << 0x01 << false << true << false << "Dev   " << black;
    QTest::newRow("archive") << 0x40 << false << false << false << "Dev [!]  " << black;
}

void TestMainWindow::deviceItemText()
{
    QFETCH(int, flags);
    QFETCH(bool, comments);
    QFETCH(bool, errorTag);
    QFETCH(bool, nanTag);
    QFETCH(QString, text);
    QFETCH(QColor, color);

    startWith(treeMap({{"COM1", {"Dev"}}}), {{"insert_comments", comments}});
    Device *device = firstDevice(*m_window);
    QVERIFY(device);
    Tag *tag = device->createTag(QStringLiteral("value"));
    QVERIFY(tag);
    // Tag state and value are set before the device flags, and only the selection below makes the
    // item show them.
    if (errorTag)
        tag->setState(ServerItem::TimeoutError);
    if (nanTag)
        tag->setValue(qQNaN());
    device->setTagState(flags);

    select(*m_window, device); // a selection refreshes the device's item
    QTreeWidgetItem *item = itemOf(*m_window, device);
    QCOMPARE(item->text(0), text);
    QCOMPARE(item->foreground(0).color(), color);
    // The tool tip holds the comment in every row, whether or not the text shows it.
    QCOMPARE(item->toolTip(0), QStringLiteral("Dev comment"));
}

// A checked device whose instrument cannot be reached any more: its item
// turns red and not bold, and its tool tip says since when the link is lost.
void TestMainWindow::deviceItemShowsALostLink()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    Device *device = firstDevice(*m_window);
    QVERIFY(device);
    // The port points at a serial line that cannot be opened, so the read below loses the link.
    device->port()->setSerialName(QStringLiteral("/dev/fieldtune-no-such-line"));
    Tag *tag = device->createTag(QStringLiteral("value"));
    tag->setAddressText(QStringLiteral("10"));
    // A recorded check result shows the device bold and black before any read.
    device->setCheckResult(1, device->port()->lineSettings(), QStringLiteral("MODEL 1.0"));
    select(*m_window, device);
    QTreeWidgetItem *item = itemOf(*m_window, device);
    QVERIFY(item->font(0).bold());
    QCOMPARE(item->foreground(0).color(), QColor(Qt::black));

    // The failed read marks the link lost at once, but the item is only refreshed later, hence
    // QTRY_COMPARE.
    tag->read();
    QVERIFY(device->isLinkLost());
    QTRY_COMPARE(item->foreground(0).color(), QColor(Qt::red));
    QVERIFY(!item->font(0).bold());
    // The tool tip adds to the comment a line with the time of the loss as dd.MM.yyyy hh:mm:ss.
    static const QRegularExpression tip(QRegularExpression::anchoredPattern(
        QStringLiteral("Dev comment\nNo link to the device since \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d")));
    QVERIFY2(tip.match(item->toolTip(0)).hasMatch(), qPrintable(item->toolTip(0)));
}

void TestMainWindow::actionsForSelection_data()
{
    QTest::addColumn<QString>("selection"); // server, port or device
    QTest::addColumn<int>("flags");          // of the selected device, or of the port's device
    QTest::addColumn<QString>("copied");     // template of the copied device; empty: nothing copied
    QTest::addColumn<QList<bool>>("enabled"); // add, remove, template, copy, paste

    using L = QList<bool>;
    // Add works on the server and on a port. Remove works on a port or a device unless that device
    // is polled or reading an archive. Paste works on a port once a device is copied, or on a
    // device whose template matches the copied one's.
    QTest::newRow("server") << "server" << 0x01 << QString() << L{true, false, false, false, false};
    QTest::newRow("port") << "port" << 0x01 << QString() << L{true, true, false, false, false};
    QTest::newRow("port, device copied") << "port" << 0x01 << "T1" << L{true, true, false, false, true};
    QTest::newRow("port reading an archive") << "port" << 0x40 << QString() << L{true, false, false, false, false};
    QTest::newRow("device") << "device" << 0x01 << QString() << L{false, true, true, true, false};
    QTest::newRow("device, same model copied") << "device" << 0x01 << "T1" << L{false, true, true, true, true};
    QTest::newRow("device, other model copied") << "device" << 0x01 << "T2" << L{false, true, true, true, false};
    QTest::newRow("polled device") << "device" << 0x11 << "T1" << L{false, false, true, true, false};
    QTest::newRow("device reading archive") << "device" << 0x41 << "T1" << L{false, false, true, true, false};
}

void TestMainWindow::actionsForSelection()
{
    QFETCH(QString, selection);
    QFETCH(int, flags);
    QFETCH(QString, copied);
    QFETCH(QList<bool>, enabled);

    startWith(treeMap({{"COM1", {"Dev", "Other"}}}));
    Port *port = m_window->port(QStringLiteral("COM1"));
    Device *device = port->deviceByName(QStringLiteral("Dev"));
    Device *other = port->deviceByName(QStringLiteral("Other"));
    device->setTemplateName(QStringLiteral("T1"));
    // Another device gets the template under test and is selected and copied, so Paste later
    // compares that template with T1.
    if (!copied.isEmpty()) {
        other->setTemplateName(copied);
        select(*m_window, other);
        action(*m_window, "actionCopy")->trigger();
    }
    // Flags are set after the copy, so the copy itself happens with plain flags.
    device->setTagState(flags);

    ServerItem *node = selection == QLatin1String("server") ? static_cast<ServerItem *>(m_window->server())
        : selection == QLatin1String("port")                ? static_cast<ServerItem *>(port)
                                                            : device;
    // A different node is selected first, so the next select is a real change of the current item.
    select(*m_window, node == m_window->server() ? static_cast<ServerItem *>(port) : m_window->server());
    select(*m_window, node);

    const QList<bool> actual = {
        action(*m_window, "actionAdd")->isEnabled(),          action(*m_window, "actionRemove")->isEnabled(),
        action(*m_window, "actionSaveAsTemplate")->isEnabled(), action(*m_window, "actionCopy")->isEnabled(),
        action(*m_window, "actionPaste")->isEnabled(),
    };
    QCOMPARE(actual, enabled);
    // These five stay enabled whatever is selected, and Save stays off because nothing has
    // changed.
    for (const char *always : {"actionOpen", "actionNew", "actionSaveAs", "actionSettings", "actionHelp"})
        QVERIFY2(action(*m_window, always)->isEnabled(), always);
    QVERIFY(!action(*m_window, "actionSave")->isEnabled());
}

void TestMainWindow::titleFollowsModifiedState()
{
    startWith(treeMap({{"COM1", {}}}));
    MainWindow &window = *m_window;
    QVERIFY(!window.isWindowModified());
    select(window, window.server());
    // Adding to the selected server marks the window modified.
    action(window, "actionAdd")->trigger();

    QVERIFY(window.isWindowModified());
    QCOMPARE(window.windowTitle(), QStringLiteral("fieldtune - [*]%1").arg(config()));
    QVERIFY(action(window, "actionSave")->isEnabled());
    // The modified server item is shown bold and italic.
    QVERIFY(tree(window)->topLevelItem(0)->font(0).bold());
    QVERIFY(tree(window)->topLevelItem(0)->font(0).italic());
}

void TestMainWindow::languageSwitch()
{
    m_window = makeWindow();
    MainWindow &window = *m_window;
    auto *languages = window.statusBar()->findChild<QComboBox *>();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("mainTabWidget"));

    // Picking ru_RU in the status-bar combo box stores it in AppSettings and retranslates the
    // window once events are processed.
    languages->setCurrentIndex(languages->findData(QStringLiteral("ru_RU")));
    QCoreApplication::processEvents();
    QCOMPARE(AppSettings::instance()->language, QStringLiteral("ru_RU"));
    QCOMPARE(action(window, "actionAdd")->text(), QStringLiteral("Добавить"));
    QCOMPARE(action(window, "actionRemove")->text(), QStringLiteral("Удалить"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Приборы"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Сканирование"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Статистика"));
    QCOMPARE(tree(window)->topLevelItem(0)->text(0), QStringLiteral("Порты и приборы"));
    QCOMPARE(window.windowTitle(), QStringLiteral("fieldtune - [*]Без имени"));
    // Switching the language marks the window modified.
    QVERIFY(window.isWindowModified());
    // The shortcuts keep their standard keys under the Russian texts.
    QCOMPARE(action(window, "actionAdd")->shortcut(), QKeySequence(Qt::Key_Insert));
    QCOMPARE(action(window, "actionRemove")->shortcut(), QKeySequence(Qt::Key_Delete));
    QCOMPARE(action(window, "actionSave")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    languages->setCurrentIndex(languages->findData(QStringLiteral("en_US")));
    QCoreApplication::processEvents();
    QCOMPARE(action(window, "actionAdd")->text(), QStringLiteral("Add"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Scanning"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Statistics"));
    QCOMPARE(tree(window)->topLevelItem(0)->text(0), QStringLiteral("Ports & Devices"));
    QCOMPARE(window.windowTitle(), QStringLiteral("fieldtune - [*]Untitled"));
}

void TestMainWindow::shortcutsWorkInRussian()
{
    m_window = makeWindow();
    MainWindow &window = *m_window;
    auto *languages = window.statusBar()->findChild<QComboBox *>();
    languages->setCurrentIndex(languages->findData(QStringLiteral("ru_RU")));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    select(window, window.server());
    tree(window)->setFocus();

    // Insert on the focused tree adds a port, so the shortcut still works after the switch to
    // Russian.
    QTest::keyClick(tree(window), Qt::Key_Insert);
    QCOMPARE(window.server()->portCount(), 1);
}

void TestMainWindow::settingsDialogRoundTrip_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("ok") << true;
    QTest::newRow("cancel") << false;
}

void TestMainWindow::settingsDialogRoundTrip()
{
    QFETCH(bool, accept);
    // Starts with only ERR logging and comments off.
    startWith(treeMap({{"COM1", {"Dev"}}}), {{"log_flags", QStringList{"ERR"}}});
    Device *device = firstDevice(*m_window);
    QTreeWidgetItem *item = itemOf(*m_window, device);
    QCOMPARE(item->text(0), QStringLiteral("Dev   "));

    // Answers the modal dialog opened by actionSettings: it ticks comments and the warning log
    // button, then presses OK or Cancel.
    ModalAnswerer answerer;
    answerer.queueDialog([accept](QDialog *dialog) {
        dialog->findChild<QCheckBox *>(QStringLiteral("chkAddComments"))->setChecked(true);
        dialog->findChild<QPushButton *>(QStringLiteral("b_dbg_warn"))->setChecked(true);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    action(*m_window, "actionSettings")->trigger();
    // Exactly one modal dialog was shown.
    QCOMPARE(answerer.dialogCount, 1);

    const AppSettings *settings = AppSettings::instance();
    if (accept) {
        QVERIFY(settings->insert_comments);
        // Accepting turns comments on and adds WARN to the log flags, refreshes the device text,
        // marks the window modified and leaves the geometry setting empty.
        QCOMPARE(settings->log_flags, (QStringList{"ERR", "WARN"}));
        QCOMPARE(item->text(0), QStringLiteral("Dev  Dev comment"));
        QVERIFY(m_window->isWindowModified());
        QVERIFY(settings->geometry.isEmpty());
    } else {
        // Cancel leaves the settings, the item text and the modified state as they were.
        QVERIFY(!settings->insert_comments);
        QCOMPARE(settings->log_flags, QStringList{"ERR"});
        QCOMPARE(item->text(0), QStringLiteral("Dev   "));
        QVERIFY(!m_window->isWindowModified());
    }
}

void TestMainWindow::helpKeySelectsServer()
{
    startWith(treeMap({{"COM1", {"Dev"}}}));
    MainWindow &window = *m_window;
    select(window, firstDevice(window));
    // F1 on the tree moves the current item from the device to the server.
    QTest::keyClick(tree(window), Qt::Key_F1);
    QCOMPARE(nodeOf(tree(window)->currentItem()), window.server());
}

void TestMainWindow::resizeMarksModified()
{
    m_window = makeWindow();
    MainWindow &window = *m_window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.isWindowModified());

    // Any resize after the window is shown marks it modified; QTRY_VERIFY keeps the event loop
    // running until the resize is handled.
    window.resize(window.width() - 40, window.height() - 30);
    QTRY_VERIFY(window.isWindowModified());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
