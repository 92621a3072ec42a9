// Build tool: decodes the pictures that start-up draws and writes their pixels
// as C++ arrays, which the program is built with. The JPEG pictures are
// decoded by the program's libjpeg decoder (jpeg_image.h), so the pixels are
// exactly what decoding at start-up gave; the PNG pictures are read by Qt's
// PNG reader.
//
// usage: embed_pictures OUT.cpp [start:|file:]NAME=FILE...
// (start: marks a picture that start-up draws; file: a file carried as its
// bytes, such as a compiled resource file)
#include "jpeg_image.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>

#include <cctype>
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

constexpr std::string_view StartMark = "start:";
constexpr std::string_view FileMark = "file:";

struct Picture {
    std::string name;
    QImage image;
    std::vector<unsigned char> bytes;
};

// Declared extern first: a picture that no header names is still seen by
// the file that finds it (the table of the names' ink).
void writeDescription(std::ofstream &out, const Picture &picture, const std::string &bits)
{
    const QImage &image = picture.image;
    out << "extern const EmbeddedPicture " << picture.name << ";\nconst EmbeddedPicture " << picture.name << "{"
        << image.width() << ", " << image.height() << ", " << image.bytesPerLine() << ", " << formatName(image.format())
        << ", " << bits << "};\n";
}

// A file carried as it is: its bytes and their count.
void writeFileDescription(std::ofstream &out, const std::string &name, const std::string &bits, std::size_t size)
{
    out << "extern const std::span<const unsigned char> " << name << ";\nconst std::span<const unsigned char> " << name
        << "{" << bits << ", " << size << "};\n";
}

// Linux maps the pages of a file around each page a program first touches,
// 64 KB at a time. The pictures that start-up draws lie together in one
// block, and everything else in another, each on a boundary of its own and
// filling its last 64 KB: drawing at start-up maps no other picture's
// pixels, and the code's tables beside the blocks map none either.
void writeBlock(std::ofstream &out, const std::string &block, const std::vector<Picture> &pictures)
{
    if (pictures.empty())
        return;
    std::string type = block;
    type.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(type.front())));
    out << "namespace {\nstruct alignas(BlockAlignment) " << type << " {\n";
    for (const Picture &picture : pictures)
        out << "    alignas(16) unsigned char " << picture.name << "[" << picture.bytes.size() + 1 << "];\n";
    out << "};\nconst " << type << " " << block << "{\n";
    for (const Picture &picture : pictures) {
        writeBytes(out, picture.bytes);
        out << ",\n";
    }
    out << "};\n} // namespace\n\n";
    for (const Picture &picture : pictures) {
        const std::string bits = block + "." + picture.name;
        if (picture.image.isNull())
            writeFileDescription(out, picture.name, bits, picture.bytes.size());
        else
            writeDescription(out, picture, bits);
    }
    out << "\n";
}

std::vector<unsigned char> fileBytes(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path);
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        throw std::runtime_error("nothing to carry in " + path);
    return {bytes.cbegin(), bytes.cend()};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: embed_pictures OUT.cpp [start:|file:]NAME=FILE...\n");
        return 2;
    }
    try {
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out << "// Made by embed_pictures from the assets: not to be edited.\n"
               "#include \"embedded_picture.h\"\n\n"
               "#include <QtEndian>\n\n"
               "#include <cstddef>\n"
               "#include <span>\n\n"
               "static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, \"RGB32 pixels are written little-endian\");\n\n"
               "namespace plenora::embedded {\n\n"
               "#ifdef __ELF__\nconstexpr std::size_t BlockAlignment = 65536;\n#else\n"
               "constexpr std::size_t BlockAlignment = 16;\n#endif\n\n";
        std::vector<Picture> startPictures;
        std::vector<Picture> others;
        for (int i = 2; i < argc; ++i) {
            std::string arg = argv[i];
            const bool atStart = arg.starts_with(StartMark);
            const bool asFile = arg.starts_with(FileMark);
            if (atStart)
                arg.erase(0, StartMark.size());
            else if (asFile)
                arg.erase(0, FileMark.size());
            const std::size_t equals = arg.find('=');
            if (equals == std::string::npos)
                throw std::runtime_error("not [start:|file:]NAME=FILE: " + arg);
            const std::string name = arg.substr(0, equals);
            const std::string path = arg.substr(equals + 1);
            Picture picture{name, {}, {}};
            if (asFile) {
                picture.bytes = fileBytes(path);
            } else {
                picture.image = decoded(QString::fromStdString(path));
                picture.bytes = bytesOf(picture.image);
            }
            (atStart ? startPictures : others).push_back(std::move(picture));
        }
        writeBlock(out, "startPixels", startPictures);
        writeBlock(out, "otherBytes", others);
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
