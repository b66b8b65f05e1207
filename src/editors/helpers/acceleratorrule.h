#pragma once

#include "editors/helpers/fieldtable.h"

class DeviceEditor;
class QWidget;

// A filter accelerator and its threshold field: the threshold can be edited
// while the accelerator is on (any index but 0 of its combo box) and stays
// visible either way. Switching the accelerator on (index 1) marks the
// threshold for writing, since the instrument then uses it; any other index
// drops the mark.
class AcceleratorRule
{
public:
    // The user changed the accelerator to `index`.
    static void apply(DeviceEditor *editor, QWidget *threshold, int index);
    // The form is being filled: only the threshold's editable state follows.
    static void showThreshold(QWidget *threshold, int index);
    // The fill of one filter, in binding order: the accelerator, the
    // threshold's editable state from it, the threshold, then the number of
    // averaged measurements.
    static void bindFilter(DeviceEditor *editor, const QWidget *form, const FieldBinding &accelerator,
                           const FieldBinding &threshold, const FieldBinding &averaging);
};
