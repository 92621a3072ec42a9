// The about picture: a raised grey card with the maker's teal strip, a
// black-and-white beach photograph, the program's name and an empty caption box.
#include "paint_util.h"

#include <gif_lib.h>

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace assets {
namespace {

constexpr int Width = 306;
constexpr int Height = 217;
constexpr int Bevel = 6;

const QRgb Card = qRgb(189, 189, 189);
const QRgb Teal = qRgb(0, 123, 123);
const QRgb DarkRed = qRgb(128, 0, 0);

const QRect Strip(9, 9, 26, 199);   // x 9..34, y 9..207
const QRect Photo(35, 9, 116, 151); // x 35..150, y 9..159
const QRect Box(35, 160, 262, 48);  // x 35..296, y 160..207
constexpr plenora::PixelRect TitleInk{167, 28, 285, 46};

// The raised frame: two-pixel bands, light along the top and left edges,
// dark along the bottom and right, meeting on the diagonals. Drawn in the
// image's own pixels, so at k pixels to a picture pixel the bands are 2k wide.
void drawBevel(QImage *image, int k)
{
    static constexpr int light[] = {255, 234, 212};
    static constexpr int dark[] = {48, 96, 140};
    const int width = image->width(), height = image->height();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int dl = x, dt = y, dr = width - 1 - x, db = height - 1 - y;
            const int nearTopLeft = std::min(dl, dt), nearBottomRight = std::min(dr, db);
            const int m = std::min(nearTopLeft, nearBottomRight);
            if (m >= Bevel * k)
                continue;
            const bool lit = nearTopLeft < nearBottomRight || (nearTopLeft == nearBottomRight && dl == m);
            const int v = lit ? light[m / (2 * k)] : dark[m / (2 * k)];
            image->setPixel(x, y, qRgb(v, v, v));
        }
    }
}

// The maker's name down the strip, one italic capital under another.
bool drawStrip(QImage *image, int k, QString *error)
{
    QPainter p(image);
    if (k != 1)
        p.scale(k, k);
    p.fillRect(Strip, QColor::fromRgb(Teal));
    QFont font;
    if (!serifFont(true, true, &font, error))
        return false;
    const QString name = QStringLiteral("KESTROVA");
    // One size for all letters: the tallest and widest must fit their slot.
    double tallest = 0, widest = 0;
    for (const QChar ch : name) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(ch));
        tallest = std::max(tallest, glyph.boundingRect().height());
        widest = std::max(widest, glyph.boundingRect().width());
    }
    const double slot = static_cast<double>(Strip.height()) / name.size();
    const double s = std::min(17.0 / tallest, 20.0 / widest);
    QPainterPath capital;
    capital.addText(0, 0, font, QStringLiteral("E"));
    const double capHeight = capital.boundingRect().height() * s;
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(name[i]));
        const QRectF ink = glyph.boundingRect();
        const double baseline = Strip.top() + slot * i + (slot + capHeight) / 2.0;
        QTransform t;
        t.translate(Strip.left() + Strip.width() / 2.0, baseline);
        t.scale(s, s);
        t.translate(-ink.center().x(), 0);
        p.fillPath(t.map(glyph), Qt::black);
    }
    return true;
}

bool drawTitle(QImage *image, int k, QString *error)
{
    QFont font;
    if (!serifFont(true, false, &font, error))
        return false;
    const QString title = QStringLiteral("Plenora");
    const QRectF area = inkArea(TitleInk, 0.3);
    // As tall as the area; a little wider than drawn, and letter-spaced for the rest.
    constexpr double stretch = 1.14;
    for (int round = 0; round < 3; ++round) {
        QPainterPath path;
        path.addText(0, 0, font, title);
        const QRectF ink = path.boundingRect();
        const double s = area.height() / ink.height();
        const double extra = (area.width() / (s * stretch) - ink.width()) / (title.size() - 1);
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(0.0, font.letterSpacing() + extra));
    }
    QPainterPath path = fitText(title, font, area, stretch);
    if (k != 1)
        path = QTransform::fromScale(k, k).map(path);
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, QColor::fromRgb(DarkRed));
    const QRect reach = inkBounds(path, image->size(), 0);
    if (reach.left() < TitleInk.x0 * k || reach.right() > (TitleInk.x1 + 1) * k - 1 || reach.top() < TitleInk.y0 * k ||
        reach.bottom() > (TitleInk.y1 + 1) * k - 1) {
        *error = QStringLiteral("the title spills out of its place");
        return false;
    }
    return true;
}

// ---- The photograph ------------------------------------------------------------

QColor grey(int v, double alpha = 1.0)
{
    QColor c(v, v, v);
    c.setAlphaF(static_cast<float>(alpha));
    return c;
}

QPainterPath stroke(std::initializer_list<QPointF> points, double width)
{
    QPainterPath line;
    auto it = points.begin();
    line.moveTo(*it);
    for (++it; it != points.end(); ++it)
        line.lineTo(*it);
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line);
}

// A person who has just thrown a stick, facing right; feet on the sand at y 133.
QPainterPath personShape()
{
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    body.addEllipse(QPointF(37.0, 78.6), 4.5, 4.9);          // head
    body.addEllipse(QPointF(36.0, 76.4), 4.2, 3.2);          // hair
    body.addPath(stroke({{37.2, 82.5}, {37.4, 86.5}}, 3.6)); // neck
    QPainterPath torso;
    torso.moveTo(31.0, 86.8);
    torso.cubicTo(35.0, 85.4, 40.0, 85.2, 43.6, 86.4);
    torso.lineTo(42.0, 104.5);
    torso.lineTo(32.4, 104.5);
    torso.closeSubpath();
    body.addPath(torso);
    body.addPath(stroke({{41.6, 88.0}, {47.6, 81.2}, {51.4, 72.6}}, 3.8)); // throwing arm, up and forward
    body.addEllipse(QPointF(51.8, 71.4), 2.0, 2.2);
    body.addPath(stroke({{33.0, 88.4}, {29.0, 95.8}, {27.2, 102.8}}, 3.6)); // the other arm swings back
    body.addEllipse(QPointF(27.0, 103.6), 1.9, 2.0);
    body.addPath(stroke({{35.0, 103.0}, {31.8, 117.4}, {28.6, 130.6}}, 5.0)); // back leg
    body.addPath(stroke({{39.6, 103.0}, {42.4, 117.4}, {44.0, 130.8}}, 5.0)); // front leg
    body.addEllipse(QPointF(29.6, 132.0), 3.6, 1.6);
    body.addEllipse(QPointF(45.6, 132.2), 3.6, 1.6);
    return body.simplified();
}

// A dog running right after the stick; paws near y 131.
QPainterPath dogShape()
{
    QPainterPath dog;
    dog.setFillRule(Qt::WindingFill);
    QTransform tilt;
    tilt.translate(80, 119);
    tilt.rotate(-6);
    QPainterPath trunk;
    trunk.addEllipse(QPointF(0, 0), 10.5, 4.6);
    dog.addPath(tilt.map(trunk));
    dog.addEllipse(QPointF(87.5, 117.5), 5.0, 5.2);           // chest
    dog.addPath(stroke({{88.5, 115.5}, {92.5, 111.5}}, 4.6)); // neck
    dog.addEllipse(QPointF(94.5, 110.8), 3.9, 3.2);           // head
    dog.addEllipse(QPointF(98.6, 112.2), 2.7, 1.6);           // muzzle
    QPainterPath ear;
    ear.moveTo(91.8, 108.6);
    ear.lineTo(93.0, 105.0);
    ear.lineTo(95.4, 108.4);
    ear.closeSubpath();
    dog.addPath(ear);
    QPainterPath tail;
    tail.moveTo(70.5, 117.0);
    tail.quadTo(65.0, 114.0, 63.0, 108.0);
    QPainterPathStroker tailStroke;
    tailStroke.setWidth(2.0);
    tailStroke.setCapStyle(Qt::RoundCap);
    dog.addPath(tailStroke.createStroke(tail));
    dog.addPath(stroke({{89.0, 121.0}, {94.5, 126.0}, {98.0, 127.0}}, 2.3)); // forelegs reaching
    dog.addPath(stroke({{86.5, 122.0}, {90.5, 128.0}, {93.5, 130.5}}, 2.3));
    dog.addPath(stroke({{73.5, 121.5}, {68.0, 126.0}, {63.5, 126.8}}, 2.5)); // hind legs pushing off
    dog.addPath(stroke({{76.0, 122.5}, {73.0, 128.5}, {70.0, 131.2}}, 2.5));
    return dog.simplified();
}

// Lays a figure's outline on the ground towards the lower right, away from the Sun.
QPainterPath shadowOf(const QPainterPath &figure, double groundY)
{
    const QTransform lay(1.0, 0.0, -0.75, -0.16, 0.75 * groundY, 1.16 * groundY);
    return lay.map(figure);
}

// Drawn in picture pixels onto k image pixels to each; softened and grained
// in image pixels.
QImage drawPhoto(int k)
{
    const int w = Photo.width(), h = Photo.height();
    constexpr double horizon = 62;
    QImage photo(w * k, h * k, QImage::Format_ARGB32_Premultiplied);
    photo.fill(Qt::black);
    Rng rng(0xbeac4U);
    QPainter p(&photo);
    p.setRenderHint(QPainter::Antialiasing);
    if (k != 1)
        p.scale(k, k);

    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, grey(124));
    sky.setColorAt(1, grey(214));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    struct Cloud {
        double x, y, rx, ry, a;
    };
    for (const Cloud &c : {Cloud{22, 20, 30, 7, 0.55}, Cloud{78, 30, 38, 8, 0.45}, Cloud{104, 12, 24, 5, 0.4},
                           Cloud{50, 44, 44, 5, 0.35}}) {
        QRadialGradient g(QPointF(0, 0), 1.0);
        g.setColorAt(0, grey(238, c.a));
        g.setColorAt(1, grey(238, 0));
        p.save();
        p.translate(c.x, c.y);
        p.scale(c.rx, c.ry);
        p.fillRect(QRectF(-1, -1, 2, 2), g);
        p.restore();
    }
    // A low headland on the left horizon.
    QPainterPath land;
    land.moveTo(0, horizon);
    land.lineTo(0, horizon - 5);
    land.cubicTo(10, horizon - 7, 22, horizon - 4, 34, horizon - 1.5);
    land.lineTo(42, horizon);
    land.closeSubpath();
    p.fillPath(land, grey(112));

    QLinearGradient sea(0, horizon, 0, 92);
    sea.setColorAt(0, grey(96));
    sea.setColorAt(1, grey(142));
    p.fillRect(QRectF(0, horizon, w, 92 - horizon), sea);
    p.setPen(grey(60, 0.3));
    p.drawLine(QPointF(0, horizon + 0.5), QPointF(w, horizon + 0.5));
    // Wave glints, crowded and short far out, longer near the shore.
    for (int i = 0; i < 140; ++i) {
        const double depth = std::pow(rng.unit(), 1.5);
        const double y = horizon + 1 + depth * 26;
        const double x = rng.range(-10, w);
        const double len = 2 + depth * 12 * rng.unit();
        const bool glint = rng.unit() < 0.6;
        p.setPen(QPen(glint ? grey(190, 0.55) : grey(70, 0.4), 0.6 + depth * 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Two breakers rolling in: broken lines of foam over a soft white wash.
    for (const double base : {80.0, 86.5}) {
        const double width = base > 84 ? 2.2 : 1.6;
        for (int x = -2; x <= w + 2; ++x) {
            auto crestY = [&](double cx) { return base + 1.2 * std::sin(cx / 7.0 + base) + 0.6 * std::sin(cx / 2.3); };
            const double foam = smoothstep(0.3, 0.7, valueNoise(x / 5.0, base, 0.5, 31));
            p.setPen(QPen(grey(236, 0.25 + 0.65 * foam), width, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, crestY(x)), QPointF(x + 1, crestY(x + 1)));
            p.setPen(QPen(grey(220, 0.18 * foam), 3.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(x, crestY(x) + 2.2), QPointF(x + 1, crestY(x + 1) + 2.2));
        }
    }
    // Where the wash meets the sand.
    QPainterPath shore;
    shore.moveTo(-2, 92);
    for (int x = 0; x <= w + 2; x += 2)
        shore.lineTo(x, 91 + 1.6 * std::sin(x / 9.0) + 0.7 * std::sin(x / 3.1));
    QPainterPath beach = shore;
    beach.lineTo(w + 2, h + 2);
    beach.lineTo(-2, h + 2);
    beach.closeSubpath();
    QLinearGradient sand(0, 90, 0, h);
    sand.setColorAt(0, grey(150));
    sand.setColorAt(0.12, grey(168));
    sand.setColorAt(0.2, grey(184));
    sand.setColorAt(1, grey(204));
    p.fillPath(beach, sand);
    p.setPen(QPen(grey(240, 0.9), 1.3));
    p.drawPath(shore);
    // Ripples in the dry sand.
    for (int i = 0; i < 26; ++i) {
        const double y = rng.range(104, h);
        const double x = rng.range(-20, w);
        const double len = rng.range(10, 30);
        QPainterPath ripple;
        ripple.moveTo(x, y);
        ripple.quadTo(x + len / 2, y - rng.range(0.5, 2.0), x + len, y + rng.range(-1, 1));
        p.setPen(QPen(grey(150, 0.35), 0.8));
        p.drawPath(ripple);
    }
    // Footprints leading in from the left.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        const double x = 3 + i * 5.2;
        const double y = 138 - i * 0.9 + (i % 2 ? 2.2 : -1.0);
        p.setBrush(grey(150, 0.7));
        p.drawEllipse(QPointF(x, y), 1.6, 0.8);
    }

    const QPainterPath person = personShape();
    const QPainterPath dog = dogShape();
    p.setBrush(grey(50, 0.5));
    p.drawPath(shadowOf(person, 133.2));
    p.drawPath(shadowOf(dog, 131.5));
    // Figures lit from the upper left: a slightly lighter rim on that side.
    QLinearGradient figureLight(20, 70, 60, 120);
    figureLight.setColorAt(0, grey(70));
    figureLight.setColorAt(1, grey(34));
    p.fillPath(person, figureLight);
    QLinearGradient dogLight(66, 106, 96, 130);
    dogLight.setColorAt(0, grey(86));
    dogLight.setColorAt(1, grey(44));
    p.fillPath(dog, dogLight);
    // The stick, turning in the air ahead of the dog.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(grey(40), 1.7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(74, 60), QPointF(82.5, 55.5));
    p.end();

    // Softened like a lens would, then to grey with film grain and a gentle vignette.
    auto sample = [&](int x, int y) {
        return static_cast<double>(qRed(photo.pixel(std::clamp(x, 0, w * k - 1), std::clamp(y, 0, h * k - 1))));
    };
    QImage out(w * k, h * k, QImage::Format_RGB32);
    for (int y = 0; y < h * k; ++y) {
        for (int x = 0; x < w * k; ++x) {
            double v = 4 * sample(x, y);
            v += 2 * (sample(x - 1, y) + sample(x + 1, y) + sample(x, y - 1) + sample(x, y + 1));
            v += sample(x - 1, y - 1) + sample(x + 1, y - 1) + sample(x - 1, y + 1) + sample(x + 1, y + 1);
            v /= 16.0;
            const double grain = (rng.unit() + rng.unit() - 1.0) * (y / k > 92 ? 11.0 : 6.0);
            const double dx = (x + 0.5) / (w * k) - 0.5, dy = (y + 0.5) / (h * k) - 0.5;
            const double vignette = 1.0 - 0.5 * (dx * dx + dy * dy);
            const int g = static_cast<int>(std::lround(std::clamp(v * vignette + grain, 0.0, 255.0)));
            out.setPixel(x, y, qRgb(g, g, g));
        }
    }
    return out;
}

// ---- Palette ---------------------------------------------------------------------

// 256 exact colours: the strip's teal shading into black (its letters), the
// title's dark red shading into the card grey, and 224 greys that include
// every grey the card and its frames use.
constexpr std::size_t RampEntries = 32; // the two ramps open the palette

std::vector<QRgb> aboutPalette()
{
    std::vector<QRgb> palette;
    for (int i = 0; i < 16; ++i) {
        const int v = static_cast<int>(std::lround(123.0 * (15 - i) / 15.0));
        palette.push_back(qRgb(0, v, v));
    }
    for (int i = 0; i < 16; ++i) {
        const double t = i / 15.0;
        palette.push_back(qRgb(static_cast<int>(std::lround(128 + 61 * t)), static_cast<int>(std::lround(189 * t)),
                               static_cast<int>(std::lround(189 * t))));
    }
    // Black and the card grey are already in; the darkest odd greys are left out.
    for (int v = 1; v < 256; ++v) {
        if (v == 189 || (v < 60 && v % 2 == 1))
            continue;
        palette.push_back(qRgb(v, v, v));
    }
    return palette;
}

// Greys map to greys, so the photograph stays grey; every other colour is a
// blend of the teal or the dark red and maps onto its two ramps.
int nearest(const std::vector<QRgb> &palette, QRgb c)
{
    const auto isGrey = [](QRgb v) { return qRed(v) == qGreen(v) && qGreen(v) == qBlue(v); };
    const bool grey = isGrey(c);
    int best = -1;
    long bestDistance = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (grey ? !isGrey(palette[i]) : i >= RampEntries)
            continue;
        const long dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]),
                   db = qBlue(c) - qBlue(palette[i]);
        const long d = dr * dr + dg * dg + db * db;
        if (best < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

} // namespace

bool drawAboutPicture(QImage *out, QString *error, int k)
{
    QImage image(Width * k, Height * k, QImage::Format_RGB32);
    image.fill(Card);
    drawBevel(&image, k);
    if (!drawStrip(&image, k, error))
        return false;
    {
        QPainter p(&image);
        p.drawImage(Photo.topLeft() * k, drawPhoto(k));
        if (k != 1)
            p.scale(k, k);
        // One-pixel lines filled, not stroked, so they stay whole at any k.
        auto frame = [&](const QRect &f, int topLeft, int bottomRight) {
            p.fillRect(QRect(f.topLeft(), QSize(f.width(), 1)), grey(topLeft));
            p.fillRect(QRect(f.topLeft(), QSize(1, f.height())), grey(topLeft));
            p.fillRect(QRect(f.bottomLeft(), QSize(f.width(), 1)), grey(bottomRight));
            p.fillRect(QRect(f.topRight(), QSize(1, f.height())), grey(bottomRight));
        };
        frame(Photo, 28, 28);
        // The caption box is sunken: dark above and left, light below and right.
        frame(Box, 128, 255);
        frame(Box.adjusted(1, 1, -1, -1), 72, 223);
    }
    if (!drawTitle(&image, k, error))
        return false;

    const std::vector<QRgb> palette = aboutPalette();
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(palette.begin(), palette.end()));
    std::map<QRgb, int> cache;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) | 0xff000000U;
            auto it = cache.find(c);
            if (it == cache.end())
                it = cache.emplace(c, nearest(palette, c)).first;
            indexed.setPixel(x, y, static_cast<uint>(it->second));
        }
    }
    if (indexed.pixel(250 * k, 120 * k) != Card || indexed.pixel(22 * k, 12 * k) != Teal) {
        *error = QStringLiteral("the about picture lost its key colours");
        return false;
    }
    *out = indexed;
    return true;
}

bool writeGif(const QImage &image, const QString &path, QString *error)
{
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() != 256) {
        *error = QStringLiteral("a GIF needs a 256-colour indexed image");
        return false;
    }
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = image.color(i);
        colours[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)),
                                                static_cast<GifByteType>(qBlue(c))};
    }
    // giflib writes into memory; its own file opening would leave the file private (0600).
    QByteArray bytes;
    const OutputFunc append = [](GifFileType *gif, const GifByteType *data, int size) {
        static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), size);
        return size;
    };
    int status = 0;
    GifFileType *gif = EGifOpen(&bytes, append, &status);
    if (!gif) {
        *error = QStringLiteral("giflib: %1").arg(QString::fromLatin1(GifErrorString(status)));
        return false;
    }
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, image.width(), image.height(), 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width()));
    for (int y = 0; ok && y < image.height(); ++y) {
        std::copy_n(image.constScanLine(y), image.width(), line.begin());
        ok = EGifPutLine(gif, line.data(), image.width()) == GIF_OK;
    }
    const int writeError = gif->Error;
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &status) != GIF_OK || !ok) {
        *error = QStringLiteral("giflib: %1").arg(QString::fromLatin1(GifErrorString(ok ? status : writeError)));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}

} // namespace assets
