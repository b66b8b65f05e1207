#include "core/debugqt.h"
#include "platform/system.h"
#include "settings/appsettings.h"
#include "shell/application.h"
#include "shell/mainwindow.h"

int main(int argc, char *argv[])
{
    // A write past the file-size limit fails and is reported, as on a full
    // disk, instead of ending the program.
    platform::ignoreFileSizeLimitSignal();

    // The log router comes first so that every later record passes it.
    DebugQt::instance(DebugQt::StartupFlags)->setEmitMsg(true);

    // Paths, start-up file and configuration, before the application object.
    AppSettings *settings = AppSettings::instance();
    settings->load();

    Application app(argc, argv);
    Application::loadTranslations(QStringLiteral(":/lang"));

    // The main window; its constructor loads the configuration and applies
    // the settings, the language among them.
    MainWindow window;

    if (settings->apply_css)
        app.loadCss();
    Application::placeWindow(&window);
    window.show();
    return app.exec();
}
