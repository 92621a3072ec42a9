// Surfaces of the planets and the Moon, and how balls and rings are drawn.
#include "planets.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets {
namespace {

double sq(double v)
{
    return v * v;
}

} // namespace

// As drawBall calls the surfaces, the point lies on the unit sphere in the body's own axes: the
// tilt is already undone, y grows downwards and z points at the viewer.
Albedo mercurySurface(double x, double y, double z)
{
    const double mottling = fbm(x * 3 + 11, y * 3, z * 3, 4, 101);
    const double craters = fbm(x * 9, y * 9, z * 9, 2, 102);
    // With noise in [0, 1] the brightness factor runs from 0.76 to 1.18.
    Rgb c = scale({152, 138, 122}, 0.76 + 0.42 * mottling);
    c = scale(c, 1.0 - 0.22 * smoothstep(0.6, 0.74, craters));
    return {c};
}

Albedo venusSurface(double x, double y, double z)
{
    // Adding y to the x coordinate shears the noise, so the swirls slant instead of lying level.
    const double swirl = fbm(x * 2 + 2 * y, y * 4, z * 2, 4, 201);
    return {mix({242, 230, 186}, {212, 186, 128}, 0.5 * smoothstep(0.35, 0.75, swirl))};
}

Albedo earthSurface(double x, double y, double z)
{
    const double height = fbm(x * 1.6 + 3, y * 1.6, z * 1.6, 5, 301);
    Albedo a;
    // Height is ignored here, so the caps cover land and sea alike.
    if (std::abs(y) > 0.86) {
        a.colour = {236, 240, 246};
    } else if (height > 0.56) {
        const double dry = fbm(x * 4, y * 4, z * 4, 3, 302);
        a.colour = mix({62, 124, 58}, {156, 132, 84}, smoothstep(0.45, 0.7, dry));
    } else {
        // The blend ends at 0.56, the height where land begins, so water is lightest along the
        // coasts.
        a.colour = mix({18, 52, 150}, {40, 104, 206}, smoothstep(0.3, 0.56, height));
        a.gloss = 0.5;
    }
    const double clouds = smoothstep(0.53, 0.72, fbm(x * 3 + 7, y * 5, z * 3, 5, 303));
    a.colour = mix(a.colour, {246, 248, 255}, 0.92 * clouds);
    // Clouds hide the glint of the water below them; full cover leaves none.
    a.gloss *= 1.0 - clouds;
    return a;
}

Albedo moonSurface(double x, double y, double z)
{
    const double maria = smoothstep(0.5, 0.62, fbm(x * 1.7 + 5, y * 1.7, z * 1.7, 4, 401));
    Rgb c = mix({204, 204, 200}, {132, 132, 130}, 0.8 * maria);
    c = scale(c, 0.93 + 0.1 * fbm(x * 8, y * 8, z * 8, 2, 402));
    // A few craters: a dark floor with a bright rim on the sunward side.
    struct Crater {
        double x, y, r;
    };
    static constexpr std::array<Crater, 5> craters{
        {{-0.35, -0.4, 0.2}, {0.3, 0.35, 0.16}, {0.05, -0.1, 0.12}, {-0.55, 0.3, 0.14}, {0.5, -0.25, 0.11}}};
    for (const Crater &k : craters) {
        // Distance from the crater's centre in crater radii, measured on the visible disc.
        const double d = std::hypot(x - k.x, y - k.y) / k.r;
        // The factor is 0.84 in the middle, peaks at 1.1 where d is 1, and is back to 1 from 1.25
        // outwards, so the ground between craters keeps its colour.
        c = scale(c, 1.0 - 0.16 * (1.0 - smoothstep(0.6, 0.95, d)) +
                         0.1 * smoothstep(0.8, 1.0, d) * (1.0 - smoothstep(1.0, 1.25, d)));
    }
    return {c};
}

Albedo marsSurface(double x, double y, double z)
{
    // Negative y is the upper side, so only the upper pole gets a cap.
    if (y < -0.86)
        return {{240, 234, 226}};
    const double markings = fbm(x * 2.4 + 9, y * 2.4, z * 2.4, 5, 501);
    Rgb c = mix({222, 128, 78}, {194, 86, 46}, smoothstep(0.3, 0.5, markings));
    // Starts at 0.55, after the blend above has finished at 0.5, so the darkest patches lie only
    // inside the darker ground.
    c = mix(c, {116, 54, 34}, 0.75 * smoothstep(0.55, 0.7, markings));
    return {c};
}

Albedo jupiterSurface(double x, double y, double z)
{
    const double turbulence = fbm(x * 3, y * 3, z * 3, 4, 601);
    // The noise is centred on zero before it shifts y, by at most 0.035 either way, so the bands
    // waver without drifting. From pole to pole the sine runs through 6.5 periods.
    const double bands = std::sin((y + 0.07 * (turbulence - 0.5)) * std::numbers::pi * 6.5);
    Rgb c = mix({238, 224, 198}, {184, 142, 104}, smoothstep(-0.2, 0.6, bands));
    c = mix(c, {150, 130, 118}, smoothstep(0.7, 0.95, std::abs(y)));
    // The Great Red Spot in a southern belt.
    const double spot = sq((x - 0.3) / 0.2) + sq((y - 0.36) / 0.09);
    // `spot` is 0 at the centre and 1 on an ellipse with half-axes 0.2 and 0.09. The colour is
    // full up to 0.6 and gone at 1.
    c = mix(c, {200, 116, 86}, 1.0 - smoothstep(0.6, 1.0, spot));
    return {c};
}

Albedo saturnSurface(double x, double y, double z)
{
    const double bands = std::sin((y + 0.04 * fbm(x * 3, y * 3, z * 3, 3, 701)) * std::numbers::pi * 4.5);
    Rgb c = mix({236, 214, 158}, {206, 176, 116}, 0.6 * smoothstep(0.0, 0.9, bands));
    // With -y only the upper pole is tinted.
    c = mix(c, {170, 158, 126}, smoothstep(0.75, 0.98, -y));
    return {c};
}

// Depends on y alone, so the bands are perfectly even along their length.
Albedo uranusSurface(double, double y, double)
{
    return {mix({176, 226, 230}, {148, 204, 214}, 0.35 * smoothstep(-0.2, 0.8, std::sin(y * std::numbers::pi * 3)))};
}

Albedo neptuneSurface(double x, double y, double z)
{
    const double bands = std::sin((y + 0.05 * fbm(x * 3, y * 3, z * 3, 3, 801)) * std::numbers::pi * 5);
    Rgb c = mix({62, 98, 222}, {38, 64, 176}, 0.5 * smoothstep(0.0, 0.9, bands));
    const double spot = sq((x + 0.28) / 0.18) + sq((y - 0.22) / 0.1);
    c = mix(c, {22, 34, 110}, 0.8 * (1.0 - smoothstep(0.6, 1.0, spot)));
    // The noise varies seven times faster in y than in x, which draws it out into thin level
    // streaks.
    const double streaks = smoothstep(0.68, 0.8, fbm(x * 2, y * 14, z * 2, 3, 802));
    return {mix(c, {236, 242, 255}, 0.7 * streaks)};
}

Albedo plutoSurface(double x, double y, double z)
{
    Rgb c = mix({200, 182, 156}, {118, 92, 72}, 0.7 * smoothstep(0.45, 0.65, fbm(x * 2.5, y * 2.5, z * 2.5, 4, 901)));
    // A round patch: 0 at its centre and 1 at a distance of 0.38, fading out over the last 0.3 of
    // that.
    const double heart = std::hypot(x - 0.25, y - 0.12) / 0.38;
    return {mix(c, {238, 228, 210}, 0.85 * (1.0 - smoothstep(0.7, 1.0, heart)))};
}

double reach(const Body &b)
{
    double outer = 1.0;
    for (int i = 0; i < b.ringCount; ++i)
        outer = std::max(outer, b.rings[static_cast<std::size_t>(i)].outer);
    return b.r * outer + 1.5;
}

QRectF bodyBounds(const Body &b)
{
    double halfW = b.r, halfH = b.r;
    const double a = b.tilt * std::numbers::pi / 180.0;
    for (int i = 0; i < b.ringCount; ++i) {
        const Ring &ring = b.rings[static_cast<std::size_t>(i)];
        const double ra = ring.outer * b.r, rb = ra * ring.flat;
        // The exact half width of a tilted ellipse, and below it the half height. With ra 40, rb
        // 10 and a tilt of 90 degrees they are 10 and 40.
        halfW = std::max(halfW, std::hypot(ra * std::cos(a), rb * std::sin(a)));
        halfH = std::max(halfH, std::hypot(ra * std::sin(a), rb * std::cos(a)));
    }
    return QRectF(b.x - halfW - 1, b.y - halfH - 1, 2 * halfW + 2, 2 * halfH + 2);
}

// For the ball to sit between the halves, the half with `front` false must be painted before
// drawBall and the other after it. The clip is set after the rotation, so the cut follows the
// rings' long axis; it also cuts off whatever lies more than 200 units from the centre.
void drawRingHalf(QImage *image, const Body &b, bool front, int density)
{
    QPainter p(image);
    p.setRenderHint(QPainter::Antialiasing);
    if (density != 1)
        p.scale(density, density);
    p.translate(b.x, b.y);
    p.rotate(b.tilt);
    // Seen from a little above the ring plane, the far half lies above the ball.
    p.setClipRect(QRectF(-200, front ? 0 : -200, 400, 200));
    for (int i = 0; i < b.ringCount; ++i) {
        const Ring &ring = b.rings[static_cast<std::size_t>(i)];
        QColor colour = QColor::fromRgb(toQRgb(ring.colour));
        colour.setAlphaF(static_cast<float>(ring.alpha));
        // Equal radii would leave an annulus without area, so such a ring is drawn as a line,
        // whose width grows with the density too.
        if (ring.inner == ring.outer) {
            p.setPen(QPen(colour, 0.9));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), ring.outer * b.r, ring.outer * b.r * ring.flat);
            continue;
        }
        QPainterPath annulus;
        annulus.addEllipse(QPointF(0, 0), ring.outer * b.r, ring.outer * b.r * ring.flat);
        annulus.addEllipse(QPointF(0, 0), ring.inner * b.r, ring.inner * b.r * ring.flat);
        // A point in the hole lies inside both ellipses, an even count, and so stays unpainted.
        annulus.setFillRule(Qt::OddEvenFill);
        p.fillPath(annulus, colour);
    }
}

// 4 x 4 samples a pixel give the limb a clean edge.
void drawBall(QImage *image, const Body &picturePlace, QPointF sun, int density)
{
    // Rendered pixel by pixel, so in the image's own pixels.
    Body b = picturePlace;
    b.x *= density;
    b.y *= density;
    b.r *= density;
    sun *= density;
    double lx = sun.x() - b.x, ly = sun.y() - b.y;
    const double len = std::hypot(lx, ly);
    // The light's direction in the picture comes from the sun's place, but its lean towards the
    // viewer is fixed. 0.78 and 0.62 make the vector very nearly of length one. The sun must not
    // lie on the ball's centre, where len is 0.
    lx = lx / len * 0.78;
    ly = ly / len * 0.78;
    const double lz = 0.62;
    const double hx = lx, hy = ly, hz = lz + 1.0, hl = std::hypot(hx, hy, hz); // half vector for glints
    const double a = b.tilt * std::numbers::pi / 180.0;
    const double ca = std::cos(a), sa = std::sin(a);
    constexpr int n = 4;
    // Rows and columns are not clipped to the image, so the ball must lie inside it with a pixel
    // to spare.
    for (int y = static_cast<int>(std::floor(b.y - b.r)) - 1; y <= static_cast<int>(std::ceil(b.y + b.r)); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image->scanLine(y));
        for (int x = static_cast<int>(std::floor(b.x - b.r)) - 1; x <= static_cast<int>(std::ceil(b.x + b.r)); ++x) {
            Rgb sum;
            int hits = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const double px = (x + (sx + 0.5) / n - b.x) / b.r;
                    const double py = (y + (sy + 0.5) / n - b.y) / b.r;
                    const double rr = px * px + py * py;
                    // Also keeps the root below real: the samples left all lie on the sphere's
                    // near half.
                    if (rr >= 1.0)
                        continue;
                    const double pz = std::sqrt(1.0 - rr);
                    // Only the surface lookup turns back by the tilt; the lighting keeps px and
                    // py, because the sun is given in the picture's axes.
                    const Albedo al = b.surface(px * ca + py * sa, -px * sa + py * ca, pz);
                    const double lambert = std::max(0.0, px * lx + py * ly + pz * lz);
                    // The night side keeps 0.03 of its colour. The exponent lifts the middle
                    // tones: a lambert of 0.5 gives about 0.57.
                    double light = 0.03 + 0.97 * std::pow(lambert, 0.85);
                    if (b.gasGiant)
                        light *= 0.6 + 0.4 * std::sqrt(pz);
                    Rgb c = scale(al.colour, light);
                    const double glint = al.gloss * std::pow(std::max(0.0, (px * hx + py * hy + pz * hz) / hl), 40);
                    // Haze gathers at the limb: the cube is 1 at pz 0 but 0.125 at pz 0.5. The
                    // second factor fades it out towards the night side.
                    const double rim = std::pow(1.0 - pz, 3.0) * std::min(1.0, lambert * 2.5);
                    c = {c.r + 255 * glint + b.haze.r * rim * 2.5, c.g + 255 * glint + b.haze.g * rim * 2.5,
                         c.b + 255 * glint + b.haze.b * rim * 2.5};
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++hits;
                }
            }
            if (hits == 0)
                continue;
            const double coverage = static_cast<double>(hits) / (n * n);
            const QRgb under = row[x];
            const Rgb below{static_cast<double>(qRed(under)), static_cast<double>(qGreen(under)),
                            static_cast<double>(qBlue(under))};
            // The colour is averaged over the hits alone and then laid over the old pixel by
            // coverage, so 4 hits of 16 change it by a quarter. Glint and haze may exceed 255
            // until toQRgb clamps them.
            row[x] = toQRgb(mix(below, scale(sum, 1.0 / hits), coverage));
        }
    }
}

} // namespace assets
