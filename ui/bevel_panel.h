// A panel: a face colour with optional one-pixel raised or lowered bevels.
#pragma once

#include "bevels.h"

#include <QWidget>

#include <functional>
#include <utility>

namespace plenora {

class BevelPanel : public QWidget {
    Q_OBJECT

public:
    using Bevel = plenora::Bevel;

    explicit BevelPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner);
    void setFaceRole(QPalette::ColorRole role);
    void setFaceColor(const QColor &color);
    // Width of the bevels, where children begin.
    int borderWidth() const;

    // Runs once, just before the panel is first shown: work that start-up
    // need not wait for.
    void setFirstShowHandler(std::function<void()> handler) { firstShow_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    std::function<void()> firstShow_;
};

} // namespace plenora
