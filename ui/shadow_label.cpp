/*
 * Sizes and paints a one-line caption with its shadow: sizeHint() adds ShadowSize to the text's
 * extent, and paintEvent() takes the same margin off again.
 */
#include "shadow_label.h"

#include <QPainter>

namespace plenora {

ShadowLabel::ShadowLabel(const QString &caption, QWidget *parent) : ClickableLabel(caption, parent) {}

QColor ShadowLabel::shadowColor() const
{
    return palette().color(QPalette::Light);
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics m(font());
    return QSize(m.horizontalAdvance(text()), m.height()) + QSize(ShadowSize, ShadowSize);
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setFont(font());
    // A 41 by 14 widget gives a 40 by 13 text box, so the shifted shadow still ends inside the
    // widget.
    const QRect text = rect().adjusted(0, 0, -ShadowSize, -ShadowSize);
    p.setPen(shadowColor());
    p.drawText(text.translated(ShadowSize, ShadowSize), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
               this->text());
    // Drawn last, so the caption covers the shadow where they overlap.
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, this->text());
}

} // namespace plenora
