// The program's entry: the application object, the main window, the one
// event loop.
#include "Unit1.h"
#include "look.h"
#include "platform.h"

#include <QApplication>
#include <QIcon>

#ifdef PLENORA_BENCH_HOOKS
#include "first_paint_probe.h"
#endif

int main(int, char *argv[])
{
    plenora::platform::choosePlatform();
    // The command line is never read: Qt gets the program name alone.
    int argc = 1;
    char *args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QApplication::setApplicationName(QStringLiteral("Plenora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plenora"));
    // Names the desktop entry, so a Wayland desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(PLENORA_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    plenora::applyLook(app);

    plenora::TForm1 form(plenora::platform::executablePath());
#ifdef PLENORA_BENCH_HOOKS
    FirstPaintProbe probe;
    form.Panel1->installEventFilter(&probe);
#endif
    form.create();
    form.showFirst();
    QApplication::exec();
    return 0;
}
