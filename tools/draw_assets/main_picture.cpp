// The main picture: the Sun in the upper left corner, the planets and the
// Moon on a starry sky, each body's name where the window lays its field.
#include "bodies.h"
#include "field_boxes.h"
#include "paint_util.h"
#include "planets.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace assets {
namespace {

constexpr int Width = 500;
constexpr int Height = 400;
constexpr int BandTop = 388;   // the yellow-orange band along the bottom edge
constexpr int SkyBottom = 385; // stars stop a little above the band

// Names and the boxes the window lays its weight fields over (picture pixels,
// inclusive). Name ink must stay inside the name box, none may reach a field.
struct NameSlot {
    const char *name;
    plenora::PixelRect nameBox;
    plenora::PixelRect fieldBox;
};

// The window's table, so a name is drawn where the window leaves it room.
const std::array<NameSlot, plenora::BodyCount> Slots = [] {
    std::array<NameSlot, plenora::BodyCount> table{};
    for (const plenora::FieldBox &box : plenora::FieldBoxes)
        table.at(plenora::indexOf(box.tag)) = {plenora::bodyByTag(box.tag).name.data(), box.name, box.field()};
    return table;
}();

// The window draws its title over this corner, so it keeps only a few faint stars.
constexpr plenora::PixelRect TitleCorner{4, 337, 256, 381};

// The Sun sits off the upper left corner. Its corona ends at GlowRadius so
// nothing of it reaches past column 118 or row 266.
constexpr double SunX = -170;
constexpr double SunY = -22;
constexpr double SunRadius = 262;
constexpr double GlowRadius = 288;
constexpr int SunMaxX = 118;
constexpr int SunMaxY = 266;

double sq(double v)
{
    return v * v;
}

// `scale` device pixels to a picture pixel: the whole picture is drawn again
// at that density, all positions and sizes given in picture pixels.
class Canvas {
public:
    explicit Canvas(int scale)
        : scale_(scale), width_(Width * scale), height_(Height * scale),
          pixels_(static_cast<std::size_t>(width_) * height_)
    {}
    int scale() const { return scale_; }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb &at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    QImage toImage() const
    {
        QImage image(width_, height_, QImage::Format_RGB32);
        for (int y = 0; y < height_; ++y) {
            auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < width_; ++x)
                row[x] = toQRgb(pixels_[static_cast<std::size_t>(y) * width_ + x]);
        }
        return image;
    }

private:
    int scale_, width_, height_;
    std::vector<Rgb> pixels_;
};

// ---- Sky -------------------------------------------------------------------

// A faint band of the Milky Way from the top edge down to the lower right.
double milkyWayCore(double x, double y)
{
    constexpr double ax = 215, ay = -20, bx = 520, by = 330;
    const double len = std::hypot(bx - ax, by - ay);
    const double along = ((x - ax) * (bx - ax) + (y - ay) * (by - ay)) / len;
    const double across = ((x - ax) * -(by - ay) + (y - ay) * (bx - ax)) / len;
    const double wobble = 22.0 * (fbm(along / 110.0, 3.3, 0.0, 2, 21) - 0.5);
    return std::exp(-sq(across - wobble) / (2.0 * sq(34.0)));
}

Rgb milkyWay(double x, double y)
{
    const double core = milkyWayCore(x, y);
    const double cloud = fbm(x / 48.0, y / 48.0, 0.5, 5, 22);
    const double dust = smoothstep(0.52, 0.72, fbm(x / 20.0, y / 20.0, 1.5, 5, 23));
    const double intensity = core * (0.25 + 0.85 * cloud) * (1.0 - 0.65 * dust * core);
    const Rgb tint = mix({26, 30, 58}, {58, 46, 44}, smoothstep(0.3, 0.7, fbm(x / 80.0, y / 80.0, 2.5, 3, 24)));
    return scale(tint, intensity);
}

// The Sun's face from the centre (0) to the limb (1): yellow-white to deep orange-red.
Rgb sunRamp(double t)
{
    struct Stop {
        double t;
        Rgb c;
    };
    static constexpr std::array<Stop, 6> stops{{
        {0.00, {255, 253, 238}},
        {0.38, {255, 241, 170}},
        {0.62, {255, 206, 86}},
        {0.80, {255, 160, 40}},
        {0.93, {246, 118, 24}},
        {1.00, {222, 80, 16}},
    }};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].t)
            return mix(stops[i - 1].c, stops[i].c, (t - stops[i - 1].t) / (stops[i].t - stops[i - 1].t));
    }
    return stops.back().c;
}

Rgb sunDisc(double x, double y, double d)
{
    const double t = d / SunRadius;
    Rgb c = sunRamp(t);
    const double granules = fbm(x * 0.32, y * 0.32, 7.0, 3, 11);
    c = scale(c, 0.93 + 0.12 * granules);
    // A small sunspot group; a dark umbra inside a softer penumbra.
    struct Spot {
        double x, y, r;
    };
    static constexpr std::array<Spot, 3> spots{{{34, 44, 2.6}, {40, 47, 1.6}, {70, 18, 1.8}}};
    for (const Spot &s : spots) {
        const double ds = std::hypot(x - s.x, y - s.y) / s.r;
        c = scale(c, 1.0 - 0.22 * (1.0 - smoothstep(0.7, 1.4, ds)) - 0.3 * (1.0 - smoothstep(0.2, 0.55, ds)));
    }
    return c;
}

// Opacity and colour of the corona just outside the limb; zero at GlowRadius.
double coronaAlpha(double x, double y, double d)
{
    if (d >= GlowRadius)
        return 0;
    const double t = (d - SunRadius) / (GlowRadius - SunRadius);
    const double angle = std::atan2(y - SunY, x - SunX);
    const double streamers = fbm(angle * 9.0, 0.5, 0.5, 3, 12);
    return std::pow(1.0 - t, 2.4) * (0.8 + 0.3 * streamers);
}

Rgb coronaColour(double d)
{
    const double t = clamp01((d - SunRadius) / (GlowRadius - SunRadius));
    return mix({255, 150, 44}, {236, 72, 16}, std::sqrt(t));
}

// Along the limb, the average of 4 x 4 samples of canvas pixel (x, y), for a
// clean edge; below is what the pixel showed before the Sun.
Rgb limbPixel(Rgb below, int x, int y, int k)
{
    Rgb sum;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const double qx = (x + (sx + 0.5) / 4.0) / k, qy = (y + (sy + 0.5) / 4.0) / k;
            const double dq = std::hypot(qx - SunX, qy - SunY);
            const Rgb c = dq < SunRadius ? sunDisc(qx, qy, dq) : mix(below, coronaColour(dq), coronaAlpha(qx, qy, dq));
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
    }
    return scale(sum, 1.0 / 16.0);
}

// Canvas pixel (x, y) with the Sun over what it showed (below).
Rgb sunPixel(Rgb below, int x, int y, int k)
{
    const double cx = (x + 0.5) / k, cy = (y + 0.5) / k;
    const double d = std::hypot(cx - SunX, cy - SunY);
    if (std::abs(d - SunRadius) <= 1.5)
        return limbPixel(below, x, y, k);
    if (d < SunRadius)
        return sunDisc(cx, cy, d);
    return mix(below, coronaColour(d), coronaAlpha(cx, cy, d));
}

// Draws the Sun; returns false if any of it lands past the allowed corner.
bool drawSun(Canvas &canvas, QString *error)
{
    const int k = canvas.scale();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double cx = (x + 0.5) / k, cy = (y + 0.5) / k;
            if (std::hypot(cx - SunX, cy - SunY) >= GlowRadius)
                continue;
            if (x / k > SunMaxX || y / k > SunMaxY) {
                *error = QStringLiteral("the Sun reaches pixel (%1,%2)").arg(x).arg(y);
                return false;
            }
            Rgb &px = canvas.at(x, y);
            px = sunPixel(px, x, y, k);
        }
    }
    return true;
}

// ---- Planets -----------------------------------------------------------------

// Every body but the Sun, which is drawn apart above.
const std::array<Body, plenora::BodyCount - 1> Bodies{{
    {"Mercury", 141, 190, 8, 0, mercurySurface, false, {}, {}, 0},
    {"Venus", 210, 176, 12, 0, venusSurface, false, {60, 52, 30}, {}, 0},
    {"Earth", 272, 140, 13, -23, earthSurface, false, {40, 90, 180}, {}, 0},
    {"Moon", 193, 48, 9, 0, moonSurface, false, {}, {}, 0},
    {"Mars", 328, 104, 9, -12, marsSurface, false, {40, 20, 10}, {}, 0},
    {"Jupiter", 401, 70, 19, -3, jupiterSurface, true, {}, {{{1.62, 1.62, 0.16, {222, 204, 172}, 0.75}}}, 1},
    {"Saturn",
     290,
     285,
     15,
     -20,
     saturnSurface,
     true,
     {},
     {{{1.24, 1.52, 0.3, {150, 134, 104}, 0.35},
       {1.52, 1.95, 0.3, {232, 212, 166}, 0.85},
       {2.03, 2.28, 0.3, {210, 190, 148}, 0.7},
       {2.28, 2.31, 0.3, {160, 146, 116}, 0.5}}},
     4},
    {"Uranus",
     355,
     230,
     11,
     90,
     uranusSurface,
     true,
     {30, 60, 70},
     {{{1.85, 1.85, 0.22, {196, 228, 236}, 0.8}, {1.62, 1.62, 0.22, {150, 190, 200}, 0.4}}},
     2},
    {"Neptune", 405, 185, 12, 0, neptuneSurface, true, {30, 50, 120}, {}, 0},
    {"Pluto", 462, 146, 5, 0, plutoSurface, false, {}, {}, 0},
}};

// ---- Stars -------------------------------------------------------------------

bool nearBox(double x, double y, double margin)
{
    for (const NameSlot &s : Slots) {
        for (const plenora::PixelRect &box : {s.nameBox, s.fieldBox}) {
            if (x > box.x0 - margin && x < box.x1 + 1 + margin && y > box.y0 - margin && y < box.y1 + 1 + margin)
                return true;
        }
    }
    return false;
}

bool starAllowed(double x, double y, double spread)
{
    if (y > SkyBottom - spread || nearBox(x, y, spread + 2))
        return false;
    if (std::hypot(x - SunX, y - SunY) < GlowRadius + spread + 2)
        return false;
    for (const Body &b : Bodies) {
        if (std::hypot(x - b.x, y - b.y) < reach(b) + spread + 1)
            return false;
    }
    return true;
}

bool inTitleCorner(double x, double y, double margin)
{
    return x > TitleCorner.x0 - margin && x < TitleCorner.x1 + margin && y > TitleCorner.y0 - margin;
}

// x, y and sigma in picture pixels.
void splat(Canvas &canvas, double x, double y, Rgb colour, double peak, double sigma)
{
    const int k = canvas.scale();
    x *= k;
    y *= k;
    sigma *= k;
    const int radius = static_cast<int>(std::ceil(sigma * 3.0));
    for (int py = static_cast<int>(y) - radius; py <= static_cast<int>(y) + radius; ++py) {
        for (int px = static_cast<int>(x) - radius; px <= static_cast<int>(x) + radius; ++px) {
            if (px < 0 || py < 0 || px >= canvas.width() || py >= canvas.height())
                continue;
            const double d2 = sq(px + 0.5 - x) + sq(py + 0.5 - y);
            const double k = peak * std::exp(-d2 / (2 * sigma * sigma));
            Rgb &c = canvas.at(px, py);
            c = {c.r + colour.r * k, c.g + colour.g * k, c.b + colour.b * k};
        }
    }
}

Rgb starTint(double u)
{
    if (u < 0.55)
        return {255, 255, 255};
    if (u < 0.77)
        return {196, 212, 255};
    if (u < 0.92)
        return {255, 242, 210};
    return {255, 212, 168};
}

void drawStars(Canvas &canvas)
{
    Rng rng(0x5eedcafeU);
    // The field: mostly faint stars, a few bright ones with a halo and spikes.
    for (int i = 0; i < 720; ++i) {
        const double x = rng.range(0, Width), y = rng.range(0, Height);
        const double peak = 0.1 + 0.95 * std::pow(rng.unit(), 3.4);
        const Rgb tint = starTint(rng.unit());
        const double keep = rng.unit();
        const bool bright = peak > 0.78;
        const double spread = bright ? 7.0 : 2.0;
        if (!starAllowed(x, y, spread))
            continue;
        if (inTitleCorner(x, y, spread) && (peak > 0.4 || keep < 0.75))
            continue;
        splat(canvas, x, y, tint, peak, 0.42 + 0.28 * peak);
        if (bright) {
            splat(canvas, x, y, tint, 0.16 * peak, 2.2);
            if (peak > 0.985) {
                for (int k = 2; k <= 6; ++k) {
                    const double fadeK = 0.45 * peak * (1.0 - k / 7.0);
                    splat(canvas, x + k, y, tint, fadeK, 0.45);
                    splat(canvas, x - k, y, tint, fadeK, 0.45);
                    splat(canvas, x, y + k, tint, fadeK, 0.45);
                    splat(canvas, x, y - k, tint, fadeK, 0.45);
                }
            }
        }
    }
    // Dense faint stars crowding the Milky Way.
    for (int i = 0; i < 2600; ++i) {
        const double x = rng.range(0, Width), y = rng.range(0, Height);
        const double peak = 0.06 + 0.3 * std::pow(rng.unit(), 2.0);
        const double accept = rng.unit();
        if (accept > milkyWayCore(x, y) || !starAllowed(x, y, 2.0) || inTitleCorner(x, y, 2.0))
            continue;
        splat(canvas, x, y, {225, 230, 255}, peak, 0.45);
    }
}

// ---- Names -------------------------------------------------------------------

// The slot whose field box holds picture pixel (x, y), if any.
const NameSlot *fieldSlotAt(int x, int y)
{
    for (const NameSlot &slot : Slots)
        if (slot.fieldBox.contains(x, y))
            return &slot;
    return nullptr;
}

// One name, white on a transparent layer of the picture's size.
QImage nameLayer(const NameSlot &slot, const QFont &font, QSize size, int k)
{
    QPainterPath path = fitText(QString::fromLatin1(slot.name), font, inkArea(slot.nameBox, 0.3), 1.08);
    if (k != 1)
        path = QTransform::fromScale(k, k).map(path);
    QImage layer(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, Qt::white);
    }
    return layer;
}

// A name's layer holds no ink in any field box, no near-white ink outside
// its own box, and enough of it to fill the box.
bool checkNameLayer(const QImage &layer, const NameSlot &slot, int k, QString *error)
{
    int inked = 0, left = layer.width(), right = -1;
    for (int y = 0; y < layer.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const int a = qAlpha(row[x]);
            if (a == 0)
                continue;
            if (const NameSlot *other = fieldSlotAt(x / k, y / k)) {
                *error = QStringLiteral("%1: ink in the %2 field at (%3,%4)").arg(slot.name, other->name).arg(x).arg(y);
                return false;
            }
            if (a <= 200)
                continue;
            if (!slot.nameBox.contains(x / k, y / k)) {
                *error = QStringLiteral("%1: white ink outside its box at (%2,%3)").arg(slot.name).arg(x).arg(y);
                return false;
            }
            ++inked;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    if (inked < 20 || right - left + 1 < slot.nameBox.width() * k * 8 / 10) {
        *error = QStringLiteral("%1: the name does not fill its box").arg(slot.name);
        return false;
    }
    return true;
}

// Each name is drawn on its own layer first, so the check sees only text.
bool drawNames(QImage *image, int k, QString *error)
{
    QFont font;
    if (!serifFont(true, false, &font, error))
        return false;
    for (const NameSlot &slot : Slots) {
        const QImage layer = nameLayer(slot, font, image->size(), k);
        if (!checkNameLayer(layer, slot, k, error))
            return false;
        QPainter p(image);
        p.drawImage(0, 0, layer);
    }
    return true;
}

void drawBand(QImage *image, int k)
{
    for (int y = BandTop * k; y < Height * k; ++y) {
        // From the first row's centre to the last one's, in picture pixels.
        const double t = ((y + 0.5) / k - 0.5 - BandTop) / (Height - 1 - BandTop);
        const QRgb c = toQRgb(mix({255, 194, 22}, {242, 150, 12}, t));
        auto *row = reinterpret_cast<QRgb *>(image->scanLine(y));
        std::fill(row, row + image->width(), c);
    }
}

bool sunColoured(QRgb c)
{
    return qRed(c) > 150 && qGreen(c) > 60 && qBlue(c) < 80;
}

bool inAnyNameBox(int x, int y)
{
    return std::any_of(Slots.begin(), Slots.end(), [&](const NameSlot &s) { return s.nameBox.contains(x, y); });
}

// The near-white pixels of img in box, a box in picture pixels.
int nearWhiteIn(const QImage &img, const plenora::PixelRect &box, int k)
{
    int count = 0;
    for (int y = box.y0 * k; y < (box.y1 + 1) * k; ++y) {
        for (int x = box.x0 * k; x < (box.x1 + 1) * k; ++x) {
            const QRgb c = img.pixel(x, y);
            count += qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200;
        }
    }
    return count;
}

// Every name shows in white, and no field box holds any white.
bool checkNameBoxes(const QImage &img, int k, QString *error)
{
    for (const NameSlot &s : Slots) {
        const int inName = nearWhiteIn(img, s.nameBox, k), inField = nearWhiteIn(img, s.fieldBox, k);
        if (inName < 20 || inField > 0) {
            *error = QStringLiteral("%1: %2 white pixels in the name box, %3 in the field box")
                         .arg(s.name)
                         .arg(inName)
                         .arg(inField);
            return false;
        }
    }
    return true;
}

// The band under the picture is yellow-orange throughout.
bool checkBand(const QImage &img, int k, QString *error)
{
    for (int y = BandTop * k; y < Height * k; ++y) {
        for (int x = 0; x < Width * k; ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) <= 200 || qGreen(c) <= 100 || qGreen(c) >= 220 || qBlue(c) >= 90) {
                *error = QStringLiteral("band pixel (%1,%2) is not yellow-orange").arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

// No Sun colour past the Sun's corner, but in a name box.
bool checkSunCorner(const QImage &img, int k, QString *error)
{
    for (int y = 0; y < BandTop * k; ++y) {
        for (int x = 0; x < Width * k; ++x) {
            const int px = x / k, py = y / k;
            const bool outside = (px > SunMaxX && py <= 50) || (py > SunMaxY && px <= 30);
            if (outside && !inAnyNameBox(px, py) && sunColoured(img.pixel(x, y))) {
                *error = QStringLiteral("Sun colour at (%1,%2)").arg(x).arg(y);
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool drawMainScene(QImage *out, QString *error, int scale)
{
    for (const Body &b : Bodies) {
        const QRectF bounds = bodyBounds(b);
        for (const NameSlot &s : Slots) {
            for (const plenora::PixelRect &box : {s.nameBox, s.fieldBox}) {
                if (bounds.intersects(QRectF(box.x0, box.y0, box.width(), box.height()))) {
                    *error = QStringLiteral("%1 overlaps the %2 boxes").arg(b.name, s.name);
                    return false;
                }
            }
        }
    }
    Canvas canvas(scale);
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x)
            canvas.at(x, y) = milkyWay((x + 0.5) / scale, (y + 0.5) / scale);
    }
    if (!drawSun(canvas, error))
        return false;
    drawStars(canvas);
    QImage image = canvas.toImage();
    for (const Body &b : Bodies) {
        drawRingHalf(&image, b, false, scale);
        drawBall(&image, b, QPointF(SunX, SunY), scale);
        drawRingHalf(&image, b, true, scale);
    }
    drawBand(&image, scale);
    *out = image;
    return true;
}

bool drawMainPicture(QImage *out, QString *error, int scale)
{
    QImage image;
    if (!drawMainScene(&image, error, scale) || !drawNames(&image, scale, error))
        return false;
    *out = image;
    return true;
}

// The checks the committed picture must pass after JPEG compression.
bool checkMainPicture(const QImage &decoded, QString *error, int k)
{
    const QImage img = decoded.convertToFormat(QImage::Format_RGB32);
    if (img.size() != QSize(Width * k, Height * k)) {
        *error = QStringLiteral("main picture has the wrong size");
        return false;
    }
    return checkNameBoxes(img, k, error) && checkBand(img, k, error) && checkSunCorner(img, k, error);
}

} // namespace assets
