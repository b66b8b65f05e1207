#pragma once

#include <QString>

// Small helpers shared by the test programs.
namespace testsupport {

// The source tree, for tests that read committed resources directly.
QString sourceDir();

} // namespace testsupport
