#pragma once

#include <QString>

class QLCDNumber;
class QLabel;
class QPlainTextEdit;

// The live displays that the device pages share.
class PageDisplay
{
public:
    // The value rounded to two decimals (as its fixed text with two decimals).
    static double roundedValue(double value);
    // Shows the value rounded to two decimals; a number that does not fit
    // leaves the display as it was.
    static void showLcdValue(QLCDNumber *lcd, double value);
    // An error code and its text: a code above 0 in decimal with the text as
    // the one line of the text box; otherwise a single blank and an empty box.
    static void showErrorCode(QLabel *codeLabel, QPlainTextEdit *textBox, int code, const QString &text);
};
