#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The serial ports of the system, as the port lists of the program show them.
namespace platform {

// The system names (QSerialPortInfo::portName) of the serial ports present,
// in the system's order; or what the installed provider returns.
QStringList serialPortNames();

// Replaces the system's list, e.g. by pseudo-terminals in the tests; an
// empty function brings the system's list back. GUI thread only.
using SerialPortProvider = std::function<QStringList()>;
void setSerialPortProvider(SerialPortProvider provider);

// The device a port name stands for, so that two spellings of one line
// compare equal ("ttyUSB0" and "/dev/ttyUSB0" on Linux, "com3" and
// "\\.\COM3" on Windows).
QString serialDevicePath(const QString &portName);

// The one name of the line a port name stands for: its device path with
// every link resolved ("/dev/serial/by-id/usb-...", a link of the user's),
// so that all the names of one line compare equal. While the device is
// absent (an adapter unplugged) the device path as it is.
QString canonicalSerialPath(const QString &portName);

// The name resolves to a device that is there now (a link such as
// /dev/serial/by-id/... while its adapter is plugged in).
bool isSerialLinePresent(const QString &portName);

} // namespace platform
