/*
 * Sends a live reading to the label that belongs to its tag and formats it for that tag; the relay
 * and lamp tags go to PageDisplay as bit states instead.
 */
#include "editors/helpers/analyserstatedisplay.h"

#include "editors/device/livedisplay.h"
#include "editors/helpers/pagedisplay.h"
#include "editors/helpers/statetexts.h"

#include <QLabel>

bool AnalyserStateDisplay::show(const QString &tag, const LiveReading &reading) const
{
    const QVariant value = reading.value();
    QLabel *label = nullptr;
    QString text;
    if (tag == QLatin1String("time_to_start_cleaning")) {
        label = timeToStartCleaning;
        // The counter arrives as a 64-bit number and is shown as a duration.
        text = StateTexts::duration(value.toLongLong());
    } else if (tag == QLatin1String("cleaning_time")) {
        label = cleaningTime;
        text = StateTexts::tenths(value.toInt());
    } else if (tag == QLatin1String("hold_time")) {
        label = holdTime;
        text = QString::number(value.toInt());
    } else if (tag == QLatin1String("rele_outputs")) {
        PageDisplay::showBitStates(relays, reading, StateTexts::relayOn(), StateTexts::relayOff());
        return true;
    } else if (tag == QLatin1String("lightdiods_outputs")) {
        // Lamps show a text only when a bit is on; an off bit gets an empty text.
        PageDisplay::showBitStates(lamps, reading, StateTexts::lampOn(), QString());
        return true;
    } else {
        // An unknown tag returns false, so the caller knows this display does not show it.
        return false;
    }
    // The single-label tags meet here, after each branch has chosen its label and text.
    reading.show(label, text);
    return true;
}
