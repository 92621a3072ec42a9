// Build tool: decodes the pictures that start-up draws and writes their pixels
// as C++ arrays, which the program is built with. The JPEG pictures are
// decoded by the program's libjpeg decoder (jpeg_image.h), so the pixels are
// exactly what decoding at start-up gave; the PNG pictures are read by Qt's
// PNG reader.
//
// usage: embed_pictures OUT.cpp NAME=FILE...
#include "jpeg_image.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

QImage decoded(const QString &path)
{
    if (path.endsWith(QLatin1String(".jpg"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        // Held as the window's own backing store holds pixels, so drawing
        // the picture copies rows instead of converting every pixel.
        return plenora::decodeJpeg(file.readAll()).convertToFormat(QImage::Format_RGB32);
    }
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw std::runtime_error("cannot read " + path.toStdString() + ": " + reader.errorString().toStdString());
    // A grey picture (the ink of the body names) keeps its one byte a pixel.
    if (image.format() == QImage::Format_Grayscale8)
        return image;
    // An opaque one (the scene under the names) is held as the backing store
    // holds pixels, so laying names over it converts nothing at start-up.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_RGB32);
    return image.convertToFormat(QImage::Format_RGBA8888);
}

const char *formatName(QImage::Format format)
{
    switch (format) {
    case QImage::Format_RGB32:
        return "QImage::Format_RGB32";
    case QImage::Format_RGBA8888:
        return "QImage::Format_RGBA8888";
    case QImage::Format_Grayscale8:
        return "QImage::Format_Grayscale8";
    default:
        throw std::runtime_error("unexpected pixel format");
    }
}

// RGB32 pixels are 32-bit words in the machine's byte order; they are
// written as a little-endian machine keeps them (the generated file refuses
// any other), whatever order the machine running this keeps.
std::vector<unsigned char> bytesOf(const QImage &image)
{
    if (image.format() != QImage::Format_RGB32)
        return {image.constBits(), image.constBits() + image.sizeInBytes()};
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<std::size_t>(image.sizeInBytes()));
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<unsigned char>(line[x] >> shift));
    }
    return bytes;
}

// Every byte as a three-digit octal escape: a string literal compiles fast
// where a list of numbers would not.
void writeBytes(std::ofstream &out, const std::vector<unsigned char> &bytes)
{
    char escape[5];
    for (std::size_t row = 0; row < bytes.size(); row += 64) {
        out << '"';
        for (std::size_t i = row; i < bytes.size() && i < row + 64; ++i) {
            std::snprintf(escape, sizeof escape, "\\%03o", bytes[i]);
            out << escape;
        }
        out << "\"\n";
    }
}

// Declared extern first: a picture that no header names is still seen by
// the file that finds it (the table of the names' ink). The pixels are
// aligned as QImage's SIMD paths like them.
void writePicture(std::ofstream &out, const std::string &name, const QImage &image)
{
    out << "alignas(16) static const unsigned char " << name << "Bits[] =\n";
    writeBytes(out, bytesOf(image));
    out << ";\nextern const EmbeddedPicture " << name << ";\nconst EmbeddedPicture " << name << "{" << image.width()
        << ", " << image.height() << ", " << image.bytesPerLine() << ", " << formatName(image.format()) << ", " << name
        << "Bits};\n\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pictures OUT.cpp NAME=FILE...\n");
        return 2;
    }
    try {
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << "// Made by embed_pictures from the assets: not to be edited.\n"
               "#include \"embedded_picture.h\"\n\n"
               "#include <QtEndian>\n\n"
               "static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, \"RGB32 pixels are written little-endian\");\n\n"
               "namespace plenora::embedded {\n\n";
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            const std::size_t equals = arg.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error("not NAME=FILE: " + arg);
            writePicture(out, arg.substr(0, equals), decoded(QString::fromStdString(arg.substr(equals + 1))));
        }
        out << "} // namespace plenora::embedded\n";
        out.close();
        if (!out)
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "embed_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
