#pragma once

#include <QValidator>

class DeviceEditor;
class QLineEdit;

// Guards a device name field: only letters and digits of any script,
// combining marks, "_", "-", "(" and ")" can be typed. The field's base
// colour tells whether the name can be used: white when it is free among
// the devices of the port (or is the device's own), red when it is empty or
// taken, magenta after a refused keystroke.
class NumberValidator : public QValidator
{
public:
    // The line edit is the validator's Qt parent and the field it colours.
    NumberValidator(DeviceEditor *editor, QLineEdit *lineEdit);

    State validate(QString &input, int &pos) const override;

    static bool isAdmissible(const QString &name);

private:
    void paint(Qt::GlobalColor colour) const;

    DeviceEditor *m_editor;
    QLineEdit *m_lineEdit;
};
