#include "native_outline.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace plenora::platform {

namespace {

// The window's pixel (x, y) is white where x + y is even, black where it is
// odd, as the widget outline's dense pattern lays its dots.
constexpr std::array<xcb_point_t, 2> BlackDots{{{1, 0}, {0, 1}}};

xcb_connection_t *qtConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *screenOf(xcb_connection_t *c, xcb_window_t root)
{
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it))
        if (it.data->root == root)
            return it.data;
    return nullptr;
}

// The root window the given window lies on: one round trip, when the drag begins.
xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!geometry)
        return XCB_NONE;
    const xcb_window_t root = geometry->root;
    free(geometry);
    return root;
}

class X11Outline final : public NativeOutline {
public:
    X11Outline(xcb_connection_t *c, const xcb_screen_t &screen, const QRect &rect) : c_(c)
    {
        tile_ = xcb_generate_id(c_);
        xcb_create_pixmap(c_, screen.root_depth, tile_, screen.root, 2, 2);
        const xcb_gcontext_t gc = xcb_generate_id(c_);
        const uint32_t white = screen.white_pixel;
        const uint32_t black = screen.black_pixel;
        xcb_create_gc(c_, gc, tile_, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t whole{0, 0, 2, 2};
        xcb_poly_fill_rectangle(c_, tile_, gc, 1, &whole);
        xcb_change_gc(c_, gc, XCB_GC_FOREGROUND, &black);
        xcb_poly_point(c_, XCB_COORD_MODE_ORIGIN, tile_, gc, BlackDots.size(), BlackDots.data());
        xcb_free_gc(c_, gc);

        // Override-redirect: no window manager frames, places or focuses it.
        // The server tiles the background from the window's own corner, so
        // the dots keep their places on the border wherever it moves, and it
        // paints them itself: no Expose is selected, none needs an answer.
        window_ = xcb_generate_id(c_);
        const std::array<uint32_t, 3> values{tile_, 1, 0};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen.root, int16_t(rect.x()), int16_t(rect.y()),
                          uint16_t(rect.width()), uint16_t(rect.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                          values.data());
        // Cut to its border; an empty input region lets every press and
        // every pointer crossing through to the windows beneath.
        const int16_t w = int16_t(rect.width());
        const int16_t h = int16_t(rect.height());
        const std::array<xcb_rectangle_t, 4> border{{{0, 0, uint16_t(w), 1},
                                                     {0, int16_t(h - 1), uint16_t(w), 1},
                                                     {0, 1, 1, uint16_t(h > 2 ? h - 2 : 0)},
                                                     {int16_t(w - 1), 1, 1, uint16_t(h > 2 ? h - 2 : 0)}}};
        xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0,
                             border.size(), border.data());
        xcb_shape_rectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0, 0,
                             nullptr);
        xcb_map_window(c_, window_);
        xcb_flush(c_);
    }

    ~X11Outline() override
    {
        xcb_destroy_window(c_, window_);
        xcb_free_pixmap(c_, tile_);
        xcb_flush(c_);
    }

    void moveTo(QPoint topLeft) override
    {
        const std::array<uint32_t, 3> values{uint32_t(topLeft.x()), uint32_t(topLeft.y()), XCB_STACK_MODE_ABOVE};
        xcb_configure_window(c_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                             values.data());
        xcb_flush(c_);
    }

private:
    xcb_connection_t *c_;
    xcb_pixmap_t tile_ = XCB_NONE;
    xcb_window_t window_ = XCB_NONE;
};

} // namespace

std::unique_ptr<NativeOutline> NativeOutline::show(const QRect &rect, QWindow *over)
{
    xcb_connection_t *c = qtConnection();
    if (!c || !over || rect.isEmpty())
        return nullptr;
    const xcb_query_extension_reply_t *shape = xcb_get_extension_data(c, &xcb_shape_id);
    if (!shape || !shape->present)
        return nullptr;
    const auto dragged = xcb_window_t(over->winId());
    const xcb_screen_t *screen = screenOf(c, rootOf(c, dragged));
    if (!screen)
        return nullptr;
    // The server keeps the dragged window's pixels while it is covered
    // (a backing store, where the server offers one), so the outline's path
    // across it exposes nothing the program must send again.
    const uint32_t keep = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(c, dragged, XCB_CW_BACKING_STORE, &keep);
    return std::make_unique<X11Outline>(c, *screen, rect);
}

} // namespace plenora::platform
