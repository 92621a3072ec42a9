#include "boundary.h"

#include "errors.h"
#include "services.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

#include <string_view>

namespace plenora {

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

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(const QString &text, const QString &details)
{
    const std::unique_ptr<QMessageBox> box = errorBox(text, QApplication::activeWindow(), details);
    box->exec();
}

QEvent::Type cancelModeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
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

QString reportedMessage(const Exception &error)
{
    // Our messages are UTF-8, settings values in them already converted from
    // the file's 8-bit text as the adjust panel reads it. Untranslated, the
    // message is shown exactly as the model made it.
    if (const char *text = error.text()) {
        const QString translated = QCoreApplication::translate("Errors", text);
        if (translated != QLatin1String(text))
            return std::string_view(text).find("%1") == std::string_view::npos
                       ? translated
                       : translated.arg(QString::fromStdString(error.argument()));
    }
    return QString::fromStdString(error.message());
}

void reportException(const std::exception &error)
{
    if (const auto *ours = dynamic_cast<const Exception *>(&error))
        reportException(reportedMessage(*ours), QString::fromStdString(ours->details()));
    else
        reportException(QString::fromUtf8(error.what()));
}

} // namespace plenora
