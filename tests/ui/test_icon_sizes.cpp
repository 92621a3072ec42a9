// Checks the committed icons of the desktop's icon theme (assets/icon-N.png,
// icon.png at 32 px): each is the program icon drawn for its size, in the
// same 16 colours, frame, split background and lit globe.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <array>
#include <map>
#include <ostream>
#include <string>

#ifndef PLENORA_ASSET_DIR
#error "PLENORA_ASSET_DIR must name the assets folder"
#endif

namespace {

constexpr std::array<QRgb, 16> kVga{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};
constexpr QRgb kRed = 0xffff0000, kGrey = 0xff808080, kWhite = 0xffffffff, kBlack = 0xff000000;
constexpr QRgb kBlue = 0xff0000ff, kNavy = 0xff000080, kOlive = 0xff808000, kGreen = 0xff008000;

struct IconCase {
    const char *file;
    int size;
    int frame; // the red frame's width
};

void PrintTo(const IconCase &c, std::ostream *os)
{
    *os << c.file;
}

QImage loadIcon(const char *file)
{
    return QImage(QStringLiteral(PLENORA_ASSET_DIR "/") + QLatin1String(file)).convertToFormat(QImage::Format_ARGB32);
}

class IconSize : public ::testing::TestWithParam<IconCase> {};

TEST_P(IconSize, IsTheGlobeInItsFrameInSixteenColours)
{
    const IconCase c = GetParam();
    const QImage icon = loadIcon(c.file);
    ASSERT_EQ(icon.size(), QSize(c.size, c.size));
    std::map<QRgb, int> counts;
    for (int y = 0; y < c.size; ++y)
        for (int x = 0; x < c.size; ++x)
            ++counts[icon.pixel(x, y)];
    for (const auto &[colour, n] : counts)
        EXPECT_NE(std::find(kVga.begin(), kVga.end(), colour), kVga.end())
            << QColor(colour).name().toStdString() << " is not one of the 16 colours";

    for (int i = 0; i < c.size; ++i) {
        for (int w = 0; w < c.frame; ++w) {
            EXPECT_EQ(icon.pixel(i, w), kRed) << "top frame at " << i << "," << w;
            EXPECT_EQ(icon.pixel(w, i), kRed) << "left frame at " << w << "," << i;
            EXPECT_EQ(icon.pixel(i, c.size - 1 - w), kRed) << "bottom frame at " << i;
            EXPECT_EQ(icon.pixel(c.size - 1 - w, i), kRed) << "right frame at " << i;
        }
    }
    // Just inside the frame: dark grey at the top left, white at the bottom right.
    EXPECT_EQ(icon.pixel(c.frame, c.frame), kGrey);
    EXPECT_EQ(icon.pixel(c.size - 1 - c.frame, c.size - 1 - c.frame), kWhite);
    // The globe's rim is black where it crosses the middle row and column.
    const int mid = c.size / 2;
    const auto firstNonBackground = [&](int x0, int y0, int dx, int dy) {
        int x = x0, y = y0;
        while (icon.pixel(x, y) == kGrey || icon.pixel(x, y) == kWhite || icon.pixel(x, y) == kRed) {
            x += dx;
            y += dy;
        }
        return icon.pixel(x, y);
    };
    EXPECT_EQ(firstNonBackground(0, mid, 1, 0), kBlack);
    EXPECT_EQ(firstNonBackground(c.size - 1, mid, -1, 0), kBlack);
    EXPECT_EQ(firstNonBackground(mid, 0, 0, 1), kBlack);
    EXPECT_EQ(firstNonBackground(mid, c.size - 1, 0, -1), kBlack);

    // Sea and land, each in light and shade: the Atlantic with the lands around it.
    const int globe = counts[kBlue] + counts[kNavy] + counts[kOlive] + counts[kGreen];
    const int land = counts[kOlive] + counts[kGreen];
    EXPECT_GT(globe, c.size * c.size / 4);
    EXPECT_GT(land, globe / 8);
    EXPECT_LT(land, globe / 2);
    EXPECT_GT(counts[kNavy], 0);
    EXPECT_GT(counts[kOlive], 0);
}

// Drawn at its size, not a smaller icon's pixels doubled: somewhere in the
// globe a 2 x 2 block mixes colours.
TEST(IconSizes, NoneIsASmallerOnePixelDoubled)
{
    for (const char *file : {"icon.png", "icon-48.png", "icon-64.png", "icon-128.png", "icon-256.png"}) {
        SCOPED_TRACE(file);
        const QImage icon = loadIcon(file);
        ASSERT_FALSE(icon.isNull());
        int mixed = 0;
        for (int y = 0; y + 1 < icon.height(); y += 2)
            for (int x = 0; x + 1 < icon.width(); x += 2) {
                const QRgb p = icon.pixel(x, y);
                mixed += icon.pixel(x + 1, y) != p || icon.pixel(x, y + 1) != p || icon.pixel(x + 1, y + 1) != p;
            }
        EXPECT_GT(mixed, icon.width() / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconSize,
                         ::testing::Values(IconCase{"icon-16.png", 16, 1}, IconCase{"icon-24.png", 24, 1},
                                           IconCase{"icon.png", 32, 1}, IconCase{"icon-48.png", 48, 1},
                                           IconCase{"icon-64.png", 64, 2}, IconCase{"icon-128.png", 128, 4},
                                           IconCase{"icon-256.png", 256, 8}),
                         [](const ::testing::TestParamInfo<IconCase> &info) {
                             return "px" + std::to_string(info.param.size);
                         });

} // namespace
