/*
 * Drives the units part of a converter form from one units tag. bind() fills the device unit text
 * and binds the units combo box. apply() sets the stacked page, the input range title and the
 * enabled state of the conversion fields for a units index. unitText() reads the tag's current
 * code to pick the unit shown beside the value.
 */
#include "editors/helpers/inputunitsfields.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QStackedWidget>

namespace {
const QString kDeviceUnit = QStringLiteral("device_unit");
}

InputUnitsFields::InputUnitsFields(DeviceEditor *editor, QWidget *form, const QString &unitsTag)
    : m_editor(editor)
    , m_form(form)
    , m_unitsTag(unitsTag)
{
}

void InputUnitsFields::bind(QComboBox *units) const
{
    if (auto *deviceUnit = qobject_cast<QLineEdit *>(FieldTable::find(m_form, QStringLiteral("txtDeviceUnit"))))
        deviceUnit->setText(m_editor->tagValueText(kDeviceUnit));
    m_editor->bindComboBox(m_unitsTag, units, QString());
}

void InputUnitsFields::apply(int index) const
{
    const bool conversion = index == 1;
    if (auto *stack = qobject_cast<QStackedWidget *>(FieldTable::find(m_form, QStringLiteral("stackedWidget")))) {
        stack->setCurrentIndex(conversion ? 1 : 0);
        // Pressure units (index 2 and up) hide the stack entirely; an empty combo's -1 keeps it
        // visible on page 0.
        stack->setVisible(index <= 1);
    }
    if (conversion) {
        if (auto *box = qobject_cast<QGroupBox *>(FieldTable::find(m_form, QStringLiteral("grpboxInputRange"))))
            box->setTitle(m_editor->tagValueText(kDeviceUnit));
    }
    // Enabled only while conversion (index 1) is chosen; a name the form lacks is passed over.
    for (const char *name : {"dspnMinInput", "dspnMaxInput", "cmbConvertFunction"}) {
        if (QWidget *field = FieldTable::find(m_form, QLatin1String(name)))
            m_editor->setFieldEnabled(field, conversion, nullptr);
    }
}

QString InputUnitsFields::unitText() const
{
    const int code = m_editor->tagValueToInt(m_unitsTag);
    // Code 3 returns the tag's own text; code 1, or a negative code, falls through to an empty
    // string.
    if (code >= 2)
        return m_editor->tagValueText(m_unitsTag);
    if (code == 0)
        return m_editor->tagValueText(kDeviceUnit);
    return QString();
}
