// draw_assets OUTDIR TRANSLATIONS: draws Plenora's pictures and writes main.jpg,
// about.gif, icon.png and plenora.ico into OUTDIR, and the two pictures
// drawn again at twice the density as main@2x.jpg and about@2x.gif; then the
// body names in each language of TRANSLATIONS (plenora_<language>.ts) into
// OUTDIR/names/. Each file is read back and checked, so a bad picture never
// gets written silently.
#include "paint_util.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

namespace {

using namespace assets;

// The frame markers before the first scan: Qt must write baseline (SOF0).
bool isBaselineJpeg(const QByteArray &data)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return false;
    bool baseline = false;
    qsizetype i = 2;
    while (i + 4 <= data.size() && byte(i) == 0xFF) {
        const unsigned char marker = byte(i + 1);
        if (marker == 0xDA)
            break;
        if (marker == 0xC2)
            return false;
        if (marker == 0xC0)
            baseline = true;
        i += 2 + (byte(i + 2) << 8 | byte(i + 3));
    }
    return baseline;
}

bool sameImages(const QImage &a, const QImage &b)
{
    return a.size() == b.size() && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The file name of a picture drawn at `scale` pixels to each of its own.
QString scaledName(const QString &base, const QString &suffix, int scale)
{
    return scale == 1 ? base + suffix : QStringLiteral("%1@%2x%3").arg(base).arg(scale).arg(suffix);
}

bool writeMain(const QDir &dir, QString *error, int scale = 1)
{
    QImage picture;
    if (!drawMainPicture(&picture, error, scale))
        return false;
    const QString path = dir.filePath(scaledName(QStringLiteral("main"), QStringLiteral(".jpg"), scale));
    QImageWriter writer(path, "jpg");
    writer.setQuality(92);
    writer.setProgressiveScanWrite(false);
    writer.setOptimizedWrite(false);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
        *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !isBaselineJpeg(file.readAll())) {
        *error = QStringLiteral("%1 is not a baseline JPEG").arg(path);
        return false;
    }
    return checkMainPicture(QImage(path), error, scale);
}

bool writeAbout(const QDir &dir, QString *error, int scale = 1)
{
    QImage picture;
    if (!drawAboutPicture(&picture, error, scale))
        return false;
    const QString path = dir.filePath(scaledName(QStringLiteral("about"), QStringLiteral(".gif"), scale));
    if (!writeGif(picture, path, error))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !file.read(6).startsWith("GIF89a") || !sameImages(QImage(path), picture)) {
        *error = QStringLiteral("%1 does not read back as drawn").arg(path);
        return false;
    }
    return true;
}

bool writeIcon(const QDir &dir, QString *error)
{
    const QImage icon = drawIcon();
    const QString png = dir.filePath(QStringLiteral("icon.png"));
    const QString ico = dir.filePath(QStringLiteral("plenora.ico"));
    QImageWriter writer(png, "png");
    if (!writer.write(icon)) {
        *error = QStringLiteral("%1: %2").arg(png, writer.errorString());
        return false;
    }
    if (!sameImages(QImage(png), icon)) {
        *error = QStringLiteral("%1 does not read back as drawn").arg(png);
        return false;
    }
    // The desktop's icon theme sizes besides 32 px, each drawn for its size;
    // those the Windows shell shows go into its icon too.
    QList<IcoPng> icoPngs;
    for (const int size : {16, 24, 48, 64, 128, 256}) {
        const QImage sized = drawIconAtSize(size);
        const QString path = dir.filePath(QStringLiteral("icon-%1.png").arg(size));
        QImageWriter sizedWriter(path, "png");
        if (!sizedWriter.write(sized)) {
            *error = QStringLiteral("%1: %2").arg(path, sizedWriter.errorString());
            return false;
        }
        if (!sameImages(QImage(path), sized)) {
            *error = QStringLiteral("%1 does not read back as drawn").arg(path);
            return false;
        }
        if (size == 16 || size == 48 || size == 256) {
            QFile written(path);
            if (!written.open(QIODevice::ReadOnly)) {
                *error = QStringLiteral("cannot read %1").arg(path);
                return false;
            }
            icoPngs.append({size, written.readAll()});
        }
    }
    if (!writeIco(icon, icoPngs, ico, error))
        return false;
    if (!sameImages(QImage(ico, "ico"), icon)) {
        *error = QStringLiteral("%1 does not read back as drawn").arg(ico);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR TRANSLATIONS\n", argv[0]);
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_assets: cannot create %s\n", argv[1]);
        return 1;
    }
    QString error;
    if (!writeMain(dir, &error) || !writeAbout(dir, &error) || !writeIcon(dir, &error) || !writeMain(dir, &error, 2) ||
        !writeAbout(dir, &error, 2) || !writeNameBoxes(dir.path(), QString::fromLocal8Bit(argv[2]), &error)) {
        std::fprintf(stderr, "draw_assets: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
