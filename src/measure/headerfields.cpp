/*
 * Escapes the free texts of header fields, reads them back, and splits header lines at ";".
 * escape() and unescape() both use escapedAt(), so a "%" that escape() doubles is exactly one that
 * unescape() would otherwise read as an escape. This keeps unescape(escape(t)) equal to t for any
 * text.
 */
#include "measure/headerfields.h"

namespace headerfields {

namespace {

// The character an escape at `i` stands for; a null character when there is none.
QChar escapedAt(const QString &text, qsizetype i)
{
    // A "%" needs two more characters after it to start an escape, so a "%" in the last two places
    // never counts as one.
    if (text.at(i) != QLatin1Char('%') || i + 2 >= text.size())
        return QChar();
    // The code is upper-cased, so "%3b" reads like "%3B".
    const QString code = text.mid(i + 1, 2).toUpper();
    if (code == QLatin1String("3B"))
        return QLatin1Char(';');
    if (code == QLatin1String("0A"))
        return QLatin1Char('\n');
    if (code == QLatin1String("0D"))
        return QLatin1Char('\r');
    if (code == QLatin1String("25"))
        return QLatin1Char('%');
    return QChar();
}

} // namespace

QString escape(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';'))
            escaped += QLatin1String("%3B");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("%0A");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("%0D");
        else if (!escapedAt(text, i).isNull())
            escaped += QLatin1String("%25");
        else
            escaped += c;
    }
    return escaped;
}

QString unescape(const QString &text)
{
    // A text without any "%" cannot hold an escape and is returned unchanged.
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = escapedAt(text, i);
        if (c.isNull()) {
            plain += text.at(i);
        } else {
            plain += c;
            // Skips the two code characters; the loop's own increment then moves past the "%".
            i += 2;
        }
    }
    return plain;
}

QStringList split(const QString &line)
{
    QStringList parts = line.split(QLatin1Char(';'));
    // "a;b;" splits into "a", "b" and "", and the blank last part is dropped. A line with no ";"
    // keeps its only part even when it is blank.
    if (parts.size() > 1 && parts.constLast().trimmed().isEmpty())
        parts.removeLast();
    return parts;
}

QString text(const QString &field)
{
    return unescape(field.trimmed());
}

} // namespace headerfields
