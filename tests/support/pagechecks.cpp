/*
 * Reports two things about a device page: which tags a fill from the tags leaves marked modified,
 * and whether each bound spin box spans its tag's limits. refillPage counts the editor's changed
 * and modified signals around one showTagsInFields call, then lists the marked tags through
 * markedTags. checkFieldRanges compares each bound spin box's minimum and maximum with the first
 * two entries of its tag's limits. A null editor or device gives an empty report.
 */
#include "support/pagechecks.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/device/deviceeditor.h"

#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>

namespace testsupport {

// A null device gives an empty list. Otherwise the names come in the device's tag order.
QStringList markedTags(const Device *device)
{
    QStringList names;
    if (!device)
        return names;
    for (Tag *tag : device->tags()) {
        if (tag->isModified())
            names << tag->name();
    }
    return names;
}

FillReport refillPage(DeviceEditor *editor, const Device *device)
{
    FillReport report;
    if (!editor)
        return report;
    // The spies are made just before the fill, so they count only the signals it emits before
    // showTagsInFields returns; anything it queues for later is not counted.
    QSignalSpy changed(editor, &IServerItemEditor::changed);
    QSignalSpy modified(editor, &DeviceEditor::modified);
    editor->showTagsInFields();
    report.changed = int(changed.count());
    report.modified = int(modified.count());
    report.marked = markedTags(device);
    return report;
}

FieldRangeReport checkFieldRanges(const DeviceEditor *editor, const Device *device)
{
    FieldRangeReport report;
    if (!editor || !device)
        return report;
    for (Tag *tag : device->tags()) {
        const QVariantList limits = tag->limits();
        QWidget *field = editor->fieldByTag(tag->name());
        // A tag with no bound field, or with fewer than two limits, is skipped and not counted in
        // checked. The same holds for a field that is not a spin box.
        if (!field || limits.size() < 2)
            continue;
        double minimum = 0;
        double maximum = 0;
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(field)) {
            minimum = spin->minimum();
            maximum = spin->maximum();
        } else if (auto *spin = qobject_cast<QSpinBox *>(field)) {
            minimum = spin->minimum();
            maximum = spin->maximum();
        } else {
            continue;
        }
        ++report.checked;
        const double low = limits.at(0).toDouble();
        const double high = limits.at(1).toDouble();
        // A field is narrower when either side falls short. For example, a field of 0..100 for
        // limits -10..100 is reported, because its minimum 0 is above the low limit -10.
        if (minimum > low || maximum < high) {
            report.narrower << QStringLiteral("%1: field %2..%3, limits %4..%5")
                                   .arg(tag->name())
                                   .arg(minimum)
                                   .arg(maximum)
                                   .arg(low)
                                   .arg(high);
        }
    }
    return report;
}

} // namespace testsupport
