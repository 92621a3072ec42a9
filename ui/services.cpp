#include "services.h"

#include "platform/platform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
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

std::unique_ptr<QMessageBox> errorBox(const QString &text, QWidget *parent, const QString &details)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QApplication::applicationDisplayName(), QString(),
                                             QMessageBox::Ok, parent);
    // The text may hold a settings value: it is shown as it is worded, never
    // taken for markup (no rich text, no links to follow).
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    if (!details.isEmpty())
        box->setDetailedText(details);
    // Application-modal, owned by the application: every window of the
    // program is blocked while it is open.
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

void showErrorBox(const QString &text, const QString &details)
{
    const std::unique_ptr<QMessageBox> box = errorBox(text, QApplication::activeWindow(), details);
    box->exec();
}

Services systemServices()
{
    return {
        .showError = showErrorBox,
        .placesWindows = platform::compositorPlacesWindows,
        .startMove = [](QWidget *window) { platform::startSystemMove(window->windowHandle()); },
        .beep = [] { QApplication::beep(); },
        .openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); },
    };
}

const Services &services()
{
    return current();
}

Services setServices(Services next)
{
    Services system = systemServices();
    if (!next.showError)
        next.showError = std::move(system.showError);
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
