// Small widgets standing in for the layout's panel, picture and push button.
#pragma once

#include "boundary.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QPainter;

namespace plenora {

// A panel: a face colour with optional one-pixel raised or lowered bevels.
class TPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    explicit TPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner);
    void setFaceRole(QPalette::ColorRole role);
    void setFaceColor(const QColor &color);
    // Width of the bevels, where children begin.
    int borderWidth() const;

    // Runs once, just before the panel is first shown: work that start-up
    // need not wait for.
    std::function<void()> OnFirstShow;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
};

// One-pixel bevel lines along r's edges: light above and left when raised,
// dark there when lowered. Filled, not stroked: at a fractional scale a filled
// unit lands on whole device pixels, where a stroked line's half may fall off
// the widget.
void drawBevel(QPainter &painter, const QRect &r, TPanel::Bevel bevel, const QPalette &palette);

// A one-pixel line of one colour along all four edges of r, filled as the bevels are.
void drawBorder(QPainter &painter, const QRect &r, const QColor &color);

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

// How many pixels the pictures are drawn with to each of theirs: 2 where any
// screen has more than one device pixel to a unit, else 1.
int pictureDensity();
// The resource of a picture drawn at that density: ":/main@2x.jpg" for
// ":/main.jpg" at 2, the name itself at 1.
QString pictureResource(const QString &name, int density);

// A picture shown at its natural size (in units, whatever its density) from
// the top-left corner.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // Mouse events in the picture's coordinates; a click is a left press and
    // release on the picture.
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void()> OnClick;
    // The mouse capture is taken away (an error report opens) while this
    // picture holds it.
    std::function<void()> OnCancelMode;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    bool clickPending_ = false;
};

// A raised button that takes no focus, as the bottom bar's and the adjust
// panel's small buttons are.
class TSpeedButton : public QPushButton {
    Q_OBJECT

public:
    explicit TSpeedButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Draws a push button's two bevels again over the style's, filled in units:
// the style's own lines come out thin or broken at fractional scales.
void drawButtonBevels(QPushButton *button);

// Runs the handler through the exception boundary at every click.
template <class F>
void onClicked(QAbstractButton *button, QObject *context, F handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { guarded(handler); });
}

// A push button that Enter clicks as well as Space, while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
