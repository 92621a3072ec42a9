#include "window_drag.h"

#include "drag_outline.h"
#include "platform/native_outline.h"
#include "services.h"

#include <QGuiApplication>
#include <QWidget>

namespace plenora {

WindowDrag::WindowDrag(QWidget *window, QWidget *handle) : window_(window), handle_(handle) {}

WindowDrag::~WindowDrag() = default;

void WindowDrag::begin(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton)
        return;
    if (services().placesWindows()) {
        services().startMove(window_);
        return;
    }
    // The handle itself holds the capture, so every movement and the release
    // reach the drag in its coordinates, wherever the pointer goes.
    handle_->grabMouse();
    grabbedAt_ = at;
    outlineRect_ = window_->frameGeometry();
    // A press after a lost release starts afresh on the outline already held.
    if (!nativeOutline_ && !outline_)
        showOutline();
    draw();
    dragging_ = true;
}

void WindowDrag::showOutline()
{
    // The server's own outline where there is one: at scale 1 the window's
    // places are the screen's pixels, so its dots fall where the widget's do.
    if (window_->devicePixelRatio() == 1.0)
        nativeOutline_ = platform::NativeOutline::show(outlineRect_, window_->windowHandle());
    // Without a screen no outline is seen, but the drag still moves the window.
    if (!nativeOutline_ && QGuiApplication::primaryScreen())
        outline_ = std::make_unique<DragOutline>();
}

void WindowDrag::draw()
{
    if (nativeOutline_)
        nativeOutline_->moveTo(outlineRect_.topLeft());
    else if (outline_)
        outline_->draw(outlineRect_);
}

void WindowDrag::eraseOutline()
{
    if (outline_)
        outline_->erase();
    outline_.reset();
    nativeOutline_.reset();
}

void WindowDrag::follow(QPoint at)
{
    if (!dragging_)
        return;
    outlineRect_ = window_->frameGeometry().translated(at - grabbedAt_);
    draw();
}

void WindowDrag::end(Qt::MouseButton button, QPoint at)
{
    if (button != Qt::LeftButton || !dragging_)
        return;
    handle_->releaseMouse();
    eraseOutline();
    // Left, then top, as two moves, as the program has always moved it: a
    // window manager or reader that follows the window sees the same steps.
    // The grabbed point lands under the pointer.
    window_->move(window_->x() + at.x() - grabbedAt_.x(), window_->y());
    window_->move(window_->x(), window_->y() + at.y() - grabbedAt_.y());
    dragging_ = false;
}

void WindowDrag::cancel()
{
    // The capture is taken away before an error report.
    if (!dragging_)
        return;
    eraseOutline();
    dragging_ = false;
}

} // namespace plenora
