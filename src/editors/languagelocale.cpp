#include "editors/languagelocale.h"

#include <QCoreApplication>

QLocale LanguageLocale::current()
{
    //: The locale of this translation as language_COUNTRY.
    return QLocale(QCoreApplication::translate("LanguageLocale", "en_US"));
}
