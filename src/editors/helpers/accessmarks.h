#pragma once

#include "editors/device/devicewidget.h"

#include <QList>

// The access marks of a page found by their labels' usual object names,
// each tied to its configuration group: lbMetrologic "Metrologic",
// lbService "Service", lbDigitOut "DigitalOut", lbAnalogOut "AnalogOut",
// lbAnalogInput "AnalogInput", lbInterface "Interface". A mark's bit is
// then looked up by that name in the device's access table, so it shows
// "+" exactly when the editor lets the group's settings be written.
class AccessMarks
{
public:
    // The marks the form has; labels it lacks are left out.
    static QList<AccessMark> standard(const QWidget *form);
};
