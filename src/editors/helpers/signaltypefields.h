#pragma once

#include <QList>

class DeviceEditor;
class QWidget;

// The input signal type of a signal converter decides which settings
// fields mean something: which page of the input form shows, which value
// group the range or sensor combo box lists, and which fields are enabled
// and shown. The rules are one table per model; object names are the
// form's. Enabling and disabling go through DeviceEditor::setFieldEnabled,
// so outside the form's filling a field shown again is marked for writing
// and a hidden one is not.
class SignalTypeFields
{
public:
    // A field (with the label shown and hidden with it, or none) and the
    // signal types it is enabled for, as bits (bit t: type t).
    struct Field {
        const char *field;
        const char *label;
        unsigned types;
    };
    // What one signal type shows: the page of the stacked widget, the tag
    // bound again with its combo box and value group (none: nothing bound),
    // and whether the range combo then decides the range limits and the
    // conversion.
    struct Type {
        int page;
        const char *tag;
        const char *combo;
        const char *prefix;
        bool rangeRules;
    };
    struct Table {
        QList<Field> fields; // in the order they are set
        QList<Type> types;   // by signal type
        const char *pages = "stackedWidget";
        const char *rangeCombo = "cmbDiapInput";
        Field lowLimit = {"dspnMinForIndication", "lbMinForIndication", 0};
        Field highLimit = {"dspnMaxForIndication", "lbMaxForIndication", 0};
        Field conversion = {"cmbConvertFunction", "lbConvertFunction", 0};
    };

    SignalTypeFields(DeviceEditor *editor, QWidget *form, const Table &table);

    // Applies a signal type. A type the table lacks (an empty type combo
    // box) follows type 0.
    void apply(int type) const;
    // After the range combo changed to rangeIndex under the given type: the
    // conversion (off on a type whose range combo has no range rules) and
    // the range limits (only for the user-set range, index 1).
    void applyRange(int type, int rangeIndex) const;

private:
    int known(int type) const;
    void setEnabled(const Field &field, bool enabled) const;
    void applyRangeRules(int rangeIndex) const;

    DeviceEditor *m_editor;
    QWidget *m_form;
    Table m_table;
};
