#pragma once

#include "editors/helpers/fieldtable.h"

#include <functional>

class DeviceEditor;
class QWidget;

// The relay and current-output settings of the converter and analyser pages
// whose maps name them "relay%1_…" (the hysteresis field holding the
// relay's "step") and "output%1_…".
class RelayOutputFields
{
public:
    // Relay n: function, binding, setpoint and hysteresis.
    static const QList<FieldBinding> &relay();
    // Current output n: range, binding, lower and upper end of the measured range.
    static const QList<FieldBinding> &output();
    // The settings tags of relays 1 .. relays and outputs 1 .. outputs, in writing order.
    static QStringList tagNames(int relays, int outputs);
    // Binds relays 1 .. relays, then outputs 1 .. outputs, each in table
    // order; `relayBound(n)` runs right after relay n's binding combo box is
    // bound, `outputBound(n)` after output n's fields.
    static void bind(DeviceEditor *editor, const QWidget *form, int relays, int outputs,
                     const std::function<void(int)> &relayBound, const std::function<void(int)> &outputBound);
};
