#include "boundary.h"

#include "errors.h"
#include "services.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <string_view>

namespace plenora {

// Where every exception of a guarded body lands.
void runGuarded(void (*call)(void *body), void *body) noexcept
{
    try {
        call(body);
    } catch (const std::exception &error) {
        reportException(error);
    } catch (...) {
        reportException(QString());
    }
}

void reportException(const std::exception &error)
{
    if (const auto *ours = dynamic_cast<const Exception *>(&error))
        reportException(reportedMessage(*ours), reportedDetails(*ours));
    else
        reportException(QString::fromUtf8(error.what()));
}

namespace {

// One of our English texts in the user's language, its places (%1, %2)
// filled in one pass, so a value that holds "%1" stays as it is; the English
// exactly as the model made it where there is no translation.
QString translated(const char *text, const std::string &english, const std::string &first = {},
                   const std::string &second = {})
{
    if (!text)
        return QString::fromStdString(english);
    QString words = QCoreApplication::translate("Errors", text);
    if (words == QLatin1String(text))
        return QString::fromStdString(english);
    const std::string_view places(text);
    if (places.find("%2") != std::string_view::npos)
        return words.arg(QString::fromStdString(first), QString::fromStdString(second));
    if (places.find("%1") != std::string_view::npos)
        return words.arg(QString::fromStdString(first));
    return words;
}

} // namespace

QString reportedMessage(const Exception &error)
{
    // Our messages are UTF-8, settings values in them already converted from
    // the file's 8-bit text as the adjust panel reads it.
    return translated(error.text(), error.message(), error.argument());
}

QString reportedDetails(const Exception &error)
{
    const auto &[path, reason] = error.detailsArguments();
    return translated(error.detailsText(), error.details(), path, reason);
}

void reportException(const QString &message, const QString &details)
{
    try {
        if (QWidget *holder = QWidget::mouseGrabber()) {
            QEvent cancel(cancelModeEventType());
            QCoreApplication::sendEvent(holder, &cancel);
            holder->releaseMouse();
        }
        services().showError(errorReportText(message), details);
    } catch (...) {
        // A report that fails must not take the program down with it.
    }
}

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

QEvent::Type cancelModeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace plenora
