#pragma once

// Checks that hold on every model page: what a fill leaves marked and
// whether the fields can hold their tags' ranges.

#include <QStringList>

class Device;
class DeviceEditor;

namespace testsupport {

// The names of the device's tags marked modified.
QStringList markedTags(const Device *device);

// What a fill of the page from the tags (showTagsInFields) emitted and marked.
struct FillReport {
    int changed = 0;
    int modified = 0;
    QStringList marked;
};
FillReport refillPage(DeviceEditor *editor, const Device *device);

// The tags whose bound spin box cannot hold the whole range of the tag's
// limits ("name: field min..max, limits min..max"), and how many bound spin
// boxes were looked at. A narrower field would clamp a register value on
// display and "Write All" would then send the clamped value.
struct FieldRangeReport {
    QStringList narrower;
    int checked = 0;
};
FieldRangeReport checkFieldRanges(const DeviceEditor *editor, const Device *device);

} // namespace testsupport
