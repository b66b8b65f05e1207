#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class LiveReading;
class QLCDNumber;
class QLabel;
class QPlainTextEdit;

// One display of a live value: the LCD that shows the channel tag.
struct LcdChannel {
    QString tag;
    QLCDNumber *lcd = nullptr;
};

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
    // The same for the instrument's reading of the code: blank and empty
    // when none, greyed while old.
    static void showErrorCode(QLabel *codeLabel, QPlainTextEdit *textBox, const LiveReading &code,
                              const QString &text);

    // The value rounded to `decimals` decimals (as its fixed text); unchanged
    // when `decimals` is negative.
    static double roundedValue(double value, int decimals);
    // Shows the value, rounded to `decimals` decimals, on every display of
    // the tag (a tag may have several); a number that does not fit leaves a
    // display as it was. False when no display shows the tag.
    static bool showChannel(const QList<LcdChannel> &lcds, const QString &tag, double value, int decimals);
    // The tag's reading on its displays: blank when none, greyed while old.
    static bool showChannel(const QList<LcdChannel> &lcds, const QString &tag, const LiveReading &reading,
                            int decimals);
    // The texts of the set bits, bit 0 first, one a line; bits without a text add none.
    static QString bitTexts(int bits, const QStringList &texts);
    // Label i shows `on` when bit i of the state word is set, else `off`.
    static void showBitStates(const QList<QLabel *> &labels, int bits, const QString &on, const QString &off);
    // The same for the instrument's reading of the word: a dash on each
    // label when none, greyed while old.
    static void showBitStates(const QList<QLabel *> &labels, const LiveReading &bits, const QString &on,
                              const QString &off);
};
