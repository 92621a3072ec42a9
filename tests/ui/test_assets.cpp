// Checks the committed pictures in assets/: the file formats the program and
// its installers rely on, and the places the window lays its widgets over.
#include "asset_files.h"

#include <QtEndian>

using namespace plenora::testing;

namespace {

// Works on the file's bytes rather than a decoded image, because QImage loads a progressive or
// greyscale JPEG just as readily and would hide the difference.
TEST(MainPictureFile, IsBaselineJpegOf500By400InColour)
{
    const JpegFrame frame = readJpegFrame(readAsset("main.jpg"));
    EXPECT_TRUE(frame.startsWithSoi);
    EXPECT_TRUE(frame.reachedScan);
    // 0xC0 marks a baseline frame header; a progressive file carries 0xC2 instead, so the sets
    // would differ.
    EXPECT_EQ(frame.frameMarkers, std::set<int>{0xC0}) << "one baseline frame, nothing progressive";
    EXPECT_EQ(frame.precision, 8);
    EXPECT_EQ(frame.height, 400);
    EXPECT_EQ(frame.width, 500);
    EXPECT_EQ(frame.components, 3);
}

class MainPictureName : public testing::TestWithParam<NameCase> {};

TEST_P(MainPictureName, TextFillsNameBoxAndLeavesFieldClear)
{
    // Decoded once and shared by the instances of this parameterised test.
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
    // The grown box includes the name box, so the subtraction leaves only the ring: 63 white
    // pixels in the grown box and 60 in the inner one give 3, and the test fails.
    EXPECT_EQ(around, 0) << "name text outside its box";
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// therefore binds the names in kNames.
INSTANTIATE_TEST_SUITE_P(Bodies, MainPictureName, testing::ValuesIn(kNames),
                         [](const testing::TestParamInfo<NameCase> &info) { return std::string(info.param.name); });

// The limits are strict: (255, 160, 0) passes, pure yellow (255, 255, 0) fails on green and white
// fails on blue.
bool isBandColour(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 220 && qBlue(c) < 90;
}

TEST(MainPicture, YellowOrangeBandAlongTheBottomOnly)
{
    const QImage picture = loadAsset("main.jpg");
    ASSERT_EQ(picture.size(), QSize(500, 400));
    // Samples both edges and scattered columns between them. Rows 388 to 399 must match and the
    // six rows above must not, which pins the band's upper edge between rows 387 and 388.
    for (const int x : {0, 1, 77, 160, 250, 333, 421, 498, 499}) {
        for (int y = 388; y <= 399; ++y)
            EXPECT_TRUE(isBandColour(picture.pixel(x, y))) << "band pixel (" << x << "," << y << ")";
        for (int y = 382; y <= 387; ++y)
            EXPECT_FALSE(isBandColour(picture.pixel(x, y))) << "sky pixel (" << x << "," << y << ")";
    }
}

// Accepts darker reds and greens than isBandColour, so a dim orange such as (160, 70, 20) counts
// too. The band's own (255, 160, 0) also passes.
bool isSunColour(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) > 60 && qBlue(c) < 80;
}

TEST(MainPicture, SunStaysInTheUpperLeftCorner)
{
    const QImage picture = loadAsset("main.jpg");
    ASSERT_EQ(picture.size(), QSize(500, 400));
    // Proves that the Sun is there at all; without this sample, a picture with no Sun would pass
    // the zero counts below.
    const QRgb face = picture.pixel(20, 20);
    EXPECT_GT(qRed(face), 200);
    EXPECT_LT(qBlue(face), 120);
    // Right of column 118 lie the Moon's field and sky; below row 266 the Sun's own field.
    // The bottom band (rows 388-399) is meant to be orange, so the check stops above it.
    struct Region {
        int x0, y0, x1, y1;
    };
    // Corners are inclusive, so these regions are 381 x 51 and 31 x 121 pixels.
    for (const Region r : {Region{119, 0, 499, 50}, Region{0, 267, 30, 387}}) {
        int sunPixels = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                sunPixels += isSunColour(picture.pixel(x, y));
        EXPECT_EQ(sunPixels, 0) << "Sun colour in " << r.x0 << ".." << r.x1 << " x " << r.y0 << ".." << r.y1;
    }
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
    // pixel() returns alpha as well, and qRgb() sets it to 255, so exact colour comparisons such
    // as the title's depend on an opaque picture.
    EXPECT_FALSE(gif.transparency);
}

TEST(AboutPicture, CardStripPhotoAndTitle)
{
    const QImage about = loadAsset("about.gif");
    ASSERT_EQ(about.size(), QSize(306, 217));
    // The strip is teal with black letters: every pixel lies between the two.
    int teal = 0, black = 0;
    for (int y = 9; y <= 207; ++y) {
        for (int x = 9; x <= 34; ++x) {
            const QRgb c = about.pixel(x, y);
            // Red must be zero and green equal to blue: (0, 60, 60) passes as a blended letter
            // edge, (0, 60, 70) does not. ASSERT stops at the first bad pixel instead of reporting
            // thousands.
            ASSERT_TRUE(qRed(c) == 0 && qGreen(c) == qBlue(c) && qGreen(c) <= 123) << "strip (" << x << "," << y << ")";
            teal += c == kTeal;
            // Testing green is enough, since the assertion above has already fixed red at 0 and
            // blue equal to green.
            black += qGreen(c) == 0;
        }
    }
    // The strip is 26 columns by 199 rows, so more than 2587 of its 5174 pixels must be exact
    // teal.
    EXPECT_GT(teal, 26 * 199 / 2);
    EXPECT_GT(black, 8 * 40) << "the letters are missing";
    bool tealNear = false;
    // One exact teal pixel in this 11 x 11 window is enough, so a letter may cover part of it.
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
            // All three channels are equal here, so red alone stands for the tone; the set drops
            // repeats.
            tones.insert(qRed(c));
        }
    }
    EXPECT_GE(tones.size(), 64u);

    // The name is dark red, and only there.
    int red = 0, redElsewhere = 0;
    for (int y = 0; y < about.height(); ++y) {
        for (int x = 0; x < about.width(); ++x) {
            const QRgb c = about.pixel(x, y);
            // The margin of 30 lets greys and slight tints through, while the title's (128, 0, 0)
            // exceeds it clearly.
            const bool reddish = qRed(c) > qGreen(c) + 30;
            const bool inTitle = x >= 167 && x <= 285 && y >= 28 && y <= 46;
            // Only the exact dark red counts towards the title; softened letter edges inside the
            // box count in neither total.
            red += inTitle && c == qRgb(128, 0, 0);
            redElsewhere += reddish && !inTitle;
        }
    }
    EXPECT_GT(red, 100);
    EXPECT_EQ(redElsewhere, 0);
}

// The window lays labels and a caption over these: they must be plain card.
TEST(AboutPicture, AreasUnderLabelsArePlainCard)
{
    const QImage about = loadAsset("about.gif");
    ASSERT_EQ(about.size(), QSize(306, 217));
    EXPECT_EQ(about.pixel(250, 120), kCard);
    // The labels area lies wholly inside the one below the title; its own entry makes a failure
    // name the labels.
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
        // Each step checks one pixel on every side; the corners are simply visited twice.
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            EXPECT_EQ(icon.pixel(p), qRgb(255, 0, 0)) << "frame (" << p.x() << "," << p.y() << ")";
    }
    // Outside the globe: dark grey above the diagonal, white below it.
    for (const QPoint p : {QPoint(3, 3), QPoint(2, 10), QPoint(10, 2)}) {
        const QRgb c = icon.pixel(p);
        EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 64 && qRed(c) <= 160)
            << "dark grey at (" << p.x() << "," << p.y() << ")";
    }
    // These are the dark grey points turned about the icon's centre: (3, 3) becomes (28, 28), and
    // (2, 10) becomes (29, 21).
    for (const QPoint p : {QPoint(28, 28), QPoint(29, 21), QPoint(21, 29)})
        EXPECT_EQ(icon.pixel(p), qRgb(255, 255, 255)) << "white at (" << p.x() << "," << p.y() << ")";
    int sea = 0, land = 0;
    for (int y = 8; y <= 23; ++y) {
        for (int x = 8; x <= 23; ++x) {
            const QRgb c = icon.pixel(x, y);
            sea += qBlue(c) > 100 && qRed(c) == 0 && qGreen(c) == 0;
            // Land needs blue at 0 and sea needs it above 100, so no pixel counts as both. Greys
            // fail as land because their blue is not 0.
            land += qRed(c) == qGreen(c) && qRed(c) > 60 && qBlue(c) == 0;
        }
    }
    EXPECT_GT(sea, 40);
    EXPECT_GT(land, 40);
}

TEST(Icon, IcoHoldsTheSameIconInTheSizesTheShellShows)
{
    const QByteArray ico = readAsset("plenora.ico");
    // Six header bytes and four 16-byte entries make 70, the last byte read from the directory
    // being number 69.
    ASSERT_GE(ico.size(), 6 + 4 * 16);
    // The explicit length is needed because the literal contains zero bytes, at the first of which
    // QByteArray would otherwise stop.
    EXPECT_EQ(ico.left(6), QByteArray("\0\0\1\0\4\0", 6)) << "an icon file with four images";
    // The classic 32 px picture first, so every reader finds it; then the
    // others as their PNG files, each the size its entry names (0 is 256).
    struct Entry {
        int size;
        const char *png;
    };
    const Entry entries[] = {{32, "icon.png"}, {16, "icon-16.png"}, {48, "icon-48.png"}, {256, "icon-256.png"}};
    for (int i = 0; i < 4; ++i) {
        const Entry &e = entries[i];
        const int at = 6 + 16 * i;
        // Width and height take one byte each, so 256 is stored as 0, while 16, 32 and 48 stay
        // unchanged.
        EXPECT_EQ(byteAt(ico, at), e.size % 256) << e.png;
        EXPECT_EQ(byteAt(ico, at + 1), e.size % 256) << e.png;
        const auto length = qFromLittleEndian<quint32>(ico.constData() + at + 8);
        const auto offset = qFromLittleEndian<quint32>(ico.constData() + at + 12);
        // Widening to 64 bits keeps the sum from wrapping: offset 4294967290 plus length 10 would
        // be 4 in 32 bits and pass. It must hold before mid() takes the slice.
        ASSERT_LE(qint64(offset) + length, ico.size()) << e.png;
        // The first entry is not compared as PNG bytes; the decoded comparison after the loop
        // covers it.
        if (i > 0) {
            EXPECT_EQ(ico.mid(offset, length), readAsset(e.png)) << e.png;
        }
    }
    const QImage fromIco = loadAsset("plenora.ico", "ico");
    // Two null images compare equal, so without this check a double loading failure would pass.
    ASSERT_FALSE(fromIco.isNull());
    EXPECT_EQ(fromIco, loadAsset("icon.png"));
}

} // namespace
