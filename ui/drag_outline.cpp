#include "drag_outline.h"

#include <QPainter>

namespace plenora {

DragOutline::DragOutline(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput |
                          Qt::X11BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("DragOutline"));
    // The drag must not take the activation or the focus from the window it moves.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DragOutline::draw(const QRect &screenRect)
{
    setGeometry(screenRect);
    if (!isVisible())
        show();
    raise();
}

void DragOutline::erase()
{
    hide();
}

void DragOutline::paintEvent(QPaintEvent *)
{
    // Black and white dots in turn: seen on any background, as an inverted
    // dotted line would be.
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(rect(), QBrush(Qt::black, Qt::Dense4Pattern));
}

void DragOutline::resizeEvent(QResizeEvent *)
{
    const QRect outer = rect();
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1))));
}

} // namespace plenora
