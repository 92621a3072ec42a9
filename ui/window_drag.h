// Moving the frameless window by dragging its picture: while the left button
// is held a focus rectangle of the window's size follows the pointer over the
// whole screen; the window itself moves once, at the release. On Wayland a
// program may neither place its window nor draw over others, so the press
// hands the move to the compositor instead.
#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class QWidget;

namespace plenora {

namespace platform {
class NativeOutline;
} // namespace platform
class DragOutline;

class WindowDrag {
public:
    // Points are in the handle's coordinates; the handle holds the mouse
    // capture while a drag lasts.
    WindowDrag(QWidget *window, QWidget *handle);
    ~WindowDrag();
    WindowDrag(const WindowDrag &) = delete;
    WindowDrag &operator=(const WindowDrag &) = delete;

    void begin(Qt::MouseButton button, QPoint at);
    void follow(QPoint at);
    void end(Qt::MouseButton button, QPoint at);
    // The capture was taken away: the drag ends where it is, the window stays.
    void cancel();

    bool isDragging() const { return dragging_; }

private:
    friend struct MainWindowTestAccess;

    void showOutline();
    void draw();
    void eraseOutline();

    QWidget *window_;
    QWidget *handle_;
    // Where the handle was grabbed.
    QPoint grabbedAt_;
    // The server's outline where it draws one, else the widget outline.
    std::unique_ptr<platform::NativeOutline> nativeOutline_;
    std::unique_ptr<DragOutline> outline_;
    // Where the outline is, in the screen's coordinates.
    QRect outlineRect_;
    bool dragging_ = false;
};

} // namespace plenora
