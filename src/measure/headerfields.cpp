#include "measure/headerfields.h"

namespace headerfields {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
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
        else if (c == QLatin1Char('%') && i + 2 < text.size() && isHexDigit(text.at(i + 1)) && isHexDigit(text.at(i + 2)))
            escaped += QLatin1String("%25");
        else
            escaped += c;
    }
    return escaped;
}

QString unescape(const QString &text)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QString code = text.mid(i, 3).toUpper();
        if (code == QLatin1String("%3B"))
            plain += QLatin1Char(';');
        else if (code == QLatin1String("%0A"))
            plain += QLatin1Char('\n');
        else if (code == QLatin1String("%0D"))
            plain += QLatin1Char('\r');
        else if (code == QLatin1String("%25"))
            plain += QLatin1Char('%');
        else {
            plain += text.at(i);
            continue;
        }
        i += 2;
    }
    return plain;
}

QStringList split(const QString &line)
{
    QStringList parts = line.split(QLatin1Char(';'));
    if (parts.size() > 1 && parts.constLast().trimmed().isEmpty())
        parts.removeLast();
    return parts;
}

QString text(const QString &field)
{
    return unescape(field.trimmed());
}

} // namespace headerfields
