/*
 * Drives a numbered family of fields from each member's selector combo box. A member's object
 * names are made by putting its number into the "%1" patterns. apply sets the member's unit
 * labels, switches its optional stacked widget, and shows or hides its fields through
 * DeviceEditor::setFieldEnabled as the rule decides. applyAll runs this for the numbers first to
 * first+count-1, each with its selector's current index, and updateUnitLabels redoes only the
 * labels. The rule, unit text and stack page functions are all optional.
 */
#include "editors/helpers/fieldfamily.h"

#include "editors/device/deviceeditor.h"
#include "editors/helpers/fieldtable.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>

FieldFamily::FieldFamily(DeviceEditor *editor, QWidget *form, const Members &members, int first, int count)
    : m_editor(editor)
    , m_form(form)
    , m_members(members)
    , m_first(first)
    , m_count(count)
{
}

QString FieldFamily::name(const QString &pattern, int number) const
{
    // The pattern is copied before the replace, so the stored members keep their "%1". Every "%1"
    // is replaced: "cmbRelay%1" with 3 gives "cmbRelay3".
    return QString(pattern).replace(QLatin1String("%1"), QString::number(number));
}

QComboBox *FieldFamily::selector(int number) const
{
    return qobject_cast<QComboBox *>(FieldTable::find(m_form, name(m_members.selector, number)));
}

int FieldFamily::memberOf(const QObject *selectorObject) const
{
    // A linear search that looks up each member's selector by name again; a null object never
    // matches and gives 0.
    for (int number = m_first; number < m_first + m_count; ++number) {
        if (selectorObject && selector(number) == selectorObject)
            return number;
    }
    return 0;
}

void FieldFamily::apply(int number, int index)
{
    // Without a unit text function, the labels keep whatever text they have.
    if (m_unitText) {
        const QString unit = m_unitText(index);
        for (const QString &pattern : m_members.unitLabels) {
            if (auto *label = qobject_cast<QLabel *>(FieldTable::find(m_form, name(pattern, number))))
                label->setText(unit);
        }
    }
    if (!m_members.stack.isEmpty()) {
        auto *stack = qobject_cast<QStackedWidget *>(FieldTable::find(m_form, name(m_members.stack, number)));
        // Without a page function the index is the page. A page of -1, or one past the last page,
        // leaves the stack where it is.
        const int page = m_stackPage ? m_stackPage(index) : index;
        if (stack && page >= 0 && page < stack->count())
            stack->setCurrentIndex(page);
    }
    // With no rule set, the fields are shown for every index, including -1.
    const bool shown = !m_rule || m_rule(index);
    for (const FamilyField &entry : m_members.fields) {
        QWidget *field = FieldTable::find(m_form, name(entry.field, number));
        QWidget *caption = entry.caption.isEmpty() ? nullptr : FieldTable::find(m_form, name(entry.caption, number));
        // Fields the form lacks are skipped, as are all fields when there is no editor. An empty
        // caption pattern passes no caption.
        if (field && m_editor)
            m_editor->setFieldEnabled(field, shown, caption);
    }
}

void FieldFamily::applyAll()
{
    for (int number = m_first; number < m_first + m_count; ++number) {
        const QComboBox *box = selector(number);
        // A missing selector gives -1, which the rule then judges; indexBelow counts -1 as below.
        apply(number, box ? box->currentIndex() : -1);
    }
}

void FieldFamily::updateUnitLabels()
{
    if (!m_unitText)
        return;
    for (int number = m_first; number < m_first + m_count; ++number) {
        const QComboBox *box = selector(number);
        // The unit text is asked for every member, even when it has no labels to set.
        const QString unit = m_unitText(box ? box->currentIndex() : -1);
        for (const QString &pattern : m_members.unitLabels) {
            if (auto *label = qobject_cast<QLabel *>(FieldTable::find(m_form, name(pattern, number))))
                label->setText(unit);
        }
    }
}

FieldFamily::Rule FieldFamily::indexBelow(int limit)
{
    return [limit](int index) { return index < limit; };
}

FieldFamily::Rule FieldFamily::indexIs(int value)
{
    return [value](int index) { return index == value; };
}
