// A panel: a face colour with optional one-pixel raised or lowered bevels.
#pragma once

#include "bevels.h"

#include <QWidget>

namespace plenora {

class BevelPanel : public QWidget {
    Q_OBJECT

public:
    using Bevel = plenora::Bevel;

    explicit BevelPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner);
    void setFaceRole(QPalette::ColorRole role);
    void setFaceColor(const QColor &color);

signals:
    // Once, just before the panel is first shown: work that start-up need
    // not wait for.
    void firstShowing();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    bool shownBefore_ = false;
};

} // namespace plenora
