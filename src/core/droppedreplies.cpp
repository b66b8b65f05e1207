/*
 * Counts and logs what a Modbus context dropped after an exchange, and files each whole reply
 * under the unit it names, for take() to hand over later. note() reads the frames and writes the
 * program's log before it locks, so the mutex guards only the map of kept lines. A unit gets an
 * entry when take() asks for it or when it is the unit the context is asking; replies for a unit
 * without an entry are logged and counted but never kept. forget() removes the entry.
 */
#include "core/droppedreplies.h"

#include "core/debugqt.h"
#include "core/modbuslogger.h"
#include "core/utils.h"
#include "platform/modbusext.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <utility>
#include <vector>

void DroppedReplies::note(modbus_t *ctx, const QString &portName)
{
    // Nearly always nothing: then nothing is copied.
    const int count = ftmodbus_get_dropped_msg(ctx, nullptr);
    // A negative count is treated like zero: nothing is counted or read.
    if (count <= 0)
        return;
    // Noise is counted too; relaxed order is enough for a plain tally.
    m_count.fetch_add(quint64(count), std::memory_order_relaxed);

    struct Reply
    {
        int unit;
        QString hex;
    };
    std::vector<Reply> replies;
    replies.reserve(size_t(count));
    modbus_msg_t msg;
    for (int i = 0; i < count; ++i) {
        const int unit = ftmodbus_get_dropped_reply(ctx, i, &msg);
        // A reply without bytes ends the loop, and any later ones are not read.
        if (msg.length <= 0)
            break;
        const QString hex = to_hex(msg.data, msg.length);
        if (unit == ModbusDroppedNoise) {
            // Noise names nobody: no device's answer, no device's traffic.
            LOG_INFO << QStringLiteral("port '%1': bytes that are no reply dropped: %2").arg(portName, hex);
            continue;
        }
        LOG_INFO << QStringLiteral("port '%1': reply of unit %2 answering no request dropped: %3")
                        .arg(portName, QString::number(unit), hex);
        replies.push_back({unit, hex});
    }
    if (replies.empty())
        return;

    const QString time = ModbusLogger::timeOfDay();
    // The unit asked is one a device exchanges with.
    const int asked = modbus_get_slave(ctx);
    const QMutexLocker locker(&m_mutex);
    for (const Reply &reply : replies) {
        // Example: the context asks unit 5, a late reply names unit 7, and 7 has no entry: it was
        // logged above and is dropped here.
        auto kept = m_lines.find(reply.unit);
        if (kept == m_lines.end() && reply.unit == asked)
            kept = m_lines.insert(reply.unit, QStringList());
        if (kept == m_lines.end())
            continue;
        // With 32 lines kept, the oldest goes first, so the list never grows past LinesPerUnit.
        if (kept->size() >= LinesPerUnit)
            kept->removeFirst();
        kept->append(
            QCoreApplication::translate("Port", "%1 RX dropped (no request awaits it): %2").arg(time, reply.hex));
    }
}

QStringList DroppedReplies::take(int unit)
{
    const QMutexLocker locker(&m_mutex);
    // operator[] inserts an empty list for a unit not yet seen, and that entry is what makes later
    // replies for it be kept.
    return std::exchange(m_lines[unit], QStringList());
}

void DroppedReplies::forget(int unit)
{
    const QMutexLocker locker(&m_mutex);
    // After this, the unit's replies are kept again only while it is the unit asked.
    m_lines.remove(unit);
}
