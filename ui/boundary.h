// The one exception boundary, so no exception unwinds through a Qt frame;
// what it catches goes to the default error report and the event loop goes on.
//
// The rule: a slot, an event override or a timer runs its body through
// guarded() when it can reach code that throws: the model (a pass, a save),
// the platform layer, or a handler that does. Connect such slots with
// connectGuarded() (onClicked() for buttons), so the rule is kept where the
// connection is made. Painting, laying out and plain Qt calls throw nothing
// of ours and run bare.
#pragma once

#include <QAbstractButton>
#include <QEvent>
#include <QString>

#include <exception>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace plenora {

class Exception;

// The report's text: the message, with a period appended when its last
// character's code lies above '.'. Our messages are sentences written without
// their final period; one that already ends in punctuation of lower code
// ('.', '!', ')', a quote, a blank) is left as it is, so a settings value
// quoted at the end of a message is shown exactly.
QString errorReportText(const QString &message);

// The report's box, not yet shown: the text as plain text, never markup; the
// details (the system's reason for a failure), when any, behind its button.
std::unique_ptr<QMessageBox> errorBox(const QString &text, QWidget *parent = nullptr,
                                      const QString &details = QString());

// Shows the report's box and waits until it is closed: the real error report
// of services.h.
void showErrorBox(const QString &text, const QString &details);

// The report's message for one of the program's failures, in the user's
// language.
QString reportedMessage(const Exception &error);

// Ends any mouse capture (the holder gets a CancelMode event first), then
// shows the report for the exception.
void reportException(const std::exception &error);
void reportException(const QString &message, const QString &details = QString());

// Sent to the widget that holds the mouse capture before a report opens.
QEvent::Type cancelModeEventType();

template <class F>
void guarded(F &&body) noexcept
{
    try {
        body();
    } catch (const std::exception &error) {
        reportException(error);
    } catch (...) {
        reportException(QString());
    }
}

// Connects a signal to a slot that runs through the boundary; the slot takes
// the signal's arguments.
template <class Sender, class SignalOwner, class... Args, class Slot>
QMetaObject::Connection connectGuarded(const Sender *sender, void (SignalOwner::*signal)(Args...),
                                       const QObject *context, Slot slot)
{
    return QObject::connect(sender, signal, context, [slot](Args... args) { guarded([&] { slot(args...); }); });
}

// Runs the handler through the exception boundary at every click.
template <class F>
void onClicked(QAbstractButton *button, QObject *context, F handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { guarded(handler); });
}

} // namespace plenora
