/*
 * Tag changes edit m_tagsByPeriod under the mutex, and requestTimerSync then brings the timers in
 * line, either directly in the scheduler's thread or as a queued call into it. Syncing does
 * nothing until start() sets m_running. stop() kills the timers and empties both timer maps, which
 * are kept as inverses of each other. Each tick looks up its period by timer id and hands the
 * worker one batch of reads.
 */
#include "polling/scheduler.h"

#include "core/debugqt.h"
#include "core/tag.h"
#include "polling/request.h"
#include "polling/worker.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>
#include <QTimerEvent>

#include <algorithm>
#include <vector>

Scheduler::Scheduler(Worker *worker, QObject *parent)
    : QObject(parent)
    , m_worker(worker)
{
}

Scheduler::~Scheduler()
{
    stop();
}

int Scheduler::addTag(Tag *tag)
{
    LOG_INFO << "";
    // Adding one tag twice lists it twice, and each tick then queues two reads for it.
    const int period = tag->period();
    {
        QMutexLocker locker(&m_mutex);
        LOG_INFO << QStringLiteral("add tag '%1' with period %2 to scheduler").arg(tag->name()).arg(period);
        m_tagsByPeriod[period].append(tag);
    }
    // Called after the lock is released, because syncTimers locks the same non-recursive mutex.
    requestTimerSync();
    return period;
}

void Scheduler::removeTag(Tag *tag, int period)
{
    {
        QMutexLocker locker(&m_mutex);
        auto it = m_tagsByPeriod.find(period);
        if (it == m_tagsByPeriod.end())
            return;
        it->removeOne(tag);
        // A list that still holds tags keeps its period, so no timer needs to change.
        if (!it->isEmpty())
            return;
        m_tagsByPeriod.erase(it);
    }
    requestTimerSync();
}

void Scheduler::removeTag(Tag *tag)
{
    removeTag(tag, tag->period());
}

void Scheduler::clear()
{
    {
        QMutexLocker locker(&m_mutex);
        m_tagsByPeriod.clear();
    }
    requestTimerSync();
}

void Scheduler::setWorker(Worker *worker)
{
    QMutexLocker locker(&m_mutex);
    m_worker = worker;
}

int Scheduler::tagCount() const
{
    QMutexLocker locker(&m_mutex);
    int count = 0;
    for (const QList<Tag *> &tags : m_tagsByPeriod)
        count += int(tags.size());
    return count;
}

int Scheduler::minPeriod() const
{
    QMutexLocker locker(&m_mutex);
    // QMap keeps its keys ascending, so periods 100, 500 and 1000 give 100.
    return m_tagsByPeriod.isEmpty() ? 0 : m_tagsByPeriod.firstKey();
}

int Scheduler::timerCount() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_timerByPeriod.size());
}

bool Scheduler::isRunning() const
{
    QMutexLocker locker(&m_mutex);
    return m_running;
}

void Scheduler::start()
{
    LOG_INFO << "starting scheduler";
    QMutexLocker locker(&m_mutex);
    m_running = true;
    syncTimersLocked();
}

void Scheduler::stop()
{
    LOG_INFO << "stopping scheduler";
    QMutexLocker locker(&m_mutex);
    m_running = false;
    if (m_timerByPeriod.isEmpty())
        return;
    // killTimer is only valid in the owning thread; from any other thread the ids are just
    // forgotten.
    if (QThread::currentThread() == thread()) {
        for (int id : std::as_const(m_timerByPeriod))
            killTimer(id);
    } else {
        LOG_WARN << "timers left to a thread that is gone";
    }
    m_timerByPeriod.clear();
    m_periodByTimer.clear();
}

void Scheduler::requestTimerSync()
{
    if (QThread::currentThread() == thread())
        syncTimers();
    else
        QMetaObject::invokeMethod(this, &Scheduler::syncTimers, Qt::QueuedConnection);
}

void Scheduler::syncTimers()
{
    QMutexLocker locker(&m_mutex);
    syncTimersLocked();
}

void Scheduler::syncTimersLocked()
{
    if (!m_running)
        return;
    // The first pass kills timers whose period has no tags left, and the second starts one for
    // each new period. With timers for 100 and 500, removing the last 500 tag and adding a 250 one
    // kills one timer and starts one.
    for (auto it = m_timerByPeriod.begin(); it != m_timerByPeriod.end();) {
        if (m_tagsByPeriod.contains(it.key())) {
            ++it;
            continue;
        }
        killTimer(it.value());
        m_periodByTimer.remove(it.value());
        it = m_timerByPeriod.erase(it);
    }
    for (auto it = m_tagsByPeriod.cbegin(); it != m_tagsByPeriod.cend(); ++it) {
        const int period = it.key();
        if (m_timerByPeriod.contains(period))
            continue;
        // The start/stop page never gives less than 1 ms; a zero timer would spin.
        if (period <= 0) {
            LOG_WARN << QStringLiteral("period %1 ms gets no timer").arg(period);
            continue;
        }
        const int id = startTimer(period, Qt::PreciseTimer);
        // startTimer gives 0 on failure; the period then stays without a timer until a later sync
        // tries again.
        if (id == 0)
            continue;
        m_timerByPeriod.insert(period, id);
        m_periodByTimer.insert(id, period);
    }
}

void Scheduler::timerEvent(QTimerEvent *event)
{
    QMutexLocker locker(&m_mutex);
    if (!m_running)
        return;
    const auto found = m_periodByTimer.constFind(event->timerId());
    if (found == m_periodByTimer.cend()) {
        LOG_ERR << QStringLiteral("there's no tags belonging to timer '%1'").arg(event->timerId());
        return;
    }
    const int period = found.value();
    LOG_INFO << QStringLiteral("###processing tags with %1 period###").arg(period);
    const QList<Tag *> tags = m_tagsByPeriod.value(period);
    if (clearQueueIfTimeout())
        m_worker->clearQueue();
    std::vector<Request> reads;
    reads.reserve(size_t(tags.size()));
    // Disabled and unreadable tags get no request. The partition below keeps the order inside each
    // group, so A (timed out), B, C are queued as B, C, A.
    for (Tag *tag : tags) {
        if (tag->isEnabled() && accessAllowsRead(tag->access()))
            reads.push_back(Request::read(tag));
    }
    // Tags that timed out last go after the others: should their device
    // time out again and rest, its answering tags have been read.
    std::stable_partition(reads.begin(), reads.end(), [](const Request &read) { return !read.timedOut(); });
    if (!reads.empty())
        m_worker->addScheduledReads(reads);
}
