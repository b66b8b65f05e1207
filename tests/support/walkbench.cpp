/*
 * Builds the two benches a random walk runs on, both behind the WalkBench interface. WindowBench
 * starts the simulated instrument first, writes a configuration file holding one port and one
 * template device, and then opens the main window and selects that device in its tree. Its
 * configuration acts trigger the window's own actions. SampleBench places the sample device on a
 * PageFixture over TCP and carries out Save, Copy and Paste itself. Both benches reset the
 * language to English when destroyed, so a walk that switched it does not affect the next bench.
 */
#include "support/walkbench.h"

#include "support/datafolder.h"
#include "support/samplepage.h"

#include "core/device.h"
#include "core/port.h"
#include "core/server.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"
#include "editors/serveritemeditor.h"
#include "settings/appsettings.h"
#include "settings/devicetemplatecatalog.h"
#include "settings/qjsonsettings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QSettings>
#include <QStatusBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace testsupport::walk {

namespace {

// The device as the walk needs it: at the walk's address, answering at
// once, its time-outs short.
void prepareDevice(Device *device)
{
    // This is the same address startInstrument gives the simulator as its only slave address, so
    // the simulator answers this device.
    device->setAddress(WalkBench::Address);
    device->setEnabled(true);
    device->setRequestTimeout(0);
    device->setResponseTimeout(WalkBench::ResponseTimeoutMs);
    device->setByteTimeout(PageFixture::ByteTimeoutMs);
    // The device's own request timeout is not enough: each tag's request delay is zeroed as well.
    for (Tag *tag : device->tags())
        tag->setRequestDelay(0);
}

// The instrument tells the model it is, as the device check expects.
QByteArray identification(const Device *device)
{
    // For a modbusId of "X" the bytes are 0x01, 0xFF, 'X', ' ', '1', '.', '0'.
    QByteArray id;
    id.append(char(1));
    id.append(char(0xff));
    id.append(device->modbusId().toLatin1());
    id.append(" 1.0");
    return id;
}

// The RTU line as a link beside the data folder, so that it can vanish and come back.
bool startInstrument(ModbusSimulator &instrument, bool tcp, const QString &linkPath)
{
    // The slave address is set even when the start fails. The result reports only whether the
    // simulator is listening.
    const bool started = tcp ? instrument.startTcp() : instrument.startRtu(linkPath);
    instrument.setSlaveAddresses({WalkBench::Address});
    return started;
}

void connectPort(Port *port, const ModbusSimulator &instrument, bool tcp)
{
    if (tcp) {
        port->setPortType(Port::ModbusTcp);
        port->setIpAddress(QStringLiteral("127.0.0.1:%1").arg(instrument.tcpPort()));
    } else {
        port->setSerialName(instrument.portPath());
    }
    port->setEnabled(true);
}

class WindowBench : public WalkBench
{
public:
    WindowBench(const QString &templateName, PageFixture::Transport transport, const FilePreparation &prepare)
        : m_tcp(transport == PageFixture::Tcp)
    {
        // restoreLink recreates the RTU line at this same path, so the port's serial name stays
        // correct after the link is dropped.
        m_listening = startInstrument(m_instrument, m_tcp, m_folder.path(QStringLiteral("ttyWALK")));
        // Leaving here means m_window is never created, so isValid() reports false and the caller
        // can see that the bench did not start.
        if (!m_listening || !m_folder.isValid())
            return;
        AppSettings::initDefaults();
        DeviceTemplateCatalog *catalog = DeviceTemplateCatalog::instance();
        catalog->loadTemplates(AppSettings::templatesDir());
        const QVariantMap data = catalog->templateData(templateName);
        {
            // The configuration the program starts with: one port, the device on it.
            Server server(nullptr);
            Port *port = server.addPort(QStringLiteral("Port1"), -1);
            connectPort(port, m_instrument, m_tcp);
            Device *device = port->addDevice(templateName, -1);
            device->load(data.value(QStringLiteral("device")).toMap());
            device->setComment(data.value(QStringLiteral("comment")).toString());
            device->setProducer(data.value(QStringLiteral("producer")).toString());
            prepareDevice(device);
            m_instrument.setIdentification(identification(device));
            // The callback runs before server.save(), so whatever it changes on the device is
            // written into the file the window opens.
            if (prepare)
                prepare(device);
            // In English, logging errors only.
            QSettings file(AppSettings::defaultConfigFileName(), jsonFormat());
            file.setValue(QStringLiteral("srv"), server.save());
            // The existing "app" map is read back and only two keys are replaced, so every other
            // application setting in the file is kept.
            QVariantMap app = file.value(QStringLiteral("app")).toMap();
            app.insert(QStringLiteral("language"), QStringLiteral("en_US"));
            app.insert(QStringLiteral("log_flags"), QStringList{QStringLiteral("ERR")});
            file.setValue(QStringLiteral("app"), app);
            file.sync();
        }
        AppSettings::instance()->load();
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1100, 700);
        m_window->show();
        // Events are processed before selectDevice so the window's tree is filled before the
        // search through it starts.
        QCoreApplication::processEvents();
        selectDevice();
    }

    ~WindowBench() override
    {
        // The window goes first. Objects it scheduled for deferred deletion are then deleted
        // before the simulator stops and the language resets.
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_instrument.stop();
        Application::setLanguage(QStringLiteral("en_US"));
    }

    // m_device is a QPointer and reads as null once the device is deleted, so a bench whose device
    // is gone counts as invalid.
    bool isValid() const override { return m_listening && m_window && m_device && editor(); }
    bool isTcp() const override { return m_tcp; }
    ModbusSimulator &instrument() override { return m_instrument; }
    ModalAnswerer &boxes() override { return m_boxes; }
    Device *device() const override { return m_device.data(); }
    DeviceEditor *editor() const override
    {
        // The editor is looked up in the editor stack on every call, because Open replaces both
        // the device and its editor.
        return m_window && m_device ? m_window->editorStack()->deviceEditor(m_device) : nullptr;
    }

    void dropLink() override { m_instrument.stop(); }
    bool restoreLink() override
    {
        // TCP restarts on the port it had, so the address written into the Port still points at
        // it.
        return m_tcp ? m_instrument.startTcp(m_instrument.tcpPort())
                     : m_instrument.startRtu(m_folder.path(QStringLiteral("ttyWALK")));
    }

    bool copy() override { return trigger("actionCopy"); }
    bool paste() override { return trigger("actionPaste"); }
    bool save() override { return trigger("actionSave"); }
    bool canOpen() const override { return true; }
    bool open() override
    {
        // The answer is queued before the action is triggered, because the file dialog is modal
        // and blocks inside trigger(). Any other dialog that opens first is rejected.
        m_boxes.queueDialog([](QDialog *dialog) {
            auto *files = qobject_cast<QFileDialog *>(dialog);
            if (!files) {
                dialog->reject();
                return;
            }
            files->selectFile(AppSettings::configFileName());
            dialog->accept();
        });
        if (!trigger("actionOpen"))
            return false;
        // Open makes a new device, so the device is selected again and m_device is refreshed.
        selectDevice();
        return true;
    }

    void switchLanguage(bool russian) override
    {
        // The first combo box in the status bar is taken as the language selector. Items are
        // matched by the prefix of their data, and if several match, the last one stays current.
        // Without a selector nothing changes.
        auto *selector = m_window->statusBar()->findChild<QComboBox *>();
        const QString wanted = russian ? QStringLiteral("ru") : QStringLiteral("en");
        for (int i = 0; selector && i < selector->count(); ++i) {
            if (selector->itemData(i).toString().startsWith(wanted))
                selector->setCurrentIndex(i);
        }
        QCoreApplication::sendPostedEvents();
    }

private:
    // The device shown in the editor area, as a click on it in the tree shows it.
    void selectDevice()
    {
        // With a single port and a single device, this picks that device. With more, it picks the
        // first device of the last port that has any.
        m_device = nullptr;
        for (Port *port : m_window->server()->ports()) {
            if (!port->devices().isEmpty())
                m_device = port->devices().constFirst();
        }
        // The object names are used exactly as the window's widgets carry them. Each tree item
        // stores its ServerItem pointer under Qt::UserRole, and that pointer is compared with the
        // device.
        auto *tree = m_window->findChild<QWidget *>(QStringLiteral("tabObects"))
                         ->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).value<ServerItem *>() == m_device.data())
                tree->setCurrentItem(*it);
        }
        QCoreApplication::processEvents();
    }

    // An action of the window on the device selected; false when it is disabled.
    bool trigger(const char *name)
    {
        // The device is selected first, so the action applies to it and its enabled state is the
        // one that device gets.
        selectDevice();
        auto *action = m_window->findChild<QAction *>(QLatin1String(name));
        if (!action || !action->isEnabled())
            return false;
        action->trigger();
        QCoreApplication::sendPostedEvents();
        return true;
    }

    bool m_tcp;
    DataFolder m_folder;
    ModbusSimulator m_instrument;
    ModalAnswerer m_boxes{QMessageBox::Cancel};
    bool m_listening = false;
    std::unique_ptr<MainWindow> m_window;
    // A QPointer, so a device deleted by Open or by the window reads as null instead of dangling.
    QPointer<Device> m_device;
};

// The sample page has no template, so no main window shows it: Save is
// done as the window does it (the fields into the tags, the device marked
// saved, its file snapshot taken again), Copy and Paste as the clipboard
// does, and there is no Open.
class SampleBench : public WalkBench
{
public:
    explicit SampleBench(const FilePreparation &prepare)
        : m_fixture(PageFixture::Tcp)
    {
        // PageFixture::Tcp is fixed here, so this bench never uses an RTU line.
        instrument().setSlaveAddresses({Address});
        Device *device = m_fixture.addDevice(sample::deviceMap());
        prepareDevice(device);
        if (prepare)
            prepare(device);
        // The rule is installed before showTagsInFields, so the first display of the tags already
        // applies it.
        auto *editor = m_fixture.openEditorOf<SampleEditor>();
        // The sample's rule: the hidden parameter is used in mode "high" only.
        editor->page->rules = [](SampleWidget *page) {
            // The hidden parameter is enabled only when the mode combo's current data is 2. Data
            // 1, for example, disables it.
            page->deviceEditor()->setTagEnabled(QStringLiteral("hidden_param"),
                                                page->cmbMode->currentData().toInt() == 2, true);
        };
        editor->showTagsInFields();
    }
    ~SampleBench() override { Application::setLanguage(QStringLiteral("en_US")); }

    bool isValid() const override { return m_fixture.isValid() && editor(); }
    bool isTcp() const override { return m_fixture.isTcp(); }
    ModbusSimulator &instrument() override { return m_fixture.instrument(); }
    ModalAnswerer &boxes() override { return m_fixture.boxes(); }
    Device *device() const override { return m_fixture.device(); }
    DeviceEditor *editor() const override { return m_fixture.editor(); }

    void dropLink() override { instrument().stop(); }
    // Reuses the port the simulator had, because the device's port address was set from it.
    bool restoreLink() override { return instrument().startTcp(instrument().tcpPort()); }

    bool copy() override
    {
        // Field edits are written into the tags first, so the copied map includes edits the user
        // has not yet applied.
        editor()->writeFieldsInTags();
        m_copied = device()->save();
        return true;
    }
    bool paste() override
    {
        // Nothing has been copied until the first copy(). Paste is also refused while any editor
        // is busy.
        if (m_copied.isEmpty() || DeviceEditor::isAnyEditorBusy())
            return false;
        editor()->paste(m_copied);
        return true;
    }
    bool save() override
    {
        editor()->writeFieldsInTags();
        device()->clearFileData();
        device()->setTagState(Device::StateFromFile);
        editor()->reloadFileBuffer();
        return true;
    }
    // Open is never offered here, and open() always reports that it was not done.
    bool canOpen() const override { return false; }
    bool open() override { return false; }
    void switchLanguage(bool russian) override
    {
        // The language is set directly by full locale name, because this bench has no status bar
        // selector.
        Application::setLanguage(russian ? QStringLiteral("ru_RU") : QStringLiteral("en_US"));
        QCoreApplication::sendPostedEvents();
    }

private:
    PageFixture m_fixture;
    // Holds the device map taken by the last copy(). It stays empty until then.
    QVariantMap m_copied;
};

} // namespace

// The bench is returned even when it failed to start, so callers check isValid() before walking.
std::unique_ptr<WalkBench> makeWindowBench(const QString &templateName, PageFixture::Transport transport,
                                           const FilePreparation &prepare)
{
    return std::make_unique<WindowBench>(templateName, transport, prepare);
}

std::unique_ptr<WalkBench> makeSampleBench(const FilePreparation &prepare)
{
    return std::make_unique<SampleBench>(prepare);
}

} // namespace testsupport::walk
