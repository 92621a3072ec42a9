// Checks the pictures drawn at twice the density (main@2x.jpg, about@2x.gif):
// the same pictures as the 1x ones, sharper.
#include "asset_files.h"

using namespace plenora::testing;

namespace {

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

} // namespace
