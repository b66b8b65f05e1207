#include "core/droppedreplies.h"

#include "core/debugqt.h"
#include "core/modbuslogger.h"
#include "core/utils.h"
#include "platform/modbusext.h"

#include <QCoreApplication>
#include <QMutexLocker>

#include <map>
#include <utility>

void DroppedReplies::note(modbus_t *ctx, const QString &portName)
{
    // Nearly always nothing: then no record is copied.
    const int count = ftmodbus_get_dropped_msg(ctx, nullptr);
    if (count <= 0)
        return;
    m_count.fetch_add(quint64(count), std::memory_order_relaxed);

    // One line per unit, its replies in the order they came.
    std::map<int, QByteArray> byUnit;
    modbus_msg_t msg;
    for (int i = 0;; ++i) {
        const int unit = ftmodbus_get_dropped_reply(ctx, i, &msg);
        if (msg.length <= 0)
            break;
        byUnit[unit].append(reinterpret_cast<const char *>(msg.data), msg.length);
    }
    const QString time = ModbusLogger::timeOfDay();
    // The unit asked is one a device exchanges with.
    const int asked = modbus_get_slave(ctx);
    const QMutexLocker locker(&m_mutex);
    for (const auto &[unit, bytes] : byUnit) {
        const QString hex = to_hex(bytes);
        LOG_INFO << QStringLiteral("port '%1': reply(s) of unit %2 answering no request dropped: %3")
                        .arg(portName, QString::number(unit), hex);
        auto kept = m_lines.find(unit);
        if (kept == m_lines.end() && unit == asked)
            kept = m_lines.insert(unit, QStringList());
        if (kept == m_lines.end())
            continue;
        if (kept->size() >= LinesPerUnit)
            kept->removeFirst();
        kept->append(QCoreApplication::translate("Port", "%1 RX dropped (no request awaits it): %2").arg(time, hex));
    }
}

QStringList DroppedReplies::take(int unit)
{
    const QMutexLocker locker(&m_mutex);
    return std::exchange(m_lines[unit], QStringList());
}

void DroppedReplies::forget(int unit)
{
    const QMutexLocker locker(&m_mutex);
    m_lines.remove(unit);
}
