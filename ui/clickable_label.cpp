#include "clickable_label.h"

#include <QMouseEvent>

namespace plenora {

ClickableLabel::ClickableLabel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
    // The button-face background must not turn the letters to button text.
    setForegroundRole(QPalette::WindowText);
    setTransparent(true);
}

void ClickableLabel::setTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    setBackgroundRole(QPalette::Button);
    update();
}

void ClickableLabel::setFontColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    clickPending_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no new click.
    clickPending_ = false;
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    const bool click = clickPending_ && rect().contains(event->position().toPoint());
    clickPending_ = false;
    if (click)
        activate();
}

} // namespace plenora
