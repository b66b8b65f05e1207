#pragma once

#include <QString>

class DeviceEditor;
class QComboBox;
class QWidget;

// The indication units of the pressure converters. Code 0 shows the value
// in the unit the instrument is set up in ("device_unit"), code 1 converts
// the input range into the indication range (its limits and the conversion
// function mean something only then), codes from 2 up are pressure units.
// The form's objects: the stacked widget "stackedWidget" (page 0 the
// device unit, page 1 the input range), the group "grpboxInputRange"
// titled with the device unit, and the fields "dspnMinInput",
// "dspnMaxInput" and "cmbConvertFunction".
class InputUnitsFields
{
public:
    InputUnitsFields(DeviceEditor *editor, QWidget *form, const QString &unitsTag);

    // The fill: the device's own unit into "txtDeviceUnit", then the units
    // tag bound to its combo box (the combo's slot is the page's to call).
    void bind(QComboBox *units) const;
    // The form for a units index (an empty combo box, -1, shows page 0).
    // Outside the form's filling the input-range fields take the mark of
    // their new state: written with the changes exactly when the conversion
    // has just been chosen.
    void apply(int index) const;
    // The unit beside the measured value: the pressure unit, the device's
    // own unit for code 0, nothing for the conversion.
    QString unitText() const;

private:
    DeviceEditor *m_editor;
    QWidget *m_form;
    QString m_unitsTag;
};
