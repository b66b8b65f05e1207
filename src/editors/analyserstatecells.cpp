/*
 * Routes one state tag's value to its cell: seconds as a duration, tenths of a second, a plain
 * count, the error code with its bit texts, and one on/off text per relay or lamp bit, with no off
 * text for lamps. The relay, lamp and error tags take the value narrowed to int, while the
 * duration and hold time keep the full qint64. Cells a page lacks are skipped, and a false result
 * tells the caller the tag is none of these.
 */
#include "editors/analyserstatecells.h"

#include "editors/pagedisplay.h"
#include "editors/statetexts.h"

#include <QLabel>

bool AnalyserStateCells::show(const QString &tag, qint64 value, const QStringList &errorTexts) const
{
    const int bits = int(value);
    if (tag == QLatin1String("time_to_start_cleaning")) {
        if (timeToStartCleaning)
            timeToStartCleaning->setText(StateTexts::duration(value));
    } else if (tag == QLatin1String("cleaning_time")) {
        if (cleaningTime)
            cleaningTime->setText(StateTexts::tenths(bits));
    } else if (tag == QLatin1String("hold_time")) {
        if (holdTime)
            holdTime->setText(QString::number(value));
    } else if (tag == QLatin1String("error")) {
        if (errorCode && errorText)
            PageDisplay::showErrorCode(errorCode, errorText, bits, PageDisplay::bitTexts(bits, errorTexts));
    } else if (tag == QLatin1String("rele_outputs")) {
        PageDisplay::showBitStates(relays, bits, StateTexts::relayOn(), StateTexts::relayOff());
    } else if (tag == QLatin1String("lightdiods_outputs")) {
        PageDisplay::showBitStates(lamps, bits, StateTexts::lampOn(), QString());
    } else {
        return false;
    }
    return true;
}
