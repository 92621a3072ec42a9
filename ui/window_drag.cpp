// Moving the frameless window by dragging its picture: while the left button
// is held a focus rectangle of the window's size follows the pointer over the
// whole screen; the window itself moves once, at the release. On Wayland a
// program may neither place its window nor draw over others, so the press
// hands the move to the compositor instead.
#include "Unit1.h"

#include "platform.h"

namespace plenora {

void TForm1::RxGIFAnimator1MouseDown(QObject *, Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::LeftButton)
        return;
    if (platform::compositorPlacesWindows()) {
        platform::startSystemMove(this);
        return;
    }
    // The picture itself holds the capture, so every movement and the release
    // reach these handlers in its coordinates, wherever the pointer goes.
    Image2->grabMouse();
    // A press after a lost release starts afresh on the outline already held.
    if (!ScreenDC)
        ScreenDC = platform::getScreenDC();
    DragStartX = X;
    DragStartY = Y;
    DragRect = frameGeometry();
    if (ScreenDC)
        ScreenDC->draw(DragRect);
    Dragging = true;
}

void TForm1::RxGIFAnimator1MouseMove(QObject *, int X, int Y)
{
    if (!Dragging)
        return;
    DragRect = frameGeometry().translated(X - DragStartX, Y - DragStartY);
    if (ScreenDC)
        ScreenDC->draw(DragRect);
}

void TForm1::RxGIFAnimator1MouseUp(QObject *, Qt::MouseButton Button, int X, int Y)
{
    if (Button != Qt::LeftButton || !Dragging)
        return;
    Image2->releaseMouse();
    if (ScreenDC)
        ScreenDC->erase();
    // Left, then Top, as two moves; the grabbed point lands under the pointer.
    move(x() + X - DragStartX, y());
    move(x(), y() + Y - DragStartY);
    ScreenDC.reset();
    Dragging = false;
}

void TForm1::Image2CancelMode(QObject *)
{
    // The capture is taken away before an error report: the drag ends where
    // it is and the window stays put.
    if (!Dragging)
        return;
    if (ScreenDC)
        ScreenDC->erase();
    ScreenDC.reset();
    Dragging = false;
}

} // namespace plenora
