// The one exception boundary, so no exception unwinds through a Qt frame;
// what it catches goes to the default error report and the event loop goes on.
//
// The rule: a slot whose body can reach a throw (a pass, a value a screen
// reader sets) is connected with connectGuarded(), so the rule is kept where
// the connection is made; a call posted to the event loop with such a body
// runs it through guarded(). The adjust panel's save catches and reports its
// own failure, so a failed save reads from the button to the box in order. A
// body that cannot throw is connected bare.
// Before a report opens, the widget holding the mouse capture gets a
// cancelModeEventType() event, so a drag or a held button stops first.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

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

// The report's message and details for one of the program's failures, in
// the user's language. A translated message ends as its translation does;
// the English one takes errorReportText()'s period.
QString reportedMessage(const Exception &error);
QString reportedDetails(const Exception &error);

// Ends any mouse capture (the holder gets a CancelMode event first), then
// shows the report for the exception.
void reportException(const std::exception &error);
void reportException(const QString &message, const QString &details = QString());

// The report's box, not yet shown: the text as plain text, never markup; the
// details (the system's reason for a failure), when any, behind its button.
std::unique_ptr<QMessageBox> errorBox(const QString &text, QWidget *parent = nullptr,
                                      const QString &details = QString());

// For the tests alone, which must not wait on a modal box: while a recorder
// is set, reports go to it instead of the box. Returns the one it replaces.
using ErrorReportRecorder = std::function<void(const QString &text, const QString &details)>;
ErrorReportRecorder recordErrorReports(ErrorReportRecorder recorder);

// Sent to the widget that holds the mouse capture before a report opens.
QEvent::Type cancelModeEventType();

// The boundary itself, in boundary.cpp: calls call(body) and reports what it
// throws.
void runGuarded(void (*call)(void *body), void *body) noexcept;

template <class F>
void guarded(F &&body) noexcept
{
    using Body = std::remove_reference_t<F>;
    runGuarded([](void *b) { (*static_cast<Body *>(b))(); },
               const_cast<void *>(static_cast<const void *>(std::addressof(body))));
}

// Connects a signal to a slot that runs through the boundary. The slot takes
// the signal's arguments, or none: a button's click without its checked
// state, a timer's timeout without its private argument.
template <class Sender, class SignalOwner, class... Args, class Slot>
QMetaObject::Connection connectGuarded(const Sender *sender, void (SignalOwner::*signal)(Args...),
                                       const QObject *context, Slot slot)
{
    if constexpr (std::is_invocable_v<Slot>)
        return QObject::connect(sender, signal, context, [slot] { guarded(slot); });
    else
        return QObject::connect(sender, signal, context, [slot](Args... args) { guarded([&] { slot(args...); }); });
}

} // namespace plenora
