#pragma once

// Planets, the Moon and their rings, rendered as small lit spheres.
#include "paint_util.h"

#include <QPointF>

#include <array>

namespace assets {

struct Albedo {
    Rgb colour;
    double gloss = 0; // strength of the Sun's reflection (Earth's oceans)
};

// Surfaces take a point on the unit sphere in the body's frame: x along its
// equator, y towards its south pole (down), z towards the viewer.
using Surface = Albedo (*)(double x, double y, double z);

// A ring around a body, in the ring plane's frame scaled by the body's radius;
// `flat` is how much the ellipse is squashed by the view angle.
struct Ring {
    double inner, outer; // inner == outer: a thin line
    double flat;
    Rgb colour;
    double alpha;
};

struct Body {
    const char *name;
    double x, y, r;
    double tilt; // degrees, clockwise in the picture: the equator's (and ring's) slope
    Surface surface;
    bool gasGiant; // gas giants darken towards the limb
    Rgb haze;      // a thin lit atmosphere along the limb; black for none
    std::array<Ring, 4> rings;
    int ringCount;
};

Albedo mercurySurface(double x, double y, double z);
Albedo venusSurface(double x, double y, double z);
Albedo earthSurface(double x, double y, double z);
Albedo moonSurface(double x, double y, double z);
Albedo marsSurface(double x, double y, double z);
Albedo jupiterSurface(double x, double y, double z);
Albedo saturnSurface(double x, double y, double z);
Albedo uranusSurface(double x, double y, double z);
Albedo neptuneSurface(double x, double y, double z);
Albedo plutoSurface(double x, double y, double z);

// How far a body and its rings reach from its centre.
double reach(const Body &b);
// The rectangle a body and its rings cover.
QRectF bodyBounds(const Body &b);
// Rings are drawn in two halves: the far one before the ball, the near one after.
// `density` is the image's pixels to a picture pixel; b and sun are in picture pixels.
void drawRingHalf(QImage *image, const Body &b, bool front, int density = 1);
// Renders the ball lit from the direction of `sun`.
void drawBall(QImage *image, const Body &b, QPointF sun, int density = 1);

} // namespace assets
