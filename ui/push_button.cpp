/*
 * Adds Enter as a second click key and draws bevels over the base class's own painting.
 */
#include "push_button.h"

#include "bevels.h"

#include <QKeyEvent>

namespace plenora {

PushButton::PushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setAccessibleName(caption);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    // Holding Enter clicks once; its repeats go to the base class.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    drawButtonBevels(this);
}

} // namespace plenora
