/*
 * Ties a threshold to its accelerator in two ways: a user change sets the threshold's write mark
 * and its enabled state, while a form fill sets only the enabled state.
 */
#include "editors/helpers/acceleratorrule.h"

#include "editors/device/deviceeditor.h"

#include <QComboBox>
#include <QWidget>

void AcceleratorRule::apply(DeviceEditor *editor, QWidget *threshold, int index)
{
    // Index 1 marks the threshold and every other index clears the mark; without an editor the
    // mark is skipped, but the enabled state is still set.
    if (editor && threshold)
        editor->setFieldModified(threshold, index == 1, false);
    showThreshold(threshold, index);
}

void AcceleratorRule::showThreshold(QWidget *threshold, int index)
{
    if (threshold)
        threshold->setEnabled(index != 0);
}

void AcceleratorRule::bindFilter(DeviceEditor *editor, const QWidget *form, const FieldBinding &accelerator,
                                 const FieldBinding &threshold, const FieldBinding &averaging)
{
    FieldTable::bind(editor, form, {accelerator});
    // The enabled state is read from the accelerator's bound index, so it is set after the
    // accelerator is bound and before the threshold is; if the accelerator is not a combo box, the
    // state is left as it is.
    if (auto *combo = qobject_cast<QComboBox *>(FieldTable::find(form, accelerator.field)))
        showThreshold(FieldTable::find(form, threshold.field), combo->currentIndex());
    FieldTable::bind(editor, form, {threshold, averaging});
}
