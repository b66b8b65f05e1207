#include "platform/serialports.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include <algorithm>

namespace platform {

namespace {

SerialPortProvider &provider()
{
    static SerialPortProvider instance;
    return instance;
}

} // namespace

QStringList serialPortNames()
{
    if (provider())
        return provider()();
    QStringList names;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports)
        names.append(info.portName());
    return names;
}

void setSerialPortProvider(SerialPortProvider provider_)
{
    provider() = std::move(provider_);
}

QString serialDevicePath(const QString &portName)
{
#ifdef Q_OS_WIN
    // Device names are case-insensitive; "\\.\" is the long form of any of them.
    QString name = portName;
    if (name.startsWith(QLatin1String("\\\\.\\")))
        name.remove(0, 4);
    return name.toUpper();
#else
    // The Modbus layer opens a name without a leading slash below /dev.
    if (portName.isEmpty() || portName.startsWith(QLatin1Char('/')))
        return portName;
    return QLatin1String("/dev/") + portName;
#endif
}

QString canonicalSerialPath(const QString &portName)
{
    const QString path = serialDevicePath(portName);
#ifdef Q_OS_WIN
    return path;
#else
    if (path.isEmpty())
        return path;
    const QString resolved = QFileInfo(path).canonicalFilePath();
    return resolved.isEmpty() ? path : resolved;
#endif
}

bool isSerialLinePresent(const QString &portName)
{
    if (portName.trimmed().isEmpty())
        return false;
#ifdef Q_OS_WIN
    const QString path = serialDevicePath(portName);
    const QStringList names = serialPortNames();
    return std::any_of(names.cbegin(), names.cend(),
                       [&path](const QString &name) { return serialDevicePath(name) == path; });
#else
    // A link is followed: one that points nowhere is no line.
    return QFileInfo::exists(serialDevicePath(portName));
#endif
}

} // namespace platform
