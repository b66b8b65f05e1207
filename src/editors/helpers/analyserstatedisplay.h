#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class LiveReading;
class QLabel;

// The state displays the oxygen analysers share: the sensor cleaning
// counters and the relay and lamp states, each fed by its own tag
// ("time_to_start_cleaning", "cleaning_time", "hold_time", "rele_outputs",
// "lightdiods_outputs").
struct AnalyserStateDisplay {
    QLabel *timeToStartCleaning = nullptr;
    QLabel *cleaningTime = nullptr;
    QLabel *holdTime = nullptr;
    QList<QLabel *> relays; // bit 0 first
    QList<QLabel *> lamps;  // bit 0 first

    // Shows the tag's reading on its display; false when none shows it.
    bool show(const QString &tag, const LiveReading &reading) const;
};
