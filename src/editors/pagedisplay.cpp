/*
 * Shared display helpers for the device pages: values rounded through their two-decimal text onto
 * an LCD, and an error code shown with its text in a label and a text box.
 */
#include "editors/pagedisplay.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPlainTextEdit>

double PageDisplay::roundedValue(double value)
{
    // For example, 2.345678 becomes the text "2.35" and so 2.35.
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
        textBox->setEnabled(true);
        textBox->clear();
        if (code > 0)
            textBox->appendPlainText(text);
    }
}
