#include "polling/worker.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/tag.h"

#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>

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
    return addRequests({request}) == 1;
}

int Worker::addRequests(const std::vector<Request> &requests)
{
    const int offered = int(requests.size());
    {
        QWriteLocker counters(&m_countersLock);
        m_scheduled += offered;
    }
    int queued = 0;
    {
        QMutexLocker locker(&m_queueMutex);
        queued = qBound(0, m_maxQueueSize - int(m_queue.size()), offered);
        for (int i = 0; i < queued; ++i) {
            m_queue.push_back(requests[size_t(i)]);
            std::push_heap(m_queue.begin(), m_queue.end(), requestLessThan);
        }
        if (queued > 0)
            m_permits.release(queued);
        if (queued < offered) {
            QWriteLocker counters(&m_countersLock);
            m_dropped += offered - queued;
        }
    }
    // The refused ones: their waiters go on at once.
    for (int i = queued; i < offered; ++i) {
        const Request &request = requests[size_t(i)];
        if (request.handOver())
            request.tag()->tagRequested(request.handOverTicket(), false);
    }
    return queued;
}

int Worker::queueSize() const
{
    QMutexLocker locker(&m_queueMutex);
    return int(m_queue.size());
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
        const int n = int(m_queue.size());
        LOG_INFO << QStringLiteral("*** dropping %1 requests").arg(n);
        {
            QWriteLocker counters(&m_countersLock);
            m_dropped += n;
        }
        doomed.swap(m_queue);
    }
    // The permits of the dropped requests stay: each wakes the loop once to an empty queue.
    finishHandOvers(doomed);
    return int(doomed.size());
}

int Worker::releaseDevice(const Device *device)
{
    std::vector<Request> doomed;
    QMutexLocker locker(&m_queueMutex);
    const auto kept = std::stable_partition(m_queue.begin(), m_queue.end(), [device](const Request &r) {
        return r.tag()->device() != device;
    });
    doomed.assign(std::make_move_iterator(kept), std::make_move_iterator(m_queue.end()));
    m_queue.erase(kept, m_queue.end());
    std::make_heap(m_queue.begin(), m_queue.end(), requestLessThan);
    if (!doomed.empty()) {
        LOG_INFO << QStringLiteral("*** dropping %1 requests of %2").arg(doomed.size()).arg(device->path());
        QWriteLocker counters(&m_countersLock);
        m_dropped += qint64(doomed.size());
    }
    // One exchange at most: the request in progress is bounded by the device's time-outs.
    while (m_busy && m_busyDevice == device)
        m_idle.wait(&m_queueMutex);
    locker.unlock();
    finishHandOvers(doomed);
    return int(doomed.size());
}

void Worker::finishHandOvers(const std::vector<Request> &requests)
{
    for (const Request &request : requests) {
        if (request.handOver())
            request.tag()->tagRequested(request.handOverTicket(), false);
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
    execute();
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
            m_busy = true;
            m_busyDevice = request.tag()->device();
        }

        Tag *tag = request.tag();
        // A hand-over whose GUI thread stopped waiting is dropped unprocessed.
        const bool wanted = !request.handOver() || tag->isHandOverAwaited(request.handOverTicket());
        bool ok = false;
        if (wanted) {
            ok = request.process();
        } else {
            LOG_INFO << QStringLiteral("dropping abandoned request of tag '%1'").arg(tag->path());
        }
        if (request.handOver())
            tag->tagRequested(request.handOverTicket(), wanted);
        recordOutcome(wanted, ok, ok ? qint64(tag->deviceProcessingTime()) : 0);

        {
            // From here on the tag may go: its device may be released.
            QMutexLocker locker(&m_queueMutex);
            m_busy = false;
            m_busyDevice = nullptr;
            m_idle.wakeAll();
        }
        m_completed.fetch_add(1, std::memory_order_relaxed);
        if (wanted)
            emit requestProcessed();

        if (m_runOnce && m_permits.available() == 0) {
            LOG_INFO << "worker finished queue proceccing";
            m_running = false;
        }
    }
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
    if (m_minTime == 0 || responseMs < m_minTime)
        m_minTime = responseMs;
    if (m_maxTime == 0 || responseMs > m_maxTime)
        m_maxTime = responseMs;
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

void Worker::displayStats() const
{
    QReadLocker counters(&m_countersLock);
    LOG_INFO << QStringLiteral("**** requests scheduled: %1, requests processed: %2, requests dropped: %3")
                    .arg(quint64(m_scheduled))
                    .arg(quint64(m_processed))
                    .arg(quint64(m_dropped));
}
