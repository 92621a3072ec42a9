#pragma once

#include <QLabel>

#include <QMetaMethod>

namespace plenora {

// A caption that takes the mouse over its whole rectangle, transparent or not:
// a left press and release on it is a click. With nothing connected to clicked()
// the click does nothing, and it still reaches nothing beneath.
class ClickableLabel : public QLabel {
    Q_OBJECT

public:
    explicit ClickableLabel(const QString &caption, QWidget *parent = nullptr);

    // A transparent label paints no background: what lies beneath shows
    // around its letters. An opaque one fills its rectangle with the button face.
    void setTransparent(bool transparent);
    bool isTransparent() const { return !autoFillBackground(); }
    void setFontColor(const QColor &color);

    // Whether a click does anything: something is connected to clicked().
    bool isClickable() const { return isSignalConnected(QMetaMethod::fromSignal(&ClickableLabel::clicked)); }
    // Does what a click does.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool clickPending_ = false;
};

} // namespace plenora
