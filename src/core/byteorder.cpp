#include "core/byteorder.h"

#include <algorithm>

namespace {

// Only the ASCII digits name bytes; -1 for anything else.
int byteIndex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c.unicode() - '0' : -1;
}

} // namespace

bool isByteOrderValid(const QString &pattern, int size)
{
    if (pattern.size() > size)
        return false;
    for (const QChar c : pattern) {
        const int k = byteIndex(c);
        if (k < 0 || k >= size)
            return false;
    }
    return true;
}

QByteArray reorderBytes(const QByteArray &bytes, const QString &pattern)
{
    // A digit naming no byte would read past the image: refuse the pattern.
    if (!isByteOrderValid(pattern, int(bytes.size())))
        return QByteArray();
    QByteArray result = bytes;
    for (int i = 0; i < pattern.size(); ++i)
        result[i] = bytes.at(byteIndex(pattern.at(i)));
    return result;
}

QByteArray reverseGroups(const QByteArray &bytes, int n)
{
    if (n < 1 || bytes.size() % n != 0)
        return QByteArray();
    QByteArray result = bytes;
    for (qsizetype start = 0; start < result.size(); start += n)
        std::reverse(result.begin() + start, result.begin() + start + n);
    return result;
}

QString swapWords(const QString &text)
{
    QString result = text;
    if (result.size() % 2 != 0) {
        // a b c -> b a 0 c: the last unit moves one place on
        result.insert(result.size() - 1, QChar(u'\0'));
    }
    for (qsizetype i = 0; i + 1 < result.size(); i += 2) {
        if (i + 2 == result.size() && text.size() % 2 != 0)
            break;
        std::swap(result[i], result[i + 1]);
    }
    return result;
}
