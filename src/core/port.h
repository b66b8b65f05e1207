#pragma once

#include "core/droppedreplies.h"
#include "core/exchangelease.h"
#include "core/jobturn.h"
#include "core/openedconnection.h"
#include "core/serialportsettings.h"
#include "core/serveritem.h"

#include <QPointer>
#include <QSemaphore>
#include <QStringList>

#include <modbus/modbus.h>

#include <QDeadlineTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class Device;
class HandOver;
class PortThread;
class Server;
class Worker;

QString portTypeName(int type);
int portTypeFromName(const QString &name);

// The connection of a port and its lock, shared with whoever holds the lock
// (PortLocker): a port that goes while its exchange thread waits for the
// line leaves both to that exchange, which lets go of them when it returns.
struct PortLink {
    PortLink() = default;
    ~PortLink();
    Q_DISABLE_COPY_MOVE(PortLink)

    // Closes and frees a context of the port.
    static void free(modbus_t *ctx);
    // Closes the connection; the caller holds the lock.
    void close()
    {
        free(ctx.exchange(nullptr));
        opened.close();
    }

    QSemaphore lock{1};
    std::atomic<modbus_t *> ctx{nullptr};
    // What ctx was opened with, and the serial line it holds.
    OpenedConnection opened;
    // Exchanges blocked on the lock right now: a scan lets them go first.
    std::atomic<int> waiting{0};
    // Exchanges in the pause their device keeps after each request: the
    // port is not done with the line, though it holds no lock meanwhile.
    std::atomic<int> pausing{0};

    // Counts a pause for its scope.
    class Pause
    {
    public:
        explicit Pause(std::shared_ptr<PortLink> link)
            : m_link(std::move(link))
        {
            ++m_link->pausing;
        }
        ~Pause() { --m_link->pausing; }
        Q_DISABLE_COPY_MOVE(Pause)

    private:
        std::shared_ptr<PortLink> m_link;
    };
};

// One Modbus connection (RTU on a serial line or TCP) and the devices on it.
// The settings are dynamic properties for the editors and the files; the
// typed getters read a copy kept under the port's settings lock, so the
// polling worker and archive threads may call them.
class Port : public ServerItem
{
    Q_OBJECT
public:
    enum PortType { ModbusRtu = 0, ModbusTcp = 1 };
    static constexpr int BaudrateCount = 8;
    static constexpr int DefaultTcpPort = 502;

    explicit Port(Server *parent);
    ~Port() override;

    QList<Tag *> tags() const override;
    QList<Tag *> activeTags() const override;
    QString path() const override;
    QIcon icon() const override;
    bool load(const QVariantMap &map) override;
    QVariantMap save() override;
    int type() const override { return PortKind; }
    ServerItem *newChild() override;
    // Polling lets go of the devices before they go.
    bool removeChildren(int pos, int count) override;

    // Tree (GUI thread).
    Server *server() const;
    QList<Device *> devices() const;
    Device *deviceByName(const QString &name) const;
    QStringList deviceNames() const;
    Device *deviceByAddress(int address) const;
    Device *addDevice(const QString &name, int pos = -1);
    void removeDevice(const QString &name);
    int deviceCount() const { return childCount(); }
    bool hasCheckedDevices() const;
    QList<Device *> checkedDevices() const;
    bool isReadingArchive() const;
    bool hasDevicesToRequest() const;

    // Settings: getters thread-safe, setters in the GUI thread.
    int portType() const;
    void setPortType(int type);
    int pollingPeriod() const;
    void setPollingPeriod(int ms);
    int priority() const;
    void setPriority(int priority);
    QString serialName() const;
    bool isSerialNameFree(const QString &name) const;
    bool setSerialName(const QString &name);
    // Leaves the port without a serial device: its serial name becomes a
    // stand-in as a new port's ("Port%1") that no port uses.
    void dropSerialName();
    int baudrate() const;
    void setBaudrate(int baudrate);
    QChar parity() const;
    void setParity(QChar parity);
    int dataBits() const;
    void setDataBits(int bits);
    int stopBits() const;
    void setStopBits(int bits);
    QString ipAddress() const;
    void setIpAddress(const QString &address);
    bool clearQueueIfTimeout() const;
    void setClearQueueIfTimeout(bool on);

    // The serial line as one record (name, baud rate, data bits, parity, stop bits).
    SerialPortSettings lineSettings() const;
    // Baud rate, parity, data and stop bits from a record; the serial name
    // stays. Safe from any thread: the properties follow in the GUI thread.
    void applyLineSettings(const SerialPortSettings &settings);

    // The connection as the user reads it: "COM3 ; 9600 ; 8N1" for a serial
    // line, "host:port" for TCP.
    QString settingsText() const;
    int baudrateIndex(int baudrate = -1) const;
    void setBaudrateIndex(int index);
    int parityIndex(QChar parity = QLatin1Char(' ')) const;
    void setParityIndex(int index);
    static int baudrateAt(int index);
    static int indexOfBaudrate(int baudrate);
    static int indexOfParity(QChar parity);
    static QChar parityAt(int index);

    // Port lock: one token; every open, close and exchange holds it.
    void acquireLock();
    void releaseLock();
    bool tryAcquireLock(int timeoutMs = 0);

    // Connection and request primitives; callers hold the port lock.
    bool isOpen() const { return m_link->ctx.load() != nullptr; }
    modbus_t *context() const { return m_link->ctx.load(); }
    const std::shared_ptr<PortLink> &link() const { return m_link; }
    // Opens the connection with the settings of this moment; a serial one
    // is refused while another connection holds its line.
    bool open();
    // Opened as the settings say with the baud rate, data bits, parity and
    // stop bits of line (a serial port's), which the port takes: an open
    // connection that differs only in those is opened again on the line it
    // holds (a new choice of line is no part of it), any other is closed
    // and opened anew.
    bool openWith(const SerialPortSettings &line);
    void close();
    // Open, and opened as the settings say now with the baud rate, data
    // bits, parity and stop bits of line (a serial port's): an exchange
    // may use it as it is.
    bool isOpenWith(const SerialPortSettings &line) const;
    // The peer has closed or reset the TCP connection since it was made (a
    // restarted instrument, say), or the serial line has hung up (adapter
    // unplugged); the port then needs opening again.
    bool isPeerClosed() const;
    void setResponseTimeout(int ms);
    void setByteTimeout(int ms);
    int responseTimeout() const;
    int byteTimeout() const;
    static QString traceLine(const QString &direction, modbus_t *ctx, const QByteArray &frame);
    void setLastError(int errorNumber, QString *rxLine, QString *txLine);
    bool readBits(const QString &label, int slave, int address, int function, QByteArray &data, QString *rxLine,
                  QString *txLine);
    bool readRegisters(const QString &label, int slave, int address, int function, int byteCount, QByteArray &data,
                       QString *rxLine, QString *txLine);
    bool writeBits(const QString &label, int slave, int address, int function, const QByteArray &data,
                   QString *rxLine, QString *txLine);
    bool writeRegisters(const QString &label, int slave, int address, int function, const QByteArray &data,
                        QString *rxLine, QString *txLine);
    QByteArray sendRawRequest(const QByteArray &request, QString *rxLine, QString *txLine, bool setError);
    // The identification (function 17) of the slave at address; the lines
    // receive the exchange's traffic as the reads and writes give theirs.
    bool checkDevice(const QString &modbusId, int address, int *deviceCode, QString *replyText,
                     QString *rxLine = nullptr, QString *txLine = nullptr);
    // The traffic lines of what the port's exchanges found on the line that
    // answered no request (a late reply, noise) and named the unit, since
    // the unit's last exchange; they are forgotten. Empty when nothing was
    // dropped.
    QStringList takeDroppedLines(int unit) { return m_droppedReplies.take(unit); }
    // How many such replies the port has dropped since it was made.
    quint64 droppedReplyCount() const { return m_droppedReplies.count(); }

    // Periodic polling and hand-over of single requests (GUI thread).
    //
    // One exchange thread per port (a Worker) carries out every exchange of
    // its devices: the polled reads, the window's reads and writes and jobs
    // such as the check. It is made on first use and kept until the port
    // goes; a new one (after one was stopped) takes over only once the old
    // one has ended. The polling thread (PortThread) only feeds it. Nothing
    // here waits for the line: what stops or goes abandons the request on
    // the line (its answer is dropped) and the thread ends it on its own.
    enum HandOverResult { HandOverFinished = 0, HandOverTimedOut = -1, HandOverDropped = -2, HandOverCancelled = -3 };
    // Runs every few milliseconds of a hand-over's wait (the editors let the
    // window repaint there); false ends the wait (the user cancelled).
    using WaitStep = std::function<bool()>;
    bool attachDeviceToPeriodRequest(Device *device);
    // Unschedules the device; its queued polled reads are dropped and one on
    // the line is abandoned. The last device stops the polling thread.
    bool detachDeviceFromPeriodRequest(Device *device);
    // Hands a read, or a write of value, to the port's exchange thread and
    // waits for it; no exchange runs on the caller's thread. The request
    // leaves after what was queued before it at a
    // higher priority, and before the polled reads of its own, so the wait
    // is bounded by the time-outs of the request in progress, of those and
    // of its own. Past that bound, or when the worker has ended, the tag
    // gets "Timeout error", the request is dropped or abandoned on the line
    // (its late answer fills nothing), and HandOverTimedOut is returned.
    // When whileWaiting returns false the wait ends the same way at once
    // with HandOverCancelled. A request whose answer came before it could
    // be given up is done with it, and ends as it would have anyway. A
    // request the queue refused or dropped unprocessed gives the tag an
    // error state and HandOverDropped, so no caller takes an exchange that
    // never happened for a success; should the tag or the port go while
    // whileWaiting runs, HandOverDropped is returned at once.
    int processTagByThread(Tag *tag, bool write, const QVariant &value, const WaitStep &whileWaiting = {});
    // The same for an exchange with the device that is no tag's read or
    // write (the check): work runs on the port's thread, ahead of the
    // device's polled reads. HandOverFinished once it ran; work must touch
    // the device only while releaseDevice() has not let go of it, and no
    // more once ExchangeLease::isAbandoned() says so.
    // covered: the tags the work exchanges, so the wait allows for each. A
    // job given up (Cancel, its bound passed) is abandoned on the line.
    // Without a device the job is the port's own (its connection test): it
    // goes ahead of every queued read, and should the port go meanwhile,
    // HandOverDropped is returned at once.
    int runOnPortThread(Device *device, std::function<bool()> work, const WaitStep &whileWaiting = {},
                        const std::vector<const Tag *> &covered = {});
    // The same for a job in turns (one exchange each, a list of reads): its
    // first turn goes ahead of the device's polled reads, each further turn
    // behind the requests of its priority that fell due meanwhile, polled
    // reads of the port's other devices included (after a turn that said
    // AgainAtOnce, ahead of them); the wait allows for those.
    // HandOverFinished once a turn said Done or Failed.
    int runOnPortThread(Device *device, std::function<JobTurn()> turn, const WaitStep &whileWaiting = {},
                        const std::vector<const Tag *> &covered = {});
    // A job of the port's own that nobody waits for (a close after a
    // download, a re-open on a new serial device): it takes its turn on the
    // port's thread; dropped when the port goes first.
    void postToPortThread(std::function<bool()> work);
    // Closes the connection by such a job, between the exchanges of the
    // port's thread.
    void closeOnPortThread();
    // The same; a write sends the tag's value of this moment, so the caller
    // stores the value to write in the tag first.
    int processTagByThread(Tag *tag, bool write);
    // Before a device's tags go (load, removal): detaches it when attached,
    // drops its queued requests and abandons one on the line. Afterwards no
    // thread of the port touches the device's tags, nor the device itself
    // unless it stays (DeviceFate::Stays): then a request on the line still
    // writes its traffic to the device's log. Never waits for the line.
    void releaseDevice(Device *device, DeviceFate fate = DeviceFate::MayGo);
    bool isThreadRunning() const;
    bool isAttachedToPeriodRequest(Device *device) const;
    int attachedDeviceCount() const;
    // Ends the polling thread (the scheduler's ticks): the queued polled
    // reads are dropped and one on the line is abandoned. The window's
    // requests go on; the next attach makes a new polling thread.
    void stopThread();
    void requestDeviceTags(Device *device);
    PortThread *portThread() const;
    // The port's exchange thread, made (not started) when there is none.
    Worker *worker();

signals:
    void threadFinished();
    void requestProcessed();
    // The polling thread started or stopped (GUI thread).
    void pollingChanged(bool running);

public slots:
    void onThreadFinished();

protected:
    void syncProperty(const QByteArray &name) override;

private:
    enum class WaitEnd { Finished, Expired, Cancelled, Gone };
    // The port's exchange thread, started; one that was stopped is replaced.
    Worker *requestWorker();
    void retireWorker();
    // How long a request of the tag (or, without one, a job with the
    // device) may take behind the requests ahead of it, with some slack.
    qint64 handOverBound(const Tag *tag, const Device *device, const std::vector<const Tag *> &ahead) const;
    // The waiter gives up on its request: true when it was taken from the
    // queue or the line before it was done (its hand-over then ended
    // unprocessed), false when it had ended.
    static bool giveUpHandOver(Worker *worker, Tag *tag, quint64 ticket);
    static bool giveUpJob(Worker *worker, HandOver &handOver);
    // Waits in slices until waitSlice() holds, the bound passes, the worker
    // ends, whileWaiting() gives up, or (while it ran) this port or the
    // subject went. moreMs, when given, tells after each slice by how much
    // the bound grew meanwhile.
    WaitEnd awaitHandOver(const QPointer<Worker> &worker, qint64 boundMs,
                          const std::function<bool(QDeadlineTimer)> &waitSlice, const WaitStep &whileWaiting,
                          QObject *subject, const std::function<qint64()> &moreMs = {});

    // The shell of the four request primitives: labels the exchange, selects
    // the slave, runs request(ctx) (0 or an error number) and records the
    // outcome with its trace lines.
    template<class Request>
    bool runPrimitive(const QString &label, int slave, QString *rxLine, QString *txLine, Request request);
    // After a failed exchange: a TCP connection that the peer closed or
    // reset, or a serial line whose device is gone, is closed, so that the
    // next exchange opens it afresh.
    void closeIfConnectionLost(int errorNumber);
    // The trace lines of a request cancelled on the line, which sets no
    // state: the frame sent, and the answer, which is nobody's when it came
    // after the Cancel.
    static void traceCancelled(modbus_t *ctx, QString *rxLine, QString *txLine);
    // The traffic lines of the exchange just done on ctx.
    static void traceExchange(modbus_t *ctx, QString *rxLine, QString *txLine);

    struct Settings {
        int portType = ModbusRtu;
        int pollingPeriod = 1000;
        int priority = 10;
        QString serialName;
        int baudrate = 115200;
        QChar parity = QLatin1Char('N');
        int stopBits = 1;
        int dataBits = 8;
        QString ipAddress;
        bool clearQueueIfTimeout = false;
    };
    template<typename T>
    T setting(T Settings::*member) const;
    template<typename T>
    void storeSetting(T Settings::*member, const T &value, const char *property);
    // A setting the open connection depends on.
    template<typename T>
    void storeConnectionSetting(T Settings::*member, const T &value, const char *property);
    void settingOfConnectionChanged();
    // The settings the connection opens with; a serial port's line
    // settings those of line when given.
    OpenedConnection::Settings connectionSettings(const SerialPortSettings *line) const;
    // Opens a connection with settings; a serial one on line (a device path).
    bool openOn(const OpenedConnection::Settings &settings, const QString &line);
    void publishLineProperties();

    std::shared_ptr<PortLink> m_link = std::make_shared<PortLink>();
    DroppedReplies m_droppedReplies;
    QList<Device *> m_periodicDevices;
    QPointer<PortThread> m_thread;
    // Owned; retired (not deleted under an exchange) when the port goes.
    Worker *m_worker = nullptr;

    mutable QReadWriteLock m_settingsLock;
    Settings m_settings;
};

// Holds a port's lock for a scope. unlock()/relock() let a holder give the
// lock back during a pause. The wait for the lock is a wait of the exchange
// lease (ExchangeLease::Away), and the lock outlives the port while held.
class PortLocker
{
public:
    explicit PortLocker(Port *port);
    // Waits at most timeoutMs for the lock; isLocked() tells whether it came.
    PortLocker(Port *port, int timeoutMs);
    // The lock of a port that another thread holds on to by its link.
    explicit PortLocker(std::shared_ptr<PortLink> link);
    // The same, waiting at most timeoutMs.
    PortLocker(std::shared_ptr<PortLink> link, int timeoutMs);
    ~PortLocker();
    void unlock();
    void relock();
    bool isLocked() const { return m_locked; }

private:
    Q_DISABLE_COPY(PortLocker)
    std::shared_ptr<PortLink> m_link;
    bool m_locked = false;
};
