// A push button that takes no focus.
#pragma once

#include "push_button.h"

namespace plenora {

// A push button that takes no focus: the bottom bar's Adjust and About, the
// adjust panel's reset. It looks raised like every PushButton; "flat" is
// what the keyboard sees of it: no key reaches it, so it is clicked by the
// mouse (or its shortcut) alone.
class FlatButton : public PushButton {
    Q_OBJECT

public:
    explicit FlatButton(const QString &caption, QWidget *parent = nullptr);
};

} // namespace plenora
