/*
 * Turns the reply of a device found by the bus scan into a device name, a template name, a comment
 * and a code. fromFound() skips the first two reply bytes, decides whether the rest is an
 * identification text, and splits it at blanks. templateForDate() then maps the model word and a
 * parsed date through a fixed rule table to a template version.
 */
#include "shell/deviceidentity.h"

#include "core/debugqt.h"
#include "core/utils.h"
#include "shell/scanner.h"

#include <QStringList>

namespace {

// Rules applied in this order, each to what the rules before it left; a date
// on or after the limit selects the second name.
struct DateRule {
    enum Match { Contains, Equals };
    Match match;
    const char *test;
    QDate limit; // invalid: no limit, the first name is taken
    const char *before;
    const char *after;
};

// Because each rule sees the result of the rules before it, "SDW-8412.420" becomes "SDW-8412A",
// and the later "SDW-8412" rule no longer matches that name.
const DateRule kDateRules[] = {
    {DateRule::Contains, "QL-7231", QDate(2018, 3, 20), "QL-7231", "QL-7231v2"},
    {DateRule::Contains, "QL-7210", QDate(2018, 8, 21), "QL-7210", "QL-7210v2"},
    {DateRule::Contains, "QL-7222P", QDate(2018, 8, 28), "QL-7222P", "QL-7222Pv2"},
    {DateRule::Equals, "NVT-6322P", QDate(2018, 6, 18), "NVT-6322P", "NVT-6322Pv2"},
    {DateRule::Equals, "SDW-8412.420", QDate(), "SDW-8412A", "SDW-8412A"},
    {DateRule::Equals, "SDW-8412", QDate(), "SDW-8412C", "SDW-8412C"},
};

bool looksLikeIdentification(const QByteArray &text)
{
    // Two bytes or fewer can hold no identification. Beyond that, the text passes if it has a
    // blank or contains one of the listed model strings.
    if (text.size() <= 2)
        return false;
    static const char *const models[] = {"BFJ6Y", "QL7210", "QL7221", "QL7231"};
    if (text.contains(' '))
        return true;
    for (const char *model : models) {
        if (text.contains(model))
            return true;
    }
    return false;
}

} // namespace

QString DeviceIdentity::templateForDate(const QString &model, const QDate &date)
{
    QString name = model;
    for (const DateRule &rule : kDateRules) {
        const QString test = QLatin1String(rule.test);
        // Contains also catches longer names: "QL-7231X" is replaced by "QL-7231" or "QL-7231v2".
        const bool hit = rule.match == DateRule::Contains ? name.contains(test) : name == test;
        if (!hit)
            continue;
        // The limit date itself counts as after: 2018-03-20 gives "QL-7231v2", 2018-03-19 gives
        // "QL-7231".
        const bool after = rule.limit.isValid() && date >= rule.limit;
        name = QLatin1String(after ? rule.after : rule.before);
    }
    return name;
}

DeviceIdentity DeviceIdentity::fromFound(const FoundedDevice &found)
{
    DeviceIdentity id;
    // The reply's first two bytes are the id byte and the run indicator, so only the rest is text.
    const QByteArray rest = found.reply.mid(2);
    id.replyText = QString::fromLatin1(FoundedDevice::upToZero(rest));

    if (!looksLikeIdentification(rest)) {
        id.deviceName = QStringLiteral("device_%1").arg(found.address);
        return id;
    }

    // Empty parts are kept, so a double blank gives an empty comment and puts the date one word
    // later.
    const QStringList words = id.replyText.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    id.templateName = words.value(0);
    id.deviceName = QStringLiteral("%1_adr%2").arg(words.value(0), QString::number(found.address));
    id.comment = words.value(1);
    // qint8 makes the byte signed: 0xFF gives -1. The test above already proved that the reply has
    // more than four bytes.
    id.deviceCode = qint8(found.reply.at(0));

    SLOG_INFO << to_hex(found.reply.left(1));
    SLOG_INFO << "Device ID:" << id.deviceCode << "deviceName:" << id.deviceName;
    SLOG_INFO << "deviceComment:" << id.comment << words.size();

    if (words.size() > 2) {
        // "20:03:2018" becomes "20.03.2018" and parses as 2018-03-20. A date that does not parse
        // leaves the template as the model word.
        const QString dateText = QString(words.at(2)).replace(QLatin1Char(':'), QLatin1Char('.'));
        const QDate date = QDate::fromString(dateText, QStringLiteral("dd.MM.yyyy"));
        if (date.isValid()) {
            id.templateName = templateForDate(id.templateName, date);
            SLOG_INFO << "deviceTemplate:" << id.templateName << "deviceDate:" << dateText;
        }
    }
    return id;
}
