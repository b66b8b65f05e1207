#include "core/modbuslogger.h"

#include "core/utils.h"
#include "platform/modbusext.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaMethod>

#include <atomic>

namespace {

QString contextLabel(modbus_t *ctx)
{
    return QString::fromLatin1(modbus_get_dbg_context(ctx));
}

// The local time's offset from UTC. Looking it up costs the time-zone
// machinery (a file check per call), and offsets only change on whole
// minutes, so it is kept for the minute: the minute in the high half, the
// offset in the low half.
std::atomic<quint64> s_offsetCache{~quint64(0)};

int utcOffsetSeconds(qint64 msecsSinceEpoch)
{
    const auto minute = quint32(msecsSinceEpoch / 60000);
    quint64 cached = s_offsetCache.load(std::memory_order_relaxed);
    if (quint32(cached >> 32) != minute) {
        const int offset = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::LocalTime).offsetFromUtc();
        cached = (quint64(minute) << 32) | quint32(offset);
        s_offsetCache.store(cached, std::memory_order_relaxed);
    }
    return qint32(quint32(cached));
}

} // namespace

ModbusLogger *ModbusLogger::instance()
{
    // Created once, also when two threads trace their first frame together,
    // and kept by the application's thread whichever thread came first.
    static ModbusLogger *const logger = [] {
        auto *object = new ModbusLogger;
        if (QCoreApplication *app = QCoreApplication::instance())
            object->moveToThread(app->thread());
        return object;
    }();
    return logger;
}

void ModbusLogger::log(const QString &text)
{
    instance()->logMessage(text);
}

QString ModbusLogger::timeOfDay()
{
    QString text(TimeOfDayLength, Qt::Uninitialized);
    writeTimeOfDay(text.data());
    return text;
}

QChar *ModbusLogger::writeTimeOfDay(QChar *out)
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    constexpr qint64 msPerDay = 86400000;
    const qint64 ms = ((now + 1000 * qint64(utcOffsetSeconds(now))) % msPerDay + msPerDay) % msPerDay;
    // Formatting by hand: QTime::toString parses its format on every call.
    const int parts[] = {int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60), int(ms % 1000)};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *out++ = QLatin1Char(i == 3 ? '.' : ':');
        int value = parts[i];
        if (i == 3) {
            *out++ = QLatin1Char(char('0' + value / 100));
            value %= 100;
        }
        *out++ = QLatin1Char(char('0' + value / 10));
        *out++ = QLatin1Char(char('0' + value % 10));
    }
    return out;
}

qint64 ModbusLogger::responseTimeMs(modbus_t *ctx, int which)
{
    modbus_time_t time{0, 0};
    if (which == 1)
        modbus_get_response_time1(ctx, &time);
    else
        modbus_get_response_time2(ctx, &time);
    return qint64(time.tv_sec) * 1000 + time.tv_usec / 1000;
}

void ModbusLogger::onRx(modbus_t *ctx, const uint8_t *frame, int length)
{
    // Nobody listens in most runs; the line is built only for a listener.
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ModbusLogger::rxData);
    if (!isSignalConnected(signal))
        return;
    // One arg() call: a label holding "%3" keeps it.
    const QString line = QStringLiteral("%1 %2 RX(%3/%4): ")
                             .arg(timeOfDay(), contextLabel(ctx), QString::number(responseTimeMs(ctx, 1)),
                                  QString::number(responseTimeMs(ctx, 2)))
        + to_hex(frame, length);
    emit rxData(line);
}

void ModbusLogger::onTx(modbus_t *ctx, const uint8_t *frame, int length)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ModbusLogger::txData);
    if (!isSignalConnected(signal))
        return;
    const QString line = QStringLiteral("%1 %2 TX(-/-): ").arg(timeOfDay(), contextLabel(ctx)) + to_hex(frame, length);
    emit txData(line);
}

void ModbusLogger::logMessage(const QString &text)
{
    emit message(QStringLiteral("%1: %2").arg(timeOfDay(), text));
}

void rxHandler(modbus_t *ctx, const uint8_t *frame, int length)
{
    ModbusLogger::instance()->onRx(ctx, frame, length);
}

void txHandler(modbus_t *ctx, const uint8_t *frame, int length)
{
    ModbusLogger::instance()->onTx(ctx, frame, length);
}
