// The body names in the main picture speak the user's language: each is the
// name the field's accessible name carries, drawn in its own box, and the
// picture around the boxes stays as it is; English shows the picture as built.
#include "fixture.h"

#include "embedded_picture.h"
#include "field_boxes.h"
#include "language.h"
#include "name_patches.h"

#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#ifndef PLENORA_ASSET_DIR
#error "PLENORA_ASSET_DIR must name the assets folder"
#endif

using namespace plenora;
using plenora::testing::MainWindowTest;

namespace {

class PictureNamesTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        installLanguage(QString());
    }
};

const QImage &builtPicture(int density)
{
    static const QImage single = embedded::MainPicture.image();
    static const QImage dense = embedded::MainPicture2x.image();
    return density == 1 ? single : dense;
}

// The picture with the patches laid as the picture view lays them.
QImage laid(const QList<PicturePatch> &patches, int density)
{
    QImage out = builtPicture(density).copy();
    out.setDevicePixelRatio(density);
    QPainter p(&out);
    for (const PicturePatch &patch : patches)
        p.drawImage(patch.at, patch.image);
    p.end();
    out.setDevicePixelRatio(1);
    return out;
}

bool inRect(const PixelRect &r, int x, int y)
{
    return x >= r.x0 && x <= r.x1 && y >= r.y0 && y <= r.y1;
}

bool inAnyNameBox(int x, int y, int density)
{
    return std::any_of(FieldBoxes.begin(), FieldBoxes.end(),
                       [&](const FieldBox &box) { return inRect(nameBoxAt(box, density), x, y); });
}

bool nearWhite(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
}

// How much lighter `shown` is than `english`, in its least lightened channel.
int lightening(QRgb english, QRgb shown)
{
    return std::min({qRed(shown) - qRed(english), qGreen(shown) - qGreen(english), qBlue(shown) - qBlue(english)});
}

int channelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The JPEG's own error between the scene as drawn and as the picture holds it.
constexpr int JpegError = 16;

struct LanguageAtDensity {
    const char *language;
    int density;
};

void PrintTo(const LanguageAtDensity &c, std::ostream *os)
{
    *os << c.language << " at " << c.density << "x";
}

class PictureNames : public PictureNamesTest, public ::testing::WithParamInterface<LanguageAtDensity> {};

// Each box shows a name in white, changed where the language's name is not
// the English one (a name spelled alike is drawn alike), and outside the boxes nothing is lighter than in English: no
// ink of the language's names leaves its box, and the scene under the patches is the picture's own, in its place (a
// patch laid a block off would bring stars and planets with it).
TEST_P(PictureNames, EachNameIsNewAndStaysInItsBox)
{
    const auto [language, k] = GetParam();
    ASSERT_TRUE(installLanguage(QString::fromLatin1(language)));
    const QList<PicturePatch> patches = namePatches(QString::fromLatin1(language), k);
    ASSERT_EQ(patches.size(), qsizetype(BodyCount));
    const QImage &english = builtPicture(k);
    const QImage shown = laid(patches, k);
    for (const FieldBox &box : FieldBoxes) {
        const PixelRect r = nameBoxAt(box, k);
        int white = 0, changed = 0;
        for (int y = r.y0; y <= r.y1; ++y) {
            for (int x = r.x0; x <= r.x1; ++x) {
                white += nearWhite(shown.pixel(x, y));
                changed += channelDistance(english.pixel(x, y), shown.pixel(x, y)) > 64;
            }
        }
        const Body &body = bodyByTag(box.tag);
        const std::string what = std::string(language) + " " + std::string(body.name);
        EXPECT_GE(white, 20 * k * k) << what;
        if (bodyName(body) != QLatin1String(body.name.data(), qsizetype(body.name.size()))) {
            EXPECT_GE(changed, 20 * k * k) << what;
        }
    }
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!inAnyNameBox(x, y, k)) {
                ASSERT_LE(lightening(english.pixel(x, y), shown.pixel(x, y)), JpegError) << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PictureNames,
                         ::testing::Values(LanguageAtDensity{"de", 1}, LanguageAtDensity{"de", 2},
                                           LanguageAtDensity{"ja", 1}, LanguageAtDensity{"ja", 2},
                                           LanguageAtDensity{"ru", 1}, LanguageAtDensity{"ar", 2}),
                         [](const auto &info) {
                             return std::string(info.param.language) + "_" + std::to_string(info.param.density) + "x";
                         });

// The pictures of each shipped language's names were drawn from the names
// its translation gives the bodies now: the drawing tool writes them into
// each file, and a changed translation asks for the pictures to be redrawn.
TEST_F(PictureNamesTest, EveryLanguagesNamesAreItsTranslations)
{
    const std::span<const embedded::NameInk> inks = embedded::nameInks();
    ASSERT_EQ(qsizetype(inks.size()), shippedLanguages().size());
    for (const QString &language : shippedLanguages()) {
        ASSERT_TRUE(installLanguage(language));
        QStringList expected;
        for (const Body &body : Bodies)
            expected << bodyName(body);
        for (const char *suffix : {".png", "@2x.png"}) {
            const QString file = QStringLiteral(PLENORA_ASSET_DIR "/names/") + language + QLatin1String(suffix);
            EXPECT_EQ(QImageReader(file).text(QStringLiteral("Names")).split(u';'), expected)
                << file.toStdString() << ": run make assets";
        }
        EXPECT_EQ(namePatches(language, 1).size(), qsizetype(BodyCount)) << language.toStdString();
    }
}

// English and a language without names of its own lay nothing: the window
// shows the picture exactly as built.
TEST_F(PictureNamesTest, EnglishShowsThePictureAsBuilt)
{
    EXPECT_TRUE(namePatches(QString(), 1).isEmpty());
    EXPECT_TRUE(namePatches(QString(), 2).isEmpty());
    EXPECT_TRUE(namePatches(QStringLiteral("fi"), 1).isEmpty());
    MainWindow &w = makeWindow();
    PictureView *picture = ui(w).picture();
    EXPECT_TRUE(picture->patches().isEmpty());
    const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect seen = QRect(QPoint(0, 0), builtPicture(1).size()) & shown.rect();
    EXPECT_EQ(shown.copy(seen), builtPicture(1).copy(seen));
}

// The window of a German or a Japanese user paints its language's names:
// the picture view shows the picture with the patches laid.
TEST_F(PictureNamesTest, WindowPaintsTheLanguagesNames)
{
    for (const char *language : {"de", "ja"}) {
        ASSERT_TRUE(installLanguage(QString::fromLatin1(language)));
        MainWindow &w = makeWindow();
        PictureView *picture = ui(w).picture();
        ASSERT_EQ(picture->patches().size(), qsizetype(BodyCount)) << language;
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = laid(namePatches(QString::fromLatin1(language), 1), 1);
        const QRect seen = QRect(QPoint(0, 0), expected.size()) & shown.rect();
        EXPECT_EQ(shown.copy(seen), expected.copy(seen)) << language;
        EXPECT_NE(shown.copy(seen), builtPicture(1).copy(seen)) << language;
    }
}

} // namespace
