// The program's entry: the application object, the main window, the one
// event loop.
#include "config.h"
#include "look.h"
#include "main_window.h"
#include "platform.h"
#include "settings_location.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

#ifdef PLENORA_BENCH_HOOKS
#include "first_paint_probe.h"
#endif

int main(int, char *argv[])
{
    if (const std::string problem = plenora::platform::choosePlatform(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return 1;
    }
    // The command line is never read: Qt gets the program name alone.
    int argc = 1;
    char *args[] = {argv[0], nullptr};
    QApplication app(argc, args);
    QApplication::setApplicationName(QStringLiteral("Plenora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plenora"));
    // Names the desktop entry, so a Wayland desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QLatin1String(plenora::AppId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    plenora::applyLook(app);

    // Decided once: the rest of the program sees this one path.
    plenora::MainWindow window(
        plenora::settingsFilePath(plenora::platform::executablePath(), plenora::userSettingsFolder()));
#ifdef PLENORA_BENCH_HOOKS
    FirstPaintProbe probe;
    // The frame is the first widget painted over the whole window.
    window.findChild<QWidget *>(QStringLiteral("frame"))->installEventFilter(&probe);
#endif
    window.openSettings();
    window.showFirst();
    QApplication::exec();
    return 0;
}
