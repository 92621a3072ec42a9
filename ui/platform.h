// Everything that differs by operating system, in one place.
#pragma once

#include "drag_outline.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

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

// The screen's drawing context for the window drag: an outline drawn over
// every window, given back by destroying the handle. Null when there is no
// screen to draw on.
std::unique_ptr<DragOutline> getScreenDC();

} // namespace plenora::platform
