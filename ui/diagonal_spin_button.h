// The weight field's spin button: one square split along its diagonal from
// the lower-left to the upper-right corner. The upper-left half steps up,
// the lower-right half steps down; holding a half repeats its step.
#pragma once

#include <QPointF>
#include <QWidget>

#include <functional>
#include <utility>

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
    // focus: what screen readers invoke. Errors go to the report.
    void stepOnce(Half half);

    // One step: +1 up, -1 down. Whatever it throws stops the repetition and
    // goes to the error report: a direct call, not a signal, so that the
    // button sees the failure and stops before the report opens.
    void setStepHandler(std::function<void(int direction)> handler) { step_ = std::move(handler); }

signals:
    // At a press on a half, before its first step.
    void pressed();

protected:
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
    std::function<void(int direction)> step_;
};

} // namespace plenora
