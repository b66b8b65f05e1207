#include "core/port.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/exchangelease.h"
#include "core/modbuslogger.h"
#include "core/serialline.h"
#include "core/server.h"
#include "core/tag.h"
#include "core/utils.h"
#include "platform/modbusext.h"
#include "platform/serialports.h"
#include "platform/system.h"
#include "polling/portthread.h"
#include "polling/worker.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QMetaMethod>
#include <QMetaObject>
#include <QReadLocker>
#include <QThread>
#include <QVarLengthArray>
#include <QWriteLocker>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <utility>

namespace {

constexpr int kBaudrates[Port::BaudrateCount] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
const QString kDefaultIpAddress = QStringLiteral("192.168.0.100:502");

const QString kName = QStringLiteral("name");
const QString kEnabled = QStringLiteral("enabled");
const QString kPriority = QStringLiteral("priority");
const QString kPollingPeriod = QStringLiteral("polling_period");
const QString kPortType = QStringLiteral("port_type");
const QString kIpAddress = QStringLiteral("ip_address");
const QString kSerialName = QStringLiteral("serial_name");
const QString kBaudrate = QStringLiteral("baudrate");
const QString kParity = QStringLiteral("parity");
const QString kDatabits = QStringLiteral("databits");
const QString kStopbits = QStringLiteral("stopbits");
const QString kClearQueue = QStringLiteral("clear_queue_if_timeout");
const QString kDevices = QStringLiteral("devices");

// Parity arrives as a character code (the files store it as a number). A
// text is no code; it reads as the zero character, which becomes 'N'.
QChar parityFromVariant(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QChar:
        return value.toChar();
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const qlonglong code = value.toLongLong();
        return (code > 0 && code < 0x10000) ? QChar(char16_t(code)) : QChar();
    }
    default:
        return QChar();
    }
}

// "ip_address" is host[:port]. False when the port text is no port number
// (1 to 65535): such a text must not quietly become some other port.
bool splitIpAddress(const QString &text, QString *host, int *portNumber, QString *portText)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        *host = text;
        *portNumber = Port::DefaultTcpPort;
        return true;
    }
    *host = text.left(colon);
    *portText = text.section(QLatin1Char(':'), 1, 1);
    bool ok = false;
    const uint number = portText->toUInt(&ok, 10);
    *portNumber = ok && number >= 1 && number <= 65535 ? int(number) : 0;
    return *portNumber != 0;
}

// Ends the polling thread (its loop only queues: it ends at once) and drops
// its reads; one on the line is abandoned.
void endPolling(PortThread *thread, Worker *worker)
{
    if (!thread)
        return;
    thread->shutdown();
    delete thread;
    if (worker)
        worker->releasePolledReads();
}

} // namespace

QString portTypeName(int type)
{
    switch (type) {
    case Port::ModbusRtu:
        return QStringLiteral("MODBUS_RTU");
    case Port::ModbusTcp:
        return QStringLiteral("MODBUS_TCP");
    default:
        return QString();
    }
}

int portTypeFromName(const QString &name)
{
    return name == QLatin1String("MODBUS_TCP") ? Port::ModbusTcp : Port::ModbusRtu;
}

PortLink::~PortLink()
{
    free(ctx.exchange(nullptr));
}

void PortLink::free(modbus_t *ctx)
{
    if (!ctx)
        return;
    modbus_clear_txrx_bufs(ctx);
    modbus_flush(ctx);
    ftmodbus_close(ctx);
    ftmodbus_free(ctx);
}

Port::Port(Server *parent)
    : ServerItem(parent)
{
    setPortType(ModbusRtu);
    setNamePattern(QStringLiteral("Port%1"));
    setName(uniqueName(namePattern()));
    setPollingPeriod(1000);
    setPriority(10);
    setSerialName(name());
    setBaudrate(115200);
    setParity(QLatin1Char('N'));
    setStopBits(1);
    setDataBits(8);
    setIpAddress(kDefaultIpAddress);
    setStateCode(NoError);
}

Port::~Port()
{
    // The threads let go of the devices before they go, and nothing is
    // announced of a port that goes. A request on the line keeps the
    // connection (the link) until it returns; it touches nothing else of the
    // port any more.
    endPolling(m_thread.data(), m_worker);
    retireWorker();
}

QList<Tag *> Port::tags() const
{
    QList<Tag *> result;
    for (Device *device : devices())
        result += device->tags();
    return result;
}

QList<Tag *> Port::activeTags() const
{
    QList<Tag *> result;
    for (Device *device : devices())
        result += device->activeTags();
    return result;
}

QString Port::path() const
{
    return name();
}

QIcon Port::icon() const
{
    return QIcon();
}

ServerItem *Port::newChild()
{
    auto *device = new Device(this);
    connect(device, &ServerItem::modified, this, &ServerItem::modified);
    return device;
}

bool Port::removeChildren(int pos, int count)
{
    if (pos >= 0 && count > 0 && pos + count <= childCount()) {
        for (int i = pos; i < pos + count; ++i)
            releaseDevice(static_cast<Device *>(m_children.at(i)));
    }
    return ServerItem::removeChildren(pos, count);
}

Server *Port::server() const
{
    return qobject_cast<Server *>(parentItem());
}

QList<Device *> Port::devices() const
{
    QList<Device *> result;
    result.reserve(m_children.size());
    for (ServerItem *item : m_children)
        result.append(static_cast<Device *>(item));
    return result;
}

Device *Port::deviceByName(const QString &name) const
{
    return static_cast<Device *>(m_childIndex.value(name));
}

QStringList Port::deviceNames() const
{
    return m_childIndex.keys();
}

Device *Port::deviceByAddress(int address) const
{
    for (Device *device : devices()) {
        if (device->address() == address)
            return device;
    }
    return nullptr;
}

Device *Port::addDevice(const QString &name, int pos)
{
    LOG_INFO << name;
    if (name.isEmpty())
        return nullptr;
    const int count = childCount();
    const int at = pos < 0 ? count : qMin(pos, count);
    auto *device = static_cast<Device *>(newChild());
    device->setName(name);
    m_children.insert(at, device);
    m_childIndex.insert(device->name(), device);
    return device;
}

void Port::removeDevice(const QString &name)
{
    LOG_INFO << name;
    ServerItem *device = m_childIndex.value(name);
    if (!device)
        return;
    releaseDevice(static_cast<Device *>(device));
    m_childIndex.remove(name);
    m_children.removeAll(device);
    device->deleteLater();
}

bool Port::hasCheckedDevices() const
{
    return !checkedDevices().isEmpty();
}

QList<Device *> Port::checkedDevices() const
{
    QList<Device *> result;
    for (Device *device : devices()) {
        if (device->isChecked())
            result.append(device);
    }
    return result;
}

bool Port::isReadingArchive() const
{
    for (Device *device : devices()) {
        if (device->tagState() & Device::StateReadingArchive)
            return true;
    }
    return false;
}

bool Port::hasDevicesToRequest() const
{
    for (Device *device : devices()) {
        if (m_periodicDevices.contains(device) && device->hasTagsToRequest())
            return true;
    }
    return false;
}

bool Port::isAttachedToPeriodRequest(Device *device) const
{
    return m_periodicDevices.contains(device);
}

int Port::attachedDeviceCount() const
{
    return int(m_periodicDevices.size());
}

void Port::onThreadFinished()
{
    emit threadFinished();
}

// --- polling --------------------------------------------------------------

namespace {

// A device without time-outs of its own leaves libmodbus's defaults.
constexpr int kLibraryResponseTimeoutMs = 500;
constexpr int kLibraryByteTimeoutMs = 500;
// Beyond what the exchanges may take: room for the threads to get their
// turn on a loaded machine.
constexpr qint64 kHandOverSlackMs = 1000;
// How often a waiting hand-over looks whether the worker has ended, and
// lets the caller's events run.
constexpr int kHandOverSliceMs = 20;
// A job of the port's own (a click on the port's page) leaves before every
// queued read of its devices.
constexpr int kPortJobPriority = std::numeric_limits<int>::max();

// The longest one request of a tag may take as the settings allow: the
// tag's pause before it, opening the port and waiting for the reply (each
// bounded by the response time-out), a byte time-out, and the device's
// pause after it. A device without time-outs of its own leaves the context
// with whatever the last exchange set, so it counts with the port's largest;
// a port without devices keeps libmodbus's.
class ExchangeBounds
{
public:
    explicit ExchangeBounds(const QList<Device *> &devices)
        : m_response(devices.isEmpty() ? kLibraryResponseTimeoutMs : 0)
        , m_byte(devices.isEmpty() ? kLibraryByteTimeoutMs : 0)
    {
        for (const Device *device : devices) {
            const DeviceExchangeSettings s = device->exchangeSettings();
            m_response = qMax<qint64>(m_response, s.responseTimeout > 0 ? s.responseTimeout : kLibraryResponseTimeoutMs);
            m_byte = qMax<qint64>(m_byte, s.byteTimeout > 0 ? s.byteTimeout : kLibraryByteTimeoutMs);
        }
    }

    // A job (null tag) counts as one exchange of the slowest device.
    qint64 of(const Tag *tag) { return tag ? ofDevice(tag->device()) + qMax(0, tag->requestDelay()) : ofDevice(nullptr); }

    qint64 ofDevice(const Device *device)
    {
        auto found = m_byDevice.constFind(device);
        if (found == m_byDevice.cend()) {
            qint64 bound = m_response * 2 + m_byte;
            if (device) {
                const DeviceExchangeSettings s = device->exchangeSettings();
                const qint64 response = s.responseTimeout > 0 ? s.responseTimeout : m_response;
                const qint64 byte = s.byteTimeout > 0 ? s.byteTimeout : m_byte;
                bound = 2 * response + byte + qMax(0, s.requestTimeout);
            }
            found = m_byDevice.insert(device, bound);
        }
        return found.value();
    }

private:
    qint64 m_response = 0;
    qint64 m_byte = 0;
    QHash<const Device *, qint64> m_byDevice;
};

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

bool Port::attachDeviceToPeriodRequest(Device *device)
{
    LOG_INFO << "";
    if (!device || device->port() != this) {
        LOG_INFO << "Device port is not thread port";
        return isThreadRunning();
    }
    // A thread runs once; one that ended on its own is replaced.
    if (m_thread && m_thread->isFinished())
        stopThread();
    Worker *exchange = requestWorker();
    const bool starting = !m_thread;
    if (!m_thread) {
        // The statistics are the polling's since it started.
        exchange->resetStatistics();
        m_thread = new PortThread(this, exchange);
        connect(m_thread, &QThread::finished, this, &Port::onThreadFinished);
        // A relay costs the GUI thread an event per request: only for a listener.
        if (isSignalConnected(QMetaMethod::fromSignal(&Port::requestProcessed)))
            connect(m_thread, &PortThread::requestProcessed, this, &Port::requestProcessed);
        for (Device *attached : std::as_const(m_periodicDevices))
            m_thread->attachDevice(attached);
    }
    if (!m_periodicDevices.contains(device)) {
        m_periodicDevices.append(device);
        m_thread->attachDevice(device);
        m_thread->setClearQueueIfTimeout(clearQueueIfTimeout());
    }
    if (!m_thread->isRunning())
        m_thread->start(QThread::InheritPriority);
    if (starting)
        emit pollingChanged(true);
    return m_thread->isRunning();
}

bool Port::detachDeviceFromPeriodRequest(Device *device)
{
    LOG_INFO << "";
    if (!m_periodicDevices.contains(device))
        return false;
    m_periodicDevices.removeAll(device);
    if (m_thread)
        m_thread->removeDevice(device);
    if (m_periodicDevices.isEmpty())
        stopThread();
    return true;
}

void Port::releaseDevice(Device *device, DeviceFate fate)
{
    if (!device)
        return;
    if (isAttachedToPeriodRequest(device)) {
        detachDeviceFromPeriodRequest(device);
        device->releasedFromPolling();
    }
    if (m_worker)
        m_worker->releaseDevice(device, fate);
    m_droppedReplies.forget(device->address());
}

int Port::processTagByThread(Tag *tag, bool write)
{
    return processTagByThread(tag, write, write && tag ? tag->value() : QVariant());
}

namespace {

// No tick of the polling thread clears the queue while a request of the
// window waits in it, whatever the setting is or becomes meanwhile.
class ClearQueuePause
{
public:
    explicit ClearQueuePause(PortThread *thread)
        : m_thread(thread)
    {
        if (thread)
            thread->pauseQueueClearing();
    }
    ~ClearQueuePause()
    {
        if (m_thread)
            m_thread->resumeQueueClearing();
    }
    Q_DISABLE_COPY(ClearQueuePause)

private:
    QPointer<PortThread> m_thread;
};

} // namespace

Worker *Port::worker()
{
    if (!m_worker)
        m_worker = new Worker;
    return m_worker;
}

Worker *Port::requestWorker()
{
    if (m_worker && m_worker->isStopped()) {
        // A stopped worker never takes another request: a new one does,
        // once the old one's last request is done.
        Worker *next = new Worker;
        if (m_worker->isRunning())
            next->follow(*m_worker);
        // The scheduler's ticks go to the new one before the old one can be
        // deleted: a tick holds the scheduler's lock while it queues.
        if (m_thread)
            m_thread->setWorker(next);
        retireWorker();
        m_worker = next;
    }
    Worker *exchange = worker();
    if (!exchange->isRunning())
        exchange->start(QThread::InheritPriority);
    return exchange;
}

void Port::retireWorker()
{
    Worker::retire(std::exchange(m_worker, nullptr));
}

qint64 Port::handOverBound(const Tag *tag, const Device *device, const std::vector<const Tag *> &ahead) const
{
    // Equal priorities leave in arrival order, so the request is done once
    // what was ahead of it and itself are, each within its time-outs.
    ExchangeBounds bounds(devices());
    qint64 boundMs = (tag ? bounds.of(tag) : bounds.ofDevice(device)) + kHandOverSlackMs;
    for (const Tag *before : ahead)
        boundMs += bounds.of(before);
    return boundMs;
}

Port::WaitEnd Port::awaitHandOver(const QPointer<Worker> &worker, qint64 boundMs,
                                  const std::function<bool(QDeadlineTimer)> &waitSlice, const WaitStep &whileWaiting,
                                  QObject *subject, const std::function<qint64()> &moreMs)
{
    const QPointer<Port> self(this);
    const QPointer<QObject> guard(subject);
    const auto stillThere = [&self, &guard] { return self && guard; };
    QDeadlineTimer deadline(boundMs);
    for (;;) {
        if (moreMs) {
            if (const qint64 more = moreMs(); more > 0)
                deadline.setRemainingTime(deadline.remainingTime() + more);
        }
        if (waitSlice(QDeadlineTimer(qMin<qint64>(kHandOverSliceMs, deadline.remainingTime())))) {
            // What the exchange posted (its values) reaches the caller's
            // thread before the caller goes on, as it would have had the
            // exchange run there.
            if (whileWaiting) {
                whileWaiting();
                if (!stillThere())
                    return WaitEnd::Gone;
            }
            return WaitEnd::Finished;
        }
        if (deadline.hasExpired() || !worker || worker->isFinished())
            return WaitEnd::Expired;
        if (whileWaiting) {
            const bool goOn = whileWaiting();
            // Nothing the events did may pull the tag or the port away; if it did, let go.
            if (!stillThere())
                return WaitEnd::Gone;
            if (!goOn)
                return WaitEnd::Cancelled;
        }
    }
}

int Port::processTagByThread(Tag *tag, bool write, const QVariant &value, const WaitStep &whileWaiting)
{
    if (!tag)
        return HandOverFinished;
    LOG_INFO << quoted(tag->name());
    const Device *device = tag->device();
    if (Port *owner = device ? device->port() : nullptr; owner && owner != this)
        return owner->processTagByThread(tag, write, value, whileWaiting);

    const QPointer<Worker> worker = requestWorker();
    const ClearQueuePause pause(isThreadRunning() ? m_thread.data() : nullptr);
    const quint64 ticket = tag->tagRequesting();
    std::vector<const Tag *> ahead;
    Request request = write ? Request::write(tag, value) : Request::read(tag);
    request.setHandOver(ticket);
    worker->addRequest(request, &ahead);
    const qint64 boundMs = handOverBound(tag, device, ahead);

    const WaitEnd end = awaitHandOver(
        worker, boundMs, [tag](QDeadlineTimer slice) { return tag->waitTagRequested(slice); }, whileWaiting, tag);
    if (end == WaitEnd::Gone)
        return HandOverDropped;
    if (Device *owner = tag->device())
        owner->deliverMessages();

    int result = HandOverFinished;
    // Given up on the line, its late answer is nobody's; unless it came
    // first, and the request is done.
    if (end != WaitEnd::Finished && giveUpHandOver(worker, tag, ticket)) {
        if (end == WaitEnd::Cancelled) {
            LOG_INFO << QStringLiteral("the request of tag '%1' cancelled").arg(tag->path());
            tag->setState(TimeoutError, tr("Request cancelled"));
            result = HandOverCancelled;
        } else {
            LOG_WARN << QStringLiteral("no answer from the polling thread for tag '%1' within %2 ms")
                            .arg(tag->path())
                            .arg(boundMs);
            tag->setState(TimeoutError, errorString(TimeoutError, 0));
            result = HandOverTimedOut;
        }
    } else if (!tag->wasHandOverProcessed()) {
        LOG_WARN << QStringLiteral("the polling queue dropped the request of tag '%1'").arg(tag->path());
        tag->setState(TimeoutError, tr("Request dropped by the polling queue"));
        result = HandOverDropped;
    }
    LOG_INFO << "***************************" << quoted(tag->name());
    return result;
}

int Port::runOnPortThread(Device *device, std::function<bool()> work, const WaitStep &whileWaiting,
                          const std::vector<const Tag *> &covered)
{
    if (!work)
        return HandOverDropped;
    return runOnPortThread(
        device, [work = std::move(work)] { return work() ? JobTurn::Done : JobTurn::Failed; }, whileWaiting,
        covered);
}

int Port::runOnPortThread(Device *device, std::function<JobTurn()> turn, const WaitStep &whileWaiting,
                          const std::vector<const Tag *> &covered)
{
    if ((device && device->port() != this) || !turn)
        return HandOverDropped;
    const QPointer<Worker> worker = requestWorker();
    const ClearQueuePause pause(isThreadRunning() ? m_thread.data() : nullptr);
    auto handOver = std::make_shared<HandOver>(HandOver::Open);
    // Ahead of the device's polled reads, as a request of its tags would be.
    int priority = device ? 0 : kPortJobPriority;
    if (device) {
        for (const Tag *tag : device->tags())
            priority = qMax(priority, tag->priority());
    }
    std::vector<const Tag *> ahead;
    worker->addRequest(Request::job(device, priority, std::move(turn), handOver), &ahead);
    ahead.insert(ahead.end(), covered.begin(), covered.end());
    const qint64 boundMs = handOverBound(nullptr, device, ahead);
    // What goes ahead of a later turn is any request of the port.
    const qint64 perRequestMs = ExchangeBounds(devices()).ofDevice(nullptr);

    QObject *subject = device ? static_cast<QObject *>(device) : this;
    const WaitEnd end = awaitHandOver(
        worker, boundMs, [handOver](QDeadlineTimer slice) { return handOver->wait(slice); }, whileWaiting, subject,
        [handOver, perRequestMs] { return handOver->takeLetAhead() * perRequestMs; });
    if (end == WaitEnd::Gone)
        return HandOverDropped;
    if (device)
        device->deliverMessages();
    if (end != WaitEnd::Finished && giveUpJob(worker, *handOver))
        return end == WaitEnd::Cancelled ? HandOverCancelled : HandOverTimedOut;
    return handOver->wasProcessed() ? HandOverFinished : HandOverDropped;
}

bool Port::giveUpHandOver(Worker *worker, Tag *tag, quint64 ticket)
{
    // Taken from the queue or the line, it has ended unprocessed; found
    // nowhere, it either ended (the worker was done with it) or was dropped
    // and ends any moment: then only the hand-over still open is given up.
    const bool taken = worker && worker->abandonHandOver(tag, ticket) > 0;
    return taken || tag->abandonHandOver(ticket);
}

bool Port::giveUpJob(Worker *worker, HandOver &handOver)
{
    const bool taken = worker && worker->abandonJob(&handOver) > 0;
    return taken || handOver.abandon();
}

void Port::postToPortThread(std::function<bool()> work)
{
    if (!work)
        return;
    // An open hand-over that nobody waits for: the job runs when its turn comes.
    requestWorker()->addRequest(
        Request::job(nullptr, kPortJobPriority, std::move(work), std::make_shared<HandOver>(HandOver::Open)));
}

void Port::closeOnPortThread()
{
    postToPortThread([this] {
        const PortLocker locker(this);
        if (ExchangeLease::isAbandoned())
            return false;
        close();
        return true;
    });
}

bool Port::isThreadRunning() const
{
    return m_thread && m_thread->isRunning();
}

void Port::stopThread()
{
    LOG_INFO << "";
    if (!m_thread)
        return;
    endPolling(m_thread.data(), m_worker);
    m_thread.clear();
    emit pollingChanged(false);
}

void Port::requestDeviceTags(Device *device)
{
    LOG_INFO << "";
    if (!device)
        return;
    Worker *exchange = requestWorker();
    for (Tag *tag : device->tags())
        exchange->addRequest(Request::read(tag));
}

PortThread *Port::portThread() const
{
    return m_thread.data();
}

// --- settings -------------------------------------------------------------

template<typename T>
T Port::setting(T Settings::*member) const
{
    QReadLocker locker(&m_settingsLock);
    return m_settings.*member;
}

// The copy first, then the property (its change event need not copy it back).
template<typename T>
void Port::storeSetting(T Settings::*member, const T &value, const char *property)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.*member = value;
    }
    setCopiedProperty(property, QVariant::fromValue(value));
}

// Stored, it reaches the open connection on the port's thread, which
// closes it between two exchanges: the next one opens it as the settings
// say. The window never waits for an exchange on the old connection.
template<typename T>
void Port::storeConnectionSetting(T Settings::*member, const T &value, const char *property)
{
    const bool changed = setting(member) != value;
    storeSetting(member, value, property);
    if (changed)
        settingOfConnectionChanged();
}

void Port::settingOfConnectionChanged()
{
    if (isOpen())
        closeOnPortThread();
}

int Port::portType() const { return setting(&Settings::portType); }
void Port::setPortType(int type) { storeConnectionSetting(&Settings::portType, type, "port_type"); }
int Port::pollingPeriod() const { return setting(&Settings::pollingPeriod); }
void Port::setPollingPeriod(int ms) { storeSetting(&Settings::pollingPeriod, ms, "polling_period"); }
int Port::priority() const { return setting(&Settings::priority); }
void Port::setPriority(int priority) { storeSetting(&Settings::priority, priority, "priority"); }
QString Port::serialName() const { return setting(&Settings::serialName); }
int Port::baudrate() const { return setting(&Settings::baudrate); }
void Port::setBaudrate(int baudrate) { storeConnectionSetting(&Settings::baudrate, baudrate, "baudrate"); }
QChar Port::parity() const { return setting(&Settings::parity); }
void Port::setParity(QChar parity) { storeConnectionSetting(&Settings::parity, parity, "parity"); }
int Port::dataBits() const { return setting(&Settings::dataBits); }
void Port::setDataBits(int bits) { storeConnectionSetting(&Settings::dataBits, bits, "databits"); }
int Port::stopBits() const { return setting(&Settings::stopBits); }
void Port::setStopBits(int bits) { storeConnectionSetting(&Settings::stopBits, bits, "stopbits"); }
QString Port::ipAddress() const { return setting(&Settings::ipAddress); }
void Port::setIpAddress(const QString &address) { storeConnectionSetting(&Settings::ipAddress, address, "ip_address"); }
bool Port::clearQueueIfTimeout() const { return setting(&Settings::clearQueueIfTimeout); }

void Port::setClearQueueIfTimeout(bool on)
{
    storeSetting(&Settings::clearQueueIfTimeout, on, "clear_queue_if_timeout");
    // The polling that runs follows at once.
    if (m_thread)
        m_thread->setClearQueueIfTimeout(on);
}

bool Port::isSerialNameFree(const QString &name) const
{
    // Another name of the line a port uses (a link to it), or the line
    // another port has open, is taken too.
    return !SerialLine(name).portIn(server(), this) && serialName() != name;
}

bool Port::setSerialName(const QString &name)
{
    LOG_INFO << serialName() << " - " << name;
    if (name.isEmpty() || name == serialName() || !isSerialNameFree(name))
        return false;
    storeConnectionSetting(&Settings::serialName, name, "serial_name");
    return true;
}

void Port::dropSerialName()
{
    QString standIn;
    for (int n = 1; standIn.isEmpty() || !isSerialNameFree(standIn); ++n)
        standIn = namePattern().arg(n);
    LOG_INFO << serialName() << " - " << standIn;
    storeConnectionSetting(&Settings::serialName, standIn, "serial_name");
}

SerialPortSettings Port::lineSettings() const
{
    QReadLocker locker(&m_settingsLock);
    SerialPortSettings s;
    s.portName = m_settings.serialName;
    s.baudRate = m_settings.baudrate;
    s.dataBits = m_settings.dataBits;
    s.parity = m_settings.parity.toLatin1();
    s.stopBits = m_settings.stopBits;
    return s;
}

void Port::applyLineSettings(const SerialPortSettings &settings)
{
    {
        QWriteLocker locker(&m_settingsLock);
        m_settings.baudrate = settings.baudRate;
        m_settings.parity = QLatin1Char(settings.parity);
        m_settings.dataBits = settings.dataBits;
        m_settings.stopBits = settings.stopBits;
    }
    // Dynamic properties belong to the GUI thread; an exchange thread
    // leaves it to publish them from the current copy.
    if (QThread::currentThread() == thread())
        publishLineProperties();
    else
        QMetaObject::invokeMethod(this, &Port::publishLineProperties, Qt::QueuedConnection);
}

void Port::publishLineProperties()
{
    // The copy holds them already; the connection was opened with them.
    const SerialPortSettings s = lineSettings();
    setCopiedProperty("baudrate", s.baudRate);
    setCopiedProperty("parity", QChar(QLatin1Char(s.parity)));
    setCopiedProperty("databits", s.dataBits);
    setCopiedProperty("stopbits", s.stopBits);
}

QString Port::settingsText() const
{
    // A TCP port is its host and port; its serial settings mean nothing.
    if (portType() == ModbusTcp) {
        const QString address = ipAddress();
        QString host;
        int portNumber = 0;
        QString portText;
        if (!splitIpAddress(address, &host, &portNumber, &portText))
            return address;
        return host + QLatin1Char(':') + QString::number(portNumber);
    }
    const SerialPortSettings s = lineSettings();
    // One arg() call: a "%" in the line's name is no place-holder.
    return QStringLiteral("%1 ; %2 ; %3%4%5")
        .arg(s.portName, QString::number(s.baudRate), QString::number(s.dataBits), QString(QLatin1Char(s.parity)),
             QString::number(s.stopBits));
}

int Port::baudrateIndex(int baudrate) const
{
    return indexOfBaudrate(baudrate == -1 ? this->baudrate() : baudrate);
}

void Port::setBaudrateIndex(int index)
{
    setBaudrate(baudrateAt(index));
}

int Port::parityIndex(QChar parity) const
{
    return indexOfParity(parity == QLatin1Char(' ') ? this->parity() : parity);
}

void Port::setParityIndex(int index)
{
    setParity(parityAt(index));
}

int Port::baudrateAt(int index)
{
    return (index >= 0 && index < BaudrateCount) ? kBaudrates[index] : kBaudrates[0];
}

int Port::indexOfBaudrate(int baudrate)
{
    for (int i = 0; i < BaudrateCount; ++i) {
        if (kBaudrates[i] == baudrate)
            return i;
    }
    return -1;
}

int Port::indexOfParity(QChar parity)
{
    switch (parity.unicode()) {
    case 'N':
        return 1;
    case 'E':
        return 2;
    case 'O':
        return 3;
    default:
        return 0;
    }
}

QChar Port::parityAt(int index)
{
    switch (index) {
    case 2:
        return QLatin1Char('E');
    case 3:
        return QLatin1Char('O');
    default:
        return QLatin1Char('N');
    }
}

void Port::syncProperty(const QByteArray &name)
{
    ServerItem::syncProperty(name);
    const QVariant v = property(name.constData());
    bool connectionChanged = false;
    {
        QWriteLocker locker(&m_settingsLock);
        const auto sync = [&connectionChanged](auto &member, const auto &value) {
            connectionChanged = connectionChanged || member != value;
            member = value;
        };
        if (name == "port_type")
            sync(m_settings.portType, v.toInt());
        else if (name == "polling_period")
            m_settings.pollingPeriod = v.toInt();
        else if (name == "priority")
            m_settings.priority = v.toInt();
        else if (name == "serial_name")
            sync(m_settings.serialName, v.toString());
        else if (name == "baudrate")
            sync(m_settings.baudrate, v.toInt());
        else if (name == "parity")
            sync(m_settings.parity, parityFromVariant(v));
        else if (name == "databits")
            sync(m_settings.dataBits, v.toInt());
        else if (name == "stopbits")
            sync(m_settings.stopBits, v.toInt());
        else if (name == "ip_address")
            sync(m_settings.ipAddress, v.toString());
        else if (name == "clear_queue_if_timeout")
            m_settings.clearQueueIfTimeout = v.toBool();
    }
    // Set as a property, a setting takes the setters' road.
    if (connectionChanged)
        settingOfConnectionChanged();
    if (name == "clear_queue_if_timeout" && m_thread)
        m_thread->setClearQueueIfTimeout(v.toBool());
}

// --- port lock ------------------------------------------------------------

void Port::acquireLock()
{
    const ExchangeLease::Away away;
    m_link->lock.acquire();
}

void Port::releaseLock()
{
    m_link->lock.release();
}

bool Port::tryAcquireLock(int timeoutMs)
{
    const ExchangeLease::Away away;
    return m_link->lock.tryAcquire(1, timeoutMs);
}

PortLocker::PortLocker(Port *port)
    : m_link(port ? port->link() : nullptr)
{
    relock();
}

PortLocker::PortLocker(std::shared_ptr<PortLink> link)
    : m_link(std::move(link))
{
    relock();
}

PortLocker::PortLocker(Port *port, int timeoutMs)
    : PortLocker(port ? port->link() : nullptr, timeoutMs)
{
}

PortLocker::PortLocker(std::shared_ptr<PortLink> link, int timeoutMs)
    : m_link(std::move(link))
{
    if (!m_link)
        return;
    const ExchangeLease::Away away;
    m_locked = m_link->lock.tryAcquire(1, timeoutMs);
}

PortLocker::~PortLocker()
{
    unlock();
}

void PortLocker::unlock()
{
    if (m_link && m_locked) {
        m_link->lock.release();
        m_locked = false;
    }
}

void PortLocker::relock()
{
    if (m_link && !m_locked) {
        const ExchangeLease::Away away;
        ++m_link->waiting;
        m_link->lock.acquire();
        --m_link->waiting;
        m_locked = true;
    }
}

// --- map ------------------------------------------------------------------

QVariantMap Port::save()
{
    QVariantMap map;
    map.insert(kName, name());
    map.insert(kEnabled, isEnabled());
    map.insert(kPriority, priority());
    map.insert(kPollingPeriod, pollingPeriod());
    map.insert(kPortType, portTypeName(portType()));
    map.insert(kIpAddress, ipAddress());
    map.insert(kSerialName, serialName());
    map.insert(kBaudrate, baudrate());
    // The character code, not a QChar: a QChar variant would reach JSON as a string.
    map.insert(kParity, int(parity().unicode()));
    map.insert(kDatabits, dataBits());
    map.insert(kStopbits, stopBits());
    map.insert(kClearQueue, clearQueueIfTimeout());
    QVariantList list;
    for (Device *device : devices())
        list.append(device->save());
    map.insert(kDevices, list);
    return map;
}

bool Port::load(const QVariantMap &map)
{
    LOG_INFO << map.value(kName).toString();
    setName(map.value(kName).toString());
    setEnabled(map.value(kEnabled).toBool());
    setPriority(map.value(kPriority).toInt());
    setPollingPeriod(map.value(kPollingPeriod).toInt());
    setPortType(portTypeFromName(map.value(kPortType).toString()));
    setIpAddress(map.value(kIpAddress).toString());
    // The file's name is kept as it is, even where another port names the
    // same line: which of them talks is settled when a line is opened.
    if (const QString serial = map.value(kSerialName).toString(); !serial.isEmpty())
        storeConnectionSetting(&Settings::serialName, serial, "serial_name");
    const int baud = map.value(kBaudrate).toInt();
    setBaudrate(baud == 0 ? 115200 : baud);
    const QChar parity = parityFromVariant(map.value(kParity));
    setParity(indexOfParity(parity) == 0 ? QLatin1Char('N') : parity);
    const int stop = map.value(kStopbits).toInt();
    setStopBits(stop == 0 ? 1 : stop);
    const int data = map.value(kDatabits).toInt();
    setDataBits(data == 0 ? 8 : data);
    setClearQueueIfTimeout(map.value(kClearQueue).toBool());

    const QVariantList list = map.value(kDevices).toList();
    for (const QVariant &entry : list) {
        const QVariantMap deviceMap = entry.toMap();
        if (Device *device = addDevice(deviceMap.value(kName).toString(), -1)) {
            device->load(deviceMap);
            // The address comes from the device's "address" tag once the
            // tree is loaded; one saved unknown gives none, so the address
            // the file keeps for the device stands in.
            const QString address = QStringLiteral("address");
            if (device->tagNames().contains(address) && !device->tag(address)->hasValue())
                device->setAddress(deviceMap.value(address).toInt());
        }
    }
    return true;
}

// --- connection and request primitives --------------------------------------

namespace {

const QString kTx = QStringLiteral("TX");
const QString kRx = QStringLiteral("RX");

QString notOpenedText(const QString &portName)
{
    return QStringLiteral("port '%1' is not opened").arg(portName);
}

// The error number of a failed library call. Never 0: a failure must not
// read as "No error".
int failureErrno()
{
    return errno != 0 ? errno : EMBBADDATA;
}

int stateCodeOf(int errorNumber)
{
    if (errorNumber == 0)
        return ServerItem::NoError;
    return platform::isTimeoutError(errorNumber) ? ServerItem::TimeoutError : ServerItem::ModbusError;
}

// Labels the exchange for the trace and forgets the previous one, so that
// an exchange that never reaches the line shows no stale frames.
void prepareExchange(modbus_t *ctx, const QString &label)
{
    modbus_set_dbg_context(ctx, label.toLocal8Bit().constData());
    modbus_clear_txrx_bufs(ctx);
    errno = 0;
}

QString latin1UpToZero(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

// A function-17 reply names a model when it has more than the two status
// bytes and holds a blank or one of the identifiers that carry none.
bool isIdentification(const QByteArray &reply)
{
    if (reply.size() <= 2)
        return false;
    static const char *const kModels[] = {"BFJ6Y", "QL7210", "QL7221", "QL7231"};
    if (reply.contains(' '))
        return true;
    for (const char *model : kModels) {
        if (reply.contains(model))
            return true;
    }
    return false;
}

} // namespace

bool Port::open()
{
    LOG_INFO << "";
    if (isOpen()) {
        const QString text = QStringLiteral("port '%1' already opened").arg(name());
        setErrorText(text);
        LOG_ERR << text;
        return false;
    }

    // One snapshot of the settings: the connection keeps what it opened with.
    // The device the name stands for now is the line opened and held,
    // however the name resolves later.
    const OpenedConnection::Settings settings = connectionSettings(nullptr);
    const QString line =
        settings.portType == ModbusRtu ? platform::canonicalSerialPath(settings.line.portName) : QString();
    return openOn(settings, line);
}

bool Port::openWith(const SerialPortSettings &line)
{
    if (isOpenWith(line))
        return true;
    applyLineSettings(line);
    const OpenedConnection::Settings settings = connectionSettings(nullptr);
    if (isOpen() && m_link->opened.isOpenOnLineOf(settings)) {
        // Only the line's speed or format changes: the port stays on the
        // line it holds, wherever its name points meanwhile.
        const QString held = m_link->opened.line();
        LOG_INFO << QStringLiteral("port '%1': opened again on %2 as %3").arg(name(), held, settingsText());
        PortLink::free(m_link->ctx.exchange(nullptr));
        return openOn(settings, held);
    }
    if (isOpen())
        close();
    return open();
}

bool Port::openOn(const OpenedConnection::Settings &settings, const QString &line)
{
    modbus_t *ctx = nullptr;
    if (settings.portType != ModbusRtu) {
        QString host;
        int portNumber = 0;
        QString portText;
        if (!splitIpAddress(settings.ipAddress, &host, &portNumber, &portText)) {
            const QString text = QStringLiteral("invalid TCP port '%1' in '%2'").arg(portText, settings.ipAddress);
            setErrorText(text);
            setStateCode(LinkError);
            LOG_INFO << text;
            return false;
        }
        m_link->opened.open(settings, QString(), name());
        ctx = ftmodbus_new_tcp(host.toLocal8Bit().constData(), portNumber);
    } else {
        const SerialPortSettings &s = settings.line;
        OpenedConnection::Holder holder;
        if (!m_link->opened.open(settings, line, name(), &holder)) {
            const QString text = holder.scan ? tr("Serial port %1 is being scanned").arg(s.portName)
                                             : tr("Serial port %1 is open by port %2").arg(s.portName, holder.portName);
            setErrorText(text);
            setStateCode(LinkError);
            LOG_INFO << QStringLiteral("port '%1': %2 is held by %3")
                            .arg(name(), line,
                                 holder.scan ? QStringLiteral("a scan") : QStringLiteral("port '%1'").arg(holder.portName));
            return false;
        }
        ctx = ftmodbus_new_rtu(line.toLocal8Bit().constData(), s.baudRate, s.parity, s.dataBits, s.stopBits);
    }
    if (!ctx) {
        m_link->opened.close();
        const QString text = QStringLiteral("fail create port for '%1'").arg(settings.line.portName);
        setErrorText(text);
        setStateCode(LinkError);
        LOG_INFO << text;
        return false;
    }

    int rc = 0;
    int error = 0;
    // The port may go while the connection is made: its link stays with
    // this exchange.
    const std::shared_ptr<PortLink> link = m_link;
    {
        const ExchangeLease::Away away;
        rc = ftmodbus_connect(ctx);
        error = errno;
    }
    if (ExchangeLease::isAbandoned()) {
        ftmodbus_free(ctx);
        link->opened.close();
        return false;
    }
    if (rc == -1) {
        ftmodbus_free(ctx);
        m_link->opened.close();
        const QString text = modbusErrorText(error);
        setErrorText(text);
        LOG_INFO << QStringLiteral("port '%1', mbrc=%2, modbus_connect error: %3").arg(name(), QString::number(rc), text);
        return false;
    }

    modbus_set_rx_dbg_handler(ctx, rxHandler);
    modbus_set_tx_dbg_handler(ctx, txHandler);
    m_link->ctx.store(ctx);
    LOG_INFO << QStringLiteral("port '%1', opened").arg(name());
    setErrorText(QString());
    setStateCode(NoError);
    LOG_INFO << "responseTimeOut-" << responseTimeout() << "byteTimeout-" << byteTimeout();
    return true;
}

bool Port::isOpenWith(const SerialPortSettings &line) const
{
    return isOpen() && m_link->opened.isOpenWith(connectionSettings(&line));
}

OpenedConnection::Settings Port::connectionSettings(const SerialPortSettings *line) const
{
    QReadLocker locker(&m_settingsLock);
    OpenedConnection::Settings s;
    s.portType = m_settings.portType;
    if (s.portType != ModbusRtu) {
        s.ipAddress = m_settings.ipAddress;
        return s;
    }
    s.line.portName = m_settings.serialName;
    s.line.baudRate = line ? line->baudRate : m_settings.baudrate;
    s.line.dataBits = line ? line->dataBits : m_settings.dataBits;
    s.line.parity = line ? line->parity : m_settings.parity.toLatin1();
    s.line.stopBits = line ? line->stopBits : m_settings.stopBits;
    return s;
}

void Port::close()
{
    LOG_INFO << name();
    m_link->close();
}

bool Port::isPeerClosed() const
{
    modbus_t *ctx = context();
    return ctx && ftmodbus_peer_closed(ctx) == 1;
}

void Port::setResponseTimeout(int ms)
{
    if (modbus_t *ctx = context(); ctx && ms >= 0)
        modbus_set_response_timeout(ctx, uint32_t(ms / 1000), uint32_t(ms % 1000) * 1000);
}

void Port::setByteTimeout(int ms)
{
    if (modbus_t *ctx = context(); ctx && ms >= 0)
        modbus_set_byte_timeout(ctx, uint32_t(ms / 1000), uint32_t(ms % 1000) * 1000);
}

int Port::responseTimeout() const
{
    uint32_t sec = 0;
    uint32_t usec = 0;
    if (modbus_t *ctx = context())
        modbus_get_response_timeout(ctx, &sec, &usec);
    return int(sec * 1000 + usec / 1000);
}

int Port::byteTimeout() const
{
    uint32_t sec = 0;
    uint32_t usec = 0;
    if (modbus_t *ctx = context())
        modbus_get_byte_timeout(ctx, &sec, &usec);
    return int(sec * 1000 + usec / 1000);
}

QString Port::traceLine(const QString &direction, modbus_t *ctx, const QByteArray &frame)
{
    if (frame.isEmpty())
        return QString();
    // "hh:mm:ss.zzz TX(first/second): frame", written into one allocation:
    // two lines per exchange.
    char first[24];
    char second[24];
    const auto firstEnd = std::to_chars(first, first + sizeof first, ModbusLogger::responseTimeMs(ctx, 1)).ptr;
    const auto secondEnd = std::to_chars(second, second + sizeof second, ModbusLogger::responseTimeMs(ctx, 2)).ptr;
    const int length = int(frame.size());
    QString line(ModbusLogger::TimeOfDayLength + 1 + direction.size() + 1 + (firstEnd - first) + 1
                     + (secondEnd - second) + 3 + 3 * length - 1,
                 Qt::Uninitialized);
    QChar *out = ModbusLogger::writeTimeOfDay(line.data());
    *out++ = QLatin1Char(' ');
    out = std::copy(direction.cbegin(), direction.cend(), out);
    *out++ = QLatin1Char('(');
    out = std::transform(first, firstEnd, out, [](char c) { return QLatin1Char(c); });
    *out++ = QLatin1Char('/');
    out = std::transform(second, secondEnd, out, [](char c) { return QLatin1Char(c); });
    *out++ = QLatin1Char(')');
    *out++ = QLatin1Char(':');
    *out++ = QLatin1Char(' ');
    write_hex(out, reinterpret_cast<const unsigned char *>(frame.constData()), length);
    return line;
}

void Port::setLastError(int errorNumber, QString *rxLine, QString *txLine)
{
    const int code = stateCodeOf(errorNumber);
    setState(code, errorString(code, errorNumber));
    modbus_t *ctx = context();
    if (!ctx)
        return;
    m_droppedReplies.note(ctx, name());
    traceExchange(ctx, rxLine, txLine);
}

void Port::traceExchange(modbus_t *ctx, QString *rxLine, QString *txLine)
{
    modbus_msg_t msg;
    if (txLine) {
        msg.length = 0;
        modbus_get_tx_msg(ctx, &msg);
        *txLine = traceLine(kTx, ctx, QByteArray::fromRawData(reinterpret_cast<const char *>(msg.data), msg.length));
    }
    if (rxLine) {
        msg.length = 0;
        modbus_get_rx_msg(ctx, &msg);
        *rxLine = traceLine(kRx, ctx, QByteArray::fromRawData(reinterpret_cast<const char *>(msg.data), msg.length));
    }
}

template<class Request>
bool Port::runPrimitive(const QString &label, int slave, QString *rxLine, QString *txLine, Request request)
{
    modbus_t *ctx = context();
    if (!ctx) {
        setErrorText(notOpenedText(name()));
        return false;
    }
    prepareExchange(ctx, label);
    int error = 0;
    bool sent = false;
    if (modbus_set_slave(ctx, slave) == -1) {
        error = failureErrno();
    } else {
        const ExchangeLease::Away away;
        error = request(ctx);
        sent = true;
    }
    // Abandoned meanwhile: the port may be gone, the answer is nobody's.
    // Cancelled, the port is still there, and what went on the line is told.
    if (ExchangeLease::isAbandoned()) {
        if (ExchangeLease::isCancelled() && sent)
            traceCancelled(ctx, rxLine, txLine);
        return false;
    }
    setLastError(error, rxLine, txLine);
    closeIfConnectionLost(error);
    return error == 0;
}

void Port::closeIfConnectionLost(int errorNumber)
{
    // A time-out or a bad reply leaves the link as it is.
    modbus_t *ctx = context();
    if (!ctx || errorNumber == 0 || ftmodbus_link_lost(ctx, errorNumber) != 1)
        return;
    LOG_INFO << QStringLiteral("port '%1': connection lost (%2), closed")
                    .arg(name(), QString::fromLocal8Bit(modbus_strerror(errorNumber)));
    close();
}

void Port::traceCancelled(modbus_t *ctx, QString *rxLine, QString *txLine)
{
    modbus_msg_t msg;
    if (txLine) {
        msg.length = 0;
        modbus_get_tx_msg(ctx, &msg);
        *txLine = traceLine(kTx, ctx, QByteArray::fromRawData(reinterpret_cast<const char *>(msg.data), msg.length));
    }
    if (!rxLine)
        return;
    msg.length = 0;
    modbus_get_rx_msg(ctx, &msg);
    if (msg.length <= 0)
        return;
    if (ExchangeLease::wasAbandonedBefore(ftmodbus_get_reply_end_us(ctx)))
        *rxLine = tr("%1 RX dropped (no request awaits it): %2")
                      .arg(ModbusLogger::timeOfDay(), to_hex(msg.data, msg.length));
    else
        *rxLine = traceLine(kRx, ctx, QByteArray::fromRawData(reinterpret_cast<const char *>(msg.data), msg.length));
}

bool Port::readBits(const QString &label, int slave, int address, int function, QByteArray &data, QString *rxLine,
                    QString *txLine)
{
    data.clear();
    return runPrimitive(label, slave, rxLine, txLine, [&](modbus_t *ctx) {
        uint8_t bit = 0;
        const int rc = function == MODBUS_FC_READ_COILS ? ftmodbus_read_bits(ctx, address, 1, &bit)
                                                        : ftmodbus_read_input_bits(ctx, address, 1, &bit);
        if (rc != 1)
            return failureErrno();
        data = QByteArray(1, bit ? '\1' : '\0');
        return 0;
    });
}

bool Port::readRegisters(const QString &label, int slave, int address, int function, int byteCount,
                         QByteArray &data, QString *rxLine, QString *txLine)
{
    data.clear();
    return runPrimitive(label, slave, rxLine, txLine, [&](modbus_t *ctx) {
        if (byteCount < 2 || byteCount % 2 != 0)
            return int(EINVAL);
        const int count = byteCount / 2;
        QVarLengthArray<uint16_t, 4> registers(count);
        const int rc = function == MODBUS_FC_READ_INPUT_REGISTERS
            ? ftmodbus_read_input_registers(ctx, address, count, registers.data())
            : ftmodbus_read_registers(ctx, address, count, registers.data());
        if (rc != count)
            return failureErrno();
        // The image is the wire's byte sequence reversed: the first
        // register (most significant) ends up at the end.
        data.resize(byteCount);
        char *image = data.data();
        for (int i = 0; i < count; ++i) {
            image[byteCount - 1 - 2 * i] = char(registers[i] >> 8);
            image[byteCount - 2 - 2 * i] = char(registers[i] & 0xff);
        }
        return 0;
    });
}

bool Port::writeBits(const QString &label, int slave, int address, int function, const QByteArray &data,
                     QString *rxLine, QString *txLine)
{
    return runPrimitive(label, slave, rxLine, txLine, [&](modbus_t *ctx) {
        const uint8_t on = (!data.isEmpty() && data.at(0) != 0) ? 1 : 0;
        const int rc = function == MODBUS_FC_WRITE_SINGLE_COIL ? ftmodbus_write_bit(ctx, address, on)
                                                               : ftmodbus_write_bits(ctx, address, 1, &on);
        return rc == 1 ? 0 : failureErrno();
    });
}

bool Port::writeRegisters(const QString &label, int slave, int address, int function, const QByteArray &data,
                          QString *rxLine, QString *txLine)
{
    return runPrimitive(label, slave, rxLine, txLine, [&](modbus_t *ctx) {
        const int size = int(data.size());
        if (size < 2 || size % 2 != 0)
            return int(EINVAL);
        const int count = size / 2;
        const auto *image = reinterpret_cast<const uchar *>(data.constData());
        QVarLengthArray<uint16_t, 4> registers(count);
        for (int i = 0; i < count; ++i)
            registers[i] = uint16_t((image[size - 1 - 2 * i] << 8) | image[size - 2 - 2 * i]);
        // Function 6 carries one register; a wider value goes whole with 16.
        int rc = 0;
        if (function == MODBUS_FC_WRITE_SINGLE_REGISTER && count == 1)
            rc = ftmodbus_write_register(ctx, address, registers[0]) == 1 ? count : -1;
        else
            rc = ftmodbus_write_registers(ctx, address, count, registers.data());
        return rc == count ? 0 : failureErrno();
    });
}

QByteArray Port::sendRawRequest(const QByteArray &request, QString *rxLine, QString *txLine, bool setError)
{
    QByteArray reply;
    int code = NoError;
    QString text;
    modbus_t *ctx = context();
    if (!ctx) {
        text = notOpenedText(name());
        if (setError) {
            setErrorText(text);
            return reply;
        }
        code = LinkError;
    } else {
        prepareExchange(ctx, path());
        const auto *bytes = reinterpret_cast<const uint8_t *>(request.constData());
        const int slave = request.isEmpty() ? 0 : bytes[0];
        int error = 0;
        // The reply must come from the slave the request addresses.
        if (modbus_set_slave(ctx, slave) == -1) {
            error = failureErrno();
            code = ModbusError;
        } else if (ftmodbus_send_raw_request(ctx, bytes, int(request.size())) < 1) {
            error = failureErrno();
            code = LinkError;
        } else {
            uint8_t frame[MODBUS_MAX_ADU_LENGTH];
            const int length = ftmodbus_receive_confirmation(ctx, frame);
            // The slave address follows the MBAP header on TCP.
            const int at = modbus_get_header_length(ctx) - 1;
            if (length < 1) {
                error = failureErrno();
                code = ModbusError;
            } else if (slave != MODBUS_BROADCAST_ADDRESS && (length <= at || frame[at] != slave)) {
                error = EMBBADSLAVE;
                code = ModbusError;
            } else {
                reply = QByteArray(reinterpret_cast<const char *>(frame), length);
            }
        }
        if (setError) {
            setLastError(error, rxLine, txLine);
            closeIfConnectionLost(error);
            return reply;
        }
        text = errorString(code, error);
        m_droppedReplies.note(ctx, name());
        closeIfConnectionLost(error);
    }

    setState(code, text);
    if (code != NoError) {
        LOG_ERR << QStringLiteral("error processing raw request '%1' - %2").arg(path(), text);
        if (ServerItem *server = parentItem())
            server->addErrorCount();
    }
    return reply;
}

bool Port::checkDevice(const QString &modbusId, int address, int *deviceCode, QString *replyText, QString *rxLine,
                       QString *txLine)
{
    modbus_t *ctx = context();
    if (!ctx) {
        const QString text = notOpenedText(name());
        LOG_INFO << QStringLiteral("check error '%1' - %2").arg(modbusId, text);
        setState(LinkError, text);
        return false;
    }
    prepareExchange(ctx, QStringLiteral("check fun17 to %1").arg(modbusId));
    // Without the address selected the request would go to the previous slave.
    if (modbus_set_slave(ctx, address) == -1) {
        setState(ModbusError, errorString(ModbusError, failureErrno()));
        return false;
    }

    uint8_t buffer[256] = {};
    int count = 0;
    int error = 0;
    {
        const ExchangeLease::Away away;
        count = ftmodbus_report_slave_id(ctx, int(sizeof buffer), buffer);
        error = count < 1 ? failureErrno() : 0;
    }
    // Abandoned meanwhile: the port may be gone, the answer is nobody's.
    // Cancelled, the port is still there, and what went on the line is told.
    if (ExchangeLease::isAbandoned()) {
        if (ExchangeLease::isCancelled())
            traceCancelled(ctx, rxLine, txLine);
        return false;
    }
    m_droppedReplies.note(ctx, name());
    traceExchange(ctx, rxLine, txLine);
    if (count < 1) {
        if (platform::isTimeoutError(error)) {
            setState(TimeoutError,
                     tr("*** Not found %1 at address %2 via %3").arg(modbusId, QString::number(address), settingsText()));
        } else {
            setState(ModbusError, errorString(ModbusError, error));
        }
        closeIfConnectionLost(error);
        return false;
    }

    const QByteArray reply(reinterpret_cast<const char *>(buffer), qMin(count, int(sizeof buffer)));
    if (!isIdentification(reply)) {
        // The exchange worked; the refusal is the result and the text.
        setState(NoError, tr("*** Uncorrect reply17: %1 from address %2 via %3")
                              .arg(latin1UpToZero(reply), QString::number(address), settingsText()));
        return false;
    }

    LOG_INFO << to_hex(reply.left(1));
    const int code = qint8(buffer[0]);
    const QString text = latin1UpToZero(reply.mid(2));
    const QString model = text.left(text.indexOf(QLatin1Char(' ')));
    LOG_INFO << "ID: " << code << " SPEC:" << text;
    if (model != modbusId) {
        setState(NoError, tr("*** Not found %1 at address %2 via %3. It's was found %4")
                              .arg(modbusId, QString::number(address), settingsText(), text));
        return false;
    }
    if (deviceCode)
        *deviceCode = code;
    if (replyText)
        *replyText = text;
    setState(NoError, errorString(NoError, 0));
    return true;
}
