/*
 * The GUI thread calls the public functions, while run() in the new thread records its id, starts
 * the scheduler whose timers live here, and spins the event loop until quit(). Devices attach by
 * handing their tags to the scheduler, and each (tag, period) pair is kept per device so that
 * removal undoes exactly those. Requests and statistics go straight to the worker. shutdown()
 * quits and waits, by which time run() has stopped the scheduler and handed it back for deletion.
 */
#include "polling/portthread.h"

#include "core/debugqt.h"
#include "core/device.h"
#include "core/port.h"
#include "core/tag.h"
#include "platform/system.h"
#include "polling/request.h"
#include "polling/scheduler.h"
#include "polling/worker.h"

#include <QMetaMethod>

// The port becomes the QThread parent, and a null worker falls back on the port's own. The
// scheduler gets no parent, so it can be moved between threads and is deleted here.
PortThread::PortThread(Port *port, Worker *worker)
    : QThread(port)
    , m_worker(worker ? worker : port->worker())
{
    LOG_INFO << "";
    m_scheduler = new Scheduler(m_worker);
    // The scheduler's timers tick in this thread's event loop.
    m_scheduler->moveToThread(this);
}

PortThread::~PortThread()
{
    LOG_INFO << "";
    // Shutdown comes first: run() must have handed the scheduler back before it is deleted.
    shutdown();
    delete m_scheduler;
}

void PortThread::run()
{
    LOG_INFO << "";
    // Atomic, since threadId() reads it from the GUI thread while this thread may still be
    // starting.
    m_threadId.store(platform::threadId());
    // Called directly, so start() runs in this thread, where the scheduler now lives and its
    // timers can be started.
    onStarted();
    exec();
    // Timers can only be killed in their own thread; then the owner's thread
    // takes the scheduler back for its destruction.
    m_scheduler->stop();
    m_scheduler->moveToThread(thread());
}

void PortThread::onStarted()
{
    LOG_INFO << " starting scheduler";
    m_scheduler->start();
}

void PortThread::shutdown()
{
    if (isRunning()) {
        quit();
        wait();
    }
    onFinished();
}

void PortThread::onFinished()
{
    LOG_INFO << " stopping scheduler";
    m_scheduler->stop();
}

void PortThread::connectNotify(const QMetaMethod &signal)
{
    // A queued signal per request costs the GUI thread an event each time:
    // relay only once somebody listens.
    if (!m_relaying && signal == QMetaMethod::fromSignal(&PortThread::requestProcessed)) {
        // The flag keeps one worker connection however many listeners connect; it is never
        // cleared.
        m_relaying = true;
        connect(m_worker, &Worker::requestProcessed, this, &PortThread::requestProcessed);
    }
    QThread::connectNotify(signal);
}

void PortThread::attachDevice(Device *device)
{
    LOG_INFO << "";
    if (!m_port) {
        m_port = device->port();
    } else if (device->port() != m_port) {
        LOG_INFO << "Device port is not thread port";
        return;
    }
    // Each call appends again, so attaching one device twice schedules its tags twice, and
    // removeDevice takes both out.
    QList<QPair<Tag *, int>> &entries = m_scheduled[device];
    const QList<Tag *> tags = device->queuedChannelTags();
    for (Tag *tag : tags)
        entries.append({tag, m_scheduler->addTag(tag)});
    updateWindow();
}

void PortThread::removeDevice(Device *device)
{
    LOG_INFO << "";
    const QList<QPair<Tag *, int>> entries = m_scheduled.take(device);
    for (const auto &entry : entries)
        m_scheduler->removeTag(entry.first, entry.second);
    updateWindow();
    // Unscheduling comes first: once removeTag has returned, no tick queues the device's tags, so
    // the released reads cannot reappear.
    m_worker->releasePolledReads(device);
}

void PortThread::releaseDevice(Device *device)
{
    m_worker->releaseDevice(device);
}

void PortThread::setWorker(Worker *worker)
{
    if (m_relaying) {
        // The relay follows the new worker, so existing listeners keep receiving the signal.
        disconnect(m_worker, &Worker::requestProcessed, this, &PortThread::requestProcessed);
        connect(worker, &Worker::requestProcessed, this, &PortThread::requestProcessed);
    }
    m_worker = worker;
    m_scheduler->setWorker(worker);
}

void PortThread::setPort(Port *port)
{
    LOG_INFO << "";
    m_scheduler->clear();
    m_scheduled.clear();
    const QList<Device *> devices = port->devices();
    for (Device *device : devices) {
        const QList<Tag *> tags = device->activeTags();
        for (Tag *tag : tags)
            m_scheduled[device].append({tag, m_scheduler->addTag(tag)});
    }
    m_port = port;
}

bool PortThread::tagToRequest(Tag *tag, bool write, const QVariant &value, quint64 ticket,
                              std::vector<const Tag *> *ahead)
{
    LOG_INFO << "";
    if (!tag)
        return false;
    Request request = write ? Request::write(tag, value) : Request::read(tag);
    request.setHandOver(ticket);
    return m_worker->addRequest(request, ahead);
}

void PortThread::requestDeviceTags(Device *device)
{
    // No hand-over mark: nobody waits for these reads.
    const QList<Tag *> tags = device->tags();
    for (Tag *tag : tags) {
        LOG_INFO << "";
        m_worker->addRequest(Request::read(tag));
    }
}

bool PortThread::clearQueueIfTimeout() const
{
    return m_scheduler->clearQueueIfTimeout();
}

void PortThread::setClearQueueIfTimeout(bool on)
{
    m_scheduler->setClearQueueIfTimeout(on);
}

void PortThread::pauseQueueClearing()
{
    m_scheduler->pauseQueueClearing();
}

void PortThread::resumeQueueClearing()
{
    m_scheduler->resumeQueueClearing();
}

void PortThread::updateWindow()
{
    m_window = m_scheduler->minPeriod();
}

// --- statistics -----------------------------------------------------------

int PortThread::scheduledTagCount() const
{
    return m_scheduler->tagCount();
}

bool PortThread::isQueueJammed() const
{
    // Jammed means more than two queued requests per scheduled tag: with 10 tags, 21 pending is
    // jammed; with no tags, any pending request is.
    return m_worker->queueSize() > 2 * m_scheduler->tagCount();
}

int PortThread::pendingCount() const
{
    return m_worker->queueSize();
}

qint64 PortThread::scheduledCount() const
{
    return m_worker->scheduledCount();
}

qint64 PortThread::processedCount() const
{
    return m_worker->processedCount();
}

qint64 PortThread::droppedCount() const
{
    return m_worker->droppedCount();
}

qint64 PortThread::failedCount() const
{
    return m_worker->failedCount();
}

qint64 PortThread::maxTime() const
{
    return m_worker->maxTime();
}

qint64 PortThread::minTime() const
{
    return m_worker->minTime();
}

qint64 PortThread::avgTime() const
{
    return m_worker->avgTime();
}

qint64 PortThread::droppedInWindow(qint64 now)
{
    // now is in seconds and the window in ms. With a window of 500, a start of 100 and now 101:
    // 1000 > 500, so with 40 drops now and 25 at the start the call returns 15 and opens a new
    // window. Within a window the last result repeats.
    if ((now - m_windowStart) * 1000 > m_window) {
        const qint64 dropped = m_worker->droppedCount();
        m_droppedInLastWindow = dropped - m_droppedAtWindowStart;
        m_droppedAtWindowStart = dropped;
        m_windowStart = now;
    }
    return m_droppedInLastWindow;
}
