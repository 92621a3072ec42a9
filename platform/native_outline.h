// The drag's focus rectangle drawn by the display server itself, where it can
// draw one: a window of the outline's size cut down to its one-pixel border,
// its dots a tiled background the server paints, taking no input and asking
// for no events. Moving it is one request that waits for no answer, so the
// outline follows the pointer without a round trip to the server and without
// waking the program for anything but the pointer's own motion.
#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

class QWindow;

namespace plenora::platform {

class NativeOutline {
public:
    // Shows the outline on `rect` (screen pixels) above every window. The
    // server is asked to keep the pixels of `over` (the dragged window) while
    // the outline crosses it, so the window is not asked to repaint the
    // strips the outline uncovers. Null where the system draws no such
    // outline (not an X11 display, no shape extension): the caller draws its
    // own.
    static std::unique_ptr<NativeOutline> show(const QRect &rect, QWindow *over);

    virtual ~NativeOutline() = default;
    NativeOutline(const NativeOutline &) = delete;
    NativeOutline &operator=(const NativeOutline &) = delete;

    // Puts the outline's top left corner at `topLeft` (screen pixels) and
    // raises it above every window, without waiting for the server.
    virtual void moveTo(QPoint topLeft) = 0;

protected:
    NativeOutline() = default;
};

} // namespace plenora::platform
