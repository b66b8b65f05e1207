#include "core/debugqt.h"
#include "settings/appsettings.h"
#include "shell/application.h"

#include <QIcon>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    // The log router comes first so that every later record passes it.
    DebugQt::instance(DebugQt::StartupFlags)->setEmitMsg(true);

    // Paths, start-up file and configuration, before the application object.
    AppSettings *settings = AppSettings::instance();
    settings->load();

    Application app(argc, argv);
    Application::loadTranslations(QStringLiteral(":/lang"));

    // ---------------------------------------------------------------------
    // The main window. Its constructor loads the configuration and applies
    // the settings, the language among them. Until MainWindow exists an
    // empty stand-in takes its place: replace these three lines with
    //     MainWindow window;
    QMainWindow window;
    window.setWindowIcon(QIcon(QStringLiteral(":/icon/quorvane.ico")));
    window.resize(1039, 597);
    // ---------------------------------------------------------------------

    if (settings->apply_css)
        app.loadCss();
    Application::placeWindow(&window);
    window.show();
    return app.exec();
}
