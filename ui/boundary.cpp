#include "boundary.h"

#include "errors.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <optional>
#include <string_view>
#include <utility>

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

namespace {

ErrorReportRecorder &recorder()
{
    static ErrorReportRecorder set;
    return set;
}

// A value set into a translated sentence (a path, the system's reason, a
// typed value) keeps its own direction among right-to-left words.
QString isolated(const std::string &value)
{
    return u'\u2068' + QString::fromStdString(value) + u'\u2069';
}

// One of our English texts in the user's language, its places (%1, %2)
// filled in one pass, so a value that holds "%1" stays as it is; nothing
// where there is no translation.
std::optional<QString> translated(const char *text, const std::string &first = {}, const std::string &second = {})
{
    if (!text)
        return std::nullopt;
    QString words = QCoreApplication::translate("Errors", text);
    if (words == QLatin1String(text))
        return std::nullopt;
    const std::string_view places(text);
    if (places.find("%2") != std::string_view::npos)
        return words.arg(isolated(first), isolated(second));
    if (places.find("%1") != std::string_view::npos)
        return words.arg(isolated(first));
    return words;
}

// Ends any mouse capture, then shows the box and waits until the user closes
// it; every window of the program is blocked meanwhile.
void showReport(const QString &message, const QString &details)
{
    try {
        if (QWidget *holder = QWidget::mouseGrabber()) {
            QEvent cancel(cancelModeEventType());
            QCoreApplication::sendEvent(holder, &cancel);
            holder->releaseMouse();
        }
        if (recorder()) {
            recorder()(message, details);
            return;
        }
        const std::unique_ptr<QMessageBox> box = errorBox(message, QApplication::activeWindow(), details);
        box->exec();
    } catch (...) {
        // A report that fails must not take the program down with it.
    }
}

} // namespace

void reportException(const std::exception &error)
{
    if (const auto *ours = dynamic_cast<const Exception *>(&error))
        showReport(reportedMessage(*ours), reportedDetails(*ours));
    else
        reportException(QString::fromUtf8(error.what()));
}

QString reportedMessage(const Exception &error)
{
    // Our messages are UTF-8, settings values in them already converted from
    // the file's 8-bit text as the adjust panel reads it. A translation ends
    // as its translator ended it; the English gets the report's period.
    if (auto words = translated(error.text(), error.argument()))
        return *std::move(words);
    return errorReportText(QString::fromStdString(error.message()));
}

QString reportedDetails(const Exception &error)
{
    const auto &[path, reason] = error.detailsArguments();
    return translated(error.detailsText(), path, reason).value_or(QString::fromStdString(error.details()));
}

void reportException(const QString &message, const QString &details)
{
    showReport(errorReportText(message), details);
}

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
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

ErrorReportRecorder recordErrorReports(ErrorReportRecorder next)
{
    return std::exchange(recorder(), std::move(next));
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
