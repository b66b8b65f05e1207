#include "support/testsupport.h"

#include <QtGlobal>

namespace testsupport {

QString sourceDir()
{
    return qEnvironmentVariable("FIELDTUNE_SOURCE_DIR");
}

} // namespace testsupport
