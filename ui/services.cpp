/*
 * Keeps one set of services for the whole program, built from the real ones at first use and
 * replaced whole by setServices().
 */
#include "services.h"

#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QWidget>

#include <utility>

namespace plenora {

namespace {

Services &current()
{
    static Services inUse = systemServices();
    return inUse;
}

} // namespace

Services systemServices()
{
    return {
        .placesWindows = platform::compositorPlacesWindows,
        .startMove = [](QWidget *window) { platform::startSystemMove(window->windowHandle()); },
        .beep = [] { QApplication::beep(); },
        .openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); },
    };
}

const Services &services()
{
    // This refers to the set itself, so a caller that keeps the reference sees later replacements.
    return current();
}

Services setServices(Services next)
{
    Services system = systemServices();
    // No member is left empty once in use, so callers need not check before calling.
    if (!next.placesWindows)
        next.placesWindows = std::move(system.placesWindows);
    if (!next.startMove)
        next.startMove = std::move(system.startMove);
    if (!next.beep)
        next.beep = std::move(system.beep);
    if (!next.openUrl)
        next.openUrl = std::move(system.openUrl);
    return std::exchange(current(), std::move(next));
}

} // namespace plenora
