#pragma once

#include "editors/fieldtable.h"

#include <QList>

// Field tables that the signal converter pages share, by the forms' object
// names and the maps' tag names.
class ConverterFields
{
public:
    // One relay of the converter, "%1" its number: function, function at a
    // measurement error, delay, setpoint and hysteresis, in binding order.
    static const QList<FieldBinding> &relay();
    // The current output: its range and the indication for its minimum and maximum.
    static const QList<FieldBinding> &currentOutput();
};
