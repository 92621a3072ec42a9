#include "device_pixels.h"

#include <QPainter>
#include <QTransform>

namespace plenora {

DevicePixels::DevicePixels(QPainter &painter) : painter_(painter)
{
    painter_.save();
    // A widget's painter only scales and moves.
    const QTransform toDevice = painter_.deviceTransform();
    ratio_ = toDevice.m11();
    originX_ = toDevice.dx();
    originY_ = toDevice.dy();
    left_ = qRound(originX_);
    top_ = qRound(originY_);
    painter_.setWorldTransform(QTransform::fromTranslate(left_, top_) * toDevice.inverted() *
                               painter_.worldTransform());
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels()
{
    painter_.restore();
}

// The same sums as the paint engine's when it maps a unit rectangle, so the
// same rounding.
int DevicePixels::x(int unit) const
{
    return qRound(unit * ratio_ + originX_) - left_;
}

int DevicePixels::y(int unit) const
{
    return qRound(unit * ratio_ + originY_) - top_;
}

} // namespace plenora
