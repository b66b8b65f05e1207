#include "polling/worker.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/tag.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

namespace {

// The polling statistics count what asks a device: a job of the port's own
// (a close after a scan) is no request of any instrument.
qint64 countedIn(const std::vector<Request> &requests)
{
    return std::count_if(requests.cbegin(), requests.cend(), [](const Request &r) { return r.asksDevice(); });
}

} // namespace

Worker::Worker(QObject *parent)
    : QThread(parent)
{
    m_queue.reserve(256);
}

Worker::~Worker()
{
    stop();
    wait();
}

bool Worker::addRequest(const Request &request)
{
    return enqueue({request}, nullptr, false) == 1;
}

bool Worker::addRequest(const Request &request, std::vector<const Tag *> *ahead)
{
    return enqueue({request}, ahead, false) == 1;
}

int Worker::addScheduledReads(const std::vector<Request> &reads)
{
    return enqueue(reads, nullptr, true);
}

int Worker::enqueue(const std::vector<Request> &requests, std::vector<const Tag *> *ahead, bool skipWaitingReads)
{
    int queued = 0;
    std::vector<const Request *> refused;
    {
        QMutexLocker locker(&m_queueMutex);
        if (ahead && !requests.empty()) {
            Request probe = requests.front();
            probe.setPolled(skipWaitingReads);
            probe.setSequence(m_nextSequence);
            // An abandoned request still holds the line, but its tag may be
            // gone: it counts as a job does.
            if (m_busy)
                ahead->push_back(m_lease.isAbandonedRequest() ? nullptr : m_current.tag());
            for (const Request &waiting : m_queue) {
                if (probe < waiting)
                    ahead->push_back(waiting.tag());
            }
        }
        const QSet<const Tag *> woken = skipWaitingReads ? wakeLocked(requests) : QSet<const Tag *>();
        const quint64 batch = m_nextSequence;
        int rested = 0;
        int queuedCounted = 0;
        for (const Request &request : requests) {
            if (skipWaitingReads && hasWaitingRead(request.tag(), batch)) {
                if (woken.contains(request.tag()))
                    ++rested;
                continue;
            }
            if (int(m_queue.size()) >= m_maxQueueSize) {
                if (request.handOver())
                    refused.push_back(&request);
                continue;
            }
            m_queue.push_back(request);
            Request &added = m_queue.back();
            added.setSequence(m_nextSequence++);
            added.setPolled(skipWaitingReads);
            if (added.type() == Request::Read && !added.handOver())
                m_waitingReads.insert(added.tag(), added.sequence());
            std::push_heap(m_queue.begin(), m_queue.end(), requestLessThan);
            ++queued;
            if (added.asksDevice())
                ++queuedCounted;
        }
        if (queued > 0)
            m_permits.release(queued);
        const qint64 offered = countedIn(requests);
        QWriteLocker counters(&m_countersLock);
        m_scheduled += offered - rested;
        m_dropped += offered - rested - queuedCounted;
    }
    // The refused ones: their waiters go on at once.
    for (const Request *request : refused)
        request->endHandOver(false);
    return queued;
}

void Worker::restLocked(const Device *device)
{
    const auto resting = std::stable_partition(m_queue.begin(), m_queue.end(), [device](const Request &r) {
        return !r.isPolled() || r.device() != device;
    });
    const auto moved = std::distance(resting, m_queue.end());
    if (moved == 0)
        return;
    m_resting.insert(m_resting.end(), std::make_move_iterator(resting), std::make_move_iterator(m_queue.end()));
    m_queue.erase(resting, m_queue.end());
    std::make_heap(m_queue.begin(), m_queue.end(), requestLessThan);
    // Each queued request holds a permit, and only this thread takes them.
    m_permits.tryAcquire(int(moved));
}

QSet<const Tag *> Worker::wakeLocked(const std::vector<Request> &reads)
{
    QSet<const Tag *> tags;
    if (m_resting.empty())
        return tags;
    std::vector<const Device *> devices;
    for (const Request &read : reads) {
        if (std::find(devices.begin(), devices.end(), read.device()) == devices.end())
            devices.push_back(read.device());
    }
    const auto woken = std::stable_partition(m_resting.begin(), m_resting.end(), [&devices](const Request &r) {
        return std::find(devices.begin(), devices.end(), r.device()) == devices.end();
    });
    const auto count = std::distance(woken, m_resting.end());
    // They keep their places: older than the tick's reads, they leave first.
    for (auto it = woken; it != m_resting.end(); ++it) {
        tags.insert(it->tag());
        m_queue.push_back(std::move(*it));
        std::push_heap(m_queue.begin(), m_queue.end(), requestLessThan);
    }
    m_resting.erase(woken, m_resting.end());
    if (count > 0)
        m_permits.release(int(count));
    return tags;
}

int Worker::queueNextTurnLocked(Request request, bool behindDue)
{
    request.setSequence(m_nextSequence++);
    request.setNextTurn(behindDue);
    if (behindDue) {
        // One due polled read (the oldest of its priority), then the job's
        // next turn: on a line that polling fills, the job and polling each
        // keep at least half of it.
        const Request *oldest = nullptr;
        for (const Request &waiting : m_queue) {
            if (waiting.priority() == request.priority() && waiting.takesTurns()
                && (!oldest || waiting.sequence() < oldest->sequence()))
                oldest = &waiting;
        }
        if (oldest)
            request.placeBehind(oldest->sequence());
    }
    const auto ahead = std::count_if(m_queue.cbegin(), m_queue.cend(),
                                     [&request](const Request &waiting) { return request < waiting; });
    m_queue.push_back(std::move(request));
    std::push_heap(m_queue.begin(), m_queue.end(), requestLessThan);
    m_permits.release();
    return int(ahead);
}

bool Worker::hasWaitingRead(const Tag *tag, quint64 before) const
{
    const auto found = m_waitingReads.constFind(tag);
    return found != m_waitingReads.cend() && found.value() < before;
}

void Worker::forgetWaitingRead(const Request &request)
{
    const auto found = m_waitingReads.find(request.tag());
    if (found != m_waitingReads.end() && found.value() == request.sequence())
        m_waitingReads.erase(found);
}

int Worker::queueSize() const
{
    QMutexLocker locker(&m_queueMutex);
    return int(m_queue.size() + m_resting.size());
}

int Worker::maxQueueSize() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_maxQueueSize;
}

void Worker::setMaxQueueSize(int size)
{
    QMutexLocker locker(&m_queueMutex);
    m_maxQueueSize = size;
}

void Worker::setRunOnce()
{
    m_runOnce = true;
}

int Worker::clearQueue()
{
    std::vector<Request> doomed;
    {
        QMutexLocker locker(&m_queueMutex);
        doomed.swap(m_queue);
        doomed.insert(doomed.end(), std::make_move_iterator(m_resting.begin()),
                      std::make_move_iterator(m_resting.end()));
        m_resting.clear();
        LOG_INFO << QStringLiteral("*** dropping %1 requests").arg(doomed.size());
        {
            QWriteLocker counters(&m_countersLock);
            m_dropped += countedIn(doomed);
        }
        m_waitingReads.clear();
    }
    // The permits of the dropped requests stay: each wakes the loop once to an empty queue.
    finishHandOvers(doomed);
    return int(doomed.size());
}

template<class Predicate>
int Worker::drop(Predicate doomed, DeviceFate fate)
{
    const QMutexLocker dropping(&m_dropMutex);
    // A request given up on the line while its device stayed still writes
    // to the device's traffic log: no longer once its device or the port
    // may go. Other releases leave it its log.
    if (fate == DeviceFate::MayGo && m_lease.isCancelledRequest()) {
        const ExchangeLease::Hold hold(m_lease);
        QMutexLocker locker(&m_queueMutex);
        if (!m_busy || doomed(m_current))
            m_lease.forgetCancelled();
    }
    std::vector<Request> dropped;
    bool inProgress = false;
    {
        QMutexLocker locker(&m_queueMutex);
        const auto kept = std::stable_partition(m_queue.begin(), m_queue.end(),
                                                [&doomed](const Request &r) { return !doomed(r); });
        dropped.assign(std::make_move_iterator(kept), std::make_move_iterator(m_queue.end()));
        m_queue.erase(kept, m_queue.end());
        const auto restingDropped = std::stable_partition(m_resting.begin(), m_resting.end(),
                                                 [&doomed](const Request &r) { return !doomed(r); });
        dropped.insert(dropped.end(), std::make_move_iterator(restingDropped),
                       std::make_move_iterator(m_resting.end()));
        m_resting.erase(restingDropped, m_resting.end());
        for (const Request &request : dropped)
            forgetWaitingRead(request);
        std::make_heap(m_queue.begin(), m_queue.end(), requestLessThan);
        // The request in progress ends where it stands: a job takes no
        // further turn, and an answer being taken is taken whole.
        if (m_busy && !m_lease.isAbandonedRequest() && doomed(m_current)) {
            m_stopCurrent = true;
            inProgress = true;
        }
    }
    if (inProgress) {
        // Granted while the thread waits for the line, or once it is done
        // with the request.
        const ExchangeLease::Hold hold(m_lease);
        QMutexLocker locker(&m_queueMutex);
        if (m_busy && m_stopCurrent) {
            // Still waiting: it goes on without its subject, its answer is
            // dropped, and its waiter is let go here rather than by the
            // thread, which touches nothing of it any more.
            if (fate == DeviceFate::Stays)
                m_lease.cancel();
            else
                m_lease.abandon();
            dropped.push_back(m_current);
        } else if (m_stopped) {
            dropped.push_back(std::move(*m_stopped));
        }
        m_stopped.reset();
        m_stopCurrent = false;
    }
    if (!dropped.empty()) {
        LOG_INFO << QStringLiteral("*** dropping %1 requests").arg(dropped.size());
        recordCancelled(countedIn(dropped));
    }
    finishHandOvers(dropped);
    return int(dropped.size());
}

int Worker::releaseDevice(const Device *device, DeviceFate fate)
{
    return drop([device](const Request &r) { return r.device() == device; }, fate);
}

int Worker::abandonJob(const HandOver *handOver)
{
    return drop([handOver](const Request &r) { return r.type() == Request::Job && r.jobHandOver() == handOver; },
                DeviceFate::Stays);
}

int Worker::abandonHandOver(const Tag *tag, quint64 ticket)
{
    return drop([tag, ticket](const Request &r) {
        return r.type() != Request::Job && r.tag() == tag && r.handOver() && r.handOverTicket() == ticket;
    }, DeviceFate::Stays);
}

int Worker::releasePolledReads(const Device *device)
{
    return drop([device](const Request &r) { return r.isPolled() && (!device || r.device() == device); },
                DeviceFate::Stays);
}

void Worker::follow(const Worker &predecessor)
{
    m_predecessorEnded = predecessor.m_ended;
}

void Worker::retire(Worker *worker)
{
    if (!worker)
        return;
    worker->m_running = false;
    worker->drop([](const Request &) { return true; }, DeviceFate::MayGo);
    worker->m_permits.release();
    // Deleted by the window's thread once its own has ended; a worker that
    // never ran, or has ended already, goes now (a pending deletion with it).
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    if (!worker->isRunning())
        delete worker;
}

void Worker::finishHandOvers(const std::vector<Request> &requests)
{
    for (const Request &request : requests) {
        if (request.handOver())
            request.endHandOver(false);
    }
}

void Worker::stop()
{
    m_running = false;
    clearQueue();
    m_permits.release();
}

void Worker::run()
{
    // The port's previous exchange thread finishes what it has on the line
    // first.
    if (m_predecessorEnded)
        m_predecessorEnded->wait(QDeadlineTimer(QDeadlineTimer::Forever));
    execute();
    m_ended->finish(true);
}

void Worker::execute()
{
    while (m_running) {
        m_permits.acquire();
        Request request;
        {
            QMutexLocker locker(&m_queueMutex);
            if (m_queue.empty())
                continue; // a permit of a dropped request, or the one of stop()
            std::pop_heap(m_queue.begin(), m_queue.end(), requestLessThan);
            request = std::move(m_queue.back());
            m_queue.pop_back();
            forgetWaitingRead(request);
            m_busy = true;
            m_current = request;
            m_stopCurrent = false;
            m_lease.renew();
        }

        m_lease.take();
        // A hand-over whose GUI thread stopped waiting is dropped unprocessed.
        const bool wanted = !ExchangeLease::isAbandoned() && (!request.handOver() || request.isAwaited());
        bool ok = false;
        bool again = false;
        bool atOnce = false;
        bool timedOut = false;
        if (wanted && request.type() == Request::Job) {
            const JobTurn turn = request.takeTurn();
            ok = turn == JobTurn::Done;
            atOnce = turn == JobTurn::AgainAtOnce;
            again = atOnce || turn == JobTurn::Again;
        } else if (wanted) {
            ok = request.process();
            // Abandoned on the line, its tag may be gone: nothing is asked of it.
            timedOut = request.isPolled() && !ExchangeLease::isAbandoned() && request.timedOut();
        } else if (!ExchangeLease::isAbandoned()) {
            LOG_INFO << QStringLiteral("dropping abandoned request of '%1'")
                            .arg(request.tag() ? request.tag()->path() : QStringLiteral("a job"));
        }
        bool abandoned = false;
        bool ended = true;
        int letAhead = 0;
        {
            // Abandoned up to here, or not at all: a later release finds
            // nothing in progress. Counted with its end, before its waiter
            // goes on.
            QMutexLocker locker(&m_queueMutex);
            abandoned = ExchangeLease::isAbandoned();
            if (timedOut && !abandoned)
                restLocked(request.device());
            m_busy = false;
            m_current = Request();
            if (again && !abandoned && m_stopCurrent) {
                // Whoever stops it takes it back, between two turns.
                m_stopped = request;
                ended = false;
            } else if (again && !abandoned && m_running) {
                letAhead = queueNextTurnLocked(request, !atOnce);
                ended = false;
            } else if (!abandoned && request.asksDevice()) {
                // A job of the port's own counts nowhere.
                if (!wanted) {
                    // Its waiter gave up on it.
                    recordCancelled(1);
                } else {
                    // A job cut short by stop() did not run to its end.
                    const bool processed = !again;
                    const Device *device = request.device();
                    recordOutcome(processed, ok, ok && device ? qint64(device->lastProcessingTime()) : 0);
                }
            }
        }
        // Whoever abandoned the request counted it and let its waiter go.
        if (!ended) {
            if (letAhead > 0)
                request.letAhead(letAhead);
        } else if (!abandoned && request.handOver()) {
            request.endHandOver(wanted && !again);
        }
        const bool answered = wanted && !abandoned && ended && !again;
        m_lease.release();

        if (answered)
            emit requestProcessed();

        if (m_runOnce && m_permits.available() == 0) {
            LOG_INFO << "worker finished queue proceccing";
            m_running = false;
        }
    }
}

void Worker::recordCancelled(qint64 count)
{
    QWriteLocker counters(&m_countersLock);
    m_cancelled += count;
}

void Worker::recordOutcome(bool processed, bool ok, qint64 responseMs)
{
    QWriteLocker counters(&m_countersLock);
    if (!processed) {
        ++m_dropped;
        return;
    }
    ++m_processed;
    if (!ok) {
        ++m_failed;
        return;
    }
    if (m_historyCount == HistoryLimit)
        m_historySum -= m_history[m_historyNext];
    else
        ++m_historyCount;
    m_history[m_historyNext] = responseMs;
    m_historySum += responseMs;
    m_historyNext = (m_historyNext + 1) % HistoryLimit;
    // A 0 ms answer is a time like any other, not "none yet".
    if (!m_timed || responseMs < m_minTime)
        m_minTime = responseMs;
    if (!m_timed || responseMs > m_maxTime)
        m_maxTime = responseMs;
    m_timed = true;
}

qint64 Worker::scheduledCount() const
{
    QReadLocker counters(&m_countersLock);
    return m_scheduled;
}

qint64 Worker::processedCount() const
{
    QReadLocker counters(&m_countersLock);
    return m_processed;
}

qint64 Worker::failedCount() const
{
    QReadLocker counters(&m_countersLock);
    return m_failed;
}

qint64 Worker::droppedCount() const
{
    QReadLocker counters(&m_countersLock);
    return m_dropped;
}

qint64 Worker::cancelledCount() const
{
    QReadLocker counters(&m_countersLock);
    return m_cancelled;
}

qint64 Worker::maxTime() const
{
    QReadLocker counters(&m_countersLock);
    return m_maxTime;
}

qint64 Worker::minTime() const
{
    QReadLocker counters(&m_countersLock);
    return m_minTime;
}

qint64 Worker::avgTime() const
{
    QReadLocker counters(&m_countersLock);
    return m_historyCount == 0 ? 0 : m_historySum / m_historyCount;
}

void Worker::resetStatistics()
{
    // What waits in the worker or is on the line counts as scheduled anew:
    // its end is counted in the new statistics too.
    QMutexLocker locker(&m_queueMutex);
    QWriteLocker counters(&m_countersLock);
    m_scheduled = countedIn(m_queue) + countedIn(m_resting) + (m_busy && m_current.asksDevice() ? 1 : 0);
    m_processed = 0;
    m_failed = 0;
    m_dropped = 0;
    m_cancelled = 0;
    m_maxTime = 0;
    m_minTime = 0;
    m_timed = false;
    m_history.fill(0);
    m_historyNext = 0;
    m_historyCount = 0;
    m_historySum = 0;
}

void Worker::displayStats() const
{
    QReadLocker counters(&m_countersLock);
    LOG_INFO << QStringLiteral("**** requests scheduled: %1, requests processed: %2, requests dropped: %3")
                    .arg(quint64(m_scheduled))
                    .arg(quint64(m_processed))
                    .arg(quint64(m_dropped));
}
