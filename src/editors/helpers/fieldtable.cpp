/*
 * Binds device editor tags to form widgets from tables of name pairs. member() expands a numbered
 * table into one concrete table per number. The range form of bind() and tagNames() call it for
 * each number from first to first + count - 1. find() looks up each field name in the form, and
 * the form itself counts as a match. bind() then picks the editor's combo box, double spin box or
 * spin box binder by the widget's class.
 */
#include "editors/helpers/fieldtable.h"

#include "editors/device/deviceeditor.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

QWidget *FieldTable::find(const QWidget *form, const QString &name)
{
    if (!form || name.isEmpty())
        return nullptr;
    // findChild only searches below the form, so the form's own name is checked first.
    if (form->objectName() == name)
        return const_cast<QWidget *>(form);
    return form->findChild<QWidget *>(name);
}

QList<FieldBinding> FieldTable::member(const QList<FieldBinding> &table, int number)
{
    QList<FieldBinding> result;
    const QString n = QString::number(number);
    for (const FieldBinding &row : table) {
        // Every "%1" in field and tag is replaced and the prefix is kept: "cmbRelay%1_Param" with
        // number 2 becomes "cmbRelay2_Param".
        result.append({QString(row.field).replace(QLatin1String("%1"), n), QString(row.tag).replace(QLatin1String("%1"), n),
                       row.prefix});
    }
    return result;
}

QStringList FieldTable::tagNames(const QList<FieldBinding> &table, int first, int count, const QWidget *form)
{
    QStringList names;
    // A count of zero or less gives no names.
    for (int number = first; number < first + count; ++number) {
        for (const FieldBinding &row : member(table, number)) {
            if (!form || find(form, row.field))
                names.append(row.tag);
        }
    }
    return names;
}

void FieldTable::bind(DeviceEditor *editor, const QWidget *form, const QList<FieldBinding> &table)
{
    if (!editor)
        return;
    for (const FieldBinding &row : table) {
        QWidget *field = find(form, row.field);
        // A missing field is null and fails each cast, so it binds nothing.
        if (auto *box = qobject_cast<QComboBox *>(field))
            editor->bindComboBox(row.tag, box, row.prefix);
        else if (auto *box = qobject_cast<QDoubleSpinBox *>(field))
            editor->bindDoubleSpinBox(row.tag, box);
        else if (auto *box = qobject_cast<QSpinBox *>(field))
            editor->bindSpinBox(row.tag, box);
    }
}

void FieldTable::bind(DeviceEditor *editor, const QWidget *form, const QList<FieldBinding> &table, int first, int count)
{
    for (int number = first; number < first + count; ++number)
        bind(editor, form, member(table, number));
}
