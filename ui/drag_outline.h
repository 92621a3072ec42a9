// The focus rectangle of the window drag: a dotted one-pixel outline drawn
// over every window on the screen, other programs' too. It is a window of its
// own, cut down to its border and taking no input, so whatever lies beneath
// keeps receiving the mouse and shows through the middle untouched.
#pragma once

#include <QWidget>

namespace plenora {

class DragOutline : public QWidget {
    Q_OBJECT

public:
    explicit DragOutline(QWidget *parent = nullptr);

    // Puts the outline on `screenRect` (screen coordinates, any size), moving
    // it there when it is already shown.
    void draw(const QRect &screenRect);
    // Takes it off the screen again.
    void erase();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace plenora
