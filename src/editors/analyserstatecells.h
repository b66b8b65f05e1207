#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

// The state cells that the analyser pages share: the cleaning counters, the
// error code with its texts and the relay and lamp states. A page lists its
// own cells; a cell it lacks stays null and is left alone.
struct AnalyserStateCells {
    QLabel *timeToStartCleaning = nullptr; // "time_to_start_cleaning", seconds
    QLabel *cleaningTime = nullptr;        // "cleaning_time", tenths of a second
    QLabel *holdTime = nullptr;            // "hold_time", seconds
    QLabel *errorCode = nullptr;           // "error", with errorText
    QPlainTextEdit *errorText = nullptr;
    QList<QLabel *> relays;                // "rele_outputs", bit 0 first
    QList<QLabel *> lamps;                 // "lightdiods_outputs", bit 0 first

    // Shows the value of one of those tags (the error with the texts of its
    // bits, bit 0 first); false for any other tag.
    bool show(const QString &tag, qint64 value, const QStringList &errorTexts) const;
};
