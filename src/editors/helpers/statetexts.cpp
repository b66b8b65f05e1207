/*
 * Builds the texts of the analysers' state displays: the translated ON and OFF words, the same
 * words inside coloured rich-text paragraphs, a lamp mark, and formats for durations and tenths.
 */
#include "editors/helpers/statetexts.h"

#include <QCoreApplication>

namespace StateTexts {

QString on()
{
    return QCoreApplication::translate("StateTexts", "ON");
}

QString off()
{
    return QCoreApplication::translate("StateTexts", "OFF");
}

QString relayOn()
{
    return QStringLiteral("<p style=\"color: red;\">%1</p>").arg(on());
}

QString relayOff()
{
    return QStringLiteral("<p style=\"color: grey;\">%1</p>").arg(off());
}

QString lampOn()
{
    return QStringLiteral("<p style=\"color: red;\">o</p>");
}

QString duration(qint64 seconds)
{
    // Each field is padded to two digits but never cut, so 90061 seconds give "25h01m01s", and
    // hours past 99 show all their digits.
    return QStringLiteral("%1h%2m%3s")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString tenths(int tenths)
{
    // Six significant digits hide the binary rounding of the product: 35 * 0.1 is not exactly 3.5,
    // yet it prints as "3.5", and 10 prints as "1".
    return QString::number(tenths * 0.1, 'g', 6);
}

} // namespace StateTexts
