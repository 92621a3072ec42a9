// A picture shown at its natural size, and where its 1x and 2x versions live.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <utility>

namespace plenora {

// How many pixels the pictures are drawn with to each of theirs: 2 where any
// screen has more than one device pixel to a unit, else 1.
int pictureDensity();
// The resource of a picture drawn at that density: ":/about@2x.gif" for
// ":/about.gif" at 2, the name itself at 1.
QString pictureResource(const QString &name, int density);

// A picture shown at its natural size (in units, whatever its density) from
// the top-left corner.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // Mouse events in the picture's coordinates; a click is a left press and
    // release on the picture.
    using ButtonHandler = std::function<void(Qt::MouseButton, QPoint at)>;
    void setPressHandler(ButtonHandler handler) { press_ = std::move(handler); }
    void setMoveHandler(std::function<void(QPoint at)> handler) { move_ = std::move(handler); }
    void setReleaseHandler(ButtonHandler handler) { release_ = std::move(handler); }
    void setClickHandler(std::function<void()> handler) { click_ = std::move(handler); }
    // The mouse capture is taken away (an error report opens) while this
    // picture holds it.
    void setCaptureLostHandler(std::function<void()> handler) { captureLost_ = std::move(handler); }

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
    ButtonHandler press_;
    std::function<void(QPoint at)> move_;
    ButtonHandler release_;
    std::function<void()> click_;
    std::function<void()> captureLost_;
};

} // namespace plenora
