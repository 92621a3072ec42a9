// Labels of the about panel: a label that takes the clicks on its rectangle,
// a link, and one drawn with a shadow.
#pragma once

#include <QLabel>

#include <functional>

namespace plenora {

// A caption that takes the mouse over its whole rectangle, transparent or not:
// a left press and release on it is a click. Without OnClick the click does
// nothing, and it still reaches nothing beneath.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(const QString &caption, QWidget *parent = nullptr);

    // A transparent label paints no background: what lies beneath shows
    // around its letters. An opaque one fills its rectangle with the button face.
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }
    void setFontColor(const QColor &color);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool clickPending_ = false;
};

// A label that is a link: screen readers see it as one, with an action that
// does what its click does.
class TLinkLabel : public TLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(const QString &caption, QWidget *parent = nullptr);
};

// A transparent caption drawn twice: first in the shadow colour (the button
// highlight) moved ShadowSize pixels right and down, then in its font colour.
class TRxLabel : public TLabel {
    Q_OBJECT

public:
    explicit TRxLabel(const QString &caption, QWidget *parent = nullptr);

    static constexpr int ShadowSize = 1;
    QColor shadowColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
