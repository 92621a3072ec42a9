#include "diagonal_spin_button.h"

#include "accessible_factory.h"
#include "boundary.h"
#include "device_pixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace plenora {

namespace {

const QString StepUpAction = QStringLiteral("Step up");
const QString StepDownAction = QStringLiteral("Step down");

// What a screen reader sees: a button with one action per half.
class SpinButtonAccessible : public QAccessibleWidget {
public:
    explicit SpinButtonAccessible(DiagonalSpinButton *button) : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override { return {StepUpAction, StepDownAction}; }

    QString localizedActionDescription(const QString &action) const override
    {
        if (action == StepUpAction)
            return QStringLiteral("Raises the weight by one step");
        if (action == StepDownAction)
            return QStringLiteral("Lowers the weight by one step");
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
    setAccessibleName(QStringLiteral("Step"));
    setAccessibleDescription(QStringLiteral("Upper left half steps up, lower right half steps down"));
    connect(repeat_, &QTimer::timeout, this, [this] { guarded([this] { repeatTick(); }); });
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

void DiagonalSpinButton::paintEvent(QPaintEvent *)
{
    guarded([this] {
        QPainter p(this);
        const int s = std::min(width(), height());
        const QPalette &pal = palette();
        const QColor face = pal.color(QPalette::Button);
        const QColor light = pal.color(QPalette::Light);
        const QColor dark = pal.color(QPalette::Dark);
        const QColor shadow = pal.color(QPalette::Shadow);
        const QColor arrow = isEnabled() ? pal.color(QPalette::ButtonText) : dark;
        const bool upPressed = showsPressed() && held_ == Half::Up;
        const bool downPressed = showsPressed() && held_ == Half::Down;

        // Drawn in device pixels: the edges fall where the unit lines would,
        // the diagonal and the arrows step one pixel at a time at any scale.
        const DevicePixels px(p);
        auto band = [&](int fromX, int toX, int fromY, int toY, const QColor &c) {
            p.fillRect(fromX, fromY, toX - fromX, toY - fromY, c);
        };
        const int side = px.x(s);
        const int bottom = px.y(s);
        // Pixels with x + y in [from, to) and x, y below `limit` units.
        auto diagonal = [&](int from, int to, int firstUnit, int limitUnit, const QColor &c) {
            for (int y = px.y(firstUnit); y < px.y(limitUnit); ++y) {
                const int x0 = std::max(px.x(firstUnit), from - y);
                const int x1 = std::min(px.x(limitUnit), to - y);
                if (x1 > x0)
                    p.fillRect(x0, y, x1 - x0, 1, c);
            }
        };
        // The line between the halves, where unit x + y reaches s - 1; a
        // line is as many pixels thick as a unit is wide, rounded.
        const int split = qRound((s - 1) * px.ratio());
        const int thick = std::max(1, qRound(px.ratio()));

        band(0, side, 0, bottom, face);

        // Upper-left half: lit along the top and left, shaded along the
        // diagonal. A pressed half is shaded along its top-left edges and
        // flat at the other, as a pushed-in button.
        const QColor upLit = upPressed ? dark : light;
        const QColor upShade = upPressed ? face : dark;
        band(0, px.x(s - 1), 0, px.y(1), upLit);
        band(0, px.x(1), 0, px.y(s - 1), upLit);
        diagonal(split - thick, split, 0, s - 1, upShade);

        // Lower-right half: lit along the diagonal, shaded along the right
        // and bottom, where the whole button casts its outer shadow.
        const QColor downLit = downPressed ? dark : light;
        const QColor downShade = downPressed ? face : dark;
        diagonal(split, split + thick, 1, s - 1, downLit);
        band(px.x(s - 2), px.x(s - 1), px.y(1), px.y(s - 1), downShade);
        band(px.x(1), px.x(s - 1), px.y(s - 2), px.y(s - 1), downShade);
        band(px.x(s - 1), side, 0, bottom, shadow);
        band(0, side, px.y(s - 1), bottom, shadow);

        // Small arrows near the middle of each half, moved by a unit when
        // pressed as a push button's caption is. Each row is a pixel wider
        // on both sides than the one before; the tip is one unit wide.
        const int half = std::max(1, s / 8);
        const int rows = qRound(half * px.ratio()) + 1;
        const int c = (s - 1) / 3;
        const int upShift = upPressed ? 1 : 0;
        const int upX = px.x(c + upShift), upTip = px.x(c + upShift + 1) - upX;
        const int upTop = px.y(c - half / 2 + upShift);
        for (int row = 0; row < rows; ++row)
            p.fillRect(upX - row, upTop + row, upTip + 2 * row, 1, arrow);
        const int d = s - 1 - c;
        const int downShift = downPressed ? 1 : 0;
        const int downX = px.x(d + downShift), downTip = px.x(d + downShift + 1) - downX;
        const int downBottom = px.y(d + half / 2 + downShift + 1) - 1;
        for (int row = 0; row < rows; ++row)
            p.fillRect(downX - row, downBottom - row, downTip + 2 * row, 1, arrow);
    });
}

void DiagonalSpinButton::mousePressEvent(QMouseEvent *event)
{
    guarded([this, event] {
        if (event->button() != Qt::LeftButton)
            return;
        const Half half = halfAt(event->position());
        if (half == Half::None)
            return;
        if (press_)
            press_();
        held_ = half;
        overHeld_ = true;
        update();
        repeat_->start(FirstRepeatDelay);
        step(held_);
    });
}

void DiagonalSpinButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Widgets get a double click's second press as this event alone; it is a
    // press like the first, so a double click makes two steps.
    mousePressEvent(event);
}

void DiagonalSpinButton::mouseMoveEvent(QMouseEvent *event)
{
    guarded([this, event] {
        if (held_ == Half::None)
            return;
        const bool over = halfAt(event->position()) == held_;
        if (over != overHeld_) {
            overHeld_ = over;
            update();
        }
    });
}

void DiagonalSpinButton::mouseReleaseEvent(QMouseEvent *event)
{
    guarded([this, event] {
        if (event->button() == Qt::LeftButton)
            release();
    });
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
    guarded([this, half] {
        // A disabled button takes no clicks either.
        if (half != Half::None && isEnabled())
            step(half);
    });
}

void DiagonalSpinButton::step(Half half)
{
    if (!step_)
        return;
    try {
        step_(half == Half::Up ? 1 : -1);
    } catch (...) {
        // Stop before the report opens, so no repeat runs under it.
        release();
        throw;
    }
}

void DiagonalSpinButton::release()
{
    repeat_->stop();
    held_ = Half::None;
    overHeld_ = false;
    update();
}

} // namespace plenora
