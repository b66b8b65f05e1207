/*
 * Builds the scan form and runs scans from it. Port boxes come from the platform's serial port
 * list and are rebuilt or pruned whenever a box is toggled. Speed boxes come from the form, and a
 * generated grid holds the protocol boxes. Start collects the ticked boxes into ScannerSettings,
 * closes the tree's open ports and runs a Scanner whose deviceFounded adds rows to the result
 * tree, grouped by line settings; checkedDevices reads the ticked rows back. scanSettings and
 * setScanSettings save and restore the form as a QVariantMap.
 */
#include "shell/scanwidget.h"
#include "ui_scanwidget.h"

#include "core/debugqt.h"
#include "core/port.h"
#include "core/server.h"
#include "core/utils.h"
#include "platform/serialports.h"

#include <QCheckBox>
#include <QEvent>
#include <QScopedValueRollback>
#include <QSet>
#include <QSignalBlocker>
#include <QTreeWidgetItem>

namespace {

// Keys of the map written by scanSettings and read by setScanSettings; renaming one makes a saved
// value under the old key read back as empty or false.
const QString kPorts = QStringLiteral("ports");
const QString kSpeeds = QStringLiteral("speeds");
const QString kProtocols = QStringLiteral("protocols");
const QString kUse17 = QStringLiteral("use_17_func");
const QString kUse3 = QStringLiteral("use_3_func");
const QString kFunc3Addr = QStringLiteral("func_3_addr");
const QString kAddressFrom = QStringLiteral("address_from");
const QString kAddressTo = QStringLiteral("address_to");
// Dynamic property holding each protocol box's SerialPortProtocol, which selectedProtocols reads
// back instead of parsing the box text.
const char *const kProtocolProperty = "protocol";

// Column indexes; their order matches the labels in setHeaderTexts.
enum Column { PortColumn = 0, AddressColumn = 1, BaudrateColumn = 2, Reply3Column = 3, Reply17Column = 4 };

// Keys come out in QMap order, by text: speed texts give "115200" before "1200".
QStringList checkedKeys(const QMap<QString, QCheckBox *> &boxes)
{
    QStringList keys;
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it) {
        if (it.value()->isChecked())
            keys.append(it.key());
    }
    return keys;
}

// False on an empty map, so with no serial port present Start stays disabled.
bool anyChecked(const QMap<QString, QCheckBox *> &boxes)
{
    for (const QCheckBox *box : boxes) {
        if (box->isChecked())
            return true;
    }
    return false;
}

// Boxes not named are unticked; names with no box are ignored.
void checkListed(const QMap<QString, QCheckBox *> &boxes, const QStringList &names)
{
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        it.value()->setChecked(names.contains(it.key()));
}

} // namespace

ScanWidget::ScanWidget(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ScanWidget>())
{
    LOG_INFO;
    // Registered here too, so the types can go into QVariants and queued signals before any
    // Scanner exists.
    qRegisterMetaType<SerialPortProtocol>();
    qRegisterMetaType<SerialPortSettings>();
    qRegisterMetaType<FoundedDevice>();

    ui->setupUi(this);
    ui->treeWidget->setSortingEnabled(true);
    ui->treeWidget->sortByColumn(PortColumn, Qt::AscendingOrder);
    setHeaderTexts();

    connect(ui->func3CheckBox, &QCheckBox::toggled, this, &ScanWidget::updateStartButton);
    connect(ui->func17CheckBox, &QCheckBox::toggled, this, &ScanWidget::updateStartButton);

    setupPorts();
    setupSpeeds();
    setupProtocols();

    // 1–247 is the Modbus slave address range; the two valueChanged slots keep start ≤ end.
    ui->startAddrSpin->setRange(1, 247);
    ui->endAddrSpin->setRange(10, 247);

    ui->func3CheckBox->setEnabled(true);
    ui->func17CheckBox->setEnabled(true);
    ui->func3AddressSpin->setEnabled(false);
    // The setChecked calls below emit toggled, which runs updateStartButton; Start stays disabled
    // until a port is ticked too.
    ui->startButton->setEnabled(false);
    ui->func17CheckBox->setChecked(true);
    ui->checkBox115200->setChecked(true);
    // The key is a text made by setupProtocols: 8 data bits, parity N, 2 stop bits.
    m_protocolBoxes.value(QStringLiteral("8N2"))->setChecked(true);

    ui->scrollAreaWidgetContents->setAutoFillBackground(false);
    ui->scrollArea->viewport()->setAutoFillBackground(false);
    ui->portItemsLayout->setContentsMargins(0, 0, 0, 0);
    ui->scrollArea->setPalette(palette());
    LOG_INFO << "end";
}

ScanWidget::~ScanWidget() = default;

void ScanWidget::setServer(Server *server)
{
    m_server = server;
}

void ScanWidget::setResponseTimeout(int ms)
{
    // A negative timeout becomes 0, which the scan treats as the Modbus library's default.
    m_responseTimeout = qMax(0, ms);
}

// ---- Port, speed and protocol boxes -----------------------------------------------

void ScanWidget::setupPorts()
{
    LOG_INFO;
    // removePortBox only schedules deletion, so the map is cleared and rebuilt here.
    for (QCheckBox *box : std::as_const(m_portBoxes))
        removePortBox(box);
    m_portBoxes.clear();
    const QStringList names = platform::serialPortNames();
    for (const QString &name : names) {
        // Skips a name the platform lists twice.
        if (!m_portBoxes.contains(name))
            m_portBoxes.insert(name, addPortBox(name));
    }
    ui->portItemsLayout->activate();
    ui->scrollArea->update();
    LOG_INFO << "end";
}

void ScanWidget::checkPorts()
{
    LOG_INFO;
    const QStringList names = platform::serialPortNames();
    // erase returns the next entry, so boxes can be removed while iterating.
    for (auto it = m_portBoxes.begin(); it != m_portBoxes.end();) {
        if (names.contains(it.key())) {
            ++it;
            continue;
        }
        removePortBox(it.value());
        it = m_portBoxes.erase(it);
    }
    // A newly plugged port goes to the end of the layout, while selectedPorts still returns map
    // order.
    for (const QString &name : names) {
        if (!m_portBoxes.contains(name))
            m_portBoxes.insert(name, addPortBox(name));
    }
    ui->portItemsLayout->activate();
    ui->scrollArea->update();
    LOG_INFO << "end";
}

QCheckBox *ScanWidget::addPortBox(const QString &name)
{
    auto *box = new QCheckBox(name, ui->scrollAreaWidgetContents);
    ui->portItemsLayout->addWidget(box);
    connect(box, &QCheckBox::toggled, this, &ScanWidget::updateStartButton);
    return box;
}

// The box may be the sender of the toggle that is being handled right now,
// so it is deleted later.
void ScanWidget::removePortBox(QCheckBox *box)
{
    ui->portItemsLayout->removeWidget(box);
    box->disconnect(this);
    box->hide();
    box->deleteLater();
}

void ScanWidget::setupSpeeds()
{
    LOG_INFO;
    // Keys are the box texts; selectedSpeeds turns them into numbers with toInt, so a text that is
    // not a number gives 0.
    const QList<QCheckBox *> boxes{ui->checkBox1200,  ui->checkBox2400,  ui->checkBox4800,  ui->checkBox9600,
                                   ui->checkBox19200, ui->checkBox38400, ui->checkBox57600, ui->checkBox115200};
    for (QCheckBox *box : boxes) {
        m_speedBoxes.insert(box->text(), box);
        connect(box, &QCheckBox::toggled, this, &ScanWidget::updateStartButton);
    }
}

void ScanWidget::setupProtocols()
{
    LOG_INFO;
    int row = 0;
    // Six rows (N1, N2, E1, E2, O1, O2) by three columns of data bits: 18 boxes; row 1, column 2
    // is "8N2".
    for (char parity : {'N', 'E', 'O'}) {
        for (int stopBits : {1, 2}) {
            int column = 0;
            for (int dataBits : {5, 7, 8}) {
                const SerialPortProtocol protocol{dataBits, parity, stopBits};
                auto *box = new QCheckBox(protocol.text(), this);
                box->setProperty(kProtocolProperty, QVariant::fromValue(protocol));
                m_protocolBoxes.insert(protocol.text(), box);
                ui->protocolSelectionLayout->addWidget(box, row, column++);
                connect(box, &QCheckBox::toggled, this, &ScanWidget::updateStartButton);
            }
            ++row;
        }
    }
}

void ScanWidget::updateStartButton()
{
    LOG_INFO;
    // Each toggle first refreshes the port list, so an unplugged port loses its box and no longer
    // counts toward enabling Start.
    checkPorts();
    const bool probes = ui->func17CheckBox->isChecked() || ui->func3CheckBox->isChecked();
    ui->startButton->setEnabled(anyChecked(m_portBoxes) && anyChecked(m_speedBoxes) && anyChecked(m_protocolBoxes)
                                && probes);
    emit scanSettingsModified();
}

QStringList ScanWidget::selectedPorts() const
{
    return checkedKeys(m_portBoxes);
}

QList<int> ScanWidget::selectedSpeeds() const
{
    QList<int> speeds;
    for (const QString &text : checkedKeys(m_speedBoxes))
        speeds.append(text.toInt());
    return speeds;
}

QList<SerialPortProtocol> ScanWidget::selectedProtocols() const
{
    QList<SerialPortProtocol> protocols;
    // Protocols come out in text order, as the keys are sorted.
    for (const QString &text : checkedKeys(m_protocolBoxes))
        protocols.append(m_protocolBoxes.value(text)->property(kProtocolProperty).value<SerialPortProtocol>());
    return protocols;
}

// ---- Address range -----------------------------------------------------------

void ScanWidget::on_startAddrSpin_valueChanged(int value)
{
    // setValue fires the other slot, which finds the pair ordered and stops, so the two slots do
    // not loop.
    if (ui->endAddrSpin->value() < value)
        ui->endAddrSpin->setValue(value);
}

void ScanWidget::on_endAddrSpin_valueChanged(int value)
{
    if (ui->startAddrSpin->value() > value)
        ui->startAddrSpin->setValue(value);
}

// ---- Scan ----------------------------------------------------------------------

ScannerSettings ScanWidget::scannerSettings() const
{
    ScannerSettings settings;
    settings.ports = selectedPorts();
    const QList<int> speeds = selectedSpeeds();
    // The set drops duplicates and order; the scan sorts the speeds itself.
    settings.speeds = QSet<int>(speeds.cbegin(), speeds.cend());
    settings.protocols = selectedProtocols();
    settings.use3Func = ui->func3CheckBox->isChecked();
    settings.func3Addr = ui->func3AddressSpin->value();
    settings.use17Func = ui->func17CheckBox->isChecked();
    settings.addressFrom = ui->startAddrSpin->value();
    settings.addressTo = ui->endAddrSpin->value();
    settings.responseTimeout = m_responseTimeout;
    return settings;
}

// Polling threads may be in the middle of an exchange: each port is closed
// between the exchanges of its own thread, never by the window waiting for
// its lock. The scan itself closes the ports on a line it scans under their
// locks before each probe.
void ScanWidget::closeTreePorts()
{
    // Without a server nothing is closed.
    if (!m_server)
        return;
    const QList<Port *> ports = m_server->ports();
    for (Port *port : ports) {
        if (port->isOpen())
            port->closeOnPortThread();
    }
}

void ScanWidget::on_startButton_clicked()
{
    LOG_INFO;
    // The progress dialog lets events run; no second scan from one of them.
    if (m_scanner)
        return;

    // Drops boxes of unplugged ports before the settings are read.
    updateStartButton();
    ui->treeWidget->clear();
    // The group items belonged to the cleared tree; left in the map, appendFoundedDevice would
    // reuse deleted items.
    m_groupItems.clear();

    const ScannerSettings settings = scannerSettings();
    closeTreePorts();

    // On the stack: start() returns only once the scan has ended or been cancelled. The rollback
    // keeps m_scanner set for exactly that time, so cancelScan reaches it from events the dialog
    // runs.
    Scanner scanner;
    const QScopedValueRollback<QPointer<Scanner>> running(m_scanner, &scanner);
    scanner.setSettings(settings);
    scanner.setParentWidget(parentWidget() ? parentWidget() : this);
    scanner.setServer(m_server);
    connect(&scanner, &Scanner::deviceFounded, this, &ScanWidget::appendFoundedDevice);
    scanner.start();
}

void ScanWidget::cancelScan()
{
    // m_scanner is set only while on_startButton_clicked runs.
    if (m_scanner)
        m_scanner->cancel();
}

void ScanWidget::on_appendButton_clicked()
{
    emit appendRequested();
}

// ---- Result tree ------------------------------------------------------------------

void ScanWidget::appendFoundedDevice(const SerialPortSettings &settings, const FoundedDevice &device)
{
    LOG_INFO;
    // Groups are keyed by port, baud rate and protocol, so one port found at two speeds gives two
    // groups, both labeled with the port name.
    QTreeWidgetItem *group = m_groupItems.value(settings);
    if (!group) {
        group = new QTreeWidgetItem;
        group->setText(PortColumn, settings.portName);
        group->setData(PortColumn, Qt::UserRole, QVariant::fromValue(settings));
        ui->treeWidget->addTopLevelItem(group);
        m_groupItems.insert(settings, group);
    }

    auto *item = new QTreeWidgetItem;
    item->setData(AddressColumn, Qt::DisplayRole, device.address);
    item->setCheckState(AddressColumn, Qt::Checked);
    // Kept whole so checkedDevices can return the device without reparsing the row.
    item->setData(AddressColumn, Qt::UserRole, QVariant::fromValue(device));
    item->setData(BaudrateColumn, Qt::DisplayRole, settings.baudRate);
    if (device.function == 17) {
        // Shows the identification bytes, then the whole reply in hex.
        item->setText(Reply17Column, QStringLiteral("%1/%2").arg(QString::fromLocal8Bit(device.identification()),
                                                                 to_hex(device.reply)));
    } else if (device.function == 3) {
        item->setData(Reply3Column, Qt::DisplayRole, uint(device.value));
    }
    group->addChild(item);

    group->setExpanded(true);
    ui->treeWidget->resizeColumnToContents(PortColumn);
}

ScanResult ScanWidget::checkedDevices() const
{
    ScanResult result;
    for (int i = 0; i < ui->treeWidget->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *group = ui->treeWidget->topLevelItem(i);
        const QVariant settings = group->data(PortColumn, Qt::UserRole);
        // Skips top-level items with no line settings stored.
        if (!settings.canConvert<SerialPortSettings>())
            continue;
        for (int j = 0; j < group->childCount(); ++j) {
            const QTreeWidgetItem *item = group->child(j);
            if (item->checkState(AddressColumn) != Qt::Checked)
                continue;
            const FoundedDevice device = item->data(AddressColumn, Qt::UserRole).value<FoundedDevice>();
            // A second ticked row with the same address in one group replaces the first.
            result[settings.value<SerialPortSettings>()][device.address] = device;
        }
    }
    return result;
}

void ScanWidget::setResult(const ScanResult &result)
{
    LOG_INFO;
    // Groups are added in ScanResult key order, which is port name, then baud rate, then protocol
    // text.
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        for (const FoundedDevice &device : it.value())
            appendFoundedDevice(it.key(), device);
    }
}

// ---- "scan_settings" --------------------------------------------------------------

QVariantMap ScanWidget::scanSettings() const
{
    QVariantMap map;
    map.insert(kPorts, selectedPorts());
    // Speeds are saved as the box texts, matching the keys checkListed looks up.
    map.insert(kSpeeds, checkedKeys(m_speedBoxes));
    map.insert(kProtocols, checkedKeys(m_protocolBoxes));
    map.insert(kUse17, ui->func17CheckBox->isChecked());
    map.insert(kUse3, ui->func3CheckBox->isChecked());
    map.insert(kFunc3Addr, ui->func3AddressSpin->value());
    map.insert(kAddressFrom, ui->startAddrSpin->value());
    map.insert(kAddressTo, ui->endAddrSpin->value());
    return map;
}

void ScanWidget::setScanSettings(const QVariantMap &settings)
{
    if (settings.isEmpty())
        return;
    // Blocks only this widget's signals: the box toggles below still run updateStartButton, but
    // its scanSettingsModified is not emitted.
    const QSignalBlocker blocker(this);
    // A port plugged in since the last refresh has no box yet; it would lose its tick.
    checkPorts();
    checkListed(m_portBoxes, settings.value(kPorts).toStringList());
    checkListed(m_speedBoxes, settings.value(kSpeeds).toStringList());
    checkListed(m_protocolBoxes, settings.value(kProtocols).toStringList());
    ui->func17CheckBox->setChecked(settings.value(kUse17).toBool());
    ui->func3CheckBox->setChecked(settings.value(kUse3).toBool());
    ui->func3AddressSpin->setValue(settings.value(kFunc3Addr).toInt());
    // Start is set before end, and each may push the other, e.g. a saved 50–60 over a current end
    // of 20 moves end to 50 and then to 60.
    ui->startAddrSpin->setValue(settings.value(kAddressFrom).toInt());
    ui->endAddrSpin->setValue(settings.value(kAddressTo).toInt());
    updateStartButton();
}

// ---- Language -----------------------------------------------------------------------

void ScanWidget::changeEvent(QEvent *event)
{
    // setHeaderTexts runs on every change event, not only on a language change.
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    setHeaderTexts();
    QWidget::changeEvent(event);
}

void ScanWidget::setHeaderTexts()
{
    // Change events arrive while the form is still being built.
    if (!ui->treeWidget)
        return;
    ui->treeWidget->setHeaderLabels({tr("Port"), tr("Address"), tr("Baudrate"), tr("Reply 3"), tr("Reply 17")});
}
