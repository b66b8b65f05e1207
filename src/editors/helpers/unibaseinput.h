#pragma once

#include <QLineEdit>
#include <QVariant>

class QRegularExpressionValidator;

// A one-line field for a 32-bit number shown and typed in one of several
// notations: decimal, hexadecimal ("0x1F" or "1Fh"), octal (display only,
// "25o"), base 2 ("101b"), or a fraction with "." or "," as decimal point.
class UniBaseInput : public QLineEdit
{
    Q_OBJECT
public:
    explicit UniBaseInput(QWidget *parent = nullptr);

    void setValue(int value);
    void setValue(float value);
    void setBase(int base);

    int base() const { return m_base; }
    bool isFloat() const { return m_isFloat; }
    int intValue() const;
    float floatValue() const;
    QVariant value() const;

signals:
    void valueChanged(const QVariant &value);
    void valueChanged(int value);

private slots:
    void updateValue();
    void updateText();

private:
    union Cell {
        qint32 i;
        float f;
    };
    Cell m_value{};
    int m_base = 10;
    bool m_isFloat = false;
    bool m_parsed = false;
    QRegularExpressionValidator *m_validator = nullptr;
};
