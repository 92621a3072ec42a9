// The base of the program's text fields: QLineEdit, except that the keyboard
// bringing the focus (Tab, Back-Tab, a mnemonic) leaves the caret where it was
// instead of selecting the whole text.
#pragma once

#include <QLineEdit>

class QFocusEvent;

namespace plenora {

class CaretKeepingEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Whether the focus came from the keyboard, where QLineEdit would select
    // everything.
    static bool isKeyboardFocus(const QFocusEvent *event);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace plenora
