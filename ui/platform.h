// Everything that differs by operating system, in one place.
#pragma once

#include "drag_outline.h"

#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

namespace plenora::platform {

// Before the application object exists: on Linux, unless a platform was
// chosen explicitly, ask for X11 (XWayland on a Wayland desktop), where a
// program may place its own window and draw over others, and native Wayland
// only when no X display answers. Empty when the program can start; else the
// one line that tells the user there is no display, and what was looked at.
std::string choosePlatform();

// True where the window system places and moves windows itself (Wayland):
// the window is neither centred by the program nor moved by it.
bool compositorPlacesWindows();

// Hands a press on the window over to the window system's own move.
void startSystemMove(QWidget *window);

// Both of the above; tests replace them to play such a window system.
struct Windowing {
    std::function<bool()> placesWindows;
    std::function<void(QWidget *)> startMove;
};
Windowing setWindowing(Windowing windowing);

// The full path of the running executable.
QString executablePath();

// Whether this process may write the file, or create files in the folder,
// at path: the same rights a save will meet.
bool mayWrite(const QString &path);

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
std::unique_ptr<DragOutline> openDragOutline();

} // namespace plenora::platform
