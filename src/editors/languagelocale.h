#pragma once

#include <QLocale>

// The locale of the language the program speaks. Each translation names its
// own locale, so a view shows numbers as the texts around it read (a
// decimal point in English, a comma in Russian) whatever locale its form or
// the system has.
class LanguageLocale
{
public:
    static QLocale current();
};
