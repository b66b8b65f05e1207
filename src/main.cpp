#include "core/debugqt.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    DebugQt::instance(DebugQt::StartupFlags)->setEmitMsg(true);
    QApplication app(argc, argv);
    return 0;
}
