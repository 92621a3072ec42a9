#include "spin_button.h"

#include "boundary.h"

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
        QMetaObject::invokeMethod(button, [button, half] { button->stepOnce(half); }, Qt::QueuedConnection);
    }
};

QAccessibleInterface *spinButtonAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(DiagonalSpinButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<DiagonalSpinButton *>(object))
            return new SpinButtonAccessible(button);
    return nullptr;
}

} // namespace

DiagonalSpinButton::DiagonalSpinButton(QWidget *parent) : QWidget(parent), repeat_(new QTimer(this))
{
    // Before anything here (the name below) makes a reader ask for this
    // button: an interface once made is kept for the widget's life.
    [[maybe_unused]] static const bool accessibleInstalled =
        (QAccessible::installFactory(spinButtonAccessible), true);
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
        auto dot = [&p](int x, int y, const QColor &c) { p.fillRect(x, y, 1, 1, c); };

        p.fillRect(0, 0, s, s, face);
        const bool upPressed = showsPressed() && held_ == Half::Up;
        const bool downPressed = showsPressed() && held_ == Half::Down;

        // Upper-left half: lit along the top and left, shaded along the
        // diagonal. A pressed half is shaded along its top-left edges and
        // flat at the other, as a pushed-in button.
        const QColor upLit = upPressed ? dark : light;
        const QColor upShade = upPressed ? face : dark;
        p.fillRect(0, 0, s - 1, 1, upLit);
        p.fillRect(0, 0, 1, s - 1, upLit);
        for (int x = 0; x <= s - 2; ++x)
            dot(x, s - 2 - x, upShade);

        // Lower-right half: lit along the diagonal, shaded along the right
        // and bottom, where the whole button casts its outer shadow.
        const QColor downLit = downPressed ? dark : light;
        const QColor downShade = downPressed ? face : dark;
        for (int x = 1; x <= s - 2; ++x)
            dot(x, s - 1 - x, downLit);
        p.fillRect(s - 2, 1, 1, s - 2, downShade);
        p.fillRect(1, s - 2, s - 2, 1, downShade);
        p.fillRect(s - 1, 0, 1, s, shadow);
        p.fillRect(0, s - 1, s, 1, shadow);

        // Small arrows near the middle of each half, moved by a pixel when
        // pressed as a push button's caption is.
        const int half = std::max(1, s / 8);
        const int c = (s - 1) / 3;
        const int upShift = upPressed ? 1 : 0;
        for (int row = 0; row <= half; ++row)
            p.fillRect(c - row + upShift, c - half / 2 + row + upShift, 2 * row + 1, 1, arrow);
        const int d = s - 1 - c;
        const int downShift = downPressed ? 1 : 0;
        for (int row = 0; row <= half; ++row)
            p.fillRect(d - row + downShift, d + half / 2 - row + downShift, 2 * row + 1, 1, arrow);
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
        if (OnPress)
            OnPress();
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
    if (!OnStep)
        return;
    try {
        OnStep(half == Half::Up ? 1 : -1);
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
