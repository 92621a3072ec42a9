// The program icon: a globe on a diagonally split background inside a red
// frame, in the 16 colours of the classic VGA palette.
#include "paint_util.h"

#include <QFile>

#include <array>
#include <cmath>

namespace assets {
namespace {

enum Vga : uint {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White
};

constexpr std::array<QRgb, 16> kVga{
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

constexpr int kSize = 32;
constexpr double kCentre = 16.0;
constexpr double kRadius = 12.0;

// The Atlantic side of the Earth: the Americas, Europe and Africa, one
// character a pixel over the globe's 24 x 24 square ('#' is land).
constexpr int kGlobeLeft = 4;
constexpr std::array<const char*, 24> kLand{{
    "........................",
    "..........###...........",
    "....#####.###...##......",
    "...########.....####....",
    "..##########...######...",
    "..#########....#####....",
    "...########.....###.....",
    "....######.....#######..",
    ".....####.....#########.",
    "......###.....#########.",
    ".......##.....#########.",
    "........##.....########.",
    "........####....######..",
    "........######...#####..",
    ".........######..####...",
    ".........#####....###...",
    "..........####....##....",
    "..........###...........",
    "..........##............",
    "..........##............",
    "..........#.............",
    "........................",
    "........................",
    "........................",
}};

bool inGlobe(int x, int y)
{
    return std::hypot(x + 0.5 - kCentre, y + 0.5 - kCentre) < kRadius;
}

uint globePixel(int x, int y)
{
    const double nx = (x + 0.5 - kCentre) / kRadius;
    const double ny = (y + 0.5 - kCentre) / kRadius;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light from the upper left, as on the main picture: the lower right limb is in shade.
    const double lit = (-0.55 * nx - 0.6 * ny + 0.58 * nz) / std::sqrt(0.55 * 0.55 + 0.6 * 0.6 + 0.58 * 0.58);
    const bool land = kLand[static_cast<std::size_t>(y - kGlobeLeft)][x - kGlobeLeft] == '#';
    if (land)
        return lit > 0.15 ? Olive : Green;
    return lit > 0.15 ? Blue : Navy;
}

}  // namespace

QImage drawIcon()
{
    QImage icon(kSize, kSize, QImage::Format_Indexed8);
    icon.setColorTable(QList<QRgb>(kVga.begin(), kVga.end()));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            uint index;
            if (x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1)
                index = Red;
            else if (inGlobe(x, y))
                index = (inGlobe(x - 1, y) && inGlobe(x + 1, y) && inGlobe(x, y - 1) && inGlobe(x, y + 1))
                            ? globePixel(x, y)
                            : Black;
            else
                index = x + y < kSize - 1 ? Grey : White;
            icon.setPixel(x, y, index);
        }
    }
    return icon;
}

// A classic 16-colour icon: one 4-bit bitmap with its (all opaque) AND mask.
bool writeIco(const QImage& icon, const QString& path, QString* error)
{
    if (icon.format() != QImage::Format_Indexed8 || icon.colorCount() > 16 || icon.width() != kSize ||
        icon.height() != kSize) {
        *error = QStringLiteral("the icon must be a 32 x 32 image of 16 colours");
        return false;
    }
    QByteArray data;
    auto u8 = [&](int v) { data.append(static_cast<char>(v & 0xff)); };
    auto u16 = [&](int v) { u8(v); u8(v >> 8); };
    auto u32 = [&](qint64 v) { u16(static_cast<int>(v & 0xffff)); u16(static_cast<int>((v >> 16) & 0xffff)); };
    constexpr int xorRow = kSize / 2;      // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int andRow = 4;              // 1 bit a pixel, padded to 4 bytes
    constexpr int headerSize = 40;
    constexpr int bitmapSize = headerSize + 16 * 4 + xorRow * kSize + andRow * kSize;
    // ICONDIR, then the one ICONDIRENTRY.
    u16(0); u16(1); u16(1);
    u8(kSize); u8(kSize); u8(16); u8(0); u16(1); u16(4); u32(bitmapSize); u32(6 + 16);
    // BITMAPINFOHEADER: the height counts the image and its mask.
    u32(headerSize); u32(kSize); u32(2 * kSize); u16(1); u16(4); u32(0);
    u32(xorRow * kSize + andRow * kSize); u32(0); u32(0); u32(16); u32(0);
    for (int i = 0; i < 16; ++i) {
        const QRgb c = i < icon.colorCount() ? icon.color(i) : 0;
        u8(qBlue(c)); u8(qGreen(c)); u8(qRed(c)); u8(0);
    }
    for (int y = kSize - 1; y >= 0; --y) {  // bottom-up rows
        const uchar* row = icon.constScanLine(y);
        for (int x = 0; x < kSize; x += 2)
            u8((row[x] << 4) | row[x + 1]);
    }
    for (int i = 0; i < andRow * kSize; ++i)
        u8(0);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

}  // namespace assets
