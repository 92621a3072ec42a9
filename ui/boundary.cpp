#include "boundary.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace plenora {

namespace {

void showMessageBox(const QString &text)
{
    // Application-modal, owned by the application: every window of the
    // program is blocked while it is open.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

ErrorShower &shower()
{
    static ErrorShower current = showMessageBox;
    return current;
}

} // namespace

QString errorReportText(const QString &message)
{
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

ErrorShower setErrorShower(ErrorShower next)
{
    ErrorShower previous = std::move(shower());
    shower() = next ? std::move(next) : ErrorShower(showMessageBox);
    return previous;
}

QEvent::Type cancelModeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void reportException(const QString &message)
{
    try {
        if (QWidget *holder = QWidget::mouseGrabber()) {
            QEvent cancel(cancelModeEventType());
            QCoreApplication::sendEvent(holder, &cancel);
            holder->releaseMouse();
        }
        shower()(errorReportText(message));
    } catch (...) {
        // A report that fails must not take the program down with it.
    }
}

void reportException(const std::exception &error)
{
    reportException(QString::fromUtf8(error.what()));
}

} // namespace plenora
