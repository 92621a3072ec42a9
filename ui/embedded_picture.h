// The pictures that start-up draws, decoded when the program is built (by
// embed_pictures.cpp into the build's embedded_pictures.cpp), so start-up
// neither loads a decoder nor decodes: it draws the program's own pixels.
#pragma once

#include <QImage>

#include <span>

namespace plenora {

struct EmbeddedPicture {
    int width;
    int height;
    qsizetype bytesPerLine;
    QImage::Format format;
    const unsigned char *bits;

    // Shares the program's read-only pixels: nothing is copied.
    QImage image() const { return {bits, width, height, bytesPerLine, format}; }
};

namespace embedded {

// assets/main.jpg and main@2x.jpg as libjpeg decodes them, in RGB32: the
// backing store's own format, drawn without converting a pixel.
extern const EmbeddedPicture MainPicture;
extern const EmbeddedPicture MainPicture2x;
// assets/icon.png in RGBA8888, which keeps its bytes in the same order on
// every machine.
extern const EmbeddedPicture Icon;

// The body names in the other languages (assets/names/, name_patches.h):
// the scene under the names, once, in RGB32, and each language's ink as
// one grey byte a pixel, at 1x and 2x.
extern const EmbeddedPicture NameScene;
extern const EmbeddedPicture NameScene2x;

struct NameInk {
    const char *language; // as the translation's file names it: "de", "pt_BR"
    const EmbeddedPicture *ink;
    const EmbeddedPicture *ink2x;
};

std::span<const NameInk> nameInks();

} // namespace embedded

} // namespace plenora
