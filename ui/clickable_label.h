#pragma once

#include <QLabel>

#include <functional>
#include <utility>

namespace plenora {

// A caption that takes the mouse over its whole rectangle, transparent or not:
// a left press and release on it is a click. Without a click handler the click does
// nothing, and it still reaches nothing beneath.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &caption, QWidget *parent = nullptr);

    // A transparent label paints no background: what lies beneath shows
    // around its letters. An opaque one fills its rectangle with the button face.
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }
    void setFontColor(const QColor &color);

    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }
    bool hasClickHandler() const { return bool(click_); }
    // Does what a click does.
    void activate() const
    {
        if (click_)
            click_();
    }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool clickPending_ = false;
    std::function<void()> click_;
};

} // namespace plenora
