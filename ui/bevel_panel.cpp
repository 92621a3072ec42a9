/*
 * Paints a flat face in the colour of the current background role, then up to two nested bevels;
 * the setters store state and schedule that repaint.
 */
#include "bevel_panel.h"

#include <QPainter>

namespace plenora {

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setFaceRole(QPalette::Button);
}

void BevelPanel::setBevels(Bevel outer, Bevel inner)
{
    outer_ = outer;
    inner_ = inner;
    update();
}

void BevelPanel::setFaceRole(QPalette::ColorRole role)
{
    setBackgroundRole(role);
    update();
}

void BevelPanel::setFaceColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    update();
}

void BevelPanel::showEvent(QShowEvent *)
{
    if (shownBefore_)
        return;
    // Set before the emit, so a slot that hides and reshows the panel cannot trigger a second one.
    shownBefore_ = true;
    emit firstShowing();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    QRect r = rect();
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == Bevel::None)
            continue;
        drawBevel(p, r, bevel, palette());
        // Shrinks only after a drawn bevel, so an inner one without an outer lies on the edge.
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace plenora
