#pragma once

#include <QObject>
#include <QString>

#include <modbus/modbus.h>

#include <cstdint>

// Trace callbacks for the Modbus library: every frame sent or received on a
// traced context becomes one text line, emitted as rxData()/txData().
// One object per process, created on first use.
class ModbusLogger : public QObject
{
    Q_OBJECT
public:
    static ModbusLogger *instance();
    static void log(const QString &text);

    // The local wall-clock time as "hh:mm:ss.zzz", the stamp of every traffic text.
    static QString timeOfDay();
    // The same text written at out (TimeOfDayLength characters); returns its end.
    static constexpr int TimeOfDayLength = 12;
    static QChar *writeTimeOfDay(QChar *out);
    // A response time of the library in whole milliseconds.
    static qint64 responseTimeMs(modbus_t *ctx, int which);

    void onRx(modbus_t *ctx, const uint8_t *frame, int length);
    void onTx(modbus_t *ctx, const uint8_t *frame, int length);
    void logMessage(const QString &text);

signals:
    void rxData(const QString &line);
    void txData(const QString &line);
    void message(const QString &line);

private:
    ModbusLogger() = default;
};

// Installed with modbus_set_rx_dbg_handler / modbus_set_tx_dbg_handler.
void rxHandler(modbus_t *ctx, const uint8_t *frame, int length);
void txHandler(modbus_t *ctx, const uint8_t *frame, int length);
