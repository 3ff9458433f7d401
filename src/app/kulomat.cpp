#include "app/kulomat.h"

#include "game/gamestate.h"
#include "ui/mainwindow.h"
#include "ui/toolkit/application.h"
#include "version.h"

#include <exception>
#include <memory>

int RunKulomat(int &argc, char **argv, const StartupProbe &probe)
{
    // The session record already holds its start values; a second run in the
    // same process starts afresh as well.
    GameState = TGameState::Start();

    // The game reads nothing from its command line: the toolkit gets the
    // program's name alone, so that Qt's own options (-reverse, -stylesheet,
    // -platform ...) change nothing. Qt's environment variables still apply.
    char fallbackName[] = "kulomat";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    Application application(toolkitArgc, toolkitArgv);
    QCoreApplication::setApplicationName(ApplicationTitle());
    QCoreApplication::setApplicationVersion(QLatin1String(kVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.kulomat"));

    std::unique_ptr<GameWindows> windows;
    try {
        windows = std::make_unique<GameWindows>(probe);
        windows->main()->showAndRaise();
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return 1;
    } catch (...) {
        ShowErrorBox(QString());
        return 1;
    }
    return application.run();
}
