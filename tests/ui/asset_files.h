// What the asset tests share: reading the committed pictures, their file
// layouts, and where the window's table puts each body's name.
#pragma once

#include "bodies.h"
#include "field_boxes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QRectF>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#ifndef PLENORA_ASSET_DIR
#error "PLENORA_ASSET_DIR must name the assets folder"
#endif

namespace plenora::testing {

inline QString assetPath(const char *name)
{
    return QString::fromUtf8(PLENORA_ASSET_DIR) + QLatin1Char('/') + QLatin1String(name);
}

// A file that can't be opened gives an empty array, which the layout readers below reject by its
// size.
inline QByteArray readAsset(const char *name)
{
    QFile file(assetPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG, GIF and ICO readers are plugins, loaded through the application.
inline QImage loadAsset(const char *name, const char *format = nullptr)
{
    // A test may run without an application of its own, so one is made on first need and kept
    // until the process ends. The argument count and array are static because Qt keeps referring
    // to them. A platform chosen in the environment wins over "offscreen".
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "test_assets";
        static char *argv[] = {arg0, nullptr};
        static QGuiApplication *app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
    }
    // One common pixel format lets the tests compare pixel() with qRgb() values whatever the
    // file's own colour layout. A picture that fails to load stays a null image.
    return QImage(assetPath(name), format).convertToFormat(QImage::Format_RGB32);
}

// A plain char may be signed, so 0xFF could come out as -1 and match no marker. The index must lie
// inside the data.
inline int byteAt(const QByteArray &data, qsizetype i)
{
    return static_cast<unsigned char>(data.at(i));
}

// ---- main.jpg ------------------------------------------------------------------

struct JpegFrame {
    bool startsWithSoi = false;
    bool reachedScan = false;   // the marker chain was intact up to the first scan
    std::set<int> frameMarkers; // SOFn markers seen: C0 baseline, C2 progressive, ...
    // -1 means that no frame header was read, which a real value can't be mistaken for.
    int precision = -1, height = -1, width = -1, components = -1;
};

// Hops from marker to marker by the segment lengths, without decoding. It returns what was
// gathered so far when the chain breaks, so callers must look at reachedScan before relying on a
// complete walk.
inline JpegFrame readJpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    frame.startsWithSoi = data.size() >= 2 && byteAt(data, 0) == 0xFF && byteAt(data, 1) == 0xD8;
    if (!frame.startsWithSoi)
        return frame;
    qsizetype i = 2;
    while (i + 1 < data.size() && byteAt(data, i) == 0xFF) {
        const int marker = byteAt(data, i + 1);
        // Steps one byte, so that the last 0xFF of a run is taken as the start of the marker.
        if (marker == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) { // markers without a length
            i += 2;
            continue;
        }
        if (marker == 0xD9 || i + 4 > data.size())
            return frame;
        // The length is big-endian and counts its own two bytes, so less than 2 is malformed.
        // Bytes 00 11 give 17, and the next marker lies 19 bytes on, the marker's two included.
        const int length = byteAt(data, i + 2) << 8 | byteAt(data, i + 3);
        if (length < 2 || i + 2 + length > data.size())
            return frame;
        // C4, C8 and CC lie inside the range but are no frame headers: Huffman tables, a reserved
        // code and arithmetic coding conditions.
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            frame.frameMarkers.insert(marker);
            // Two length bytes, precision, two each for height and width, and the component count
            // make 8; the last one read, at i + 9, is the eighth.
            if (length >= 8) {
                frame.precision = byteAt(data, i + 4);
                frame.height = byteAt(data, i + 5) << 8 | byteAt(data, i + 6);
                frame.width = byteAt(data, i + 7) << 8 | byteAt(data, i + 8);
                frame.components = byteAt(data, i + 9);
            }
        }
        // Compressed data follows the scan header and isn't built of length-prefixed segments, so
        // the walk must stop here.
        if (marker == 0xDA) {
            frame.reachedScan = true;
            return frame;
        }
        i += 2 + length;
    }
    return frame;
}

// Inclusive picture pixels, as the window's table gives them.
using Box = plenora::PixelRect;

struct NameCase {
    const char *name;
    Box nameBox;
    Box fieldBox;
};

// Where the window lays each body's weight field, under the body's name.
inline const std::array<NameCase, 11> kNames = [] {
    // Filled by the tag's index and not by position, so the table is in tag order however
    // FieldBoxes is sorted. at() throws on an index outside the eleven.
    std::array<NameCase, 11> names{};
    for (const plenora::FieldBox &b : plenora::FieldBoxes)
        names.at(plenora::indexOf(b.tag)) = {plenora::bodyByTag(b.tag).name.data(), b.name, b.field()};
    return names;
}();

inline void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

// Name text is white; the sky, stars and planets near the boxes stay below this.
inline bool isNameWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// Both corners are inclusive and are clipped to the picture, so a box wholly outside it counts 0.
inline int countWhite(const QImage &image, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
            count += isNameWhite(image.pixel(x, y));
    return count;
}

// ---- about.gif -----------------------------------------------------------------

struct GifLayout {
    bool intact = false; // every block was walked through to the trailer
    QByteArray signature;
    int width = -1, height = -1;
    bool globalTable = false;
    int globalEntries = 0;
    int images = 0;
    bool transparency = false;
};

// Walks the blocks up to the trailer. Any return before that leaves intact false, with the fields
// read so far filled in.
inline GifLayout readGifLayout(const QByteArray &data)
{
    GifLayout gif;
    // Six signature bytes and the seven of the screen descriptor are the least that can be read
    // below.
    if (data.size() < 13)
        return gif;
    gif.signature = data.left(6);
    gif.width = byteAt(data, 6) | byteAt(data, 7) << 8;
    gif.height = byteAt(data, 8) | byteAt(data, 9) << 8;
    const int screenFlags = byteAt(data, 10);
    gif.globalTable = screenFlags & 0x80;
    // The low three bits hold a power: 7 gives 2 << 7 = 256 entries of three bytes, so the first
    // block starts at 13 + 768 = 781.
    gif.globalEntries = gif.globalTable ? 2 << (screenFlags & 7) : 0;
    qsizetype i = 13 + 3 * gif.globalEntries;
    // Each sub-block is a count byte and that many data bytes, ended by a count of 0: 02 xx xx 00
    // moves i by 4. If the data runs out first, the step over the missing terminator puts i beyond
    // the size and the result is false.
    auto skipSubBlocks = [&]() {
        while (i < data.size() && byteAt(data, i) != 0)
            i += 1 + byteAt(data, i);
        ++i; // the terminator
        return i <= data.size();
    };
    while (i < data.size()) {
        const int introducer = byteAt(data, i);
        if (introducer == 0x3B) {
            gif.intact = true;
            return gif;
        }
        if (introducer == 0x21) {
            if (i + 3 >= data.size())
                return gif;
            const int label = byteAt(data, i + 1);
            if (label == 0xF9 && byteAt(data, i + 2) >= 1 && (byteAt(data, i + 3) & 1))
                gif.transparency = true;
            // Only the introducer and the label are skipped; the size byte after them is the count
            // of the first sub-block, which skipSubBlocks() expects to find.
            i += 2;
        } else if (introducer == 0x2C) {
            if (i + 10 >= data.size())
                return gif;
            ++gif.images;
            const int imageFlags = byteAt(data, i + 9);
            // The descriptor takes ten bytes with its introducer. A local colour table, when
            // flagged, comes between it and the code size byte.
            i += 10;
            if (imageFlags & 0x80)
                i += 3 * (2 << (imageFlags & 7));
            ++i; // LZW minimum code size
        } else {
            return gif;
        }
        if (!skipSubBlocks())
            return gif;
    }
    return gif;
}

inline const QRgb kCard = qRgb(189, 189, 189);
inline const QRgb kTeal = qRgb(0, 123, 123);

struct PlainArea {
    const char *what;
    Box box;
};

} // namespace plenora::testing
