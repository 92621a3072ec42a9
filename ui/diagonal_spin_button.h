// The weight field's spin button: one square split along its diagonal from
// the lower-left to the upper-right corner. The upper-left half steps up,
// the lower-right half steps down; holding a half repeats its step.
#pragma once

#include <QPointF>
#include <QWidget>

class QTimer;

namespace plenora {

class DiagonalSpinButton : public QWidget {
    Q_OBJECT

public:
    enum class Half { None, Up, Down };

    // The pause before the first repeat, and between the later ones.
    static constexpr int FirstRepeatDelay = 400;
    static constexpr int RepeatDelay = 100;

    explicit DiagonalSpinButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // The half of the button that a point lies on, or None outside it.
    Half halfAt(QPointF point) const;
    // The half held down by the left button, and whether it shows pressed
    // (it does not while the pointer is off it).
    Half heldHalf() const { return held_; }
    bool showsPressed() const { return held_ != Half::None && overHeld_; }
    // Runs while a half is held; each timeout repeats its step.
    QTimer *repeatTimer() const { return repeat_; }

    // One step of a half, as its click makes it but without taking the
    // focus: what screen readers invoke.
    void stepOnce(Half half);

signals:
    // At a press on a half, before its first step.
    void pressed();
    // One step: +1 up, -1 down.
    void stepped(int direction);

protected:
    // A held half holds the mouse capture, so an error report that opens
    // takes it (boundary.h) and the repetition stops before the report shows.
    bool event(QEvent *event) override;

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void repeatTick();
    void step(Half half);
    void release();

    QTimer *repeat_ = nullptr;
    Half held_ = Half::None;
    bool overHeld_ = false;
};

} // namespace plenora
