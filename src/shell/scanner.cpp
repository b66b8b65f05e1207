#include "shell/scanner.h"

#include "core/debugqt.h"
#include "core/modbuslogger.h"
#include "core/port.h"
#include "core/server.h"
#include "platform/modbusext.h"
#include "platform/serialports.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>
#include <cerrno>

namespace {

// The destination of a report-slave-id reply; no reply is longer.
constexpr int ReplyCapacity = 256;

// Lets queued events, timers and repaints run; returns as soon as none is pending.
void letEventsRun(int maxMs)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents, maxMs);
}

FoundedDevice recordFor(const SerialPortSettings &line, int address, int function)
{
    FoundedDevice device;
    device.portName = line.portName;
    device.baudRate = line.baudRate;
    device.dataBits = line.dataBits;
    device.parity = line.parity;
    device.stopBits = line.stopBits;
    device.address = address;
    device.function = function;
    return device;
}

QString progressText(const SerialPortSettings &line, int address, int founds)
{
    return QStringLiteral("scanning port: %1, speed: %2, slave: %3, total founded: %4")
        .arg(line.portName)
        .arg(line.baudRate)
        .arg(address)
        .arg(founds);
}

} // namespace

Scanner::Scanner(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<SerialPortProtocol>();
    qRegisterMetaType<SerialPortSettings>();
    qRegisterMetaType<FoundedDevice>();
}

Scanner::~Scanner()
{
    closeContext();
}

void Scanner::setSettings(const ScannerSettings &settings)
{
    m_settings = settings;
}

void Scanner::setParentWidget(QWidget *widget)
{
    m_parentWidget = widget;
}

void Scanner::setServer(Server *server)
{
    m_server = server;
}

int Scanner::progressMaximum(const ScannerSettings &settings)
{
    if (!settings.use3Func && !settings.use17Func)
        return -1;
    const int addresses = settings.addressTo - settings.addressFrom + 1;
    return addresses * int(settings.speeds.size()) * int(settings.ports.size()) * int(settings.protocols.size())
        - 1;
}

void Scanner::closeContext()
{
    if (!m_ctx)
        return;
    ftmodbus_close(m_ctx);
    ftmodbus_free(m_ctx);
    m_ctx = nullptr;
}

void Scanner::start()
{
    // The dialog lets events run; a second start from one of them would
    // share the context of the running scan.
    if (m_dialog) {
        LOG_WARN << "a scan is already running";
        return;
    }
    doScan();
}

void Scanner::doScan()
{
    LOG_INFO;
    auto *dialog = new QProgressDialog(m_parentWidget);
    if (m_parentWidget)
        dialog->setFont(m_parentWidget->font());
    dialog->setWindowTitle(tr("Scanning.."));
    dialog->setCancelButtonText(tr("Cancel"));
    // The last probe reaches the maximum; the dialog must stay until the scan ends.
    dialog->setAutoReset(false);
    dialog->setAutoClose(false);
    dialog->setMinimum(0);
    dialog->setMaximum(progressMaximum(m_settings));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->show();
    m_dialog = dialog;
    const auto cleanup = qScopeGuard([this] {
        closeContext();
        delete m_dialog.data();
    });

    QList<int> speeds = m_settings.speeds.values();
    std::sort(speeds.begin(), speeds.end());

    int probes = 0;
    int founds = 0;
    for (const QString &portName : std::as_const(m_settings.ports)) {
        for (int baudRate : std::as_const(speeds)) {
            closeContext();
            for (const SerialPortProtocol &protocol : std::as_const(m_settings.protocols)) {
                if (isCanceled())
                    return;
                const Connection connection = connectTo(portName, baudRate, protocol);
                if (connection == Connection::Abandoned)
                    break;
                if (connection == Connection::Failed)
                    continue;
                const SerialPortSettings line{portName, baudRate, protocol.dataBits, protocol.parity,
                                              protocol.stopBits};
                for (int address = m_settings.addressFrom; address <= m_settings.addressTo; ++address) {
                    if (isCanceled())
                        return;
                    const QString text = progressText(line, address, founds);
                    LOG_INFO << text;
                    showProgress(text, probes);
                    probe(line, address, probes, founds);
                    ++probes;
                }
                letEventsRun(100);
            }
            letEventsRun(100);
        }
        letEventsRun(100);
    }
}

Scanner::Connection Scanner::connectTo(const QString &portName, int baudRate, const SerialPortProtocol &protocol)
{
    closeContext();
    m_ctx = ftmodbus_new_rtu(portName.toLocal8Bit().constData(), baudRate, protocol.parity, protocol.dataBits,
                             protocol.stopBits);
    int error = m_ctx ? 0 : errno;
    closeTreePortsOn(portName);
    if (m_ctx && ftmodbus_connect(m_ctx) == -1) {
        error = errno;
        closeContext();
    }

    if (m_ctx) {
        modbus_set_tx_dbg_handler(m_ctx, txHandler);
        modbus_set_rx_dbg_handler(m_ctx, rxHandler);
        const QString label = QStringLiteral("SCAN %1/%2/%3").arg(portName).arg(baudRate).arg(protocol.text());
        modbus_set_dbg_context(m_ctx, label.toLocal8Bit().constData());
        if (m_settings.responseTimeout > 0) {
            const int ms = m_settings.responseTimeout;
            modbus_set_response_timeout(m_ctx, uint32_t(ms / 1000), uint32_t(ms % 1000) * 1000);
        }
        return Connection::Open;
    }

    const QString reason = QString::fromLocal8Bit(modbus_strerror(error));
    LOG_WARN << "cannot open" << portName << baudRate << protocol.text() << reason;
    const auto answer = QMessageBox::question(nullptr, tr("Confirmation required"),
                                              tr("Error opening port '%1' (%2), continue?").arg(portName, reason),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    return answer == QMessageBox::No ? Connection::Abandoned : Connection::Failed;
}

// A polling thread may have re-opened a tree port on this line since the last
// combination; it would hold the line. Only the close itself runs under the
// port's lock, never the event processing of the scan.
void Scanner::closeTreePortsOn(const QString &portName)
{
    if (!m_server)
        return;
    const QString device = platform::serialDevicePath(portName);
    const QList<Port *> ports = m_server->ports();
    for (Port *port : ports) {
        if (port->portType() != Port::ModbusRtu || !port->isOpen()
            || platform::serialDevicePath(port->serialName()) != device)
            continue;
        PortLocker locker(port);
        if (port->isOpen())
            port->close();
    }
}

void Scanner::probe(const SerialPortSettings &line, int address, int probes, int &founds)
{
    // A refused address would leave the previous slave selected and report
    // its answer under this address.
    if (modbus_set_slave(m_ctx, address) == -1) {
        LOG_WARN << "slave address refused:" << address;
        letEventsRun(150);
        return;
    }

    if (m_settings.use17Func) {
        uint8_t buffer[ReplyCapacity] = {};
        const int count = ftmodbus_report_slave_id(m_ctx, ReplyCapacity, buffer);
        if (count > 0) {
            FoundedDevice device = recordFor(line, address, 17);
            device.reply = QByteArray(reinterpret_cast<const char *>(buffer), std::min(count, ReplyCapacity));
            ++founds;
            m_result[line][address] = device;
            const QByteArray text = device.reply.size() > 2 ? device.identification()
                                                            : FoundedDevice::upToZero(device.reply);
            LOG_INFO << QStringLiteral("founded device at port='%1', address=%2, reply='%3'")
                            .arg(line.portName)
                            .arg(address)
                            .arg(QString::fromLocal8Bit(text));
            showProgress(progressText(line, address, founds), probes);
            letEventsRun(100);
            emit deviceFounded(line, device);
            return;
        }
    }

    if (m_settings.use3Func) {
        uint16_t value = 0;
        if (ftmodbus_read_registers(m_ctx, m_settings.func3Addr, 1, &value) == 1) {
            FoundedDevice device = recordFor(line, address, 3);
            device.value = value;
            ++founds;
            m_result[line][address] = device;
            showProgress(progressText(line, address, founds), probes);
            emit deviceFounded(line, device);
        }
    }
    letEventsRun(150);
}

void Scanner::showProgress(const QString &text, int probes)
{
    if (!m_dialog)
        return;
    m_dialog->setLabelText(text);
    m_dialog->setValue(probes);
}

bool Scanner::isCanceled() const
{
    return !m_dialog || m_dialog->wasCanceled();
}
