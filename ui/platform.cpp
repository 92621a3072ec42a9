/*
 * Finds a display that answers before Qt starts, and from then on stands between the program and
 * the system for window moves, write checks, the beep, the browser and the drag outline.
 * choosePlatform() passes its choice through QT_QPA_PLATFORM, which Qt reads as the application
 * object is built, so it must run before that. The windowing, the beeper and the opener each live
 * in a function-local static that its setter swaps, returning the previous one so that a caller
 * can put it back.
 */
#include "platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>

#if defined(Q_OS_LINUX)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstring>
#endif

namespace plenora::platform {

#if defined(Q_OS_LINUX)
namespace {

// The X display answers when a connection (with its authorisation) succeeds.
bool xDisplayAnswers()
{
    // The null arguments take the display from DISPLAY. xcb_connect() returns an object even on
    // failure, so it is disconnected either way.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor answers when its socket takes a connection.
bool waylandDisplayAnswers(const QByteArray &name)
{
    QByteArray path = name;
    // A bare name is a socket in the runtime folder: wayland-0 with /run/user/1000 gives
    // /run/user/1000/wayland-0. An absolute path is used as it is.
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero, which the zeroed address supplies: with the 108
    // bytes of Linux, a path of 107 fits and one of 108 is refused.
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return answers;
}

std::string describe(const char *variable, const QByteArray &value)
{
    if (value.isEmpty())
        return std::string(variable) + " is not set";
    return std::string(variable) + "=\"" + value.toStdString() + "\" does not answer";
}

} // namespace
#endif

std::string choosePlatform()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return {};
    const QByteArray x = qgetenv("DISPLAY");
    if (!x.isEmpty() && xDisplayAnswers()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        return {};
    }
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty() && waylandDisplayAnswers(wayland)) {
        qputenv("QT_QPA_PLATFORM", "wayland");
        return {};
    }
    // Qt would abort here with a message about reinstalling.
    return "Plenora needs an X11 or Wayland display and found none (" + describe("DISPLAY", x) + ", " +
           describe("WAYLAND_DISPLAY", wayland) + ", QT_QPA_PLATFORM is not set).";
#else
    return {};
#endif
}

namespace {

Windowing systemWindowing()
{
    // Asked at each call, as the platform name is known only once the application object exists;
    // the prefix also matches wayland-egl.
    return {[] { return QGuiApplication::platformName().startsWith(QStringLiteral("wayland")); },
            [](QWidget *window) {
                // A widget without a native window of its own has no handle, and the call then
                // does nothing.
                if (QWindow *handle = window->windowHandle())
                    handle->startSystemMove();
            }};
}

Windowing &windowing()
{
    static Windowing current = systemWindowing();
    return current;
}

} // namespace

bool compositorPlacesWindows()
{
    return windowing().placesWindows();
}

void startSystemMove(QWidget *window)
{
    windowing().startMove(window);
}

Windowing setWindowing(Windowing next)
{
    Windowing previous = std::move(windowing());
    Windowing system = systemWindowing();
    // Empty members get the system's function, since calling an empty std::function throws;
    // setWindowing({}) thus restores both.
    if (!next.placesWindows)
        next.placesWindows = std::move(system.placesWindows);
    if (!next.startMove)
        next.startMove = std::move(system.startMove);
    windowing() = std::move(next);
    return previous;
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

bool mayWrite(const QString &path)
{
    const QFileInfo info(path);
#if defined(Q_OS_LINUX)
    // The effective user's rights, as the kernel will judge the save (so a
    // root process may write a folder whatever its mode, but not on a
    // read-only mount); a folder must also be searchable to make a file in it.
    const int mode = info.isDir() ? (W_OK | X_OK) : W_OK;
    // This also fails for a path that does not exist, so a file yet to be made has to be judged by
    // its folder.
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
#else
    return info.isWritable();
#endif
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
    // An empty function restores the system beep, so beep() can call without checking.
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

std::unique_ptr<DragOutline> openDragOutline()
{
    if (!QGuiApplication::primaryScreen())
        return nullptr;
    // Without a screen no rectangle is seen, but the drag still moves the window.
    return std::make_unique<DragOutline>();
}

} // namespace plenora::platform
