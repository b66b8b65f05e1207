#include "shell/translationmemory.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace {

struct Source {
    QByteArray context;
    QByteArray text;
    QByteArray disambiguation;
    int n = -1;
    quint64 stamp = 0; // when it was last given out

    QString translated() const
    {
        return QCoreApplication::translate(context.constData(), text.constData(),
                                           disambiguation.isEmpty() ? nullptr : disambiguation.constData(), n);
    }
};

// A text with place markers, turned into an expression that takes the
// markers' arguments out of a text built from it.
struct Pattern {
    QRegularExpression expression;
    QList<int> markers; // the marker numbers, one per named group "m<number>"
    bool count = false; // a plural form's "%n", the named group "n"
    int literalLength = 0;
};

const QRegularExpression &markerExpression()
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2})"));
    return marker;
}

// The place markers and, in a plural form, the count's "%n" (a translator
// hands out the form with "%n" still in it).
const QRegularExpression &patternMarkerExpression()
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    return marker;
}

Pattern patternOf(const QString &shown)
{
    Pattern pattern;
    QString expression = QStringLiteral("^");
    qsizetype from = 0;
    for (auto it = patternMarkerExpression().globalMatch(shown); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString literal = shown.mid(from, m.capturedStart() - from);
        expression += QRegularExpression::escape(literal);
        pattern.literalLength += int(literal.size());
        if (m.captured(1) == QLatin1String("n")) {
            // Digits, with the group separators of "%Ln".
            expression += pattern.count ? QStringLiteral("\\k<n>")
                                        : QStringLiteral("(?<n>-?\\d(?:[\\d.,'\\s]*\\d)?)");
            pattern.count = true;
            from = m.capturedEnd();
            continue;
        }
        const int number = m.captured(1).toInt();
        if (pattern.markers.contains(number)) {
            expression += QStringLiteral("\\k<m%1>").arg(number);
        } else {
            expression += QStringLiteral("(?<m%1>.*?)").arg(number);
            pattern.markers.append(number);
        }
        from = m.capturedEnd();
    }
    const QString tail = shown.mid(from);
    expression += QRegularExpression::escape(tail) + QLatin1Char('$');
    pattern.literalLength += int(tail.size());
    pattern.expression = QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// Every text given out, in any language, by the text: the latest source of
// a text wins. The texts with place markers keep their expressions.
struct Memory {
    QMutex mutex;
    QHash<QString, Source> byText;
    QHash<QString, Pattern> patterns;
    quint64 clock = 0;
};

Memory &memory()
{
    static Memory m;
    return m;
}

QString fillMarkers(const QString &text, const QHash<int, QString> &arguments)
{
    QString filled;
    qsizetype from = 0;
    for (auto it = markerExpression().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        filled += text.mid(from, m.capturedStart() - from);
        const int number = m.captured(1).toInt();
        filled += arguments.contains(number) ? arguments.value(number) : m.captured(0);
        from = m.capturedEnd();
    }
    return filled + text.mid(from);
}

// Arguments of nested messages are rarely deeper than one level.
constexpr int kMaxDepth = 4;

QString retranslateText(const QString &text, int depth);

// The source a whole text was built from, with its markers' arguments; false
// when no text given out matches.
bool traceText(const QString &text, Source &source, QHash<int, QString> &arguments)
{
    Memory &m = memory();
    QMutexLocker locker(&m.mutex);
    const auto exact = m.byText.constFind(text);
    if (exact != m.byText.constEnd()) {
        source = exact.value();
        return true;
    }
    // The most specific pattern that matches: the most literal text, then
    // the one given out last.
    Pattern best;
    QRegularExpressionMatch bestMatch;
    for (auto it = m.byText.constBegin(); it != m.byText.constEnd(); ++it) {
        if (!it.key().contains(QLatin1Char('%')))
            continue;
        auto known = m.patterns.constFind(it.key());
        if (known == m.patterns.constEnd())
            known = m.patterns.insert(it.key(), patternOf(it.key()));
        const Pattern &pattern = known.value();
        if ((pattern.markers.isEmpty() && !pattern.count) || pattern.literalLength == 0)
            continue;
        if (bestMatch.hasMatch()
            && (pattern.literalLength < best.literalLength
                || (pattern.literalLength == best.literalLength && it.value().stamp < source.stamp)))
            continue;
        const QRegularExpressionMatch match = pattern.expression.match(text);
        if (!match.hasMatch())
            continue;
        best = pattern;
        bestMatch = match;
        source = it.value();
    }
    if (!bestMatch.hasMatch())
        return false;
    for (int number : std::as_const(best.markers))
        arguments.insert(number, bestMatch.captured(QStringLiteral("m%1").arg(number)));
    // The count the text was built with picks the plural form again.
    if (best.count) {
        static const QRegularExpression separators(QStringLiteral("[^-\\d]"));
        QString digits = bestMatch.captured(QStringLiteral("n"));
        digits.remove(separators);
        bool ok = false;
        const int n = digits.toInt(&ok);
        if (ok)
            source.n = n;
    }
    return true;
}

// A row of one or more paragraphs, each translated on its own.
bool retranslateParagraphs(const QString &text, int depth, QString &result)
{
    static const QRegularExpression paragraph(QStringLiteral("<p(\\s[^>]*)?>(.*?)</p>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QString rebuilt;
    qsizetype from = 0;
    for (auto it = paragraph.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedStart() != from)
            return false;
        rebuilt += QStringLiteral("<p%1>%2</p>").arg(m.captured(1), retranslateText(m.captured(2), depth + 1));
        from = m.capturedEnd();
    }
    if (from == 0)
        return false;
    // What follows the last paragraph (a notice, a line end) goes on its own.
    if (from != text.size())
        rebuilt += retranslateText(text.mid(from), depth + 1);
    result = rebuilt;
    return true;
}

QString retranslateText(const QString &text, int depth)
{
    if (text.isEmpty() || depth > kMaxDepth)
        return text;
    Source source;
    QHash<int, QString> arguments;
    if (traceText(text, source, arguments)) {
        for (QString &argument : arguments)
            argument = retranslateText(argument, depth + 1);
        // Outside the lock: the translation comes back through translate().
        return fillMarkers(source.translated(), arguments);
    }
    QString paragraphs;
    if (retranslateParagraphs(text, depth, paragraphs))
        return paragraphs;
    // A message set off by white space and asterisks, as the traffic log
    // shows it.
    static const QRegularExpression decorated(QStringLiteral("^([\\s*]*)(.*?)(\\s*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = decorated.match(text);
    if (m.hasMatch() && m.capturedLength(2) < text.size() && m.capturedLength(2) > 0)
        return m.captured(1) + retranslateText(m.captured(2), depth + 1) + m.captured(3);
    return text;
}

} // namespace

TranslationMemory::TranslationMemory(QObject *parent)
    : QTranslator(parent)
{
}

QString TranslationMemory::translate(const char *context, const char *sourceText, const char *disambiguation,
                                     int n) const
{
    const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!sourceText || !*sourceText)
        return translation;
    // The application shows the source text where no translator has one.
    const QString shown = translation.isNull() ? QString::fromUtf8(sourceText) : translation;
    Memory &m = memory();
    QMutexLocker locker(&m.mutex);
    Source &source = m.byText[shown];
    if (qstrcmp(source.text.constData(), sourceText) != 0 || qstrcmp(source.context.constData(), context ? context : "") != 0
        || qstrcmp(source.disambiguation.constData(), disambiguation ? disambiguation : "") != 0
        || source.n != n) {
        source.context = QByteArray(context);
        source.text = sourceText;
        source.disambiguation = disambiguation;
        source.n = n;
    }
    source.stamp = ++m.clock;
    return translation;
}

QString TranslationMemory::retranslate(const QString &text)
{
    return retranslateText(text, 0);
}
