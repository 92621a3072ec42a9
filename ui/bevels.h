// The one-pixel bevels and borders that panels and buttons are drawn with.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;
class QPushButton;

namespace plenora {

// How an edge is lit.
enum class Bevel { None, Raised, Lowered };

// One-pixel bevel lines along r's edges: light above and left when raised,
// dark there when lowered. Filled, not stroked: at a fractional scale a filled
// unit lands on whole device pixels, where a stroked line's half may fall off
// the widget.
void drawBevel(QPainter &painter, const QRect &r, Bevel bevel, const QPalette &palette);

// A one-pixel line of one colour along all four edges of r, filled as the bevels are.
void drawBorder(QPainter &painter, const QRect &r, const QColor &color);

// Draws a push button's two bevels again over the style's, filled in units:
// the style's own lines come out thin or broken at fractional scales.
void drawButtonBevels(QPushButton *button);

} // namespace plenora
