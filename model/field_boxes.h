// Where each body's name is written in the main picture and where the window
// lays the body's weight field: one table for the window, the drawing tool
// that paints the names around the fields, and the tests that check both.
#pragma once

#include <array>

namespace plenora {

// A rectangle of whole pixels, both corners inclusive.
struct PixelRect {
    int x0, y0, x1, y1;
};

// Where the picture lies in the window.
inline constexpr int PictureLeft = 1;
inline constexpr int PictureTop = 1;
inline constexpr int FieldHeight = 19;

struct FieldBox {
    int tag;              // the body's tag in the body table
    int stackingRank;     // 0 lies lowest: a field of a higher rank lies over one of a lower
    PixelRect name;       // the body's name in the picture, in picture pixels
    int left, top, width; // the weight field in the window

    // The field's rectangle in picture pixels.
    constexpr PixelRect field() const
    {
        return {left - PictureLeft, top - PictureTop, left - PictureLeft + width - 1,
                top - PictureTop + FieldHeight - 1};
    }
};

// By tag.
inline constexpr std::array<FieldBox, 11> FieldBoxes{{
    {1, 1, {36, 266, 69, 281}, 1, 283, 92},
    {2, 0, {107, 205, 175, 221}, 91, 223, 74},
    {3, 2, {197, 194, 243, 206}, 182, 211, 76},
    {4, 3, {250, 161, 295, 173}, 227, 178, 80},
    {5, 4, {171, 66, 215, 78}, 133, 83, 88},
    {6, 5, {308, 121, 348, 133}, 293, 138, 69},
    {7, 6, {372, 94, 430, 110}, 355, 112, 88},
    {8, 10, {264, 311, 317, 324}, 248, 329, 82},
    {9, 9, {340, 255, 397, 267}, 331, 272, 80},
    {10, 8, {380, 206, 446, 222}, 375, 224, 86},
    {11, 7, {442, 160, 483, 172}, 427, 177, 69},
}};

// The fields in stacking order, lowest first.
constexpr std::array<FieldBox, 11> fieldBoxesInStackingOrder()
{
    std::array<FieldBox, 11> out{};
    for (const FieldBox &box : FieldBoxes)
        out.at(static_cast<std::size_t>(box.stackingRank)) = box;
    return out;
}

} // namespace plenora
