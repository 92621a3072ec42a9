#pragma once

#include "clickable_label.h"

namespace plenora {

// A transparent caption drawn twice: first in the shadow colour (the button
// highlight) moved ShadowSize pixels right and down, then in its font colour.
class ShadowLabel : public ClickableLabel {
    Q_OBJECT

public:
    explicit ShadowLabel(const QString &caption, QWidget *parent = nullptr);

    static constexpr int ShadowSize = 1;
    QColor shadowColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
