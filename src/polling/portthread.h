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
// timers, which queue reads in the port's worker (its exchange thread, the
// port's own); it turns attached devices into scheduled tags and offers the
// statistics of the port's polling.
//
// The object lives in the GUI thread, which calls every public function.
// shutdown() (also run by the destructor) stops the scheduler and ends the
// loop; the worker goes on for the port, and nothing here waits for it.
class PortThread : public QThread
{
    Q_OBJECT
public:
    // Feeds worker, the port's one by default (made when there is none).
    explicit PortThread(Port *port, Worker *worker = nullptr);
    ~PortThread() override;

    // Schedules the device's polling tags, recording the (tag, period)
    // entries so that removeDevice takes out exactly those.
    void attachDevice(Device *device);
    // Unschedules the device, drops its queued polled reads and abandons
    // one on the line: afterwards polling touches none of its tags.
    void removeDevice(Device *device);
    // Drops the device's queued requests (e.g. abandoned hand-overs) and
    // abandons one on the line, without unscheduling anything.
    void releaseDevice(Device *device);
    void setPort(Port *port);
    // The port's worker was replaced: the ticks go to the new one.
    void setWorker(Worker *worker);

    // Queues a read (write false) or a write of value under the tag's
    // hand-over ticket; false when the full queue refused it (the hand-over
    // is then finished already). ahead, when given, receives the tags of
    // the requests that leave before it (Worker::addRequest).
    bool tagToRequest(Tag *tag, bool write, const QVariant &value, quint64 ticket,
                      std::vector<const Tag *> *ahead = nullptr);
    void requestDeviceTags(Device *device);

    bool clearQueueIfTimeout() const;
    void setClearQueueIfTimeout(bool on);
    // No tick clears the queue until each pause has been resumed.
    void pauseQueueClearing();
    void resumeQueueClearing();

    // After the port thread has ended; idempotent.
    void shutdown();

    Port *port() const { return m_port; }
    quint32 threadId() const { return m_threadId.load(); }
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
    // Stops the scheduler; connected to nothing, shutdown() runs it.
    void onFinished();

private:
    void updateWindow();

    Worker *m_worker = nullptr;
    Scheduler *m_scheduler = nullptr;
    Port *m_port = nullptr;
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
