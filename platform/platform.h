// What start-up and the window ask of the system through Qt: the platform to
// start on, the display start-up probe, the window system's placement and
// move, the executable's path. The settings file's layer has its own
// contract, file_platform.h.
#pragma once

#include <QString>

#include <string>

class QTranslator;
class QWindow;

namespace plenora::platform {

// The Qt platform to start on, decided before the application object exists.
// On Linux, unless QT_QPA_PLATFORM names one: native Wayland wherever a
// Wayland compositor answers, even when Xwayland offers DISPLAY too, because
// there the compositor owns placement and moves (a program's own move of an
// X11 window is undone by some compositors) and scales X11 windows up from
// their 1x pixels; X11 only where no compositor answers.
struct PlatformChoice {
    // Handed to Qt as its -platform; empty leaves Qt's own choice (the
    // user's QT_QPA_PLATFORM, or the only platform there is).
    std::string platform;
    // When not empty, the program cannot start: the one line that tells the
    // user there is no display, and what was looked at.
    std::string problem;
    // What the program is about to start on, to name it in the report of a
    // platform Qt cannot open or a display that never answers.
    std::string description;
    // The line for a display that takes the connection and never answers.
    std::string unanswered;
    // The line for a platform Qt cannot open: %1 the description, %2 Qt's
    // reasons (which Qt words in English).
    QString unopened;
};
// The lines are in the user's language through `words`, the program's
// translation loaded before there is an application object (whose
// translate() would need one); null words give English.
PlatformChoice choosePlatform(const QTranslator *words = nullptr);

// Held while the application object connects to the display: a display that
// takes the connection and never answers, or a platform Qt cannot open, ends
// the program with one line naming it and exit code 1, in place of a hang or
// an abort. Qt's messages of that time are kept back and passed on once the
// connection stands.
class DisplayStart {
public:
    explicit DisplayStart(const PlatformChoice &choice);
    ~DisplayStart();
    DisplayStart(const DisplayStart &) = delete;
    DisplayStart &operator=(const DisplayStart &) = delete;
};

// The system's side of services.h's placesWindows and startMove.
bool compositorPlacesWindows();
void startSystemMove(QWindow *window);

// The full path of the running executable.
QString executablePath();

} // namespace plenora::platform
