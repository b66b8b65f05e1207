/*
 * Enables the threshold field for any index but 0, and marks it modified only at index 1, and only
 * when an editor is given.
 */
#include "editors/acceleratorrule.h"

#include "editors/deviceeditor.h"

#include <QWidget>

void AcceleratorRule::apply(DeviceEditor *editor, QWidget *threshold, int index)
{
    if (editor && threshold)
        editor->setFieldModified(threshold, index == 1, false);
    showThreshold(threshold, index);
}

void AcceleratorRule::showThreshold(QWidget *threshold, int index)
{
    if (threshold)
        threshold->setEnabled(index != 0);
}
