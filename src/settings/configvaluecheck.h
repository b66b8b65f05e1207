#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// Finds the values of a configuration file that the program reads but
// cannot use because their JSON type is wrong: "tags" as an object,
// "devices" as a text, "baudrate": "fast". The tree and the settings take
// their defaults in place of such values, so they are named here to be
// reported. A missing key or a null is no wrong value, and a number written
// as text or a boolean as "true" or "1" is taken as the readers take it.
class ConfigValueCheck
{
    Q_DECLARE_TR_FUNCTIONS(ConfigValueCheck)
public:
    // DeviceType: one of the names of a tag's "device_type".
    enum class Kind { Text, Integer, Number, Boolean, TextList, List, Object, ObjectList, DeviceType };

    struct WrongValue {
        QString path; // keys and item names from the top, e.g. "srv/ports/COM1/baudrate"
        Kind expected;
        QVariant value;
    };

    // Every wrong value of a configuration file's top-level keys ("srv",
    // "scan_settings", "app"), in the order of the file's keys.
    static QList<WrongValue> check(const QVariantMap &file);

    // What belongs in place of the value, translated ("a whole number").
    static QString kindText(Kind kind);
    // One line for the user: tr("%1: %2 expected").
    static QString describe(const WrongValue &wrong);
    // The same in English, with the value found, for the log.
    static QString logText(const WrongValue &wrong);
};
