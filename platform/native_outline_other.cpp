#include "native_outline.h"

namespace plenora::platform {

// Without X11 the server draws no outline for the program; the widget outline
// serves (on Wayland the compositor moves the window and no outline is drawn).
std::unique_ptr<NativeOutline> NativeOutline::show(const QRect &, QWindow *)
{
    return nullptr;
}

} // namespace plenora::platform
