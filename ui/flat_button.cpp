/*
 * Builds a push button that neither Tab nor a click can focus.
 */
#include "flat_button.h"

namespace plenora {

FlatButton::FlatButton(const QString &caption, QWidget *parent) : PushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
}

} // namespace plenora
