#pragma once

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <modbus/modbus.h>

#include <atomic>

// What a port's exchanges dropped as answering no request (late replies,
// answers to nobody, noise on the line): counted for the port and written
// to the program's log. A whole reply frame is also kept as a traffic line
// for the unit it names (the slave address of an RTU frame, the unit id of
// a TCP one), one line a reply. The device of that unit takes them with its
// next exchange: they are its instrument's answers, however late,
// whichever device's exchange met them. Lines are kept only for the units a
// device of the port exchanges with (one asked, or one whose lines were
// taken); the others' go to the program's log alone, as noise does. Any
// thread.
class DroppedReplies
{
public:
    // Records what the context's last exchange dropped.
    void note(modbus_t *ctx, const QString &portName);
    // The lines kept for the unit, oldest first; its lines are kept from
    // now on.
    QStringList take(int unit);
    // The unit's device went: nothing more is kept for it.
    void forget(int unit);
    quint64 count() const { return m_count.load(std::memory_order_relaxed); }

private:
    // A device that never exchanges again keeps no more than this.
    static constexpr int LinesPerUnit = 32;

    QMutex m_mutex;
    QHash<int, QStringList> m_lines;
    std::atomic<quint64> m_count{0};
};
