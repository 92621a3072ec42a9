#include "flat_button.h"

#include "bevels.h"
#include "boundary.h"

namespace plenora {

FlatButton::FlatButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    setAccessibleName(caption);
}

void FlatButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    guarded([this] { drawButtonBevels(this); });
}

} // namespace plenora
