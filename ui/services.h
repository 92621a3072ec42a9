// What the window asks of the world outside the program: the window system's
// placement and move, the system's sound and the browser. The real ones by
// default; tests hand in recorders, all four through the one setter below,
// so no sound or browser interrupts them. (The error report is
// boundary.h's.)
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace plenora {

struct Services {
    // True where the window system places and moves windows itself
    // (Wayland): the window is neither centred by the program nor moved by it.
    std::function<bool()> placesWindows;
    // Hands a press on the window over to the window system's own move.
    std::function<void(QWidget *window)> startMove;
    // The system's default sound.
    std::function<void()> beep;
    // Opens an address in the default browser; the result is not looked at.
    std::function<void(const QUrl &url)> openUrl;
};

// The real ones.
Services systemServices();

// The ones in use.
const Services &services();

// Puts `next` in use, the real service in the place of any member left
// empty; returns the ones it replaces.
Services setServices(Services next);

} // namespace plenora
