#pragma once

#include "field_boxes.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cstdint>
#include <random>

namespace assets {

// Values come straight from the engine's raw output: the std distributions
// give different numbers on different standard libraries.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : engine_(seed) {}
    double unit() { return static_cast<double>(engine_()) / 4294967296.0; } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::mt19937 engine_;
};

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb mix(Rgb a, Rgb b, double t);
Rgb scale(Rgb c, double k);
QRgb toQRgb(Rgb c);
double clamp01(double v);
double smoothstep(double edge0, double edge1, double x);

// Smooth value noise in [0, 1]; fbm sums octaves of it.
double valueNoise(double x, double y, double z, std::uint32_t seed);
double fbm(double x, double y, double z, int octaves, std::uint32_t seed);

// The box's area in painter coordinates, shrunk so anti-aliased edges stay inside.
inline QRectF inkArea(const plenora::PixelRect &box, double margin)
{
    return QRectF(box.x0 + margin, box.y0 + margin, box.width() - 2 * margin, box.height() - 2 * margin);
}

// Liberation Serif at a 100 px reference size; false if the font is missing,
// since a substitute would change every picture.
bool serifFont(bool bold, bool italic, QFont *font, QString *error);

// The outline of text scaled and centred so its ink fits `area`, then widened
// by at most maxStretch to fill the area's width.
QPainterPath fitText(const QString &text, const QFont &font, const QRectF &area, double maxStretch);

// Where anti-aliased pixels of the drawn path reach: alpha > threshold.
QRect inkBounds(const QPainterPath &path, QSize canvas, int threshold);

// `scale` draws a picture again at that many pixels to each of its own.
bool drawMainPicture(QImage *out, QString *error, int scale = 1);
// The main picture without the body names.
bool drawMainScene(QImage *out, QString *error, int scale);
// The names in every language whose translation lies in `translations`
// (plenora_<language>.ts), and the scene under them, into OUTDIR/names/.
bool writeNameBoxes(const QString &outDir, const QString &translations, QString *error);
bool checkMainPicture(const QImage &decoded, QString *error, int scale = 1);
bool drawAboutPicture(QImage *out, QString *error, int scale = 1);
bool writeGif(const QImage &image, const QString &path, QString *error);
QImage drawIcon();
// The same icon drawn for another size of the desktop's icon theme.
QImage drawIconAtSize(int size);
// One image of the Windows icon stored as its PNG file.
struct IcoPng {
    int size;
    QByteArray bytes;
};
bool writeIco(const QImage &indexedIcon, const QList<IcoPng> &pngs, const QString &path, QString *error);

} // namespace assets
