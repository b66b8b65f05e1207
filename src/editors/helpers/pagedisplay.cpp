/*
 * Shows live values on the device pages' LCDs, labels and text boxes. Each display kind has two
 * overloads: one takes a plain number, and one takes a LiveReading and leaves drawing and greying
 * to the reading's show() and mark(). The plain overloads round the value through its fixed text.
 * When a number does not fit, they keep the LCD's last number.
 */
#include "editors/helpers/pagedisplay.h"

#include "editors/device/livedisplay.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>

double PageDisplay::roundedValue(double value)
{
    // For example, 3.14159 becomes the text "3.14" and so the value 3.14.
    return QStringLiteral("%1").arg(value, 0, 'f', 2).toDouble();
}

void PageDisplay::showLcdValue(QLCDNumber *lcd, double value)
{
    if (!lcd)
        return;
    const double shown = roundedValue(value);
    // QLCDNumber blanks itself on overflow; the last number stays instead.
    if (lcd->checkOverflow(shown))
        return;
    lcd->display(shown);
}

void PageDisplay::showErrorCode(QLabel *codeLabel, QPlainTextEdit *textBox, int code, const QString &text)
{
    if (codeLabel)
        codeLabel->setText(code > 0 ? QString::number(code) : QStringLiteral(" "));
    if (textBox) {
        // The box is cleared on every call, so an old message goes away once the code drops to 0.
        textBox->setEnabled(true);
        textBox->clear();
        if (code > 0)
            textBox->appendPlainText(text);
    }
}

double PageDisplay::roundedValue(double value, int decimals)
{
    // 2.567 with 1 decimal gives 2.6; with -1 decimals it stays 2.567.
    return decimals < 0 ? value : QStringLiteral("%1").arg(value, 0, 'f', decimals).toDouble();
}

bool PageDisplay::showChannel(const QList<LcdChannel> &lcds, const QString &tag, double value, int decimals)
{
    // Rounded once, then shared by every display of the tag.
    const double shown = roundedValue(value, decimals);
    bool found = false;
    for (const LcdChannel &channel : lcds) {
        if (channel.tag != tag || !channel.lcd)
            continue;
        found = true;
        // The check is made per display, since one number may fit on one LCD and overflow on
        // another.
        if (!channel.lcd->checkOverflow(shown))
            channel.lcd->display(shown);
    }
    return found;
}

QString PageDisplay::bitTexts(int bits, const QStringList &texts)
{
    QStringList lines;
    for (int bit = 0; bit < texts.size(); ++bit) {
        // Bits 5 (binary 101) with three texts give texts 0 and 2; set bits past the list's end
        // add nothing.
        if (bits & (1 << bit))
            lines.append(texts.at(bit));
    }
    return lines.join(QLatin1Char('\n'));
}

void PageDisplay::showBitStates(const QList<QLabel *> &labels, int bits, const QString &on, const QString &off)
{
    for (int bit = 0; bit < labels.size(); ++bit) {
        if (labels.at(bit))
            labels.at(bit)->setText(bits & (1 << bit) ? on : off);
    }
}

void PageDisplay::showErrorCode(QLabel *codeLabel, QPlainTextEdit *textBox, const LiveReading &code,
                                const QString &text)
{
    // The plain overload draws the code first, then mark() restyles both widgets from the
    // reading's state.
    showErrorCode(codeLabel, textBox, code.value().toInt(), text);
    code.mark(codeLabel);
    code.mark(textBox);
}

bool PageDisplay::showChannel(const QList<LcdChannel> &lcds, const QString &tag, const LiveReading &reading,
                              int decimals)
{
    bool found = false;
    for (const LcdChannel &channel : lcds) {
        if (channel.tag != tag || !channel.lcd)
            continue;
        found = true;
        // The reading draws itself on each matching LCD with the given decimals.
        reading.show(channel.lcd, decimals);
    }
    return found;
}

void PageDisplay::showBitStates(const QList<QLabel *> &labels, const LiveReading &bits, const QString &on,
                                const QString &off)
{
    for (int bit = 0; bit < labels.size(); ++bit)
        bits.show(labels.at(bit), bits.value().toInt() & (1 << bit) ? on : off);
}
