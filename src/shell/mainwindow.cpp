/*
 * Main window of the configuration tool. It ties the tree of ports and devices under one server to
 * the item editor, the scan page, the configuration file and a statistics page. Loading goes
 * through AppSettings into Server::load, whose loaded signal builds the tree items. Every edit
 * reaches serverModified(), which backs up the file on the first change after a load or save,
 * marks the window modified and starts or stops the statistics timer as port threads run. Save
 * writes behind that backup and rolls back on failure. updateActions() locks every action while
 * any item editor is busy.
 */
#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/serialline.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/editorscrollarea.h"
#include "editors/serveritemeditor.h"
#include "settings/appsettings.h"
#include "settings/deviceadddialog.h"
#include "settings/devicetemplatecatalog.h"
#include "settings/saveastemplatedialog.h"
#include "shell/application.h"
#include "shell/configfile.h"
#include "shell/deviceidentity.h"
#include "shell/scanwidget.h"
#include "shell/servertree.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsreport.h"
#include "shell/translationmemory.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTime>

#include <algorithm>

namespace {

const QString kProgramName = QStringLiteral("fieldtune");
const QString kVersion = QStringLiteral("1.0.3");
// Milliseconds between statistics refreshes; the timer runs only while some port thread runs.
constexpr int kStatisticsInterval = 3000;
constexpr int kClockInterval = 1000;
// A device with either bit set cannot be removed, and it keeps these bits through a save.
constexpr int kBusyDeviceBits = Device::StatePolled | Device::StateReadingArchive;

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , ui(std::make_unique<Ui::MainWindow>())
    , m_settings(AppSettings::instance())
{
    LOG_INFO;
    ui->setupUi(this);

    // Where "Courier New" is missing, a monospace font still keeps the
    // dot-padded columns of the report in line.
    QFont statFont = ui->statTextEdit->font();
    statFont.setStyleHint(QFont::TypeWriter);
    statFont.setFixedPitch(true);
    ui->statTextEdit->setFont(statFont);

    // Templates are loaded before any configuration, since loading and adding devices look them
    // up.
    DeviceTemplateCatalog::instance()->loadTemplates(AppSettings::templatesDir());
    connectActions();
    completeToolBar();

    m_tree = new ServerTree(ui->treeWidget, m_settings, this);
    m_configFile = new ConfigFile(m_settings, this);
    m_rootServer = std::make_unique<Server>(nullptr);
    m_rootServer->setName(QStringLiteral("serverRoot"));
    // Only this child server gets a tree item and holds the ports; the root is its parent and is
    // never shown.
    m_server = new Server(m_rootServer.get());
    m_rootServer->insertChild(0, m_server);
    m_server->setName(tr("Ports & Devices"));
    m_tree->createServerItem(m_server);

    m_scanWidget = new ScanWidget(this);
    m_scanWidget->setServer(m_server);
    connect(m_scanWidget, &ScanWidget::appendRequested, this, &MainWindow::appendScannedDevices);
    ui->mainTabWidget->insertTab(1, m_scanWidget, tr("Scanning"));
    ui->mainTabWidget->setCurrentIndex(0);

    ui->treeWidget->setHeaderHidden(true);
    ui->splitter->setStretchFactor(0, 1);
    ui->splitter->setStretchFactor(1, 5);
    connect(ui->treeWidget, &QTreeWidget::currentItemChanged, this, &MainWindow::currentTreeWidgetItemChanged);

    createEditorArea();
    createStatusBarWidgets();
    // Connected before loadConfig(), so the start-up load already fills the tree through
    // onServerLoaded().
    connect(m_server, &Server::loaded, this, &MainWindow::onServerLoaded);

    loadConfig();
    updateWindowTitle();
    // An empty configuration loads no tree; the server item is current all the same.
    if (!ui->treeWidget->currentItem())
        selectHelp();
    updateActions();
    updateStatusBar();

    connect(&m_clockTimer, &QTimer::timeout, this, &MainWindow::updateCurrentTime);
    m_clockTimer.setInterval(kClockInterval);
    m_clockTimer.start();
    connect(&m_statTimer, &QTimer::timeout, this, &MainWindow::updateStatistics);

    // With a queued connection the emit only posts the call, so onFirstEvent() and its message
    // boxes run from the event loop after the constructor has returned.
    connect(this, &MainWindow::firstEvent, this, &MainWindow::onFirstEvent, Qt::QueuedConnection);
    emit firstEvent();
}

MainWindow::~MainWindow()
{
    LOG_INFO;
    m_clockTimer.stop();
    m_statTimer.stop();
    // The tree goes before the widgets that show it.
    m_rootServer.reset();
}

// ---- form ---------------------------------------------------------------------

void MainWindow::connectActions()
{
    connect(ui->actionAdd, &QAction::triggered, this, &MainWindow::addItem);
    connect(ui->actionRemove, &QAction::triggered, this, &MainWindow::deleteItem);
    connect(ui->actionSave, &QAction::triggered, this, &MainWindow::saveWithQuestion);
    connect(ui->actionSaveAs, &QAction::triggered, this, &MainWindow::saveAs);
    connect(ui->actionOpen, &QAction::triggered, this, &MainWindow::open);
    // newTree has more than one overload; qOverload<> picks the one without parameters.
    connect(ui->actionNew, &QAction::triggered, this, qOverload<>(&MainWindow::newTree));
    connect(ui->actionSaveAsTemplate, &QAction::triggered, this, &MainWindow::saveAsTemplate);
    connect(ui->actionCopy, &QAction::triggered, this, &MainWindow::copy);
    connect(ui->actionPaste, &QAction::triggered, this, &MainWindow::paste);
    connect(ui->actionSettings, &QAction::triggered, this, &MainWindow::changeSettings);
    connect(ui->actionHelp, &QAction::triggered, this, &MainWindow::selectHelp);
    connect(ui->actionPlay, &QAction::triggered, this, &MainWindow::selectStatistics);
}

void MainWindow::completeToolBar()
{
    ui->mainToolBar->addSeparator();
    // The expanding spacer pushes the play action to the right end of the tool bar.
    auto *spacer = new QWidget(ui->mainToolBar);
    spacer->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    ui->mainToolBar->addWidget(spacer);
    ui->mainToolBar->addAction(ui->actionPlay);
    // Hidden until the statistics timer runs; updateCurrentTime() then makes it blink.
    ui->actionPlay->setVisible(false);
}

void MainWindow::createEditorArea()
{
    m_editorScrollArea = new EditorScrollArea(this);
    m_editor = new ServerItemEditor(m_editorScrollArea);
    connect(m_editor, &ServerItemEditor::changed, this, &MainWindow::onChanged);
    connect(m_editor, &ServerItemEditor::editorAdded, this, &MainWindow::onEditorAdded);
    // While a device operation lets events run, nothing may take its tags away.
    connect(m_editor, &ServerItemEditor::busyChanged, this, &MainWindow::updateActions);
    m_editorScrollArea->setStack(m_editor);
    ui->rightVerticalLayout->addWidget(m_editorScrollArea);
}

void MainWindow::createStatusBarWidgets()
{
    m_countsLabel = new QLabel(this);
    m_countsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_countsLabel->setIndent(50);
    m_versionLabel = new QLabel(tr("Version: %1").arg(kVersion), this);
    m_langSelector = new QComboBox(this);
    m_clockLabel = new QLabel(this);
    m_clockLabel->setAlignment(Qt::AlignCenter);
    m_clockLabel->setIndent(20);

    statusBar()->addPermanentWidget(m_countsLabel);
    statusBar()->addPermanentWidget(m_versionLabel);
    statusBar()->addPermanentWidget(m_langSelector);
    statusBar()->addPermanentWidget(m_clockLabel);

    fillLanguageSelector();
    // Connected only after filling, so adding the items fires no language change.
    connect(m_langSelector, &QComboBox::currentIndexChanged, this, &MainWindow::onLangSelectorIndexChanged);
}

void MainWindow::fillLanguageSelector()
{
    // The locale key is kept as item data; applyAppSettings() finds the entry again with
    // findData().
    for (const QString &key : Application::languages())
        m_langSelector->addItem(QLocale::languageToString(QLocale(key).language()), key);
}

void MainWindow::retranslateUi()
{
    LOG_INFO;
    // Looked up by widget, because the scan page was inserted at index 1 and not in the form.
    ui->mainTabWidget->setTabText(ui->mainTabWidget->indexOf(m_scanWidget), tr("Scanning"));
    m_tree->retranslate(isWindowModified());
    m_versionLabel->setText(tr("Version: %1").arg(kVersion));
    updateStatusBar();
    updateWindowTitle();
    retranslateStatistics();
}

void MainWindow::retranslateStatistics()
{
    const QString shown = statusBar()->currentMessage();
    // Three cases: our own statistics warning is rebuilt from its retranslated base, another
    // message is retranslated as it stands, and with no message only the page is rebuilt.
    if (!shown.isEmpty() && shown == m_statisticsMessage) {
        // The refresh builds its warning again around its base, both in the
        // new language.
        m_statusBase = TranslationMemory::retranslate(m_statusBase);
        updateStatistics();
        return;
    }
    if (!shown.isEmpty())
        statusBar()->showMessage(TranslationMemory::retranslate(shown));
    // Also while nothing polls to refresh it, the page speaks the new
    // language and tells the time of now.
    rebuildStatisticsPage();
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The form's texts first, then the texts set in code, which overwrite them.
        ui->retranslateUi(this);
        retranslateUi();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        selectHelp();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The first resize at start-up has no valid old size and changes nothing.
    if (event->oldSize().isValid())
        markModified();
}

void MainWindow::on_splitter_splitterMoved(int, int)
{
    // Marked so the new splitter state is saved with the configuration.
    markModified();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // maybeSave() refuses while ports poll or download archives; ignoring the event keeps the
    // window open.
    if (!maybeSave()) {
        event->ignore();
        return;
    }
    // A scan first: a click cancelled before it would let go of the line,
    // and the scan would probe it once more. A click that waits for an
    // instrument ends with the window, so that the program ends at once;
    // what is on the line is abandoned when the ports go.
    m_scanWidget->cancelScan();
    ServerItemEditor::cancelBusyEditors();
    event->accept();
}

// ---- settings, language, status bar ---------------------------------------------

void MainWindow::applyAppSettings()
{
    LOG_INFO << "begin";
    // The format flags are always set, and each level is added when log_flags contains its word:
    // "ERR INFO" turns on error and info but not warning.
    int flags = DebugQt::FormatFlags;
    if (m_settings->log_flags.contains(QStringLiteral("ERR")))
        flags |= DebugQt::LevelError;
    if (m_settings->log_flags.contains(QStringLiteral("WARN")))
        flags |= DebugQt::LevelWarning;
    if (m_settings->log_flags.contains(QStringLiteral("INFO")))
        flags |= DebugQt::LevelInfo;
    DebugQt::instance()->setFlags(flags);

    Application::setLanguage(m_settings->language);
    {
        // Blocked so that setting the selector does not run onLangSelectorIndexChanged() and mark
        // the window modified. A key not in the list gives index -1, which clears the selection.
        const QSignalBlocker blocker(m_langSelector);
        m_langSelector->setCurrentIndex(m_langSelector->findData(m_settings->language));
    }

    // Empty geometry or splitter state means keep the present one; changeSettings() clears both
    // for this reason.
    if (!m_settings->geometry.isEmpty())
        restoreGeometry(m_settings->geometry);
    if (!m_settings->splitter.isEmpty())
        ui->splitter->restoreState(m_settings->splitter);

    if (!m_settings->font.family().isEmpty()) {
        LOG_INFO << m_settings->font.family();
        applyTabFont();
        // Set per class name, so that only table views, table widgets and headers take the user's
        // font.
        QApplication::setFont(m_settings->font, "QTableView");
        QApplication::setFont(m_settings->font, "QTableWidget");
        QApplication::setFont(m_settings->font, "QHeaderView");
    }
    LOG_INFO << "end";
}

void MainWindow::applyTabFont()
{
    // A different size first, so that the pages take the font again even
    // when it equals the one set before.
    QFont small = m_settings->font;
    small.setPointSize(7);
    ui->mainTabWidget->setFont(small);
    ui->mainTabWidget->setFont(m_settings->font);
}

void MainWindow::changeSettings()
{
    SettingsDialog dialog(this);
    if (!m_settings->font.family().isEmpty())
        dialog.setFont(m_settings->font);
    dialog.setSettings(*m_settings);
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Device items are redrawn only when insert_comments changed, since only that setting alters
    // their text here.
    const bool hadComments = m_settings->insert_comments;
    *m_settings = dialog.settings();
    // The window keeps its present geometry and splitter.
    m_settings->geometry.clear();
    m_settings->splitter.clear();

    // The editor's signals are held back for this scope, so the retranslation done by applying
    // settings reaches neither onChanged() nor the other connected slots.
    const QSignalBlocker editorBlocker(m_editor);
    applyAppSettings();
    if (hadComments != m_settings->insert_comments) {
        for (Port *port : ports()) {
            for (Device *device : port->devices())
                m_tree->updateDeviceItem(device);
        }
    }
    markModified();
}

void MainWindow::onLangSelectorIndexChanged(int index)
{
    LOG_INFO << index;
    const QSignalBlocker editorBlocker(m_editor);
    // The stored locale key, not the shown language name, goes into the settings.
    const QString key = m_langSelector->itemData(index).toString();
    Application::setLanguage(key);
    m_settings->language = key;
    markModified();
}

void MainWindow::updateStatusBar()
{
    LOG_INFO;
    m_countsLabel->setText(tr("ports: %1, devices: %2")
                               .arg(QString::number(m_server->portCount()), QString::number(m_server->deviceCount())));
}

void MainWindow::updateWindowTitle()
{
    LOG_INFO;
    // Qt shows "[*]" as the modified marker only while windowModified is set; the title says
    // "Untitled" until a file is current.
    setWindowTitle(tr("%1 - [*]%2").arg(kProgramName, m_currentFile.isEmpty() ? tr("Untitled") : m_currentFile));
}

void MainWindow::markModified()
{
    // Setting the flag is what turns on Save in updateActions().
    setWindowModified(true);
    m_tree->updateServerItemFont(true);
    updateActions();
}

void MainWindow::updateCurrentTime()
{
    m_clockLabel->setText(QStringLiteral("<p style=\"font: bold;\"> %1 </p>")
                              .arg(QTime::currentTime().toString(Qt::TextDate)));
    // Until the statistics timer runs, only the clock changes.
    if (!m_statTimer.isActive())
        return;
    // Toggled on each one-second tick, so the play action blinks while ports poll.
    const bool visible = !ui->actionPlay->isVisible();
    ui->actionPlay->setVisible(visible);
    // The icon is swapped only while the action is hidden and the problem state differs from the
    // one shown, so it is not reloaded on every tick.
    if (!visible && m_problem != m_shownProblem) {
        ui->actionPlay->setIcon(QIcon(m_problem ? QStringLiteral(":/images/play_err.png")
                                                : QStringLiteral(":/images/play.png")));
        m_shownProblem = m_problem;
    }
}

void MainWindow::selectHelp()
{
    // The server's page serves as the help page.
    m_tree->select(m_server);
}

void MainWindow::onEditorAdded()
{
    LOG_INFO;
    // A new editor's pages take the user's font through the tab widget.
    if (!m_settings->font.family().isEmpty())
        applyTabFont();
}

// ---- tree and selection -----------------------------------------------------------

QList<Port *> MainWindow::ports() const
{
    LOG_INFO;
    return m_server->ports();
}

Port *MainWindow::port(const QString &name) const
{
    return m_server->portByName(name);
}

void MainWindow::onServerLoaded()
{
    for (Port *port : ports()) {
        m_tree->addPortItem(port);
        for (Device *device : port->devices()) {
            m_tree->addDeviceItem(port, device);
            // An address the instrument never gave (unknown when saved) leaves
            // the device's own.
            if (device->tagNames().contains(QStringLiteral("address"))) {
                // Only a stored value that is a valid slave address replaces the address the
                // device loaded with.
                const Tag *tag = device->tag(QStringLiteral("address"));
                const int address = tag->value().toInt();
                if (tag->hasValue() && Device::isSlaveAddress(address))
                    device->setAddress(address);
            }
        }
    }
    // Selecting the server shows its page and not the last item that was added.
    m_tree->select(m_server);
    updateActions();
    updateStatusBar();
    // The statistics page is rebuilt at once for the loaded ports.
    updateStatistics();
}

void MainWindow::currentTreeWidgetItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    LOG_INFO;
    if (!current)
        return;
    ServerItem *node = ServerTree::node(current);
    if (auto *device = qobject_cast<Device *>(node)) {
        LOG_INFO << (device->port() ? device->port()->serialName() : QString());
        // The device's item is redrawn when it is selected, so it shows the device's present
        // state.
        m_tree->updateDeviceItem(device);
    }
    m_editor->setItem(node);
    updateActions();
}

void MainWindow::updateActions()
{
    LOG_INFO;
    ServerItem *node = m_tree->currentNode();
    auto *port = qobject_cast<Port *>(node);
    auto *device = qobject_cast<Device *>(node);
    // Compared by pointer, because only the child server is the "Ports & Devices" item.
    const bool isServer = node && node == m_server;

    // A busy editor's loop holds the tags of its device between event passes:
    // while it waits, neither the tree, its selection, the devices' forms nor
    // the configuration change (shortcuts and tool bar alike).
    const bool editorBusy = ServerItemEditor::isAnyEditorBusy();
    ui->treeWidget->setEnabled(!editorBusy);
    ui->actionSave->setEnabled(isWindowModified() && !editorBusy);
    ui->actionSaveAs->setEnabled(!editorBusy);
    ui->actionAdd->setEnabled((isServer || port) && !editorBusy);
    // A port can go only while its thread and its archive download are stopped.
    const bool portRemovable = port && !port->isThreadRunning() && !port->isReadingArchive();
    const bool deviceRemovable = device && !(device->tagState() & kBusyDeviceBits);
    ui->actionRemove->setEnabled((portRemovable || deviceRemovable) && !editorBusy);
    ui->actionSaveAsTemplate->setEnabled(device && !editorBusy);
    ui->actionCopy->setEnabled(device && !editorBusy);
    ui->actionPaste->setEnabled(!editorBusy
                                && ((port && !m_clipboard.isEmpty()) || (device && m_clipboard.canPasteOnto(device))));
    ui->actionOpen->setEnabled(!editorBusy);
    ui->actionNew->setEnabled(!editorBusy);
    ui->actionSettings->setEnabled(!editorBusy);
    ui->actionHelp->setEnabled(!editorBusy);
}

void MainWindow::onFirstEvent()
{
    // A refused file gets its own question; the other two reports concern a file that was loaded.
    if (!m_refusedFile.isEmpty()) {
        reportRefusedStartupFile();
    } else {
        reportIgnoredValues(AppSettings::configFileName());
        reportSharedLines(AppSettings::configFileName());
    }

    // The item name stored by gatherSettings() at the last save; the selection is restored once
    // the window runs.
    const QString wanted = m_settings->current_item;
    if (!wanted.isEmpty()) {
        // A port ends the search; of same-named devices the last one wins.
        ServerItem *found = nullptr;
        for (Port *port : ports()) {
            if (port->name() == wanted) {
                found = port;
                break;
            }
            for (Device *device : port->devices()) {
                if (device->name() == wanted) {
                    found = device;
                    break;
                }
            }
        }
        if (found)
            m_tree->select(found);
    }
}

void MainWindow::reportRefusedStartupFile()
{
    const QString fileName = m_refusedFile;
    // Cleared first, so the refusal is reported only once.
    m_refusedFile.clear();
    // Asked again now that the user's language is in place.
    QString reason;
    // The result was known at start-up; only the reason, now in the user's language, is needed.
    ConfigFile::isConfiguration(fileName, &reason);
    const QString text = tr("Can't open configuration file '%1':\n%2").arg(fileName, reason);
    if (!ConfigFile::hasOpenableBackup(fileName)) {
        QMessageBox::warning(this, kProgramName, text);
        return;
    }
    // The file stays as it is unless the user lets the backup replace it.
    const auto answer = QMessageBox::warning(
        this, kProgramName,
        text + QStringLiteral("\n\n")
            + tr("Replace it with its backup '%1' and open that?").arg(ConfigFile::backupFileName(fileName)),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // A refused restore reports ConfigFile's error, and the file stays unopened.
    if (!m_configFile->restore(fileName)) {
        reportConfigFileError();
        return;
    }
    // This makes the restored file current and builds its tree.
    loadConfigFile(fileName);
    updateStatistics();
}

void MainWindow::reportIgnoredValues(const QString &fileName)
{
    const QList<ConfigValueCheck::WrongValue> ignored = m_settings->ignoredValues();
    if (ignored.isEmpty())
        return;
    // With 13 ignored values, 10 are listed, followed by "... and 3 more".
    constexpr int kListed = 10;
    QStringList lines;
    for (int i = 0; i < qMin(kListed, int(ignored.size())); ++i)
        lines << ConfigValueCheck::describe(ignored.at(i));
    if (ignored.size() > kListed)
        lines << tr("... and %n more", nullptr, int(ignored.size()) - kListed);
    QMessageBox::warning(this, kProgramName,
                         tr("Parts of the configuration file '%1' were ignored, as their values are of the wrong "
                            "type:\n%2")
                             .arg(fileName, lines.join(QLatin1Char('\n'))));
}

void MainWindow::reportSharedLines(const QString &fileName)
{
    const QList<Server::SharedLine> shared = m_server->sharedLines();
    if (shared.isEmpty())
        return;
    QStringList lines;
    for (const Server::SharedLine &line : shared)
        lines << tr("port %1: serial port %2 is used by port %3").arg(line.port, line.serialName, line.holder);
    QMessageBox::warning(this, kProgramName,
                         tr("Ports of the configuration file '%1' name a serial port that another port uses too; "
                            "only one of them can have the line open at a time:\n%2")
                             .arg(fileName, lines.join(QLatin1Char('\n'))));
}

void MainWindow::onChanged()
{
    LOG_INFO;
    markModified();
    ServerItem *node = m_tree->currentNode();
    // The editor changed the item that is current, so that item's tree text is redrawn.
    if (auto *port = qobject_cast<Port *>(node))
        m_tree->updatePortItem(port);
    else if (auto *device = qobject_cast<Device *>(node))
        m_tree->updateDeviceItem(device);
    serverModified();
}

// ---- configuration files ------------------------------------------------------------

bool MainWindow::loadConfig()
{
    LOG_INFO << "begin";
    const bool read = m_settings->load();
    // A file that is no configuration is refused: it stays as it is and no
    // file is current, so neither a backup nor a save goes over it unasked.
    // One without ports is a configuration: its settings are applied.
    const QString fileName =
        read ? AppSettings::configFileName() : AppSettings::configFilePath(ConfigFile::startupEntry());
    QString reason;
    if (QFileInfo::exists(fileName) && !ConfigFile::isConfiguration(fileName, &reason)) {
        LOG_WARN << "refused" << fileName << ":" << reason;
        m_refusedFile = fileName;
        // Nothing of the file is taken but the user's language, for the
        // message about it; failing that, the language of its backup.
        QString language = ConfigFile::languageOf(fileName);
        if (language.isEmpty())
            language = ConfigFile::languageOf(ConfigFile::backupFileName(fileName));
        *m_settings = AppSettings();
        m_settings->language = language;
        AppSettings::setConfigFileName(QString());
    }
    // With the defaults, an empty server is loaded.
    const bool loaded = loadConfigData();
    applyAppSettings();
    {
        // Blocked so that putting the stored comment in place does not count as an edit and start
        // serverModified().
        const QSignalBlocker blocker(ui->txtConfigComment);
        ui->txtConfigComment->setPlainText(m_settings->config_comment);
        LOG_INFO << "end";
    }
    return loaded;
}

bool MainWindow::loadConfigData()
{
    LOG_INFO << "begin";
    const bool loaded = m_server->load(m_settings->srv);
    // A load that fails leaves the current file as it was; loadConfigFile() handles that case
    // itself.
    if (loaded)
        setCurrentFile(AppSettings::configFileName());
    m_scanWidget->setScanSettings(m_settings->scan_settings);
    LOG_INFO << "end";
    return loaded;
}

void MainWindow::setCurrentFile(const QString &fileName)
{
    LOG_INFO << fileName;
    AppSettings::setConfigFileName(fileName);
    // Read back from AppSettings, so the title shows the name the settings hold.
    m_currentFile = AppSettings::configFileName();
    // Clearing the flag makes the next change back up this file again.
    setWindowModified(false);
    m_tree->updateServerItemFont(false);
    updateWindowTitle();
}

void MainWindow::serverModified()
{
    LOG_INFO;
    // A failed backup is reported, yet the change stands and is marked.
    if (!isWindowModified() && !backupConfigFile())
        reportConfigFileError();

    markModified();
    updateStatusBar();
    // While ports poll, the statistics timer keeps the page current: a
    // refresh per change would walk every polled device again for each of
    // many devices started one after another. A port thread that started
    // or stopped shows at once.
    if (!m_statTimer.isActive() || runningThreadCount() != m_shownThreadCount)
        updateStatistics();

    if (m_server->isAnyThreadRunning()) {
        if (!m_statTimer.isActive()) {
            // Started once; the problem flags are reset so the first tick sets the icon for the
            // new run.
            m_statTimer.start(kStatisticsInterval);
            m_problem = false;
            m_shownProblem = false;
        }
    } else {
        m_statTimer.stop();
        // With no thread running, the statistics message and the blinking action go away.
        statusBar()->clearMessage();
        ui->actionPlay->setVisible(false);
    }
}

bool MainWindow::backupConfigFile()
{
    return m_configFile->backup();
}

bool MainWindow::rollbackBackupConfigFile()
{
    const bool restored = m_configFile->rollback();
    if (!restored)
        reportConfigFileError();
    return restored;
}

void MainWindow::reportConfigFileError()
{
    // An empty text means a failure with nothing to tell, so no box appears.
    if (!m_configFile->errorText().isEmpty())
        QMessageBox::critical(this, m_configFile->errorTitle(), m_configFile->errorText());
}

bool MainWindow::checkNaNTags()
{
    for (Port *port : ports()) {
        for (Device *device : port->devices()) {
            if (!device->hasInvalidValues())
                continue;
            // Asked for each device with invalid values. Cancel stops the save, but devices
            // already cleared stay cleared.
            const auto answer = QMessageBox::warning(
                this, kProgramName,
                tr("Device %1 has tags with Not-a-Number value!\nTo fix them to Null before saving config?")
                    .arg(device->name()),
                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
            if (answer != QMessageBox::Yes)
                return false;
            device->clearInvalidValues();
        }
    }
    return true;
}

void MainWindow::gatherSettings()
{
    m_settings->config_comment = ui->txtConfigComment->toPlainText();
    m_settings->srv = m_server->save();
    m_settings->scan_settings = m_scanWidget->scanSettings();
    m_settings->geometry = saveGeometry();
    m_settings->splitter = ui->splitter->saveState();
    if (ServerItem *node = m_tree->currentNode())
        m_settings->current_item = node->name();
}

bool MainWindow::saveConfigFile(const QString &fileName)
{
    LOG_INFO << fileName;
    gatherSettings();
    // On success ConfigFile::write() has made fileName current; on failure its error is shown.
    if (!m_configFile->write(fileName)) {
        reportConfigFileError();
        return false;
    }
    return true;
}

bool MainWindow::save()
{
    LOG_INFO;
    // Editor fields go into the tags first, so the NaN check and the write see what the forms
    // show.
    m_editor->saveFieldsInTagsAllEditors();
    if (!checkNaNTags())
        return false;
    const QString fileName = AppSettings::configFileName();
    if (fileName.isEmpty())
        return saveAs();
    // The backup comes before the write, so a write that fails can be undone with it.
    if (!backupConfigFile()) {
        reportConfigFileError();
        return false;
    }
    if (!saveConfigFile(fileName)) {
        // The rollback reports its own failure; the save fails either way.
        rollbackBackupConfigFile();
        return false;
    }
    // Clears the modified flag, so the next change backs up the file just written.
    setCurrentFile(fileName);
    updateActions();
    // Every device now counts as read from the file.
    markDevicesSaved();
    statusBar()->showMessage(tr("Configuration saved on %1").arg(QDateTime::currentDateTime().toString(Qt::TextDate)));
    return true;
}

void MainWindow::saveWithQuestion()
{
    const auto answer = QMessageBox::warning(this, kProgramName, tr("Do you want to save your configuration?"),
                                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                             QMessageBox::Yes);
    // No and Cancel both leave everything as it is.
    if (answer == QMessageBox::Yes)
        save();
}

bool MainWindow::saveAs()
{
    const QFileInfo current(AppSettings::configFileName());
    // The dialog opens in the current file's folder when that file exists, else in its default
    // folder.
    const QString folder = current.exists() ? current.absolutePath() : QString();
    m_editor->saveFieldsInTagsAllEditors();
    if (!checkNaNTags())
        return false;
    LOG_INFO;
    QFileDialog dialog(this, tr("Save As.."), folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix is a configuration all the same.
    dialog.setDefaultSuffix(QStringLiteral("cfg"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString fileName = dialog.selectedFiles().constFirst();
    if (fileName.isEmpty())
        return false;
    // No backup is made here, since write() leaves the current file as it was when it fails.
    if (!saveConfigFile(fileName))
        return false;

    setCurrentFile(AppSettings::configFileName());
    markDevicesSaved();
    statusBar()->showMessage(tr("Configuration saved on %1 in file %2")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yy hh:mm")),
                                      QFileInfo(fileName).fileName()));
    updateActions();
    return true;
}

void MainWindow::markDevicesSaved()
{
    for (Port *port : ports()) {
        for (Device *device : port->devices()) {
            device->clearFileData();
            const int state = device->tagState();
            // A busy device keeps its busy and other bits; only its edit marks give way to
            // StateFromFile. For example, Polled|Changed becomes Polled|FromFile, while a device
            // that is not busy becomes exactly StateFromFile.
            if (state & kBusyDeviceBits) {
                device->setTagState((state & ~(Device::StateChanged | Device::StateReadFromDevice
                                               | Device::StateWrittenToDevice | Device::StateAdded))
                                    | Device::StateFromFile);
            } else {
                device->setTagState(Device::StateFromFile);
            }
            m_tree->updateDeviceItem(device);
        }
    }
    // The editors reload their file buffers after the devices have cleared theirs.
    m_editor->reloadFileBufferOfAllEditors();
}

bool MainWindow::maybeSave()
{
    // These refusals hold even without changes, since the ports would be torn down under a running
    // thread or download.
    if (m_server->isReadingArchive()) {
        QMessageBox::warning(this, kProgramName,
                             tr("You have devices with downloading archive!\nStop download archive and try again."),
                             QMessageBox::Cancel);
        return false;
    }
    if (m_server->isAnyThreadRunning()) {
        QMessageBox::warning(this, kProgramName,
                             tr("You have periodically requested devices!\nStop devices requesting and try again."),
                             QMessageBox::Cancel);
        return false;
    }
    if (!isWindowModified())
        return true;
    const auto answer =
        QMessageBox::warning(this, kProgramName, tr("Configuration has been modified.\nDo you want to save your changes?"),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        return save();
    // Yes answers with the result of the save; No goes on without saving, and Cancel stops.
    return answer == QMessageBox::No;
}

void MainWindow::newTree(bool force)
{
    // force skips the busy check, the save question and the confirmation; loadConfigFile() makes
    // its own checks first.
    if (!force) {
        if (ServerItemEditor::isAnyEditorBusy())
            return;
        if (!maybeSave())
            return;
        const auto answer = QMessageBox::warning(this, kProgramName, tr("Do you really want to delete ALL items?"),
                                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return;
    }
    // The server's page first: the pages of the ports and devices that go
    // are not shown on the way (nor do they warn of a device that is gone).
    m_tree->select(m_server);
    // A copy, because each removePort() shortens the server's list while it is walked.
    const QList<Port *> all = ports();
    for (Port *port : all)
        removePort(port, false);
    serverModified();
    m_tree->select(m_server);
    updateActions();
}

void MainWindow::open()
{
    if (ServerItemEditor::isAnyEditorBusy())
        return;
    if (!maybeSave())
        return;
    // An empty name means the dialog was cancelled.
    const QString fileName = QFileDialog::getOpenFileName(this, tr("Open cfg.."), AppSettings::configDir());
    if (fileName.isEmpty())
        return;
    loadConfigFile(fileName);
    updateStatistics();
}

bool MainWindow::loadConfigFile(const QString &fileName)
{
    LOG_INFO << fileName;
    // A click that waits holds its editor and its device: neither may go
    // under it.
    if (ServerItemEditor::isAnyEditorBusy())
        return false;
    // Nothing is given up for a file that cannot be read as a configuration.
    QString reason;
    // The check comes before the tree is cleared, so refusing a file keeps the present
    // configuration.
    if (!ConfigFile::isConfiguration(fileName, &reason)) {
        QMessageBox::warning(this, kProgramName, tr("Can't open configuration file '%1':\n%2").arg(fileName, reason));
        return false;
    }

    // With the flag cleared, the first serverModified() inside newTree() backs up the file that is
    // still current.
    setWindowModified(false);
    m_tree->updateServerItemFont(false);
    newTree(true);
    if (!m_settings->loadFromFile(fileName)) {
        // It changed since the check; the settings still hold the previous
        // configuration, so it comes back.
        QMessageBox::warning(this, kProgramName,
                             tr("Can't open configuration file '%1':\n%2").arg(fileName, m_settings->errorString()));
        // The settings were not replaced, so their server data rebuilds the previous tree.
        loadConfigData();
        return false;
    }
    // A file without ports leaves the tree empty and the window modified.
    // Its settings and comment are taken all the same, and the title names
    // it, as Save writes to it.
    const bool loaded = loadConfigData();
    if (!loaded) {
        // The name is set without setCurrentFile(), so the window stays modified while the title
        // and Save use this file.
        m_currentFile = AppSettings::configFileName();
        updateWindowTitle();
    }
    applyAppSettings();
    m_tree->serverItem()->setExpanded(true);
    {
        const QSignalBlocker blocker(ui->txtConfigComment);
        ui->txtConfigComment->setPlainText(m_settings->config_comment);
    }
    reportIgnoredValues(fileName);
    reportSharedLines(fileName);
    return loaded;
}

void MainWindow::on_txtConfigComment_textChanged()
{
    // A comment edit goes the same way as any tree change, including the backup on the first one.
    serverModified();
}

// ---- tree editing ---------------------------------------------------------------------

void MainWindow::addItem()
{
    LOG_INFO;
    ServerItem *node = m_tree->currentNode();
    if (!node)
        return;

    if (node == m_server) {
        // The port count before adding gives the name, e.g. "Port 2" with two ports. A port that
        // addPort refuses adds nothing.
        Port *port = m_server->addPort(QStringLiteral("Port %1").arg(m_server->portCount()), -1);
        if (!port)
            return;
        m_tree->addPortItem(port);
        serverModified();
        return;
    }

    auto *port = qobject_cast<Port *>(node);
    if (!port)
        return;
    DeviceAddDialog dialog(this);
    if (!m_settings->font.family().isEmpty())
        dialog.setFont(m_settings->font);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Each checked template's key serves as both the device name and the template name. A device
    // the port refuses is skipped.
    const QMap<QString, QString> checked = dialog.checkedTemplates();
    for (auto it = checked.cbegin(); it != checked.cend(); ++it) {
        Device *device = port->addDevice(it.key(), -1);
        if (!device)
            continue;
        setDeviceTemplate(device, it.key());
        m_tree->addDeviceItem(port, device);
        // Set after the template load, so a new device shows as added and not as loaded.
        device->setTagState(Device::StateAdded);
        m_tree->updateDeviceItem(device);
    }
    serverModified();
}

void MainWindow::setDeviceTemplate(Device *device, const QString &templateName)
{
    LOG_INFO << templateName;
    const QVariantMap data = DeviceTemplateCatalog::instance()->templateData(templateName);
    const QVariantMap deviceMap = data.value(QStringLiteral("device")).toMap();
    // Without a "device" map the device stays as created, with a warning; callers still add it to
    // the tree.
    if (deviceMap.isEmpty()) {
        QMessageBox::warning(this, tr("Warning"), tr("Not found temlate %1 for device").arg(templateName));
        LOG_ERR << QStringLiteral("Error loading device data from template '%1'").arg(templateName);
        return;
    }
    device->load(deviceMap);
    device->setComment(data.value(QStringLiteral("comment")).toString());
    device->setProducer(data.value(QStringLiteral("producer")).toString());
    LOG_INFO << "addrees " << device->address();
    // Called after the template's data is in place.
    device->updateInterfaceTags();
}

void MainWindow::deleteItem()
{
    if (ServerItemEditor::isAnyEditorBusy())
        return;
    ServerItem *node = m_tree->currentNode();
    if (auto *port = qobject_cast<Port *>(node))
        removePort(port, true);
    else if (auto *device = qobject_cast<Device *>(node))
        removeDevice(device, true);
}

bool MainWindow::removeDevice(Device *device, bool ask)
{
    if (ServerItemEditor::isAnyEditorBusy())
        return false;
    if (ask) {
        const auto answer = QMessageBox::warning(this, kProgramName,
                                                 tr("Do you really want to remove device %1?").arg(device->name()),
                                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }
    Port *port = device->port();
    // Detached before removal, so the port's periodic request no longer includes the device.
    if (port && port->isAttachedToPeriodRequest(device))
        port->detachDeviceFromPeriodRequest(device);
    m_tree->removeItem(device);
    // The tree item and the editor let go of the device before its port drops it.
    m_editor->removeDeviceEditor(device);
    if (port) {
        port->removeDevice(device->name());
        // The device is deleted later; its port may be gone by then.
        device->setParentPort(nullptr);
    }
    serverModified();
    return true;
}

bool MainWindow::removePort(Port *port, bool ask)
{
    if (ServerItemEditor::isAnyEditorBusy())
        return false;
    if (ask) {
        const auto answer = QMessageBox::warning(this, kProgramName,
                                                 tr("Do you really want to remove port %1?").arg(port->name()),
                                                 QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // A copy, because each removal changes the port's device list.
    const QList<Device *> devices = port->devices();
    for (Device *device : devices)
        removeDevice(device, false);
    m_tree->removeItem(port);
    // Removed by name, after all its devices and its tree item.
    m_server->removePort(port->name());
    serverModified();
    return true;
}

void MainWindow::copy()
{
    auto *device = qobject_cast<Device *>(m_tree->currentNode());
    if (!device)
        return;
    // Saved first, so the copy holds what the form shows.
    m_editor->saveFieldsInTagsAllEditors();
    // Copy changes only the clipboard: the configuration is not marked modified.
    m_clipboard.copy(device);
    updateActions();
}

void MainWindow::paste()
{
    if (ServerItemEditor::isAnyEditorBusy())
        return;
    ServerItem *node = m_tree->currentNode();
    if (auto *port = qobject_cast<Port *>(node)) {
        // The clipboard returns null when it is empty or the port refuses the name; then nothing
        // is added.
        Device *device = m_clipboard.pasteInto(port);
        if (!device)
            return;
        m_tree->addDeviceItem(port, device);
        m_tree->updateDeviceItem(device);
        serverModified();
    } else if (auto *device = qobject_cast<Device *>(node)) {
        // The device's editor loads the copy into its form and reports it.
        if (m_clipboard.canPasteOnto(device))
            m_editor->paste(m_clipboard.settingsFor(device));
    }
}

void MainWindow::saveAsTemplate()
{
    LOG_INFO;
    auto *device = qobject_cast<Device *>(m_tree->currentNode());
    if (!device)
        return;
    m_editor->saveFieldsInTagsAllEditors();

    if (device->hasInvalidValues()) {
        const auto answer = QMessageBox::warning(
            this, kProgramName,
            tr("Device %1 has tags with Not-a-Number value!\nTo fix them to Null before saving template?")
                .arg(device->name()),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // Only Yes goes on; No and Cancel both leave the template unsaved.
        if (answer != QMessageBox::Yes)
            return;
        device->clearInvalidValues();
    }

    DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
    SaveAsTemplateDialog dialog(this);
    if (!m_settings->font.family().isEmpty())
        dialog.setFont(m_settings->font);
    // Names of existing template files are denied in the dialog; overwriting a user template is
    // asked below.
    dialog.setDeniedNames(catalog->templateFileNames());
    dialog.setSuffix(AppSettings::templateSuffix());
    dialog.setTemplateInfo({device->name(), device->producer(), device->comment(), AppSettings::templatesDir(), {}});
    if (dialog.exec() != QDialog::Accepted)
        return;

    TemplateInfo info = dialog.templateInfo();
    // An existing user template is overwritten only after Yes.
    if (catalog->userTemplateExists(info.id)) {
        const auto answer = QMessageBox::question(
            this, tr("Confirmation required"),
            tr("Template '%1' already exists. Do you want to overwrite it?").arg(info.id),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return;
    }
    if (!catalog->saveAsTemplate(device, info)) {
        QMessageBox::critical(this, kProgramName, tr("Device was not saved as template '%1'").arg(info.id));
        return;
    }
    statusBar()->showMessage(tr("Device was saved as template in file %1").arg(info.filePath));
}

// ---- appending scanned devices ------------------------------------------------------

Port *MainWindow::portForLine(const SerialPortSettings &line)
{
    // The names of one line ("ttyUSB0", "/dev/ttyUSB0", a link to it) are
    // one port, and so is the port that has the line open.
    if (Port *port = SerialLine(line.portName).portIn(m_server))
        return port;
    // A line without a name cannot be matched or named, so no port is made.
    if (line.portName.isEmpty())
        return nullptr;

    // A port of that name on another line keeps its name; the new one gets
    // the naming rule's suffix.
    Port *port = m_server->portByName(normalizeName(line.portName))
        ? m_server->addPort(QStringLiteral("Port %1").arg(m_server->portCount()), -1)
        : m_server->addPort(line.portName, -1);
    if (!port)
        return nullptr;
    port->setName(line.portName);
    // A failure is accepted when the port already has that serial name. Otherwise the new port is
    // removed again and its devices are reported as not appended.
    if (!port->setSerialName(line.portName) && port->serialName() != line.portName) {
        LOG_WARN << "serial name not set:" << line.portName;
        m_server->removePort(port->name());
        return nullptr;
    }
    port->setBaudrate(line.baudRate);
    port->setDataBits(line.dataBits);
    // parity is held as a char and passed on as a QLatin1Char.
    port->setParity(QLatin1Char(line.parity));
    port->setStopBits(line.stopBits);
    m_tree->addPortItem(port);
    return port;
}

void MainWindow::appendScannedDevices()
{
    LOG_INFO;
    const ScanResult checked = m_scanWidget->checkedDevices();
    int appended = 0;
    for (auto it = checked.cbegin(); it != checked.cend(); ++it) {
        const SerialPortSettings &line = it.key();
        Port *port = portForLine(line);
        if (!port) {
            QMessageBox::warning(this, tr("Warning"),
                                 tr("No port could be set up for the serial port %1; its devices were not appended.")
                                     .arg(line.portName));
            continue;
        }
        for (const FoundedDevice &found : it.value()) {
            // An address in use asks first; Cancel skips only this device.
            if (port->deviceByAddress(found.address)) {
                const auto answer = QMessageBox::warning(
                    this, kProgramName,
                    tr("device with address %1 already exists on port %2. To add device?")
                        .arg(QString::number(found.address), port->serialName()),
                    QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
                if (answer != QMessageBox::Yes) {
                    LOG_INFO << QStringLiteral("device with address %1 already exists on port %2, skipping")
                                    .arg(QString::number(found.address), port->serialName());
                    continue;
                }
            }
            const DeviceIdentity id = DeviceIdentity::fromFound(found);
            // A device the port refuses is skipped and not counted.
            Device *device = port->addDevice(id.deviceName, -1);
            if (!device)
                continue;
            device->setAddress(found.address);
            device->setCheckResult(id.deviceCode, line, id.replyText);
            // Without an identification the template name is empty, and setDeviceTemplate() warns
            // about it.
            setDeviceTemplate(device, id.templateName);
            m_tree->addDeviceItem(port, device);
            device->setTagState(Device::StateAdded);
            m_tree->updateDeviceItem(device);
            ++appended;
            // Called per appended device, so the first one also backs up the file.
            serverModified();
        }
    }
    // The summary counts devices on all lines; zero gives a warning.
    if (appended > 0)
        QMessageBox::information(this, tr("Information"), tr("%1 device(s) appended").arg(appended));
    else
        QMessageBox::warning(this, tr("Warning"), tr("No devices were appended"));
    // The column widens to the new names.
    ui->treeWidget->resizeColumnToContents(0);
}

// ---- statistics -------------------------------------------------------------------------

void MainWindow::selectStatistics()
{
    ui->mainTabWidget->setCurrentWidget(ui->tabStats);
}

int MainWindow::runningThreadCount() const
{
    const QList<Port *> all = ports();
    // Compared with m_shownThreadCount to see whether a thread started or stopped since the page
    // was built.
    return int(std::count_if(all.cbegin(), all.cend(), [](const Port *port) { return port->isThreadRunning(); }));
}

void MainWindow::updateStatistics()
{
    // The refresh's own message is built on the one it followed, never on
    // itself: its warning is replaced, not added again.
    const QString shown = statusBar()->currentMessage();
    // The base is taken from whatever message is shown unless that is our own last message. For
    // example, "Configuration saved" becomes the base, and the next refresh sees its own warning
    // and keeps the base.
    if (m_statisticsMessage.isEmpty() || shown != m_statisticsMessage)
        m_statusBase = shown;
    const StatisticsReport report = rebuildStatisticsPage();
    if (report.isStatusChanged()) {
        m_statisticsMessage = report.statusMessage();
        if (shown != m_statisticsMessage)
            statusBar()->showMessage(m_statisticsMessage);
    }
    // A refresh that finds no problem leaves the status bar empty: a warning
    // gone with its problems, and the message it was built on with it.
    if (!m_problem) {
        statusBar()->clearMessage();
        m_statisticsMessage.clear();
    }
}

StatisticsReport MainWindow::rebuildStatisticsPage()
{
    // The report builds its status message around the base message.
    StatisticsReport report(m_statusBase);
    QString text = StatisticsReport::header(QDateTime::currentDateTime());
    const QList<Port *> all = ports();
    for (Port *port : all) {
        text += StatisticsReport::portLine(port);
        // Port items are redrawn along with the page.
        m_tree->updatePortItem(port);
    }
    text += StatisticsReport::threadHeader();

    // The same time is used for every thread's counters.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Counted while building, for runningThreadCount() comparisons in serverModified().
    m_shownThreadCount = 0;
    for (Port *port : all) {
        if (!port->isThreadRunning())
            continue;
        ++m_shownThreadCount;
        text += report.threadBlock(port, PortThreadCounters::of(port->portThread(), now));
        text += StatisticsReport::threadSeparator();
        for (Device *device : port->devices()) {
            // Only devices in the periodic request have their items redrawn, since only their
            // state changes with polling.
            if (port->isAttachedToPeriodRequest(device))
                m_tree->updateDeviceItem(device);
        }
    }
    // Read by updateStatistics() and, through the play icon, by updateCurrentTime().
    m_problem = report.hasProblem();

    // No events are let run here: the refresh is called from inside tree
    // edits that still walk their lists of ports and devices.
    QScrollBar *scrollBar = ui->statTextEdit->verticalScrollBar();
    const int position = scrollBar->value();
    ui->statTextEdit->setPlainText(text);
    // setPlainText() resets the scroll bar, so the old position is put back.
    scrollBar->setValue(position);
    return report;
}
