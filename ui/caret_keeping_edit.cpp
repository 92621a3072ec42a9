#include "caret_keeping_edit.h"

#include <QFocusEvent>

namespace plenora {

bool CaretKeepingEdit::isKeyboardFocus(const QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

void CaretKeepingEdit::focusInEvent(QFocusEvent *event)
{
    if (!isKeyboardFocus(event)) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // QLineEdit selects only for these reasons: any other does the rest of
    // its work (the caret shown, the input method told) without selecting.
    QFocusEvent plain(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&plain);
}

} // namespace plenora
