#pragma once

#include <QString>
#include <QTranslator>

// The program's translator of one language. Besides translating, it
// remembers where every text it gave out came from (context, source text,
// disambiguation; the source text itself stands for the text of a message
// it has no translation for), in every language it served, so that a text
// built from translations and shown in one language can be built again in
// another: retranslate().
class TranslationMemory : public QTranslator
{
    Q_OBJECT
public:
    explicit TranslationMemory(QObject *parent = nullptr);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;

    // The text again in the program's current language. A text some
    // TranslationMemory gave out is translated anew; one built from such a
    // text by filling its place markers ("%1") is built anew, each argument
    // that is such a text itself translated as well and any other (a name,
    // a number) kept; a row of paragraphs ("<p ...>...</p>") goes paragraph
    // by paragraph. What it cannot trace stays as it is.
    static QString retranslate(const QString &text);
};
