#include "native_outline.h"

#include "loaded_functions.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>

namespace plenora::platform {

namespace {

// libxcb's functions, from the libraries that Qt's X11 platform has loaded,
// looked up when a drag first needs them (loaded_functions.h says why).
struct Xcb {
    LoadedFunctions core{"libxcb.so.1"};
    LoadedFunctions shape{"libxcb-shape.so.0"};
    xcb_extension_t *shapeId = shape.find<xcb_extension_t>("xcb_shape_id");
    decltype(&xcb_shape_rectangles) shapeRectangles = PLENORA_LOADED(shape, xcb_shape_rectangles);
    decltype(&xcb_get_setup) getSetup = PLENORA_LOADED(core, xcb_get_setup);
    decltype(&xcb_setup_roots_iterator) setupRootsIterator = PLENORA_LOADED(core, xcb_setup_roots_iterator);
    decltype(&xcb_screen_next) screenNext = PLENORA_LOADED(core, xcb_screen_next);
    decltype(&xcb_get_geometry) getGeometry = PLENORA_LOADED(core, xcb_get_geometry);
    decltype(&xcb_get_geometry_reply) getGeometryReply = PLENORA_LOADED(core, xcb_get_geometry_reply);
    decltype(&xcb_generate_id) generateId = PLENORA_LOADED(core, xcb_generate_id);
    decltype(&xcb_create_pixmap) createPixmap = PLENORA_LOADED(core, xcb_create_pixmap);
    decltype(&xcb_create_gc) createGc = PLENORA_LOADED(core, xcb_create_gc);
    decltype(&xcb_change_gc) changeGc = PLENORA_LOADED(core, xcb_change_gc);
    decltype(&xcb_poly_fill_rectangle) polyFillRectangle = PLENORA_LOADED(core, xcb_poly_fill_rectangle);
    decltype(&xcb_poly_point) polyPoint = PLENORA_LOADED(core, xcb_poly_point);
    decltype(&xcb_free_gc) freeGc = PLENORA_LOADED(core, xcb_free_gc);
    decltype(&xcb_create_window) createWindow = PLENORA_LOADED(core, xcb_create_window);
    decltype(&xcb_map_window) mapWindow = PLENORA_LOADED(core, xcb_map_window);
    decltype(&xcb_flush) flush = PLENORA_LOADED(core, xcb_flush);
    decltype(&xcb_destroy_window) destroyWindow = PLENORA_LOADED(core, xcb_destroy_window);
    decltype(&xcb_free_pixmap) freePixmap = PLENORA_LOADED(core, xcb_free_pixmap);
    decltype(&xcb_configure_window) configureWindow = PLENORA_LOADED(core, xcb_configure_window);
    decltype(&xcb_get_extension_data) getExtensionData = PLENORA_LOADED(core, xcb_get_extension_data);
    decltype(&xcb_change_window_attributes) changeWindowAttributes = PLENORA_LOADED(core, xcb_change_window_attributes);
};

// Null where the libraries lack a function (Qt's X11 platform loads them).
const Xcb *xcb()
{
    static const Xcb functions;
    const char *fallback =
        QT_TRANSLATE_NOOP("LoadedFunctions", "Plenora: the X server's function %1 is missing; the window draws the "
                                             "drag outline itself.");
    return functions.core.completeOrSay(fallback) && functions.shape.completeOrSay(fallback) ? &functions : nullptr;
}

// The window's pixel (x, y) is white where x + y is even, black where it is
// odd, as the widget outline's dense pattern lays its dots.
constexpr std::array<xcb_point_t, 2> BlackDots{{{1, 0}, {0, 1}}};

xcb_connection_t *qtConnection()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

const xcb_screen_t *screenOf(const Xcb &x, xcb_connection_t *c, xcb_window_t root)
{
    for (auto it = x.setupRootsIterator(x.getSetup(c)); it.rem; x.screenNext(&it))
        if (it.data->root == root)
            return it.data;
    return nullptr;
}

// The root window the given window lies on: one round trip, when the drag begins.
xcb_window_t rootOf(const Xcb &x, xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry = x.getGeometryReply(c, x.getGeometry(c, window), nullptr);
    if (!geometry)
        return XCB_NONE;
    const xcb_window_t root = geometry->root;
    free(geometry);
    return root;
}

class X11Outline final : public NativeOutline {
public:
    X11Outline(const Xcb &x, xcb_connection_t *c, const xcb_screen_t &screen, const QRect &rect) : x_(x), c_(c)
    {
        tile_ = x_.generateId(c_);
        x_.createPixmap(c_, screen.root_depth, tile_, screen.root, 2, 2);
        const xcb_gcontext_t gc = x_.generateId(c_);
        const uint32_t white = screen.white_pixel;
        const uint32_t black = screen.black_pixel;
        x_.createGc(c_, gc, tile_, XCB_GC_FOREGROUND, &white);
        const xcb_rectangle_t whole{0, 0, 2, 2};
        x_.polyFillRectangle(c_, tile_, gc, 1, &whole);
        x_.changeGc(c_, gc, XCB_GC_FOREGROUND, &black);
        x_.polyPoint(c_, XCB_COORD_MODE_ORIGIN, tile_, gc, BlackDots.size(), BlackDots.data());
        x_.freeGc(c_, gc);

        // Override-redirect: no window manager frames, places or focuses it.
        // The server tiles the background from the window's own corner, so
        // the dots keep their places on the border wherever it moves, and it
        // paints them itself: no Expose is selected, none needs an answer.
        window_ = x_.generateId(c_);
        const std::array<uint32_t, 3> values{tile_, 1, 0};
        x_.createWindow(c_, XCB_COPY_FROM_PARENT, window_, screen.root, int16_t(rect.x()), int16_t(rect.y()),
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
        x_.shapeRectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0,
                           border.size(), border.data());
        x_.shapeRectangles(c_, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, window_, 0, 0, 0,
                           nullptr);
        x_.mapWindow(c_, window_);
        x_.flush(c_);
    }

    ~X11Outline() override
    {
        x_.destroyWindow(c_, window_);
        x_.freePixmap(c_, tile_);
        x_.flush(c_);
    }

    void moveTo(QPoint topLeft) override
    {
        const std::array<uint32_t, 3> values{uint32_t(topLeft.x()), uint32_t(topLeft.y()), XCB_STACK_MODE_ABOVE};
        x_.configureWindow(c_, window_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                           values.data());
        x_.flush(c_);
    }

private:
    const Xcb &x_;
    xcb_connection_t *c_;
    xcb_pixmap_t tile_ = XCB_NONE;
    xcb_window_t window_ = XCB_NONE;
};

} // namespace

std::unique_ptr<NativeOutline> NativeOutline::show(const QRect &rect, QWindow *over)
{
    xcb_connection_t *c = qtConnection();
    const Xcb *found = c ? xcb() : nullptr;
    if (!found || !over || rect.isEmpty())
        return nullptr;
    const Xcb &x = *found;
    const xcb_query_extension_reply_t *shape = x.getExtensionData(c, x.shapeId);
    if (!shape || !shape->present)
        return nullptr;
    const auto dragged = xcb_window_t(over->winId());
    const xcb_screen_t *screen = screenOf(x, c, rootOf(x, c, dragged));
    if (!screen)
        return nullptr;
    // The server keeps the dragged window's pixels while it is covered
    // (a backing store, where the server offers one), so the outline's path
    // across it exposes nothing the program must send again.
    const uint32_t keep = XCB_BACKING_STORE_WHEN_MAPPED;
    x.changeWindowAttributes(c, dragged, XCB_CW_BACKING_STORE, &keep);
    return std::make_unique<X11Outline>(x, c, *screen, rect);
}

} // namespace plenora::platform
