#include "app/kulomat.h"

#include "game/gamestate.h"
#include "ui/aboutwindow.h"
#include "ui/gameinfowindow.h"
#include "ui/mainwindow.h"
#include "ui/picturebank.h"
#include "ui/prizetablewindow.h"
#include "ui/toolkit/application.h"

#include <exception>
#include <memory>

namespace {

// The four windows in the order they are built, each once; destroyed in
// reverse order when the program ends.
struct Windows
{
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
    std::unique_ptr<TForm2> form2;

    ~Windows()
    {
        form2.reset();
        form4.reset();
        form3.reset();
        form1.reset();
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
        Form4 = nullptr;
    }
};

template <class Window>
void Build(std::unique_ptr<Window> &owner, Window *&reference, const QString &name, const StartupProbe &probe)
{
    if (probe)
        probe(name);
    owner = std::make_unique<Window>();
    reference = owner.get();
}

} // namespace

int RunKulomat(int &argc, char **argv, const StartupProbe &probe)
{
    // The session record already holds its start values; a second run in the
    // same process starts afresh as well.
    GameState = TGameState::Start();

    Application application(argc, argv);
    QCoreApplication::setApplicationName(kApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral("0.7"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kulomat"));

    PictureDrawing pictures;
    Windows windows;
    try {
        Build(windows.form1, Form1, QStringLiteral("Form1"), probe);
        Build(windows.form3, Form3, QStringLiteral("Form3"), probe);
        Build(windows.form4, Form4, QStringLiteral("Form4"), probe);
        Build(windows.form2, Form2, QStringLiteral("Form2"), probe);
        Form1->showAndRaise();
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
        return 1;
    } catch (...) {
        ShowErrorBox(QString());
        return 1;
    }
    return Application::Run();
}
