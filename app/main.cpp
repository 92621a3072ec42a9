// The program's entry: the application object, the main window, the one
// event loop.
#include "config.h"
#include "embedded_picture.h"
#include "language.h"
#include "look.h"
#include "main_window.h"
#include "platform/platform.h"
#include "platform/settings_location.h"
#include "platform/user_languages.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

int main(int, char *argv[])
{
    // The user's language, chosen before anything is said: the lines of a
    // start without a display speak it too. English loads nothing.
    const QString language = plenora::chooseLanguage(plenora::platform::uiLanguages(), plenora::shippedLanguages());
    std::unique_ptr<QTranslator> words = plenora::loadTranslation(language);
    const plenora::platform::PlatformChoice choice = plenora::platform::choosePlatform(words.get());
    if (!choice.problem.empty()) {
        std::fprintf(stderr, "%s\n", choice.problem.c_str());
        return 1;
    }
    // The command line is never read: Qt gets the program name alone, and
    // the platform chosen for it, which (unlike QT_QPA_PLATFORM) programs
    // started from this one do not inherit.
    std::string platformOption = "-platform";
    std::string platform = choice.platform;
    std::vector<char *> args{argv[0]};
    if (!platform.empty()) {
        args.push_back(platformOption.data());
        args.push_back(platform.data());
    }
    int argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    auto displayStart = std::make_unique<plenora::platform::DisplayStart>(choice);
    QApplication app(argc, args.data());
    displayStart.reset();
    QApplication::setApplicationName(QStringLiteral("Plenora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Plenora"));
    // Names the desktop entry, so a Wayland desktop matches the window to it.
    QGuiApplication::setDesktopFileName(QLatin1String(plenora::AppId));
    // Decoded when the program was built: reading a PNG here would load the
    // image plug-ins.
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(plenora::embedded::Icon.image())));
    plenora::applyLook(app);
    // Put in use before any text is made.
    plenora::installLanguage(language, std::move(words));

    // Decided once: the rest of the program sees this one path.
    plenora::MainWindow window(
        plenora::settingsFilePath(plenora::platform::executablePath(), plenora::userSettingsFolder()));
    window.openSettings();
    window.showFirst();
    // 0 once the quit request that closing the window posts is taken.
    return QApplication::exec();
}
