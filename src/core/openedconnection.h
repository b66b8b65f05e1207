#pragma once

#include "core/serialportsettings.h"

#include <QList>
#include <QString>
#include <QStringList>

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
// line may be asked from any thread. The lines held outlive every
// connection: one released by an exchange that ends after the program's
// statics went is still released.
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

    // Who keeps a line from a connection that wants it.
    struct Holder {
        QString portName; // the port whose connection holds it, or
        bool scan = false; // a bus scan of the line
    };

    class LineClaim;

    OpenedConnection() = default;
    ~OpenedConnection();
    OpenedConnection(const OpenedConnection &) = delete;
    OpenedConnection &operator=(const OpenedConnection &) = delete;

    // A connection about to open with these settings, for the port named
    // portName; a serial one holds line (a device path, links resolved).
    // False, with who keeps it in *holder, when another connection holds
    // that line or a scan claims it for others: then nothing is held. A
    // connection opened again on the line it holds keeps it throughout.
    bool open(const Settings &settings, const QString &line, const QString &portName, Holder *holder = nullptr);
    // The connection closed (or never opened): its line is free.
    void close();

    bool isOpenWith(const Settings &settings) const { return m_isOpen && m_settings == settings; }
    // Open on the serial line that settings name, only its speed, data
    // bits, parity or stop bits other: opened again, it may keep its line.
    bool isOpenOnLineOf(const Settings &settings) const;
    // The serial line held; empty while none is (closed, or TCP).
    QString line() const;

private:
    bool m_isOpen = false;
    Settings m_settings;
};

// A bus scan's claim on the lines it scans, for as long as it lives: no
// connection opens one of them but those it admits (the tree's ports it
// takes turns with), whatever they call the line.
class OpenedConnection::LineClaim
{
public:
    LineClaim(const QStringList &lines, const QList<const OpenedConnection *> &admitted);
    ~LineClaim();
    LineClaim(const LineClaim &) = delete;
    LineClaim &operator=(const LineClaim &) = delete;

    const QStringList &lines() const { return m_lines; }
    bool admits(const OpenedConnection *connection) const { return m_admitted.contains(connection); }

private:
    QStringList m_lines;
    QList<const OpenedConnection *> m_admitted;
};
