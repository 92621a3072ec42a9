// Checks the committed pictures in assets/: the file formats the program and
// its installers rely on, and the places the window lays its widgets over.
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

namespace {

QString assetPath(const char *name)
{
    return QString::fromUtf8(PLENORA_ASSET_DIR) + QLatin1Char('/') + QLatin1String(name);
}

QByteArray readAsset(const char *name)
{
    QFile file(assetPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The JPEG, GIF and ICO readers are plugins, loaded through the application.
QImage loadAsset(const char *name, const char *format = nullptr)
{
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char arg0[] = "test_assets";
        static char *argv[] = {arg0, nullptr};
        static QGuiApplication *app = new QGuiApplication(argc, argv);
        Q_UNUSED(app);
    }
    return QImage(assetPath(name), format).convertToFormat(QImage::Format_RGB32);
}

int byteAt(const QByteArray &data, qsizetype i)
{
    return static_cast<unsigned char>(data.at(i));
}

// ---- main.jpg ------------------------------------------------------------------

struct JpegFrame {
    bool startsWithSoi = false;
    bool reachedScan = false;   // the marker chain was intact up to the first scan
    std::set<int> frameMarkers; // SOFn markers seen: C0 baseline, C2 progressive, ...
    int precision = -1, height = -1, width = -1, components = -1;
};

JpegFrame readJpegFrame(const QByteArray &data)
{
    JpegFrame frame;
    frame.startsWithSoi = data.size() >= 2 && byteAt(data, 0) == 0xFF && byteAt(data, 1) == 0xD8;
    if (!frame.startsWithSoi)
        return frame;
    qsizetype i = 2;
    while (i + 1 < data.size() && byteAt(data, i) == 0xFF) {
        const int marker = byteAt(data, i + 1);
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
        const int length = byteAt(data, i + 2) << 8 | byteAt(data, i + 3);
        if (length < 2 || i + 2 + length > data.size())
            return frame;
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            frame.frameMarkers.insert(marker);
            if (length >= 8) {
                frame.precision = byteAt(data, i + 4);
                frame.height = byteAt(data, i + 5) << 8 | byteAt(data, i + 6);
                frame.width = byteAt(data, i + 7) << 8 | byteAt(data, i + 8);
                frame.components = byteAt(data, i + 9);
            }
        }
        if (marker == 0xDA) {
            frame.reachedScan = true;
            return frame;
        }
        i += 2 + length;
    }
    return frame;
}

TEST(MainPictureFile, IsBaselineJpegOf500By400InColour)
{
    const JpegFrame frame = readJpegFrame(readAsset("main.jpg"));
    EXPECT_TRUE(frame.startsWithSoi);
    EXPECT_TRUE(frame.reachedScan);
    EXPECT_EQ(frame.frameMarkers, std::set<int>{0xC0}) << "one baseline frame, nothing progressive";
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.height, 400);
    EXPECT_EQ(frame.width, 500);
    EXPECT_EQ(frame.components, 3);
}

// Inclusive picture pixels, as the window's table gives them.
using Box = plenora::PixelRect;

struct NameCase {
    const char *name;
    Box nameBox;
    Box fieldBox;
};

// Where the window lays each body's weight field, under the body's name.
const std::array<NameCase, 11> kNames = [] {
    std::array<NameCase, 11> names{};
    for (const plenora::FieldBox &b : plenora::FieldBoxes)
        names.at(plenora::indexOf(b.tag)) = {plenora::bodyByTag(b.tag).name.data(), b.name, b.field()};
    return names;
}();

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name;
}

// Name text is white; the sky, stars and planets near the boxes stay below this.
bool isNameWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

int countWhite(const QImage &image, int x0, int y0, int x1, int y1)
{
    int count = 0;
    for (int y = std::max(0, y0); y <= std::min(image.height() - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(image.width() - 1, x1); ++x)
            count += isNameWhite(image.pixel(x, y));
    return count;
}

class MainPictureName : public testing::TestWithParam<NameCase> {};

TEST_P(MainPictureName, TextFillsNameBoxAndLeavesFieldClear)
{
    static const QImage picture = loadAsset("main.jpg");
    ASSERT_EQ(picture.size(), QSize(500, 400));
    const NameCase &c = GetParam();
    const Box &n = c.nameBox;
    const Box &f = c.fieldBox;
    EXPECT_GE(countWhite(picture, n.x0, n.y0, n.x1, n.y1), 20) << "the name is missing";
    EXPECT_EQ(countWhite(picture, f.x0, f.y0, f.x1, f.y1), 0) << "white under the weight field";
    // Two pixels around the name box: text that slipped out of place shows here.
    const int around =
        countWhite(picture, n.x0 - 2, n.y0 - 2, n.x1 + 2, n.y1 + 2) - countWhite(picture, n.x0, n.y0, n.x1, n.y1);
    EXPECT_EQ(around, 0) << "name text outside its box";
}

INSTANTIATE_TEST_SUITE_P(Bodies, MainPictureName, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

bool isBandColour(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 220 && qBlue(c) < 90;
}

TEST(MainPicture, YellowOrangeBandAlongTheBottomOnly)
{
    const QImage picture = loadAsset("main.jpg");
    ASSERT_EQ(picture.size(), QSize(500, 400));
    for (const int x : {0, 1, 77, 160, 250, 333, 421, 498, 499}) {
        for (int y = 388; y <= 399; ++y)
            EXPECT_TRUE(isBandColour(picture.pixel(x, y))) << "band pixel (" << x << "," << y << ")";
        for (int y = 382; y <= 387; ++y)
            EXPECT_FALSE(isBandColour(picture.pixel(x, y))) << "sky pixel (" << x << "," << y << ")";
    }
}

bool isSunColour(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) > 60 && qBlue(c) < 80;
}

TEST(MainPicture, SunStaysInTheUpperLeftCorner)
{
    const QImage picture = loadAsset("main.jpg");
    ASSERT_EQ(picture.size(), QSize(500, 400));
    const QRgb face = picture.pixel(20, 20);
    EXPECT_GT(qRed(face), 200);
    EXPECT_LT(qBlue(face), 120);
    // Right of column 118 lie the Moon's field and sky; below row 266 the Sun's own field.
    // The bottom band (rows 388-399) is meant to be orange, so the check stops above it.
    struct Region {
        int x0, y0, x1, y1;
    };
    for (const Region r : {Region{119, 0, 499, 50}, Region{0, 267, 30, 387}}) {
        int sunPixels = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                sunPixels += isSunColour(picture.pixel(x, y));
        EXPECT_EQ(sunPixels, 0) << "Sun colour in " << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1;
    }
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

GifLayout readGifLayout(const QByteArray &data)
{
    GifLayout gif;
    if (data.size() < 13)
        return gif;
    gif.signature = data.left(6);
    gif.width = byteAt(data, 6) | byteAt(data, 7) << 8;
    gif.height = byteAt(data, 8) | byteAt(data, 9) << 8;
    const int screenFlags = byteAt(data, 10);
    gif.globalTable = screenFlags & 0x80;
    gif.globalEntries = gif.globalTable ? 2 << (screenFlags & 7) : 0;
    qsizetype i = 13 + 3 * gif.globalEntries;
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
            i += 2;
        } else if (introducer == 0x2C) {
            if (i + 10 >= data.size())
                return gif;
            ++gif.images;
            const int imageFlags = byteAt(data, i + 9);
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

TEST(AboutPictureFile, IsOneOpaqueGif89aFrameWith256Colours)
{
    const GifLayout gif = readGifLayout(readAsset("about.gif"));
    EXPECT_TRUE(gif.intact);
    EXPECT_EQ(gif.signature, QByteArray("GIF89a"));
    EXPECT_EQ(gif.width, 306);
    EXPECT_EQ(gif.height, 217);
    EXPECT_TRUE(gif.globalTable);
    EXPECT_EQ(gif.globalEntries, 256);
    EXPECT_EQ(gif.images, 1);
    EXPECT_FALSE(gif.transparency);
}

const QRgb kCard = qRgb(189, 189, 189);
const QRgb kTeal = qRgb(0, 123, 123);

TEST(AboutPicture, CardStripPhotoAndTitle)
{
    const QImage about = loadAsset("about.gif");
    ASSERT_EQ(about.size(), QSize(306, 217));
    // The strip is teal with black letters: every pixel lies between the two.
    int teal = 0, black = 0;
    for (int y = 9; y <= 207; ++y) {
        for (int x = 9; x <= 34; ++x) {
            const QRgb c = about.pixel(x, y);
            ASSERT_TRUE(qRed(c) == 0 && qGreen(c) == qBlue(c) && qGreen(c) <= 123) << "strip (" << x << "," << y << ")";
            teal += c == kTeal;
            black += qGreen(c) == 0;
        }
    }
    EXPECT_GT(teal, 26 * 199 / 2);
    EXPECT_GT(black, 8 * 40) << "the letters are missing";
    bool tealNear = false;
    for (int y = 95; y <= 105; ++y)
        for (int x = 15; x <= 25; ++x)
            tealNear = tealNear || about.pixel(x, y) == kTeal;
    EXPECT_TRUE(tealNear);

    // The photograph is greys only, with the range of tones of a photograph.
    std::set<int> tones;
    for (int y = 9; y <= 159; ++y) {
        for (int x = 35; x <= 150; ++x) {
            const QRgb c = about.pixel(x, y);
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << "photo (" << x << "," << y << ")";
            tones.insert(qRed(c));
        }
    }
    EXPECT_GE(tones.size(), 64u);

    // The name is dark red, and only there.
    int red = 0, redElsewhere = 0;
    for (int y = 0; y < about.height(); ++y) {
        for (int x = 0; x < about.width(); ++x) {
            const QRgb c = about.pixel(x, y);
            const bool reddish = qRed(c) > qGreen(c) + 30;
            const bool inTitle = x >= 167 && x <= 285 && y >= 28 && y <= 46;
            red += inTitle && c == qRgb(128, 0, 0);
            redElsewhere += reddish && !inTitle;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(redElsewhere, 0);
}

struct PlainArea {
    const char *what;
    Box box;
};

// The window lays labels and a caption over these: they must be plain card.
TEST(AboutPicture, AreasUnderLabelsArePlainCard)
{
    const QImage about = loadAsset("about.gif");
    ASSERT_EQ(about.size(), QSize(306, 217));
    EXPECT_EQ(about.pixel(250, 120), kCard);
    for (const PlainArea &area :
         {PlainArea{"labels", {171, 64, 280, 151}}, PlainArea{"caption box", {37, 162, 294, 205}},
          PlainArea{"below the title", {152, 50, 299, 159}}}) {
        int other = 0;
        for (int y = area.box.y0; y <= area.box.y1; ++y)
            for (int x = area.box.x0; x <= area.box.x1; ++x)
                other += about.pixel(x, y) != kCard;
        EXPECT_EQ(other, 0) << area.what;
    }
}

// ---- main@2x.jpg and about@2x.gif ---------------------------------------------------

// Mean colour of each block x block square, per channel; the comparison of a
// picture with its drawing at twice the density, at a scale where both agree.
struct BlockMeans {
    int columns = 0, rows = 0;
    std::vector<std::array<double, 3>> means;
};

BlockMeans blockMeans(const QImage &image, int block)
{
    BlockMeans out;
    out.columns = image.width() / block;
    out.rows = image.height() / block;
    for (int by = 0; by < out.rows; ++by) {
        for (int bx = 0; bx < out.columns; ++bx) {
            std::array<double, 3> sum{};
            for (int y = by * block; y < (by + 1) * block; ++y) {
                for (int x = bx * block; x < (bx + 1) * block; ++x) {
                    const QRgb c = image.pixel(x, y);
                    sum[0] += qRed(c);
                    sum[1] += qGreen(c);
                    sum[2] += qBlue(c);
                }
            }
            for (double &v : sum)
                v /= block * block;
            out.means.push_back(sum);
        }
    }
    return out;
}

struct Difference {
    double mean = 0, max = 0;
};

// Between the 1x picture in blocks of `block` and the 2x one in blocks twice as wide.
Difference blockDifference(const QImage &single, const QImage &dense, int block)
{
    const BlockMeans a = blockMeans(single, block);
    const BlockMeans b = blockMeans(dense, 2 * block);
    Difference d;
    if (a.means.size() != b.means.size() || a.means.empty()) {
        d.mean = d.max = 255;
        return d;
    }
    for (std::size_t i = 0; i < a.means.size(); ++i) {
        for (int ch = 0; ch < 3; ++ch) {
            const double diff = std::abs(a.means[i][ch] - b.means[i][ch]);
            d.mean += diff;
            d.max = std::max(d.max, diff);
        }
    }
    d.mean /= 3.0 * a.means.size();
    return d;
}

// The white ink of a name inside its box grown by two pixels, in 1x pixels.
// The 2x ink is sharper, so more of its edge passes as white: within 2 pixels.
QRectF nameInk(const QImage &picture, const Box &box, int density)
{
    int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    for (int y = (box.y0 - 2) * density; y < (box.y1 + 3) * density; ++y) {
        for (int x = (box.x0 - 2) * density; x < (box.x1 + 3) * density; ++x) {
            if (!isNameWhite(picture.pixel(x, y)))
                continue;
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0)
        return {};
    return QRectF(double(x0) / density, double(y0) / density, double(x1 + 1 - x0) / density,
                  double(y1 + 1 - y0) / density);
}

TEST(DenseMainPictureFile, IsBaselineJpegOf1000By800InColour)
{
    const JpegFrame frame = readJpegFrame(readAsset("main@2x.jpg"));
    EXPECT_TRUE(frame.reachedScan);
    EXPECT_EQ(frame.frameMarkers, std::set<int>{0xC0});
    EXPECT_EQ(frame.height, 800);
    EXPECT_EQ(frame.width, 1000);
    EXPECT_EQ(frame.components, 3);
}

class DenseMainPictureName : public testing::TestWithParam<NameCase> {};

// The same name in the same place, sharp: its ink where the 1x ink is, and
// nothing white under the field.
TEST_P(DenseMainPictureName, NameWhereTheSingleOneIsAndFieldClear)
{
    static const QImage single = loadAsset("main.jpg");
    static const QImage dense = loadAsset("main@2x.jpg");
    ASSERT_EQ(dense.size(), QSize(1000, 800));
    const NameCase &c = GetParam();
    const Box &f = c.fieldBox;
    EXPECT_EQ(countWhite(dense, f.x0 * 2, f.y0 * 2, f.x1 * 2 + 1, f.y1 * 2 + 1), 0) << "white under the weight field";
    const QRectF a = nameInk(single, c.nameBox, 1);
    const QRectF b = nameInk(dense, c.nameBox, 2);
    ASSERT_FALSE(b.isEmpty()) << "the name is missing";
    EXPECT_TRUE(QRectF(c.nameBox.x0, c.nameBox.y0, c.nameBox.x1 + 1 - c.nameBox.x0, c.nameBox.y1 + 1 - c.nameBox.y0)
                    .contains(b))
        << "name text outside its box";
    for (const auto &[edge, one, two] :
         {std::tuple{"left", a.left(), b.left()}, std::tuple{"top", a.top(), b.top()},
          std::tuple{"right", a.right(), b.right()}, std::tuple{"bottom", a.bottom(), b.bottom()}})
        EXPECT_NEAR(one, two, 2.0) << "the name's " << edge << " edge moved";
    // Its letters, seen in 4 x 4 blocks, are the 1x letters.
    const Difference inBox = blockDifference(single.copy(c.nameBox.x0, c.nameBox.y0, 32, 12),
                                             dense.copy(c.nameBox.x0 * 2, c.nameBox.y0 * 2, 64, 24), 4);
    EXPECT_LT(inBox.mean, 24) << "the name differs from the 1x one";
}

INSTANTIATE_TEST_SUITE_P(Bodies, DenseMainPictureName, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

struct DenseCase {
    const char *what;
    const char *single;
    const char *dense;
    QSize size;
    // Limits of the mean and the largest difference of 8 x 8 block means, a
    // few times what compression and the sharper 2x edges give; a body or a
    // name a pixel out of place gives tens.
    double mean, max;
};

void PrintTo(const DenseCase &c, std::ostream *out)
{
    *out << c.what;
}

class DensePicture : public testing::TestWithParam<DenseCase> {};

// Scaled down, the 2x drawing is the 1x picture: the bodies, the Sun, the
// band, the card and its photograph in the same places.
TEST_P(DensePicture, ScaledDownMatchesTheSingleOne)
{
    const DenseCase &c = GetParam();
    const QImage single = loadAsset(c.single);
    const QImage dense = loadAsset(c.dense);
    ASSERT_EQ(single.size(), c.size);
    ASSERT_EQ(dense.size(), c.size * 2);
    const Difference d = blockDifference(single, dense, 8);
    EXPECT_LT(d.mean, c.mean) << "largest block difference " << d.max;
    EXPECT_LT(d.max, c.max) << "mean block difference " << d.mean;
}

INSTANTIATE_TEST_SUITE_P(Pictures, DensePicture,
                         testing::Values(DenseCase{"main", "main.jpg", "main@2x.jpg", {500, 400}, 1.0, 12.0},
                                         DenseCase{"about", "about.gif", "about@2x.gif", {306, 217}, 1.0, 12.0}),
                         [](const testing::TestParamInfo<DenseCase> &info) { return std::string(info.param.what); });

TEST(DenseAboutPicture, SameColoursAndPlainAreas)
{
    const QImage about = loadAsset("about@2x.gif");
    ASSERT_EQ(about.size(), QSize(612, 434));
    EXPECT_EQ(about.pixel(500, 240), kCard);
    EXPECT_EQ(about.pixel(44, 24), kTeal);
    const GifLayout gif = readGifLayout(readAsset("about@2x.gif"));
    EXPECT_TRUE(gif.intact);
    EXPECT_EQ(gif.globalEntries, 256);
    int redElsewhere = 0;
    for (int y = 0; y < about.height(); ++y) {
        for (int x = 0; x < about.width(); ++x) {
            const QRgb c = about.pixel(x, y);
            const bool inTitle = x >= 167 * 2 && x < 286 * 2 && y >= 28 * 2 && y < 47 * 2;
            redElsewhere += qRed(c) > qGreen(c) + 30 && !inTitle;
        }
    }
    EXPECT_EQ(redElsewhere, 0);
    for (const Box &area : {Box{171, 64, 280, 151}, Box{37, 162, 294, 205}, Box{152, 50, 299, 159}}) {
        int other = 0;
        for (int y = area.y0 * 2; y < (area.y1 + 1) * 2; ++y)
            for (int x = area.x0 * 2; x < (area.x1 + 1) * 2; ++x)
                other += about.pixel(x, y) != kCard;
        EXPECT_EQ(other, 0) << area.x0 << "," << area.y0;
    }
}

// ---- icon.png and plenora.ico ------------------------------------------------------

TEST(Icon, SixteenColourGlobeInARedFrame)
{
    const QImage icon = loadAsset("icon.png");
    ASSERT_EQ(icon.size(), QSize(32, 32));
    std::set<QRgb> colours;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            colours.insert(icon.pixel(x, y));
    EXPECT_LE(colours.size(), 16u);
    for (int i = 0; i < 32; ++i) {
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            EXPECT_EQ(icon.pixel(p), qRgb(255, 0, 0)) << "frame (" << p.x() << "," << p.y() << ")";
    }
    // Outside the globe: dark grey above the diagonal, white below it.
    for (const QPoint p : {QPoint(3, 3), QPoint(2, 10), QPoint(10, 2)}) {
        const QRgb c = icon.pixel(p);
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 64 && qRed(c) <= 160)
            << "dark grey at (" << p.x() << "," << p.y() << ")";
    }
    for (const QPoint p : {QPoint(28, 28), QPoint(29, 21), QPoint(21, 29)})
        EXPECT_EQ(icon.pixel(p), qRgb(255, 255, 255)) << "white at (" << p.x() << "," << p.y() << ")";
    int sea = 0, land = 0;
    for (int y = 8; y <= 23; ++y) {
        for (int x = 8; x <= 23; ++x) {
            const QRgb c = icon.pixel(x, y);
            sea += qBlue(c) > 100 && qRed(c) == 0 && qGreen(c) == 0;
            land += qRed(c) == qGreen(c) && qRed(c) > 60 && qBlue(c) == 0;
        }
    }
    EXPECT_GT(sea, 40);
    EXPECT_GT(land, 40);
}

TEST(Icon, IcoHoldsTheSameIcon)
{
    const QByteArray ico = readAsset("plenora.ico");
    ASSERT_GE(ico.size(), 22);
    EXPECT_EQ(ico.left(6), QByteArray("\0\0\1\0\1\0", 6)) << "an icon file with one image";
    EXPECT_EQ(byteAt(ico, 6), 32);
    EXPECT_EQ(byteAt(ico, 7), 32);
    const QImage fromIco = loadAsset("plenora.ico", "ico");
    const QImage fromPng = loadAsset("icon.png");
    ASSERT_FALSE(fromIco.isNull());
    EXPECT_EQ(fromIco, fromPng);
}

} // namespace
