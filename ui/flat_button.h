// A raised button that takes no focus.
#pragma once

#include "push_button.h"

namespace plenora {

// A raised button that takes no focus, as the bottom bar's and the adjust
// panel's small buttons are. Without the focus no key reaches it: it is a
// push button clicked by the mouse (or its shortcut) alone.
class FlatButton : public PushButton {
    Q_OBJECT

public:
    explicit FlatButton(const QString &caption, QWidget *parent = nullptr);
};

} // namespace plenora
