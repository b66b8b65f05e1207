#include "shell/scanthread.h"

#include "core/debugqt.h"
#include "core/handover.h"
#include "core/modbuslogger.h"
#include "core/port.h"
#include "platform/modbusext.h"
#include "platform/serialports.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The destination of a report-slave-id reply; no reply is longer.
constexpr int ReplyCapacity = 256;
// How often a wait of the scan looks whether it was cancelled.
constexpr int CancelLookMs = 20;
// Between two probes of a line the tree uses, the exchanges that wait for
// the line's locks take them first (a released lock otherwise goes back to
// the scan, which is already asking again), however short the probe was;
// this long at most.
constexpr int TreeTurnMs = 200;
// The tree's turn ends early once no exchange of it has been on the line or
// waited for it this long: it has nothing due.
constexpr int TreeIdleMs = 20;

// The end of the latest scan's line (GUI thread): each scan follows the one before.
std::shared_ptr<HandOver> &latestScanEnd()
{
    static std::shared_ptr<HandOver> ended;
    return ended;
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

// The scanned lines for the ports it takes turns with.
std::unique_ptr<OpenedConnection::LineClaim> claimLines(const QStringList &portNames,
                                                        const ScanThread::TreePorts &treePorts)
{
    QStringList lines;
    for (const QString &portName : portNames)
        lines.append(platform::canonicalSerialPath(portName));
    QList<const OpenedConnection *> admitted;
    for (const QList<SerialLine::User> &users : treePorts) {
        for (const SerialLine::User &user : users)
            admitted.append(&user.link->opened);
    }
    return std::make_unique<OpenedConnection::LineClaim>(lines, admitted);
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

ScanThread::ScanThread(const ScannerSettings &settings, const TreePorts &treePorts)
    : m_settings(settings)
    , m_treePorts(treePorts)
    , m_claim(claimLines(settings.ports, treePorts))
    , m_ended(std::make_shared<HandOver>(HandOver::Open))
    , m_predecessorEnded(std::exchange(latestScanEnd(), m_ended))
{
}

ScanThread::~ScanThread()
{
    cancel();
    wait();
    closeContext();
    // A scan that never ran holds no line.
    m_claim.reset();
    m_ended->finish(true);
}

void ScanThread::cancel()
{
    const QMutexLocker locker(&m_answerMutex);
    m_cancelled.store(true);
    m_answered.wakeAll();
}

void ScanThread::answer(bool goOn)
{
    const QMutexLocker locker(&m_answerMutex);
    m_answer = goOn;
    m_answered.wakeAll();
}

void ScanThread::run()
{
    const auto ended = qScopeGuard([this] {
        closeContext();
        m_claim.reset();
        m_ended->finish(true);
    });
    awaitPredecessor();
    scan();
}

void ScanThread::awaitPredecessor()
{
    if (!m_predecessorEnded)
        return;
    while (!isCancelled() && !m_predecessorEnded->wait(QDeadlineTimer(CancelLookMs))) {
    }
    m_predecessorEnded.reset();
}

void ScanThread::scan()
{
    QList<int> speeds = m_settings.speeds.values();
    std::sort(speeds.begin(), speeds.end());

    int probes = 0;
    int founds = 0;
    for (const QString &portName : std::as_const(m_settings.ports)) {
        const QList<SerialLine::User> users = m_treePorts.value(portName);
        for (int baudRate : std::as_const(speeds)) {
            closeContext();
            for (const SerialPortProtocol &protocol : std::as_const(m_settings.protocols)) {
                if (isCancelled())
                    return;
                const Connection connection = connectTo(portName, baudRate, protocol);
                if (connection == Connection::Abandoned)
                    break;
                if (connection == Connection::Failed)
                    continue;
                const SerialPortSettings line{portName, baudRate, protocol.dataBits, protocol.parity,
                                              protocol.stopBits};
                for (int address = m_settings.addressFrom; address <= m_settings.addressTo; ++address) {
                    if (isCancelled())
                        return;
                    const QString text = progressText(line, address, founds);
                    LOG_INFO << text;
                    emit probing(text, probes);
                    QElapsedTimer held;
                    {
                        const SerialLine::Hold hold(users, m_cancelled);
                        if (!hold.isHeld())
                            return;
                        held.start();
                        if (connectLine())
                            probe(line, address, probes, founds);
                        // The tree opens the line between two probes.
                        if (hold.hasUsers())
                            disconnectLine();
                    }
                    ++probes;
                    letTreeExchangesGo(users, held.elapsed());
                }
            }
        }
    }
}

ScanThread::Connection ScanThread::connectTo(const QString &portName, int baudRate,
                                             const SerialPortProtocol &protocol)
{
    closeContext();
    m_ctx = ftmodbus_new_rtu(portName.toLocal8Bit().constData(), baudRate, protocol.parity, protocol.dataBits,
                             protocol.stopBits);
    m_portName = portName;
    int error = m_ctx ? 0 : errno;
    {
        const SerialLine::Hold hold(m_treePorts.value(portName), m_cancelled);
        if (!hold.isHeld())
            return Connection::Abandoned;
        if (m_ctx && ftmodbus_connect(m_ctx) == -1) {
            error = errno;
            ftmodbus_free(std::exchange(m_ctx, nullptr));
        }
        m_connected = m_ctx != nullptr;
        if (m_connected && hold.hasUsers())
            disconnectLine();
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
    emit openFailed(portName, reason);
    return awaitAnswer() ? Connection::Failed : Connection::Abandoned;
}

bool ScanThread::awaitAnswer()
{
    QMutexLocker locker(&m_answerMutex);
    while (!m_answer && !isCancelled())
        m_answered.wait(&m_answerMutex);
    const bool goOn = m_answer.value_or(false) && !isCancelled();
    m_answer.reset();
    return goOn;
}

void ScanThread::letTreeExchangesGo(const QList<SerialLine::User> &users, qint64 heldMs)
{
    if (users.isEmpty())
        return;
    const QDeadlineTimer firstGo(TreeTurnMs);
    while (SerialLine::hasWaiting(users) && !isCancelled() && !firstGo.hasExpired())
        msleep(1);
    // Then the tree keeps the line while it has something to do, as long as
    // the probe had it: polling keeps at least half of the line.
    const QDeadlineTimer turn(heldMs);
    QElapsedTimer idle;
    while (!isCancelled() && !turn.hasExpired()) {
        if (SerialLine::isBusy(users))
            idle.invalidate();
        else if (!idle.isValid())
            idle.start();
        else if (idle.elapsed() >= TreeIdleMs)
            return;
        msleep(1);
    }
}

// A tree port that opened the line since the last probe set its own line
// settings on the terminal, and closing it restored what it found there;
// another program may have changed them too. Connecting gives the line the
// scan's settings again.
bool ScanThread::connectLine()
{
    if (m_connected && ftmodbus_line_settings_kept(m_ctx))
        return true;
    if (m_connected)
        ftmodbus_close(m_ctx);
    m_connected = ftmodbus_connect(m_ctx) != -1;
    if (!m_connected)
        LOG_WARN << "cannot open" << m_portName << "again:" << modbus_strerror(errno);
    return m_connected;
}

// Closing restores the line settings found at connecting, and lets the
// tree's ports open the line (an exclusive open keeps others out).
void ScanThread::disconnectLine()
{
    ftmodbus_close(m_ctx);
    m_connected = false;
}

void ScanThread::probe(const SerialPortSettings &line, int address, int probes, int &founds)
{
    // A refused address would leave the previous slave selected and report
    // its answer under this address.
    if (modbus_set_slave(m_ctx, address) == -1) {
        LOG_WARN << "slave address refused:" << address;
        return;
    }

    if (m_settings.use17Func) {
        uint8_t buffer[ReplyCapacity] = {};
        const int count = ftmodbus_report_slave_id(m_ctx, ReplyCapacity, buffer);
        if (count > 0) {
            FoundedDevice device = recordFor(line, address, 17);
            device.reply = QByteArray(reinterpret_cast<const char *>(buffer), std::min(count, ReplyCapacity));
            ++founds;
            const QByteArray text = device.reply.size() > 2 ? device.identification()
                                                            : FoundedDevice::upToZero(device.reply);
            LOG_INFO << QStringLiteral("founded device at port='%1', address=%2, reply='%3'")
                            .arg(line.portName)
                            .arg(address)
                            .arg(QString::fromLocal8Bit(text));
            emit found(line, device, progressText(line, address, founds), probes);
            return;
        }
    }

    if (m_settings.use3Func) {
        uint16_t value = 0;
        if (ftmodbus_read_registers(m_ctx, m_settings.func3Addr, 1, &value) == 1) {
            FoundedDevice device = recordFor(line, address, 3);
            device.value = value;
            ++founds;
            emit found(line, device, progressText(line, address, founds), probes);
        }
    }
}

// Connected only while no tree port uses the line, or under the line's
// hold: closing touches no tree port's settings.
void ScanThread::closeContext()
{
    if (!m_ctx)
        return;
    ftmodbus_free(std::exchange(m_ctx, nullptr));
    m_connected = false;
}
