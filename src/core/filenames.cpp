/*
 * Replaces each control or refused character with "_", then turns an all-dots name such as ".."
 * into "_"; empty text stays empty.
 */
#include "core/filenames.h"

QString safeFileName(const QString &text)
{
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    QString name = text;
    for (QChar &c : name) {
        if (c.category() == QChar::Other_Control || refused.contains(c))
            c = QLatin1Char('_');
    }
    bool dotsOnly = !name.isEmpty();
    for (const QChar c : std::as_const(name))
        dotsOnly = dotsOnly && c == QLatin1Char('.');
    if (dotsOnly)
        name = QStringLiteral("_");
    return name;
}
