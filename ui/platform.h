// Everything that differs by operating system, in one place.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace plenora::platform {

// Before the application object exists: on Linux, ask for the X11 platform
// (XWayland on a Wayland desktop), where a program may place its own window
// and draw over others, unless a platform was chosen explicitly.
void choosePlatform();

// The full path of the running executable.
QString executablePath();

// The system's default sound. Tests replace it with a recorder.
void beep();
std::function<void()> setBeeper(std::function<void()> beeper);

// Opens an address in the default browser; the result is not looked at.
// Tests replace it with a recorder.
void openUrl(const QUrl &url);
std::function<void(const QUrl &)> setUrlOpener(std::function<void(const QUrl &)> opener);

} // namespace plenora::platform
