#pragma once

#include "polling/request.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QSemaphore>
#include <QThread>
#include <QWaitCondition>

#include <array>
#include <atomic>
#include <vector>

class Device;

// The request loop of one port: a thread that takes requests out of a
// bounded priority queue and processes them one at a time, and the counters
// behind the polling statistics.
//
// Locks: the queue mutex, then the counters lock, never the other way.
// Requests are processed and hand-overs finished with no worker lock held.
class Worker : public QThread
{
    Q_OBJECT
public:
    static constexpr int DefaultMaxQueueSize = 10000;
    static constexpr int HistoryLimit = 1000;

    explicit Worker(QObject *parent = nullptr);
    ~Worker() override;

    // Any thread. False when the full queue refused the request; a refused
    // hand-over is finished at once.
    bool addRequest(const Request &request);
    // Several at once under one lock (a scheduler tick); returns how many were queued.
    int addRequests(const std::vector<Request> &requests);
    int queueSize() const;
    int maxQueueSize() const;
    void setMaxQueueSize(int size);
    // Before start(): end as soon as the queue is empty.
    void setRunOnce();

    // Drops every queued request (counted as dropped); returns how many.
    int clearQueue();
    // Drops the device's queued requests and waits until a request of the
    // device in progress has finished; afterwards the worker no longer
    // touches the device's tags. Returns the number dropped.
    int releaseDevice(const Device *device);

    qint64 scheduledCount() const;
    qint64 processedCount() const;
    qint64 failedCount() const;
    qint64 droppedCount() const;
    // Response times in ms of the successful requests: min and max over all,
    // the average over the last HistoryLimit. 0 before the first.
    qint64 maxTime() const;
    qint64 minTime() const;
    qint64 avgTime() const;
    // Requests that have left the loop so far, processed or dropped there:
    // a waiting hand-over sees from it that the worker gets on.
    quint64 completedCount() const { return m_completed.load(std::memory_order_relaxed); }
    void displayStats() const;

public slots:
    // Ends the loop after the request in progress; the queue is dropped.
    void stop();

signals:
    void requestProcessed();
    void requestAdded(); // declared for listeners; not emitted

protected:
    void run() override;

private slots:
    void execute();

private:
    void finishHandOvers(const std::vector<Request> &requests);
    void recordOutcome(bool processed, bool ok, qint64 responseMs);

    // queue, bound and the request in progress (queue mutex)
    mutable QMutex m_queueMutex;
    QWaitCondition m_idle;
    std::vector<Request> m_queue; // max-heap by requestLessThan
    int m_maxQueueSize = DefaultMaxQueueSize;
    const Device *m_busyDevice = nullptr;
    bool m_busy = false;

    QSemaphore m_permits;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_runOnce{false};
    std::atomic<quint64> m_completed{0};

    // counters and response-time history (counters lock)
    mutable QReadWriteLock m_countersLock;
    qint64 m_scheduled = 0;
    qint64 m_processed = 0;
    qint64 m_failed = 0;
    qint64 m_dropped = 0;
    qint64 m_maxTime = 0;
    qint64 m_minTime = 0;
    std::array<qint64, HistoryLimit> m_history{};
    int m_historyNext = 0;
    int m_historyCount = 0;
    qint64 m_historySum = 0;
};
