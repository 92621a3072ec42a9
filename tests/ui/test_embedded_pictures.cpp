// The pictures that start-up draws are built into the program decoded: they
// must be, pixel for pixel, what libjpeg makes of the JPEG assets (and Qt's
// PNG reader of the icon), and the decoder must report a bad picture.
#include "embedded_picture.h"
#include "errors.h"
#include "jpeg_image.h"

#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef PLENORA_ASSET_DIR
#error "PLENORA_ASSET_DIR must name the assets folder"
#endif

using namespace plenora;

namespace {

QByteArray readAsset(const char *name)
{
    QFile file(QStringLiteral(PLENORA_ASSET_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct EmbeddedCase {
    const char *name;
    const EmbeddedPicture *picture;
    const char *asset;
    QSize size;
};

TEST(EmbeddedPictures, AreTheAssetsAsDecoded)
{
    std::vector<EmbeddedCase> cases = {
        {"main picture", &embedded::MainPicture, "main.jpg", {500, 400}},
        {"main picture at 2x", &embedded::MainPicture2x, "main@2x.jpg", {1000, 800}},
        {"icon", &embedded::Icon, "icon.png", {32, 32}},
        {"scene under the names", &embedded::NameScene, "names/scene.png", {160, 384}},
        {"scene under the names at 2x", &embedded::NameScene2x, "names/scene@2x.png", {304, 576}},
    };
    // Each language's names, kept one byte a pixel.
    std::vector<std::string> inkFiles;
    for (const embedded::NameInk &ink : embedded::nameInks()) {
        inkFiles.push_back(std::string("names/") + ink.language + ".png");
        inkFiles.push_back(std::string("names/") + ink.language + "@2x.png");
    }
    for (std::size_t i = 0; i < embedded::nameInks().size(); ++i) {
        const embedded::NameInk &ink = embedded::nameInks()[i];
        cases.push_back({ink.language, ink.ink, inkFiles.at(2 * i).c_str(), {141, 231}});
        cases.push_back({ink.language, ink.ink2x, inkFiles.at(2 * i + 1).c_str(), {282, 462}});
        EXPECT_EQ(ink.ink->format, QImage::Format_Grayscale8) << ink.language;
    }
    for (const EmbeddedCase &c : cases) {
        const QImage built = c.picture->image();
        EXPECT_EQ(built.size(), c.size) << c.name;
        EXPECT_EQ(built.constBits(), c.picture->bits) << c.name << ": shared, not copied";
        QImage decoded;
        if (QByteArray(c.asset).endsWith(".jpg")) {
            decoded = decodeJpeg(readAsset(c.asset));
        } else {
            decoded = QImageReader(QStringLiteral(PLENORA_ASSET_DIR "/") + QLatin1String(c.asset)).read();
        }
        ASSERT_FALSE(decoded.isNull()) << c.name;
        EXPECT_TRUE(built == decoded.convertToFormat(built.format())) << c.name << ": pixels differ from the asset";
    }
}

TEST(MainPicture, DecodesOrFailsWithAReport)
{
    const QByteArray data = readAsset("main.jpg");
    const QImage picture = decodeJpeg(data);
    EXPECT_EQ(picture.size(), QSize(500, 400));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);

    EXPECT_THROW(decodeJpeg(QByteArray("not a jpeg")), Exception);
    EXPECT_THROW(decodeJpeg(QByteArray()), Exception);
    // A cut-off file: libjpeg may fill the rest or give up; either is fine
    // so long as it neither crashes nor returns a picture of another size.
    try {
        EXPECT_EQ(decodeJpeg(data.left(data.size() / 3)).size(), QSize(500, 400));
    } catch (const Exception &) {
    }
    EXPECT_THROW(decodeJpeg(data.left(40)), Exception);
}

} // namespace
