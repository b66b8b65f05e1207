#pragma once

#include <QString>

// The texts of the analysers' state displays: relays, lamps and the
// cleaning counters. The words follow the current language.
namespace StateTexts {

// A relay or output state as a plain word.
QString on();
QString off();
// The same, coloured, for a rich-text state label.
QString relayOn();
QString relayOff();
QString lampOn();
// Seconds as "%1h%2m%3s", each field at least two digits (3725 -> "01h02m05s").
QString duration(qint64 seconds);
// Tenths of a second in seconds, as short as the number allows (35 -> "3.5").
QString tenths(int tenths);

} // namespace StateTexts
