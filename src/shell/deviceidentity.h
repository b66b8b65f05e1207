#pragma once

#include <QDate>
#include <QString>

struct FoundedDevice;

// What a device found by the bus scan says about itself. A function-17
// reply carries the server id byte, the run indicator and an identification
// text of blank-separated words: the model, a comment and the manufacturing
// date "dd:MM:yyyy". The model names the template; for some models the date
// chooses between two template versions.
struct DeviceIdentity {
    QString deviceName;   // "%1_adr%2" from the model, or "device_%1" without identification
    QString templateName; // empty without identification
    QString comment;
    QString replyText;    // the identification text up to its zero byte
    int deviceCode = 0;   // the server id byte, signed; 0 without identification

    static DeviceIdentity fromFound(const FoundedDevice &found);
    // The template for a model text made on the given date (valid dates only).
    static QString templateForDate(const QString &model, const QDate &date);
};
