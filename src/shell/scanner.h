#pragma once

#include "core/serialportsettings.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

class QEventLoop;
class QProgressDialog;
class ScanThread;
class QWidget;
class Server;

// The line protocol of a serial port: data bits, parity and stop bits.
struct SerialPortProtocol {
    int dataBits = 0;
    char parity = '\0';
    int stopBits = 0;

    static SerialPortProtocol of(const SerialPortSettings &settings)
    {
        return {settings.dataBits, settings.parity, settings.stopBits};
    }
    // "8N2": data bits, parity character, stop bits.
    QString text() const
    {
        return QStringLiteral("%1%2%3").arg(dataBits).arg(QLatin1Char(parity)).arg(stopBits);
    }
};

Q_DECLARE_METATYPE(SerialPortProtocol)

// Orders the settings by port name (by character code), then baud rate, then
// protocol text; the key order of every map of scan results.
inline bool operator<(const SerialPortSettings &a, const SerialPortSettings &b)
{
    if (a.portName != b.portName)
        return a.portName < b.portName;
    if (a.baudRate != b.baudRate)
        return a.baudRate < b.baudRate;
    return SerialPortProtocol::of(a).text() < SerialPortProtocol::of(b).text();
}

// One instrument that answered a probe of the bus scan.
struct FoundedDevice {
    QString portName;
    int baudRate = 0;
    int dataBits = 0;
    char parity = '\0';
    int stopBits = 0;
    int address = 0;
    int function = 0;  // the probe that answered: 17 or 3
    quint16 value = 0; // function 3: the register's value
    QByteArray reply;  // function 17: server id, run indicator, identification

    SerialPortSettings settings() const { return {portName, baudRate, dataBits, parity, stopBits}; }
    // The identification bytes of a function-17 reply: from the third byte
    // up to the first zero byte; empty for shorter replies.
    QByteArray identification() const { return upToZero(reply.mid(2)); }

    static QByteArray upToZero(const QByteArray &bytes)
    {
        const int end = int(bytes.indexOf('\0'));
        return end < 0 ? bytes : bytes.left(end);
    }
};

Q_DECLARE_METATYPE(FoundedDevice)

// Found devices by slave address, and those by the line settings they answered on.
using FoundedDevices = QMap<int, FoundedDevice>;
using ScanResult = QMap<SerialPortSettings, FoundedDevices>;

// What one scan probes: every port x baud rate x protocol, each slave
// address of the range.
struct ScannerSettings {
    QStringList ports;
    QSet<int> speeds;
    QList<SerialPortProtocol> protocols;
    bool use3Func = false;
    int func3Addr = 0;
    bool use17Func = false;
    int addressFrom = 0;
    int addressTo = 0;
    int responseTimeout = 0; // ms; 0 keeps the Modbus library's default
};

// Finds the instruments on serial lines. The probes run on a thread of
// their own (ScanThread) while a window-modal progress dialog shows how far
// the scan is and stays live: its Cancel (or Escape) ends the scan at once.
// Every find is reported with deviceFounded() in the GUI thread, with the
// dialog showing the probe that found it. One scanner serves one scan.
class Scanner : public QObject
{
    Q_OBJECT
public:
    explicit Scanner(QObject *parent = nullptr);
    ~Scanner() override;

    void setSettings(const ScannerSettings &settings);
    ScannerSettings settings() const { return m_settings; }
    // Parent and font of the progress dialog.
    void setParentWidget(QWidget *widget);
    // The tree whose ports on a scanned line are closed before each connection.
    void setServer(Server *server);
    ScanResult foundedDevices() const { return m_result; }

    // The progress maximum of a scan with these settings (-1 when nothing is probed).
    static int progressMaximum(const ScannerSettings &settings);

signals:
    void started();
    void finished();
    void stopped();
    void progress(const QString &text, int value, int maximum);
    void progress(int value);
    void deviceFounded(const SerialPortSettings &settings, const FoundedDevice &device);

public slots:
    // Runs the scan and returns when it has ended, or at once on Cancel:
    // the probe then on the line is left to end on its own.
    void start();
    // Ends a running scan as its Cancel does; no probe goes out after it
    // but the one on the line, even before start() has returned.
    void cancel();

private:
    void doScan();
    // Lets the scan's thread end on its own: nothing it reports is taken.
    void giveUpThread();
    void showProgress(const QString &text, int probes);
    void takeFind(const SerialPortSettings &line, const FoundedDevice &device, const QString &text, int probes);
    void askToGoOn(const QString &portName, const QString &reason);

    ScannerSettings m_settings;
    ScanResult m_result;
    QPointer<QWidget> m_parentWidget;
    QPointer<Server> m_server;
    QPointer<QProgressDialog> m_dialog;
    QPointer<ScanThread> m_thread;
    QEventLoop *m_loop = nullptr; // while start() runs
};
