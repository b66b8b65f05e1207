#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>

#include <atomic>

class Tag;
class Worker;

// Turns polling periods into read requests: the scheduled tags grouped by
// period, one timer per distinct period in the scheduler's thread (the port
// thread), and on each tick a read request for every enabled, readable tag
// of that period, those whose last read timed out after the others.
//
// Timers are started and killed only in the scheduler's own thread; addTag
// and removeTag from another thread change the maps at once and queue the
// timer work. A tick holds the mutex while it queues its requests, so once
// removeTag has returned no tick queues a request for that tag.
class Scheduler : public QObject
{
    Q_OBJECT
public:
    explicit Scheduler(Worker *worker, QObject *parent = nullptr);
    ~Scheduler() override;

    // Schedules the tag under its current "period" and returns that period:
    // the caller removes it under the same period later.
    int addTag(Tag *tag);
    // Removes one occurrence of the tag from the period's list.
    void removeTag(Tag *tag, int period);
    // The same under the tag's present "period": a tag whose period changed
    // since addTag() stays scheduled under the old one.
    void removeTag(Tag *tag);
    // Drops every tag; their timers go with the next timer work.
    void clear();
    // The ticks queue their reads in worker from now on.
    void setWorker(Worker *worker);

    int tagCount() const;
    int minPeriod() const;
    int timerCount() const;
    bool isRunning() const;

    // Whether a tick clears the queue now: the setting is on and no pause
    // holds it off.
    bool clearQueueIfTimeout() const { return m_clearQueue.load() && m_clearPauses.load() == 0; }
    void setClearQueueIfTimeout(bool on) { m_clearQueue.store(on); }
    // Pauses nest: the ticks clear the queue again once each is resumed.
    void pauseQueueClearing() { ++m_clearPauses; }
    void resumeQueueClearing() { --m_clearPauses; }

public slots:
    void start();
    void stop();

signals:
    // Declared for listeners; not emitted.
    void requestProcessed();
    void requestFailure();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // Brings the timers in line with the periods; scheduler's thread only.
    void syncTimers();
    void syncTimersLocked();
    void requestTimerSync();

    std::atomic<bool> m_clearQueue{false};
    std::atomic<int> m_clearPauses{0};

    mutable QMutex m_mutex;
    Worker *m_worker;
    QMap<int, QList<Tag *>> m_tagsByPeriod;
    QHash<int, int> m_periodByTimer;
    QMap<int, int> m_timerByPeriod;
    bool m_running = false;
};
