/*
 * Draws one-pixel edges as filled rectangles: each entry point picks its colours and hands them to
 * one shared helper.
 */
#include "bevels.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace plenora {

namespace {

void drawEdges(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    // Filled after the top and left, so the bottom-left and top-right corner pixels take this
    // colour. QRect's bottom() is the last row inside: 19 for a height of 20 from 0.
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

} // namespace

void drawBevel(QPainter &p, const QRect &r, Bevel bevel, const QPalette &palette)
{
    if (bevel == Bevel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor &topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor &bottomRight = bevel == Bevel::Raised ? dark : light;
    drawEdges(p, r, topLeft, bottomRight);
}

void drawBorder(QPainter &p, const QRect &r, const QColor &color)
{
    drawEdges(p, r, color, color);
}

void drawButtonBevels(QPushButton *button)
{
    QStyleOptionButton option;
    // Copies general widget state and the palette, but not pressed or checked, which are added
    // below.
    option.initFrom(button);
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    const QPalette &pal = option.palette;
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QColor light = pal.color(QPalette::Light), shadow = pal.color(QPalette::Shadow),
                 dark = pal.color(QPalette::Dark), face = pal.color(QPalette::Button);
    // The classic style's button: light and shadow outside, face and dark
    // inside; the other way round while pressed.
    QPainter p(button);
    const QRect r = button->rect();
    drawEdges(p, r, sunken ? shadow : light, sunken ? light : shadow);
    // A button of 4 pixels or fewer either way gets the outer bevel alone; one of 75 by 25 gets
    // its inner bevel on 73 by 23.
    if (r.width() > 4 && r.height() > 4)
        drawEdges(p, r.adjusted(1, 1, -1, -1), sunken ? dark : face, sunken ? face : dark);
}

} // namespace plenora
