#include "editors/helpers/numbervalidator.h"

#include "editors/device/deviceeditor.h"

#include <QLineEdit>

NumberValidator::NumberValidator(DeviceEditor *editor, QLineEdit *lineEdit)
    : QValidator(lineEdit)
    , m_editor(editor)
    , m_lineEdit(lineEdit)
{
}

bool NumberValidator::isAdmissible(const QString &name)
{
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && !c.isMark() && c != QLatin1Char('_') && c != QLatin1Char('-')
            && c != QLatin1Char('(') && c != QLatin1Char(')'))
            return false;
    }
    return true;
}

QValidator::State NumberValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    if (!isAdmissible(input)) {
        paint(Qt::magenta);
        return Invalid;
    }
    paint(m_editor->setDeviceName(input, true) ? Qt::white : Qt::red);
    return Acceptable;
}

// A line edit paints its text area with the Base role (Window is only the
// frame around it), so that is the role that shows the verdict.
void NumberValidator::paint(Qt::GlobalColor colour) const
{
    QPalette palette = m_lineEdit->palette();
    palette.setBrush(QPalette::Base, QBrush(colour));
    m_lineEdit->setPalette(palette);
}
