/*
 * Paints panels, pictures and button edges, and turns show and mouse events into calls of optional
 * handlers. Bevels, borders and button edges all end in one helper that fills one-unit lines. The
 * handlers run through guarded(), so a throw ends in a report instead of unwinding through Qt. A
 * picture's click is decided across press and release by a pending flag, which the cancel event
 * clears. DevicePixels borrows a painter and changes its transform until it is destroyed.
 */
#include "controls.h"

#include "boundary.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace plenora {

namespace {

// The bottom and right lines are filled last, so the top-right and bottom-left corners take the
// bottomRight colour. All four lines lie inside r.
void drawEdges(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
    p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
    p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

} // namespace

TPanel::TPanel(QWidget *parent) : QWidget(parent)
{
    // paintEvent() fills the face itself from the background role.
    setAutoFillBackground(false);
    setFaceRole(QPalette::Button);
}

void TPanel::setBevels(Bevel outer, Bevel inner)
{
    outer_ = outer;
    inner_ = inner;
    update();
}

void TPanel::setFaceRole(QPalette::ColorRole role)
{
    setBackgroundRole(role);
    update();
}

// Recolours the Window role and makes it the face; the bevels keep the palette's Light and Dark. A
// later setFaceRole() switches the face away again.
void TPanel::setFaceColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    update();
}

int TPanel::borderWidth() const
{
    // Each bevel present counts one: Raised with None gives 1, two bevels give 2.
    return (outer_ != Bevel::None) + (inner_ != Bevel::None);
}

void TPanel::showEvent(QShowEvent *)
{
    if (!OnFirstShow)
        return;
    // Taken out and cleared before the call, so a handler that causes another show event is not
    // run again, and one that throws is not retried.
    const auto once = std::move(OnFirstShow);
    OnFirstShow = nullptr;
    guarded(once);
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(backgroundRole()));
    QRect r = rect();
    // The outer bevel goes first and the inner one unit further in. A None takes no room, in step
    // with borderWidth().
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == Bevel::None)
            continue;
        drawBevel(p, r, bevel, palette());
        r.adjust(1, 1, -1, -1);
    }
}

void drawBevel(QPainter &p, const QRect &r, TPanel::Bevel bevel, const QPalette &palette)
{
    if (bevel == TPanel::Bevel::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor &topLeft = bevel == TPanel::Bevel::Raised ? light : dark;
    const QColor &bottomRight = bevel == TPanel::Bevel::Raised ? dark : light;
    drawEdges(p, r, topLeft, bottomRight);
}

void drawBorder(QPainter &p, const QRect &r, const QColor &color)
{
    drawEdges(p, r, color, color);
}

void drawButtonBevels(QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    // initFrom() knows only the general widget state, so down and checked are added here; either
    // one gives the pressed look.
    if (button->isDown())
        option.state |= QStyle::State_Sunken;
    if (button->isChecked())
        option.state |= QStyle::State_On;
    const QPalette &pal = option.palette;
    const bool sunken = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QColor light = pal.color(QPalette::Light), shadow = pal.color(QPalette::Shadow),
                 dark = pal.color(QPalette::Dark), face = pal.color(QPalette::Button);
    // The classic style's button: light and shadow outside, face and dark
    // inside; the other way round while pressed.
    QPainter p(button);
    const QRect r = button->rect();
    drawEdges(p, r, sunken ? shadow : light, sunken ? light : shadow);
    // At 4 units or less in either direction only the outer lines are drawn.
    if (r.width() > 4 && r.height() > 4)
        drawEdges(p, r.adjusted(1, 1, -1, -1), sunken ? dark : face, sunken ? face : dark);
}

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
    // The painter's remaining transform still applies after the world transform, so its inverse is
    // built in: together they leave only a move by whole pixels to (left_, top_).
    painter_.setWorldTransform(QTransform::fromTranslate(left_, top_) * toDevice.inverted() *
                               painter_.worldTransform());
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels()
{
    // Undoes the constructor's save(), so the painter must outlive this object and any save() made
    // meanwhile must be restored first.
    painter_.restore();
}

// The same sums as the paint engine's when it maps a unit rectangle, so the
// same rounding.
int DevicePixels::x(int unit) const
{
    // At ratio 1.5 and origin 4.5, left_ is 5; units 0, 1 and 2 begin at 0, 1 and 3, so unit 0 is
    // one pixel wide and unit 1 two.
    return qRound(unit * ratio_ + originX_) - left_;
}

int DevicePixels::y(int unit) const
{
    return qRound(unit * ratio_ + originY_) - top_;
}

int pictureDensity()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
}

QString pictureResource(const QString &name, int density)
{
    if (density == 1)
        return name;
    // The name needs an extension: the density goes in before the last dot.
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@%1x").arg(density) + name.mid(dot);
}

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
}

void TImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

bool TImage::event(QEvent *event)
{
    if (event->type() == cancelModeEventType()) {
        // Cleared before the handler runs, so a release that still arrives makes no click.
        clickPending_ = false;
        guarded([this] {
            if (OnCancelMode)
                OnCancelMode();
        });
        return true;
    }
    return QWidget::event(event);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Between densities (a 2x picture at 150%), scaled smoothly rather than by
    // repeating or dropping pixels.
    if (picture_.devicePixelRatio() != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPoint(0, 0), picture_);
}

void TImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Set before the handler: if that fails, the report's cancel event clears the flag, and
    // setting it afterwards would revive the click. A press of another button also drops a pending
    // left click.
    clickPending_ = event->button() == Qt::LeftButton;
    guarded([&] {
        if (OnMouseDown)
            OnMouseDown(event->button(), at.x(), at.y());
    });
}

void TImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void TImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    guarded([&] {
        if (OnMouseMove)
            OnMouseMove(at.x(), at.y());
    });
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Settled before the handlers run, since they may change the flag or the widget's size. If
    // OnMouseUp throws, OnClick is skipped.
    const bool click = clickPending_ && event->button() == Qt::LeftButton && rect().contains(at);
    if (event->button() == Qt::LeftButton)
        clickPending_ = false;
    guarded([&] {
        if (OnMouseUp)
            OnMouseUp(event->button(), at.x(), at.y());
        if (click && OnClick)
            OnClick();
    });
}

TSpeedButton::TSpeedButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    // Fixed here: a later setText() leaves the accessible name as it was.
    setAccessibleName(caption);
}

void TSpeedButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    // Must follow the style's painting, which would otherwise cover these lines.
    guarded([this] { drawButtonBevels(this); });
}

TButton::TButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setAccessibleName(caption);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    // A held Enter clicks once here; its repeats and all other keys, Space included, take the base
    // class's way.
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    guarded([this] { drawButtonBevels(this); });
}

} // namespace plenora
