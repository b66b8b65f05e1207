#pragma once

#include <QStringList>

class Device;
class DeviceEditor;

namespace testsupport {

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
