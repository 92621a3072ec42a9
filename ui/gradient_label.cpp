/*
 * Paints the caption by clipping to its letter outlines and filling the widget with horizontal
 * strips, so nothing is drawn around the letters. Neighbouring strips share the edge bandTop()
 * computes, which leaves no gap at any height.
 */
#include "gradient_label.h"

#include <QPainter>
#include <QPainterPath>

namespace plenora {

GradientLabel::GradientLabel(const QString &caption, QWidget *parent) : QWidget(parent), caption_(caption)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

QSize GradientLabel::sizeHint() const
{
    const QFontMetrics m(font());
    return {m.horizontalAdvance(caption_), m.height()};
}

int GradientLabel::bandTop(int band, int height)
{
    // Rounded to the nearest row, halves up, in integers.
    return (2 * band * height + Bands) / (2 * Bands);
}

QColor GradientLabel::bandColor(int band)
{
    // Rounded to the nearest step: band 0 gives 0, band 12 gives 6144 / 48 = 128 and band 24 gives
    // 255, so blue runs 255, 127, 0.
    const int step = (2 * 255 * band + (Bands - 1)) / (2 * (Bands - 1));
    return QColor(0, 0, 255 - step);
}

void GradientLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QPainterPath text;
    // addText() takes the baseline, so the ascent moves the letters down into the widget.
    text.addText(0, QFontMetrics(font()).ascent(), font(), caption_);
    p.setClipPath(text);
    p.setPen(Qt::NoPen);
    for (int band = 0; band < Bands; ++band) {
        const int top = bandTop(band, height());
        p.fillRect(QRect(0, top, width(), bandTop(band + 1, height()) - top), bandColor(band));
    }
}

} // namespace plenora
