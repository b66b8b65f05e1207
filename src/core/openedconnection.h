#pragma once

#include "core/serialportsettings.h"

#include <QString>

// What a port's open connection was opened with, and the serial line it
// holds. A connection is opened with the port's settings of that moment
// and keeps them: settings stored later reach it only when it is opened
// again, so whoever exchanges asks it whether it still is what the port's
// settings say. On a serial line it holds the device its name resolved to
// when it opened (links followed) until it closes, whatever the name
// resolves to meanwhile: the locks, the scan and the other ports ask it
// which line that is, and no two connections of the program hold one line.
//
// The settings are written and read by the holder of the port's lock; the
// line may be asked from any thread.
class OpenedConnection
{
public:
    struct Settings {
        int portType = -1;
        QString ipAddress;       // Modbus TCP
        SerialPortSettings line; // Modbus RTU

        friend bool operator==(const Settings &a, const Settings &b)
        {
            return a.portType == b.portType && a.ipAddress == b.ipAddress && a.line == b.line;
        }
        friend bool operator!=(const Settings &a, const Settings &b) { return !(a == b); }
    };

    OpenedConnection() = default;
    ~OpenedConnection();
    OpenedConnection(const OpenedConnection &) = delete;
    OpenedConnection &operator=(const OpenedConnection &) = delete;

    // A connection about to open with these settings, for the port named
    // portName; a serial one holds line (a device path, links resolved).
    // False, with the name of its port in *holder, when another connection
    // holds that line: then nothing is held.
    bool open(const Settings &settings, const QString &line, const QString &portName, QString *holder = nullptr);
    // The connection closed (or never opened): its line is free.
    void close();

    bool isOpenWith(const Settings &settings) const { return m_isOpen && m_settings == settings; }
    // The serial line held; empty while none is (closed, or TCP).
    QString line() const;

private:
    bool m_isOpen = false;
    Settings m_settings;
};
