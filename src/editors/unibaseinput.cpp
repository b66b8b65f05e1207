/*
 * A line edit that holds one number, either an int or a float, with m_isFloat saying which member
 * of m_value is live; setValue() and setBase() store their input and then call updateText().
 */
#include "editors/unibaseinput.h"

#include <QRegularExpressionValidator>

UniBaseInput::UniBaseInput(QWidget *parent)
    : QLineEdit(parent)
{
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
    // Asking for the other kind converts; a float becomes an int by truncating toward zero, so 2.9
    // gives 2.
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

void UniBaseInput::updateValue() {}
void UniBaseInput::updateText() {}
