// Painting in whole device pixels.
#pragma once

#include <QtGlobal>

class QPainter;

namespace plenora {

// Switches a widget's painter to whole device pixels for as long as it lives,
// for shapes finer than the widget's own units (diagonals, small arrows),
// which would come out ragged when each unit covers one pixel here and two
// there. The origin is the device pixel where the widget's unit 0 begins;
// x(i) and y(i) are where unit i begins, rounded as fills in units are, so
// what is drawn here meets what is drawn in units without gaps.
class DevicePixels {
public:
    explicit DevicePixels(QPainter &painter);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    int x(int unit) const;
    int y(int unit) const;
    // Device pixels per unit.
    qreal ratio() const { return ratio_; }

private:
    QPainter &painter_;
    qreal ratio_ = 1;
    qreal originX_ = 0, originY_ = 0;
    int left_ = 0, top_ = 0;
};

} // namespace plenora
