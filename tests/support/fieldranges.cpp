/*
 * Compares each tag's two limits with the range of the spin box bound to that tag in the editor.
 * It counts every spin box it compares and lists each one whose range falls inside the limits.
 */
#include "support/fieldranges.h"

#include "core/device.h"
#include "core/tag.h"
#include "editors/deviceeditor.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

namespace testsupport {

FieldRangeReport checkFieldRanges(const DeviceEditor *editor, const Device *device)
{
    FieldRangeReport report;
    if (!editor || !device)
        return report;
    for (Tag *tag : device->tags()) {
        const QVariantList limits = tag->limits();
        QWidget *field = editor->fieldByTag(tag->name());
        // Tags with no bound field or with fewer than two limits are skipped, and so are bound
        // fields that are not spin boxes; none of these count as checked.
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
        // Only a field narrower than the limits is listed, since a wider one holds every value.
        // With limits 0..1000 and a QSpinBox of 0..99, the tag is listed.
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
