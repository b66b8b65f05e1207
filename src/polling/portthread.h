#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QThread>
#include <QVariant>

#include <atomic>
#include <vector>

class Device;
class Port;
class Scheduler;
class Tag;
class Worker;

// The polling thread of one port. Its event loop runs the scheduler's
// timers; it owns the port's worker (a thread of its own) and scheduler,
// turns attached devices into scheduled tags and single GUI requests into
// requests, and offers the statistics of the port's polling.
//
// The object lives in the GUI thread, which calls every public function.
// shutdown() (also run by the destructor) stops the scheduler and the
// worker and waits for the worker thread.
class PortThread : public QThread
{
    Q_OBJECT
public:
    enum Mode { SinglePass = 1, Periodic = 2 };

    explicit PortThread(Port *port);
    ~PortThread() override;

    // Single pass: the worker processes what is queued and ends; no scheduler.
    void startOnce();

    // Schedules the device's polling tags, recording the (tag, period)
    // entries so that removeDevice takes out exactly those.
    void attachDevice(Device *device);
    // Unschedules the device, drops its queued requests and waits for a
    // request of it in progress: afterwards nothing here touches its tags.
    void removeDevice(Device *device);
    // Drops the device's queued requests (e.g. abandoned hand-overs) and
    // waits for one in progress, without unscheduling anything.
    void releaseDevice(Device *device);
    void setPort(Port *port);

    // Queues a read (write false) or a write of value under the tag's
    // hand-over ticket; false when the full queue refused it (the hand-over
    // is then finished already). ahead, when given, receives the tags of
    // the requests that leave before it (Worker::addRequest).
    bool tagToRequest(Tag *tag, bool write, const QVariant &value, quint64 ticket,
                      std::vector<const Tag *> *ahead = nullptr);
    void requestDeviceTags(Device *device);

    bool clearQueueIfTimeout() const;
    void setClearQueueIfTimeout(bool on);

    // After the port thread has ended; idempotent.
    void shutdown();

    Port *port() const { return m_port; }
    quint32 threadId() const { return m_threadId.load(); }
    int mode() const { return m_mode; }
    Worker *worker() const { return m_worker; }
    Scheduler *scheduler() const { return m_scheduler; }

    // Statistics (GUI thread).
    int scheduledTagCount() const;
    bool isQueueJammed() const;
    int pendingCount() const;
    qint64 scheduledCount() const;
    qint64 processedCount() const;
    qint64 droppedCount() const;
    qint64 failedCount() const;
    qint64 maxTime() const;
    qint64 minTime() const;
    qint64 avgTime() const;
    // Drops during the last completed window of window() ms; now in seconds since 1970 UTC.
    qint64 droppedInWindow(qint64 now);
    int window() const { return m_window; }

signals:
    // Relayed from the worker (queued) once something listens.
    void requestProcessed();

protected:
    void run() override;
    void connectNotify(const QMetaMethod &signal) override;

private slots:
    void onStarted();
    // Stops the scheduler and the worker and waits for the worker thread;
    // connected to nothing, shutdown() runs it.
    void onFinished();

private:
    void updateWindow();

    Worker *m_worker = nullptr;
    Scheduler *m_scheduler = nullptr;
    Port *m_port = nullptr;
    int m_mode = Periodic;
    std::atomic<quint32> m_threadId{0};
    bool m_relaying = false;

    // (tag, period) entries scheduled per attached device
    QHash<Device *, QList<QPair<Tag *, int>>> m_scheduled;

    // statistics window (GUI thread)
    qint64 m_droppedAtWindowStart = 0;
    qint64 m_windowStart = 0;
    qint64 m_droppedInLastWindow = 0;
    int m_window = 0;
};
