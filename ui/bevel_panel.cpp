#include "bevel_panel.h"

#include "boundary.h"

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

int BevelPanel::borderWidth() const
{
    return (outer_ != Bevel::None) + (inner_ != Bevel::None);
}

void BevelPanel::showEvent(QShowEvent *)
{
    if (!firstShow_)
        return;
    const auto once = std::move(firstShow_);
    firstShow_ = nullptr;
    guarded(once);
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
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace plenora
