#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class DeviceEditor;
class QWidget;

// One form field bound to one tag, both by name. In a numbered table "%1"
// stands for the member's number in both names (relay 1, relay 2, ...).
struct FieldBinding {
    QString field;  // object name in the form
    QString tag;    // tag name
    QString prefix = QString(); // values prefix of a combo box
};

// Binds tables of fields instead of one binder call per field.
class FieldTable
{
public:
    // Binds each field of the table with the binder of its kind (combo box,
    // double spin box, spin box; subclasses included). Fields the form lacks
    // are skipped.
    static void bind(DeviceEditor *editor, const QWidget *form, const QList<FieldBinding> &table);
    // The same for members first .. first + count - 1 of a numbered table.
    static void bind(DeviceEditor *editor, const QWidget *form, const QList<FieldBinding> &table, int first,
                     int count);
    // The table with "%1" replaced by the member's number.
    static QList<FieldBinding> member(const QList<FieldBinding> &table, int number);
    // The tag names of members first .. first + count - 1, member by member
    // in table order (an editor's list of settings); with a form, only the
    // rows whose field the form has.
    static QStringList tagNames(const QList<FieldBinding> &table, int first = 1, int count = 1,
                                const QWidget *form = nullptr);
    // A widget of the form by object name (null when absent).
    static QWidget *find(const QWidget *form, const QString &name);
};
