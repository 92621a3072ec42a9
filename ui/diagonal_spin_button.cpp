#include "diagonal_spin_button.h"

#include "accessible_factory.h"
#include "boundary.h"
#include "device_pixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace plenora {

namespace {

const QString StepUpAction = QStringLiteral("Step up");
const QString StepDownAction = QStringLiteral("Step down");

// What a screen reader sees: a button with one action per half.
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(DiagonalSpinButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {StepUpAction, StepDownAction}; }

    // The names are the actions' identifiers; these are what a reader says.
    QString localizedActionName(const QString &action) const override
    {
        if (action == StepUpAction)
            return DiagonalSpinButton::tr("Step up");
        if (action == StepDownAction)
            return DiagonalSpinButton::tr("Step down");
        return QAccessibleWidget::localizedActionName(action);
    }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == StepUpAction)
            return DiagonalSpinButton::tr("Raises the weight by one step");
        if (action == StepDownAction)
            return DiagonalSpinButton::tr("Lowers the weight by one step");
        return QAccessibleWidget::localizedActionDescription(action);
    }

    void doAction(const QString &action) override
    {
        const auto half = action == StepUpAction     ? DiagonalSpinButton::Half::Up
                          : action == StepDownAction ? DiagonalSpinButton::Half::Down
                                                     : DiagonalSpinButton::Half::None;
        if (half == DiagonalSpinButton::Half::None)
            return;
        // The screen reader waits for this call to return, and an error
        // report is modal: the step runs from the event loop, after it.
        auto *button = static_cast<DiagonalSpinButton *>(widget());
        QMetaObject::invokeMethod(
            button, [button, half] { button->stepOnce(half); }, Qt::QueuedConnection);
    }
};

} // namespace

DiagonalSpinButton::DiagonalSpinButton(QWidget *parent) : QWidget(parent), repeat_(new QTimer(this))
{
    // Before anything here (the name below) makes a reader ask for this
    // button: an interface once made is kept for the widget's life.
    installAccessibleFactory<DiagonalSpinButton, SpinButtonAccessible>();
    // The field keeps the focus; the button only steps it.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAccessibleName(tr("Step"));
    setAccessibleDescription(tr("Upper left half steps up, lower right half steps down"));
    connect(repeat_, &QTimer::timeout, this, [this] { repeatTick(); });
}

QSize DiagonalSpinButton::sizeHint() const
{
    return {17, 17};
}

DiagonalSpinButton::Half DiagonalSpinButton::halfAt(QPointF point) const
{
    const int side = std::min(width(), height());
    if (point.x() < 0 || point.y() < 0 || point.x() >= side || point.y() >= side)
        return Half::None;
    // Pixels above the line from the lower-left to the upper-right corner.
    return static_cast<int>(point.x()) + static_cast<int>(point.y()) <= side - 2 ? Half::Up : Half::Down;
}

namespace {

// The button's square of `side` units, drawn in device pixels: the edges fall
// where the unit lines would, and the diagonal and the arrows step one pixel
// at a time at any scale.
class SquarePainter {
public:
    SquarePainter(QPainter &painter, int side)
        : painter_(painter), px_(painter), side_(side),
          // The line between the halves, where unit x + y reaches side - 1;
          // a line is as many pixels thick as a unit is wide, rounded.
          split_(qRound((side - 1) * px_.ratio())), thick_(std::max(1, qRound(px_.ratio())))
    {}

    int side() const { return side_; }
    const DevicePixels &px() const { return px_; }

    // The units [fromX, toX) x [fromY, toY).
    void band(int fromX, int toX, int fromY, int toY, const QColor &colour)
    {
        const int left = px_.x(fromX), top = px_.y(fromY);
        painter_.fillRect(left, top, px_.x(toX) - left, px_.y(toY) - top, colour);
    }
    // The line's pixels on the upper-left side, then on the lower-right,
    // between units `first` and `limit` in both directions.
    void diagonalAbove(int first, int limit, const QColor &colour)
    {
        diagonal(split_ - thick_, split_, first, limit, colour);
    }
    void diagonalBelow(int first, int limit, const QColor &colour)
    {
        diagonal(split_, split_ + thick_, first, limit, colour);
    }
    // One row of device pixels.
    void row(int x, int y, int width, const QColor &colour) { painter_.fillRect(x, y, width, 1, colour); }

private:
    // Pixels with x + y in [from, to).
    void diagonal(int from, int to, int first, int limit, const QColor &colour)
    {
        for (int y = px_.y(first); y < px_.y(limit); ++y) {
            const int x0 = std::max(px_.x(first), from - y);
            const int x1 = std::min(px_.x(limit), to - y);
            if (x1 > x0)
                row(x0, y, x1 - x0, colour);
        }
    }

    QPainter &painter_;
    const DevicePixels px_;
    const int side_;
    const int split_;
    const int thick_;
};

// A half's edges: lit and shaded as a raised button, or, pressed, shaded
// along the top-left and flat at the other side, as a pushed-in one.
struct Edges {
    QColor lit;
    QColor shade;
};

// Lit along the top and left, shaded along the diagonal.
void drawUpperHalf(SquarePainter &square, const Edges &edges)
{
    const int s = square.side();
    square.band(0, s - 1, 0, 1, edges.lit);
    square.band(0, 1, 0, s - 1, edges.lit);
    square.diagonalAbove(0, s - 1, edges.shade);
}

// Lit along the diagonal, shaded along the right and bottom, where the whole
// button casts its outer shadow.
void drawLowerHalf(SquarePainter &square, const Edges &edges, const QColor &shadow)
{
    const int s = square.side();
    square.diagonalBelow(1, s - 1, edges.lit);
    square.band(s - 2, s - 1, 1, s - 1, edges.shade);
    square.band(1, s - 1, s - 2, s - 1, edges.shade);
    square.band(s - 1, s, 0, s, shadow);
    square.band(0, s, s - 1, s, shadow);
}

// Small arrows near the middle of each half, moved by a unit when pressed as
// a push button's caption is. Each row is a pixel wider on both sides than
// the one before; the tip is one unit wide.
void drawArrows(SquarePainter &square, const QColor &colour, bool upPressed, bool downPressed)
{
    const DevicePixels &px = square.px();
    const int s = square.side();
    const int halfHeight = std::max(1, s / 8);
    const int rows = qRound(halfHeight * px.ratio()) + 1;

    const int upCentre = (s - 1) / 3 + (upPressed ? 1 : 0);
    const int upLeft = px.x(upCentre);
    const int upTip = px.x(upCentre + 1) - upLeft;
    const int upTop = px.y((s - 1) / 3 - halfHeight / 2 + (upPressed ? 1 : 0));
    for (int row = 0; row < rows; ++row)
        square.row(upLeft - row, upTop + row, upTip + 2 * row, colour);

    const int downCorner = s - 1 - (s - 1) / 3;
    const int downCentre = downCorner + (downPressed ? 1 : 0);
    const int downLeft = px.x(downCentre);
    const int downTip = px.x(downCentre + 1) - downLeft;
    const int downBottom = px.y(downCorner + halfHeight / 2 + (downPressed ? 1 : 0) + 1) - 1;
    for (int row = 0; row < rows; ++row)
        square.row(downLeft - row, downBottom - row, downTip + 2 * row, colour);
}

// Everything a button's pixels depend on.
struct ButtonLook {
    int side = 0;
    qreal ratio = 0;
    QRgb face = 0, lit = 0, dark = 0, shadow = 0, arrows = 0;
    bool upPressed = false;
    bool downPressed = false;

    bool operator==(const ButtonLook &) const = default;
};

void drawButton(QPainter &painter, const ButtonLook &look)
{
    SquarePainter square(painter, look.side);
    const auto edges = [&look](bool pressed) {
        return pressed ? Edges{QColor::fromRgba(look.dark), QColor::fromRgba(look.face)}
                       : Edges{QColor::fromRgba(look.lit), QColor::fromRgba(look.dark)};
    };
    square.band(0, square.side(), 0, square.side(), QColor::fromRgba(look.face));
    drawUpperHalf(square, edges(look.upPressed));
    drawLowerHalf(square, edges(look.downPressed), QColor::fromRgba(look.shadow));
    drawArrows(square, QColor::fromRgba(look.arrows), look.upPressed, look.downPressed);
}

} // namespace

void DiagonalSpinButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &pal = palette();
    const ButtonLook look{std::min(width(), height()),
                          painter.deviceTransform().m11(),
                          pal.color(QPalette::Button).rgba(),
                          pal.color(QPalette::Light).rgba(),
                          pal.color(QPalette::Dark).rgba(),
                          pal.color(QPalette::Shadow).rgba(),
                          (isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Dark)).rgba(),
                          showsPressed() && held_ == Half::Up,
                          showsPressed() && held_ == Half::Down};
    if (look.side <= 0)
        return;
    // Eleven fields show the same button: it is drawn once and copied. Where
    // the button starts between device pixels (a fractional scale), the
    // rounding depends on the place, and a face that is not opaque shows
    // what lies under it: there it is drawn where it is.
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.dx() != std::floor(toDevice.dx()) || toDevice.dy() != std::floor(toDevice.dy()) ||
        qAlpha(look.face) != 255) {
        drawButton(painter, look);
        return;
    }
    static ButtonLook drawnLook;
    static QImage drawn;
    if (drawn.isNull() || !(look == drawnLook)) {
        const int extent = qRound(look.side * look.ratio);
        drawn = QImage(extent, extent, QImage::Format_RGB32);
        QPainter imagePainter(&drawn);
        imagePainter.setWorldTransform(QTransform::fromScale(look.ratio, look.ratio));
        drawButton(imagePainter, look);
        drawnLook = look;
    }
    const DevicePixels px(painter);
    painter.drawImage(QPoint(0, 0), drawn);
}

bool DiagonalSpinButton::event(QEvent *event)
{
    if (event->type() == cancelModeEventType()) {
        release();
        return true;
    }
    return QWidget::event(event);
}

void DiagonalSpinButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Half half = halfAt(event->position());
    if (half == Half::None)
        return;
    emit pressed();
    held_ = half;
    overHeld_ = true;
    update();
    grabMouse();
    repeat_->start(FirstRepeatDelay);
    step(held_);
}

void DiagonalSpinButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Widgets get a double click's second press as this event alone; it is a
    // press like the first, so a double click makes two steps.
    mousePressEvent(event);
}

void DiagonalSpinButton::mouseMoveEvent(QMouseEvent *event)
{
    if (held_ == Half::None)
        return;
    const bool over = halfAt(event->position()) == held_;
    if (over != overHeld_) {
        overHeld_ = over;
        update();
    }
}

void DiagonalSpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        release();
}

void DiagonalSpinButton::repeatTick()
{
    if (held_ == Half::None) {
        repeat_->stop();
        return;
    }
    if (repeat_->interval() != RepeatDelay)
        repeat_->start(RepeatDelay);
    // Off the pressed half the timer keeps running, so coming back resumes
    // at once, but no step is made.
    if (overHeld_)
        step(held_);
}

void DiagonalSpinButton::stepOnce(Half half)
{
    // A disabled button takes no clicks either.
    if (half != Half::None && isEnabled())
        step(half);
}

void DiagonalSpinButton::step(Half half)
{
    emit stepped(half == Half::Up ? 1 : -1);
}

void DiagonalSpinButton::release()
{
    repeat_->stop();
    held_ = Half::None;
    overHeld_ = false;
    releaseMouse();
    update();
}

} // namespace plenora
