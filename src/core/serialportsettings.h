#pragma once

#include <QMetaType>
#include <QString>

// One serial line setting: what the bus scanner found a device with, and
// what a device remembers as its port settings. An empty port name means
// "nothing remembered"; parity is 'N', 'E', 'O' or '\0' when unset.
struct SerialPortSettings {
    QString portName;
    int baudRate = 0;
    int dataBits = 0;
    char parity = '\0';
    int stopBits = 0;

    bool isEmpty() const { return portName.isEmpty(); }

    friend bool operator==(const SerialPortSettings &a, const SerialPortSettings &b)
    {
        return a.portName == b.portName && a.baudRate == b.baudRate && a.dataBits == b.dataBits
            && a.parity == b.parity && a.stopBits == b.stopBits;
    }
    friend bool operator!=(const SerialPortSettings &a, const SerialPortSettings &b) { return !(a == b); }
};

Q_DECLARE_METATYPE(SerialPortSettings)
