/*
 * Applies a per-model table of signal types to an input form. A type decides which fields are
 * enabled, which stacked page shows and which tag is bound again to its combo box. The range
 * combo's index then enables the indication limits and the conversion. Widgets are looked up by
 * object name, and a field or page the form lacks is skipped.
 */
#include "editors/helpers/signaltypefields.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"

#include <QComboBox>
#include <QStackedWidget>

SignalTypeFields::SignalTypeFields(DeviceEditor *editor, QWidget *form, const Table &table)
    : m_editor(editor)
    , m_form(form)
    , m_table(table)
{
}

int SignalTypeFields::known(int type) const
{
    // Types out of range fall back to 0: with three types, both -1 and 3 give 0.
    return type >= 0 && type < m_table.types.size() ? type : 0;
}

void SignalTypeFields::setEnabled(const Field &field, bool enabled) const
{
    QWidget *widget = FieldTable::find(m_form, QLatin1String(field.field));
    QWidget *label = field.label ? FieldTable::find(m_form, QLatin1String(field.label)) : nullptr;
    // A field the form lacks is left alone. Without a label, the field is switched on its own.
    if (widget)
        m_editor->setFieldEnabled(widget, enabled, label);
}

void SignalTypeFields::apply(int type) const
{
    // Without any types there is no type 0 to fall back on, so nothing is applied.
    if (m_table.types.isEmpty())
        return;
    type = known(type);
    for (const Field &field : m_table.fields)
        setEnabled(field, (field.types >> type) & 1u);

    const Type &rules = m_table.types.at(type);
    if (auto *pages = qobject_cast<QStackedWidget *>(FieldTable::find(m_form, QLatin1String(m_table.pages))))
        pages->setCurrentIndex(rules.page);
    // A type without a tag keeps the current binding and skips the range rules.
    if (!rules.tag)
        return;
    auto *combo = qobject_cast<QComboBox *>(FieldTable::find(m_form, QLatin1String(rules.combo)));
    // The combo box is bound before its index is read, so the range rules see the value from the
    // newly bound group.
    m_editor->bindComboBox(QLatin1String(rules.tag), combo, QLatin1String(rules.prefix));
    if (rules.rangeRules && combo)
        applyRangeRules(combo->currentIndex());
}

void SignalTypeFields::applyRangeRules(int rangeIndex) const
{
    setEnabled(m_table.lowLimit, rangeIndex == 1);
    setEnabled(m_table.highLimit, rangeIndex == 1);
    setEnabled(m_table.conversion, rangeIndex > 0);
}

void SignalTypeFields::applyRange(int type, int rangeIndex) const
{
    // Index 0 turns the conversion off and any later range turns it on, while only index 1 enables
    // the limits. For example, index 2 enables the conversion and disables both limits.
    bool conversion = rangeIndex > 0;
    // Unlike in apply, an unknown type is not mapped to 0 here, so the conversion is left to the
    // index alone.
    if (type >= 0 && type < m_table.types.size()) {
        const Type &rules = m_table.types.at(type);
        // The type lists the ranges but they convert nothing (a hidden combo).
        if (rules.combo && QLatin1String(rules.combo) == QLatin1String(m_table.rangeCombo) && !rules.rangeRules)
            conversion = false;
    }
    setEnabled(m_table.conversion, conversion);
    setEnabled(m_table.lowLimit, rangeIndex == 1);
    setEnabled(m_table.highLimit, rangeIndex == 1);
}
