// Placeholders for the Modbus exchange, the device check, the archive
// requests, the traffic trace and the polling attachment, so that the
// library links until they are written. Every body here is a stub.
#include "core/channel.h"
#include "core/device.h"
#include "core/modbuslogger.h"
#include "core/port.h"
#include "core/tag.h"

// Port connection and request primitives
bool Port::open() { return false; } // pending
void Port::close() {} // pending
void Port::setResponseTimeout(int) {} // pending
void Port::setByteTimeout(int) {} // pending
int Port::responseTimeout() const { return 0; } // pending
int Port::byteTimeout() const { return 0; } // pending
QString Port::traceLine(const QString &, modbus_t *, const QByteArray &) { return QString(); } // pending
void Port::setLastError(int, QString *, QString *) {} // pending
bool Port::readBits(const QString &, int, int, int, QByteArray &, QString *, QString *) { return false; } // pending
bool Port::readRegisters(const QString &, int, int, int, int, QByteArray &, QString *, QString *) { return false; } // pending
bool Port::writeBits(const QString &, int, int, int, const QByteArray &, QString *, QString *) { return false; } // pending
bool Port::writeRegisters(const QString &, int, int, int, const QByteArray &, QString *, QString *) { return false; } // pending
QByteArray Port::sendRawRequest(const QByteArray &, QString *, QString *, bool) { return QByteArray(); } // pending
bool Port::checkDevice(const QString &, int, int *, QString *) { return false; } // pending

// Polling attachment
bool Port::attachDeviceToPeriodRequest(Device *) { return false; } // pending
bool Port::detachDeviceFromPeriodRequest(Device *) { return false; } // pending
int Port::processTagByThread(Tag *, bool) { return 0; } // pending
bool Port::isThreadRunning() const { return false; } // pending
void Port::stopThread() {} // pending
void Port::requestDeviceTags(Device *) {} // pending
PortThread *Port::portThread() const { return nullptr; } // pending

// Device exchange, check and archive requests
bool Device::openPort(int, int) { return false; } // pending
void Device::applyTimeouts() {} // pending
int Device::read(const QString &, int, int, int, QByteArray &) { return ServerItem::LinkError; } // pending
int Device::write(const QString &, int, int, int, const QByteArray &) { return ServerItem::LinkError; } // pending
bool Device::check(int, int) { return false; } // pending
bool Device::getArchiveStructure() { return false; } // pending
QByteArray Device::getArchiveBlock(quint32, quint8, bool) { return QByteArray(); } // pending

// Tag read and write
QVariant Tag::read() { return value(); } // pending
bool Tag::write(const QVariant &) { return false; } // pending
bool Channel::readChannel() { return true; } // pending

// Traffic trace
ModbusLogger *ModbusLogger::instance() { static ModbusLogger logger; return &logger; } // pending
void ModbusLogger::log(const QString &) {} // pending
void ModbusLogger::onRx(modbus_t *, const uint8_t *, int) {} // pending
void ModbusLogger::onTx(modbus_t *, const uint8_t *, int) {} // pending
void ModbusLogger::logMessage(const QString &) {} // pending
void rxHandler(modbus_t *, const uint8_t *, int) {} // pending
void txHandler(modbus_t *, const uint8_t *, int) {} // pending
