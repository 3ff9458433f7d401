#include "ui/toolkit/application.h"

#include "ui/toolkit/form.h"
#include "ui/toolkit/messagebox.h"

#include <exception>

namespace {

bool endRequested = false;
bool loopRunning = false;

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    endRequested = false;
    // The end comes from closing the main window alone, not from the last
    // visible window going away.
    setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        const bool handled = QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        if ((type == QEvent::EnabledChange || type == QEvent::CursorChange) && receiver->isWidgetType()) {
            auto *control = static_cast<QWidget *>(receiver);
            if (auto *form = qobject_cast<Form *>(control->window()))
                form->controlChanged(control, type);
        }
        return handled;
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QString());
    }
    return false;
}

int Application::Run()
{
    if (endRequested)
        return 0;
    loopRunning = true;
    const int status = exec();
    loopRunning = false;
    return status;
}

void Application::RequestEnd()
{
    endRequested = true;
    if (loopRunning)
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

bool Application::EndRequested()
{
    return endRequested;
}

void Application::ForgetEndRequest()
{
    endRequested = false;
}

void ShowErrorBox(const QString &message)
{
    QString text = message;
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        text += QLatin1Char('.');
    ShowMessageBox(nullptr, text, kApplicationTitle, MessageIcon::Stop);
}
