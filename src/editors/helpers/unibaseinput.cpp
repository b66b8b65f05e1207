/*
 * Implements a line edit holding one 32-bit cell, read either as an integer or as a float, and
 * keeps the text and the cell in step both ways. The setters store the cell and rewrite the text
 * in the current base with signals blocked. Typing runs updateValue, which picks the notation from
 * the text, stores the cell, sets the base and emits valueChanged. A validator limits typing to
 * the accepted notations and lets the field be empty.
 */
#include "editors/helpers/unibaseinput.h"

#include "core/debugqt.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>
#include <limits>

namespace {

// The cell as a signed 32-bit integer, from text in a base; 0 when the text
// does not convert or the number lies outside the signed 32-bit range.
qint32 toInt32(const QString &text, int base)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok, base);
    // For example, "FFFFFFFF" in base 16 is 4294967295, which is above the signed maximum, so the
    // cell becomes 0.
    if (!ok || value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(value);
}

QString digitsOf(qint32 value, int base, const QString &prefix, const QString &suffix)
{
    // Widening first lets -2147483648 be negated without overflow. For example, -26 in base 16
    // gives "-0x1a", with the sign placed before the prefix.
    const qint64 wide = value;
    const QString digits = QString::number(wide < 0 ? -wide : wide, base);
    return (wide < 0 ? QStringLiteral("-") : QString()) + prefix + digits + suffix;
}

} // namespace

UniBaseInput::UniBaseInput(QWidget *parent)
    : QLineEdit(parent)
{
    // A fraction takes "." and "," alike, whatever the locale says.
    const QString pattern =
        QStringLiteral("(0[xX][0-9a-fA-F]+)|([0-9a-fA-F]+[hH])|((0|1)+[bB])|([+-]?[0-9]+)|([+-]?[0-9]+[.,][0-9]+)|");
    // The empty last alternative in the pattern accepts a blank field, which updateValue then
    // leaves unparsed.
    m_validator = new QRegularExpressionValidator(QRegularExpression(pattern), this);
    setValidator(m_validator);
    // Every text change reparses the text, whether the user typed it or the code set it.
    connect(this, &QLineEdit::textChanged, this, &UniBaseInput::updateValue);
}

void UniBaseInput::setValue(int value)
{
    m_isFloat = false;
    m_value.i = value;
    updateText();
}

void UniBaseInput::setValue(float value)
{
    m_value.f = value;
    m_isFloat = true;
    updateText();
}

void UniBaseInput::setBase(int base)
{
    m_base = base;
    updateText();
}

int UniBaseInput::intValue() const
{
    // A float cell is truncated toward zero, so 2.7 gives 2 and -2.7 gives -2.
    return m_isFloat ? int(m_value.f) : m_value.i;
}

float UniBaseInput::floatValue() const
{
    return m_isFloat ? m_value.f : float(m_value.i);
}

QVariant UniBaseInput::value() const
{
    return m_isFloat ? QVariant(m_value.f) : QVariant(m_value.i);
}

void UniBaseInput::updateText()
{
    // Blocking the signals keeps setText from running updateValue, which would reparse the text
    // and could change the base and the kind of the cell.
    const QSignalBlocker blocker(this);
    QString text;
    switch (m_base) {
    case 8:
        text = digitsOf(m_value.i, 8, QString(), QStringLiteral("o"));
        break;
    case 16:
        text = digitsOf(m_value.i, 16, QStringLiteral("0x"), QString());
        break;
    case 2:
        text = digitsOf(m_value.i, 2, QString(), QStringLiteral("b"));
        break;
    default:
        // Only the decimal base shows a float, with four decimals, so 2.5 prints as "2.5000".
        if (m_isFloat) {
            const float f = m_value.f;
            if (std::isnan(f))
                text = QStringLiteral("nan");
            else if (std::isinf(f))
                text = f < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
            else
                text = QString::number(double(f), 'f', 4);
        } else {
            text = QString::number(m_value.i);
        }
        break;
    }
    setText(text);
}

void UniBaseInput::updateValue()
{
    const QString input = text();
    // Both flags are cleared first, so text that matches no notation leaves m_parsed false and
    // emits nothing.
    m_isFloat = false;
    m_parsed = false;

    // Any "." or "," makes the text a fraction, and this is checked before any integer notation is
    // tried.
    if (input.contains(QLatin1Char('.')) || input.contains(QLatin1Char(','))) {
        LOG_INFO << "float value";
        QString number = input;
        number.replace(QLatin1Char(','), QLatin1Char('.'));
        // A trailing separator, left while the user types "3,", is dropped so that the text still
        // reads as 3.
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
        bool ok = false;
        const float value = number.toFloat(&ok);
        // Text that still fails to convert gives 0.0. A fraction always sets base 10 and emits
        // only its integer part, so "2,7" emits 2.
        m_value.f = ok ? value : 0.0f;
        m_isFloat = true;
        m_base = 10;
        emit valueChanged(int(m_value.f));
        return;
    }

    static const QRegularExpression dec(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    static const QRegularExpression hex(
        QRegularExpression::anchoredPattern(QStringLiteral("(0[xX][0-9a-fA-F]+)|([0-9a-fA-F]+[hH])")));
    static const QRegularExpression bin(QRegularExpression::anchoredPattern(QStringLiteral("(0|1)*[bB]")));

    // Decimal is tried first, so plain digits such as "10" mean ten. Only an "h" suffix or a "0x"
    // prefix makes the text hexadecimal, and a "b" suffix makes it base 2.
    if (dec.match(input).hasMatch()) {
        LOG_INFO << "dec value";
        m_value.i = toInt32(input, 10);
        m_base = 10;
    } else if (hex.match(input).hasMatch()) {
        LOG_INFO << "hex value";
        QString digits = input;
        // The suffix letters and the "0x" prefix are stripped, so "1Fh" and "0x1F" both give 31.
        digits.remove(QLatin1Char('h')).remove(QLatin1Char('H'));
        if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
            digits = digits.mid(2);
        m_value.i = toInt32(digits, 16);
        m_base = 16;
    } else if (bin.match(input).hasMatch()) {
        LOG_INFO << "bin value";
        QString digits = input;
        digits.remove(QLatin1Char('b')).remove(QLatin1Char('B'));
        // A bare "b" leaves no digits, and it reads as 0.
        m_value.i = digits.isEmpty() ? 0 : toInt32(digits, 2);
        m_base = 2;
    } else {
        return;
    }
    m_parsed = true;
    // Both overloads fire with the same integer.
    emit valueChanged(QVariant(m_value.i));
    emit valueChanged(int(m_value.i));
}
