#pragma once

#include "editors/helpers/fieldtable.h"

#include <QList>
#include <QVariantMap>

class DeviceEditor;
class QWidget;

// Field tables that the signal converter pages share, by the forms' object
// names and the maps' tag names.
class ConverterFields
{
public:
    // One relay of the converter, "%1" its number: function, function at a
    // measurement error, delay, setpoint and hysteresis, in binding order.
    static const QList<FieldBinding> &relay();
    // The fill of the converters' filter: "cmbFiltrAccel", "spnFiltrSetpoint"
    // and "spnAverageCount" (AcceleratorRule::bindFilter).
    static void bindFilter(DeviceEditor *editor, const QWidget *form);
    // The signal input of the universal converters: indication range,
    // conversion, thermometer and thermocouple settings, then the signal
    // type, in binding order.
    static const QList<FieldBinding> &signalInput();
    // The measurement channels of a converter with a current output: the
    // value ("ch1_value", column 0, plotted) and the output current
    // ("ch1_output_current", column 1), under the page's names (source
    // texts, as StandardPages::measureChannel takes them).
    static QList<QVariantMap> valueAndCurrentChannels(const QString &value, const QString &current,
                                                      bool plotCurrent);
    // The current output: its range and the indication for its minimum and maximum.
    static const QList<FieldBinding> &currentOutput();
};
