// Where each body's controls lie: its name in the main picture, its weight
// field in the window, its caption and relative-weight field in the adjust
// panel. One table for the window, the panel, the drawing tool that paints
// the names around the fields, and the tests that check them.
#pragma once

#include "bodies.h"

#include <algorithm>
#include <array>

namespace plenora {

// A rectangle of whole pixels, both corners inclusive.
struct PixelRect {
    int x0, y0, x1, y1;
    constexpr bool contains(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    constexpr int width() const { return x1 - x0 + 1; }
    constexpr int height() const { return y1 - y0 + 1; }
};

// Where the picture lies in the window.
inline constexpr int PictureLeft = 1;
inline constexpr int PictureTop = 1;
inline constexpr int FieldHeight = 19;

// A body's row in the adjust panel. Every field starts at FieldLeft and
// every caption ends right beside it; the caption's width is its text's in
// the layout font.
struct AdjustRow {
    static constexpr int FieldLeft = 82;
    static constexpr int CaptionEnd = FieldLeft - 1;
    int captionTop, captionWidth, fieldTop;
    constexpr int captionLeft() const { return CaptionEnd - captionWidth; }
};

struct FieldBox {
    BodyTag tag;
    int stackingRank;     // 0 lies lowest: a field of a higher rank lies over one of a lower
    PixelRect name;       // the body's name in the picture, in picture pixels
    PixelRect room;       // the sky another language's name may take: the English box grown into free
                          // sky, clear of the bodies and the other names
    int left, top, width; // the weight field in the window
    AdjustRow adjust;

    // The field's rectangle in picture pixels.
    constexpr PixelRect field() const
    {
        return {left - PictureLeft, top - PictureTop, left - PictureLeft + width - 1,
                top - PictureTop + FieldHeight - 1};
    }
};

// By tag.
inline constexpr std::array<FieldBox, BodyCount> FieldBoxes{{
    {.tag = SunTag,
     .stackingRank = 1,
     .name = {36, 266, 69, 281},
     .room = {4, 262, 88, 281},
     .left = 1,
     .top = 283,
     .width = 92,
     .adjust = {.captionTop = 41, .captionWidth = 26, .fieldTop = 39}},
    {.tag = MercuryTag,
     .stackingRank = 0,
     .name = {107, 205, 175, 221},
     .room = {92, 200, 179, 221},
     .left = 91,
     .top = 223,
     .width = 74,
     .adjust = {.captionTop = 63, .captionWidth = 45, .fieldTop = 61}},
    {.tag = VenusTag,
     .stackingRank = 2,
     .name = {197, 194, 243, 206},
     .room = {180, 194, 270, 208},
     .left = 182,
     .top = 211,
     .width = 76,
     .adjust = {.captionTop = 84, .captionWidth = 37, .fieldTop = 82}},
    {.tag = EarthTag,
     .stackingRank = 3,
     .name = {250, 161, 295, 173},
     .room = {224, 156, 322, 175},
     .left = 227,
     .top = 178,
     .width = 80,
     .adjust = {.captionTop = 106, .captionWidth = 32, .fieldTop = 104}},
    {.tag = MoonTag,
     .stackingRank = 4,
     .name = {171, 66, 215, 78},
     .room = {130, 58, 250, 80},
     .left = 133,
     .top = 83,
     .width = 88,
     .adjust = {.captionTop = 127, .captionWidth = 34, .fieldTop = 125}},
    {.tag = MarsTag,
     .stackingRank = 5,
     .name = {308, 121, 348, 133},
     .room = {286, 116, 352, 135},
     .left = 293,
     .top = 138,
     .width = 69,
     .adjust = {.captionTop = 149, .captionWidth = 30, .fieldTop = 147}},
    {.tag = JupiterTag,
     .stackingRank = 6,
     .name = {372, 94, 430, 110},
     .room = {356, 89, 480, 110},
     .left = 355,
     .top = 112,
     .width = 88,
     .adjust = {.captionTop = 170, .captionWidth = 38, .fieldTop = 169}},
    {.tag = SaturnTag,
     .stackingRank = 10,
     .name = {264, 311, 317, 324},
     .room = {240, 303, 340, 326},
     .left = 248,
     .top = 329,
     .width = 82,
     .adjust = {.captionTop = 192, .captionWidth = 38, .fieldTop = 190}},
    {.tag = UranusTag,
     .stackingRank = 9,
     .name = {340, 255, 397, 267},
     .room = {300, 251, 440, 270},
     .left = 331,
     .top = 272,
     .width = 80,
     .adjust = {.captionTop = 213, .captionWidth = 41, .fieldTop = 212}},
    {.tag = NeptuneTag,
     .stackingRank = 8,
     .name = {380, 206, 446, 222},
     .room = {366, 200, 472, 222},
     .left = 375,
     .top = 224,
     .width = 86,
     .adjust = {.captionTop = 235, .captionWidth = 48, .fieldTop = 233}},
    {.tag = PlutoTag,
     .stackingRank = 7,
     .name = {442, 160, 483, 172},
     .room = {430, 153, 495, 174},
     .left = 427,
     .top = 177,
     .width = 69,
     .adjust = {.captionTop = 256, .captionWidth = 31, .fieldTop = 255}},
}};

// Each room holds its English name and meets no other room, so names never
// touch; where a field lies over part of a room, the name is drawn beside it.
static_assert([] {
    const auto meets = [](const PixelRect &a, const PixelRect &b) {
        return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
    };
    for (const FieldBox &box : FieldBoxes) {
        const PixelRect &n = box.name, &r = box.room;
        if (r.x0 > n.x0 || r.y0 > n.y0 || r.x1 < n.x1 || r.y1 < n.y1)
            return false;
        for (const FieldBox &other : FieldBoxes)
            if (&other != &box && meets(r, other.room))
                return false;
    }
    return true;
}());

// Kept by tag, as every table of the bodies is.
static_assert([] {
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i)
        if (indexOf(FieldBoxes.at(i).tag) != i)
            return false;
    return true;
}());

// The body names in another language lie over the English ones: a picture
// drawn at `scale` pixels to each of its own is coded as a JPEG in blocks of
// 16 of its pixels, and a name touches every pixel of the blocks its room lies
// in. So each name's patch is its room grown to those blocks, in the picture's
// own pixels (both corners inclusive).
inline constexpr int NameBlock = 16;

constexpr PixelRect namePatch(const FieldBox &box, int scale)
{
    return {box.room.x0 * scale / NameBlock * NameBlock, box.room.y0 * scale / NameBlock * NameBlock,
            ((box.room.x1 + 1) * scale + NameBlock - 1) / NameBlock * NameBlock - 1,
            ((box.room.y1 + 1) * scale + NameBlock - 1) / NameBlock * NameBlock - 1};
}

// The room of a body's name in another language, in a picture drawn at
// `scale` pixels to each of its own.
constexpr PixelRect nameBoxAt(const FieldBox &box, int scale)
{
    return {box.room.x0 * scale, box.room.y0 * scale, (box.room.x1 + 1) * scale - 1, (box.room.y1 + 1) * scale - 1};
}

// The patches and the names' ink are kept as strips: one rectangle per body
// (`rect` gives it), stacked in tag order at the left edge; the strip is as
// wide as the widest.
struct StripPlace {
    int top, width, height;
};

template <typename Rect>
constexpr StripPlace stripPlace(std::size_t index, Rect rect)
{
    int top = 0;
    for (std::size_t i = 0; i < index; ++i)
        top += rect(FieldBoxes.at(i)).y1 - rect(FieldBoxes.at(i)).y0 + 1;
    const PixelRect own = rect(FieldBoxes.at(index));
    return {top, own.x1 - own.x0 + 1, own.y1 - own.y0 + 1};
}

struct StripSize {
    int width, height;
};

template <typename Rect>
constexpr StripSize stripSize(Rect rect)
{
    StripSize size{};
    for (std::size_t i = 0; i < FieldBoxes.size(); ++i) {
        const StripPlace place = stripPlace(i, rect);
        size.width = std::max(size.width, place.width);
        size.height = place.top + place.height;
    }
    return size;
}

// The fields in stacking order, lowest first.
constexpr std::array<FieldBox, BodyCount> fieldBoxesInStackingOrder()
{
    std::array<FieldBox, BodyCount> out{};
    for (const FieldBox &box : FieldBoxes)
        out.at(static_cast<std::size_t>(box.stackingRank)) = box;
    return out;
}

} // namespace plenora
