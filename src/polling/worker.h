#pragma once

#include "core/exchangelease.h"
#include "polling/request.h"

#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSet>
#include <QSemaphore>
#include <QThread>

#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class Device;
class Tag;

// The request loop of one port: a thread that takes requests out of a
// bounded priority queue and processes them one at a time, and the counters
// behind the polling statistics.
//
// Locks: a drop's own mutex, then the exchange lease, then the queue mutex,
// then the counters lock, never the other way. Requests are processed with no worker lock held but
// the exchange lease (ExchangeLease), which the thread lets go of while it
// waits for the line: whoever takes away what a request touches abandons
// the request under the lease, and never waits for the line to do so.
//
// A job may take several turns (a list of reads): between two of them the
// oldest request that fell due meanwhile at its priority goes first, a
// polled read or another job's turn, so that a long job and the other
// devices of the line take turns on it; after a turn its instrument did not
// answer, the next goes at once.
class Worker : public QThread
{
    Q_OBJECT
public:
    static constexpr int DefaultMaxQueueSize = 10000;
    static constexpr int HistoryLimit = 1000;

    explicit Worker(QObject *parent = nullptr);
    ~Worker() override;

    // Any thread. False when the full queue refused the request; a refused
    // hand-over is finished at once. Requests of equal priority leave in the
    // order they came.
    bool addRequest(const Request &request);
    // The same; ahead receives the tags of what leaves before the request
    // as it is queued: the request in progress, then the queued ones that
    // leave first (in no particular order); a job counts as a null tag.
    bool addRequest(const Request &request, std::vector<const Tag *> *ahead);
    // A scheduler tick's reads at once, under one lock; returns how many
    // were queued. They leave after the other requests of their priority:
    // reads of a silent instrument never pile up ahead of the window's. A
    // tag whose read from an earlier tick still waits gets no second one
    // (it is counted as dropped): a port that cannot keep up with its
    // periods keeps one read per tag waiting, not a backlog that grows for
    // as long as an instrument is silent.
    //
    // A device whose polled read timed out is asked nothing more by polling
    // until the next tick that reads it: its other polled reads rest and
    // then leave first, so a silent slave costs a shared line one time-out
    // per cycle and each of its tags has its turn. A rested read is the
    // read of the tick that wakes it, counted once and never as dropped:
    // the line kept up, the instrument was silent.
    int addScheduledReads(const std::vector<Request> &reads);
    int queueSize() const;
    int maxQueueSize() const;
    void setMaxQueueSize(int size);
    // Before start(): end as soon as the queue is empty.
    void setRunOnce();

    // Drops every queued request (counted as dropped); returns how many.
    int clearQueue();
    // Drops the device's queued requests and abandons a request of it in
    // progress (its answer is dropped); afterwards the worker no longer
    // touches the device or its tags. Never waits for the line. Returns the
    // number dropped, the abandoned one included.
    //
    // This and the other releases below take out requests that their device,
    // port or waiter gave up: they count as cancelled, not as dropped, which
    // only a line that cannot keep up has (a full queue, a cleared one).
    // A request abandoned on the line while its device stays still writes
    // its traffic and its end ("cancelled") to the device's log; one whose
    // device may go writes nothing (nor does a kept one once a later
    // release takes its device).
    int releaseDevice(const Device *device, DeviceFate fate = DeviceFate::MayGo);
    // Drops the job waited for through handOver, or abandons it on the line
    // (it touches nothing more); never waits for the line.
    int abandonJob(const HandOver *handOver);
    // The same for the window's request of the tag under this hand-over ticket.
    int abandonHandOver(const Tag *tag, quint64 ticket);
    // The same for the polled reads of the device, or of every device when
    // device is null; the window's requests stay, and so do the devices.
    int releasePolledReads(const Device *device = nullptr);

    // Takes over only once the thread of predecessor (the port's worker
    // before this one) has ended: one exchange thread per port at a time.
    // Before start().
    void follow(const Worker &predecessor);
    // Whether stop() or retire() ended the loop (the thread may still run
    // its last request).
    bool isStopped() const { return !m_running.load(); }
    // Ends the worker without waiting for the line: the queue is dropped and
    // the request in progress abandoned; the thread ends on its own, and
    // the worker then deletes itself (at once when it does not run).
    static void retire(Worker *worker);

    // The counters take the requests that ask a device (Request::asksDevice):
    // a job of the port's own, such as the close a scan posts, counts nowhere.
    qint64 scheduledCount() const;
    qint64 processedCount() const;
    qint64 failedCount() const;
    qint64 droppedCount() const;
    qint64 cancelledCount() const;
    // Response times in ms of the successful requests: min and max over all,
    // the average over the last HistoryLimit. 0 before the first.
    qint64 maxTime() const;
    qint64 minTime() const;
    qint64 avgTime() const;
    void displayStats() const;
    // The counters and response times start again from 0; what is queued or
    // in progress counts as scheduled.
    void resetStatistics();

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
    int enqueue(const std::vector<Request> &requests, std::vector<const Tag *> *ahead, bool skipWaitingReads);
    // Under the queue mutex: moves the device's queued polled reads aside,
    // or back into the queue for the devices of a tick's reads.
    void restLocked(const Device *device);
    // Returns the tags of the reads woken.
    QSet<const Tag *> wakeLocked(const std::vector<Request> &reads);
    // Under the queue mutex: queues the job's next turn, right behind the
    // oldest request of its priority that takes turns, or as a request of
    // the window; returns how many queued requests leave before it.
    int queueNextTurnLocked(Request request, bool behindDue);
    // A scheduled read of the tag queued before the sequence number is still waiting.
    bool hasWaitingRead(const Tag *tag, quint64 before) const;
    void forgetWaitingRead(const Request &request);
    // Takes the queued requests for which doomed() holds out of the queue
    // (counted as cancelled) and abandons the one in progress if it holds
    // for it; the hand-overs end unprocessed. The fate says whether their
    // devices stay (the one on the line still writes its traffic log) or
    // may go.
    template<class Predicate>
    int drop(Predicate doomed, DeviceFate fate);
    void finishHandOvers(const std::vector<Request> &requests);
    void recordOutcome(bool processed, bool ok, qint64 responseMs);
    void recordCancelled(qint64 count);

    // queue, bound and the request in progress (queue mutex)
    mutable QMutex m_queueMutex;
    std::vector<Request> m_queue; // max-heap by requestLessThan
    int m_maxQueueSize = DefaultMaxQueueSize;
    Request m_current; // the request in progress, while m_busy
    bool m_busy = false;
    // A drop wants the request in progress to end where it stands; a job
    // stopped so between two turns waits in m_stopped for it.
    bool m_stopCurrent = false;
    std::optional<Request> m_stopped;
    // One drop at a time (before the queue mutex and the lease).
    QMutex m_dropMutex;
    quint64 m_nextSequence = 0;
    // tag -> sequence number of its latest scheduled read while that one is queued
    QHash<const Tag *, quint64> m_waitingReads;
    // polled reads of devices that timed out, waiting for their next tick
    // (they count as queued)
    std::vector<Request> m_resting;

    QSemaphore m_permits;
    std::atomic<bool> m_running{true};
    std::atomic<bool> m_runOnce{false};
    ExchangeLease m_lease;
    // Opened by the thread's start, ended when it ends; a successor waits on
    // the predecessor's.
    std::shared_ptr<HandOver> m_ended = std::make_shared<HandOver>(HandOver::Open);
    std::shared_ptr<HandOver> m_predecessorEnded;

    // counters and response-time history (counters lock)
    mutable QReadWriteLock m_countersLock;
    qint64 m_scheduled = 0;
    qint64 m_processed = 0;
    qint64 m_failed = 0;
    qint64 m_dropped = 0;
    qint64 m_cancelled = 0;
    qint64 m_maxTime = 0;
    qint64 m_minTime = 0;
    bool m_timed = false; // a successful request has set the two
    std::array<qint64, HistoryLimit> m_history{};
    int m_historyNext = 0;
    int m_historyCount = 0;
    qint64 m_historySum = 0;
};
