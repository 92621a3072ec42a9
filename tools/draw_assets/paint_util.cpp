/*
 * Gives the drawing code repeatable noise, colour arithmetic and text outlines placed by their
 * measured ink. The noise is built in layers: a hash gives each lattice corner a value, the eight
 * corners around a point are blended smoothly, and octaves of that are summed and normalised.
 * Nothing is kept between calls, so equal arguments and seed give equal results. Colours stay
 * unclamped doubles until they are packed into a QRgb.
 */
#include "paint_util.h"

#include <QFontInfo>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace assets {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

// The edges must differ, since their distance is the divisor.
double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

Rgb mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scale(Rgb c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

QRgb toQRgb(Rgb c)
{
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

namespace {

// Each step can be undone modulo 2^32, so two different inputs never give the same result.
std::uint32_t mixBits(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

double lattice(int x, int y, int z, std::uint32_t seed)
{
    std::uint32_t h = mixBits(static_cast<std::uint32_t>(z) + seed);
    h = mixBits(static_cast<std::uint32_t>(y) + h);
    h = mixBits(static_cast<std::uint32_t>(x) + h);
    // The divisor is the largest 32-bit value, so both 0 and 1 can occur.
    return h / 4294967295.0;
}

// Slope and curvature are zero at 0 and 1, so no crease shows where two cells meet.
double fade(double t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

double valueNoise(double x, double y, double z, std::uint32_t seed)
{
    // Floor, not a bare cast: -0.3 belongs to cell -1 with fraction 0.7, while a cast would put it
    // in cell 0.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
    const double u = fade(x - fx), v = fade(y - fy), w = fade(z - fz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    auto plane = [&](int k) {
        const double a = lerp(lattice(ix, iy, k, seed), lattice(ix + 1, iy, k, seed), u);
        const double b = lerp(lattice(ix, iy + 1, k, seed), lattice(ix + 1, iy + 1, k, seed), u);
        return lerp(a, b, v);
    };
    return lerp(plane(iz), plane(iz + 1), w);
}

// Needs at least one octave. Three have weights 1, 0.5 and 0.25, and dividing by 1.75 brings the
// sum back to [0, 1].
double fbm(double x, double y, double z, int octaves, std::uint32_t seed)
{
    double sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * valueNoise(x, y, z, seed + static_cast<std::uint32_t>(i) * 7919U);
        total += amplitude;
        amplitude *= 0.5;
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
    }
    return sum / total;
}

bool serifFont(bool bold, bool italic, QFont *font, QString *error)
{
    QFont f(QStringLiteral("Liberation Serif"));
    f.setPixelSize(100);
    f.setBold(bold);
    f.setItalic(italic);
    f.setKerning(true);
    // QFontInfo tells which font was really matched; the QFont itself only repeats the request.
    const QFontInfo info(f);
    if (info.family() != QStringLiteral("Liberation Serif") || info.bold() != bold || info.italic() != italic) {
        *error = QStringLiteral("font Liberation Serif%1%2 not found (got %3); install fonts-liberation2")
                     .arg(bold ? " bold" : "", italic ? " italic" : "", info.family());
        return false;
    }
    *font = f;
    return true;
}

QPainterPath fitText(const QString &text, const QFont &font, const QRectF &area, double maxStretch)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF ink = path.boundingRect();
    const double sx = area.width() / ink.width();
    const double sy = area.height() / ink.height();
    const double s = std::min(sx, sy);
    // Above 1 only where the height sets the scale. Ink 200 x 50 in an area 120 x 20 gives sx 0.6
    // and s 0.4, so up to 1.5 would fit before maxStretch caps it.
    const double stretch = std::min(sx / s, maxStretch);
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.scale(s * stretch, s);
    t.translate(-ink.center().x(), -ink.center().y());
    return t.map(path);
}

QRect inkBounds(const QPainterPath &path, QSize canvas, int threshold)
{
    QImage layer(canvas, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, Qt::white);
    }
    // Stays a null rectangle when no pixel passes the threshold.
    QRect bounds;
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            if (qAlpha(row[x]) > threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace assets
