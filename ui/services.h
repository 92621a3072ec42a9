// What the window asks of the world outside the program: the error report,
// the window system's placement and move, the system's sound and the browser.
// The real ones by default; tests hand in recorders, all four through the one
// setter below, so no modal box, sound or browser interrupts them.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace plenora {

struct Services {
    // Shows an error report: its text, and the details (the system's reason
    // for a failure), when any, behind a button.
    std::function<void(const QString &text, const QString &details)> showError;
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

// The real error report's box, not yet shown: the text as plain text, never
// markup; the details (the system's reason for a failure), when any, behind
// its button.
std::unique_ptr<QMessageBox> errorBox(const QString &text, QWidget *parent = nullptr,
                                      const QString &details = QString());

// Shows the box and waits until it is closed.
void showErrorBox(const QString &text, const QString &details);

// The real ones.
Services systemServices();

// The ones in use.
const Services &services();

// Puts `next` in use, the real service in the place of any member left
// empty; returns the ones it replaces.
Services setServices(Services next);

} // namespace plenora
