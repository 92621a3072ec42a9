#include "platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QScreen>

namespace plenora::platform {

void choosePlatform()
{
#if defined(Q_OS_LINUX)
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

namespace {

std::function<void()> &beeper()
{
    static std::function<void()> current = [] { QApplication::beep(); };
    return current;
}

std::function<void(const QUrl &)> &opener()
{
    static std::function<void(const QUrl &)> current = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return current;
}

} // namespace

void beep()
{
    beeper()();
}

std::function<void()> setBeeper(std::function<void()> next)
{
    auto previous = std::move(beeper());
    beeper() = next ? std::move(next) : [] { QApplication::beep(); };
    return previous;
}

void openUrl(const QUrl &url)
{
    opener()(url);
}

std::function<void(const QUrl &)> setUrlOpener(std::function<void(const QUrl &)> next)
{
    auto previous = std::move(opener());
    opener() = next ? std::move(next) : [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return previous;
}

std::unique_ptr<DragOutline> getScreenDC()
{
    if (!QGuiApplication::primaryScreen())
        return nullptr;
    // Without a screen no rectangle is seen, but the drag still moves the window.
    return std::make_unique<DragOutline>();
}

} // namespace plenora::platform
