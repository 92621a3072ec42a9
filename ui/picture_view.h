// A picture shown at its natural size, and where its 1x and 2x versions live.
#pragma once

#include <QImage>
#include <QList>
#include <QWidget>

namespace plenora {

// How many pixels the pictures are drawn with to each of theirs: 2 where any
// screen has more than one device pixel to a unit, else 1.
int pictureDensity();
// The resource of a picture drawn at that density: ":/about@2x.gif" for
// ":/about.gif" at 2, the name itself at 1.
QString pictureResource(const QString &name, int density);

// A smaller picture laid over the picture, its top-left corner at `at`, in units.
struct PicturePatch {
    QPoint at;
    QImage image;
};

// A picture shown at its natural size (in units, whatever its density) from
// the top-left corner, with any patches laid over it.
class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }
    void setPatches(const QList<PicturePatch> &patches);
    const QList<PicturePatch> &patches() const { return patches_; }

signals:
    // Mouse events in the picture's coordinates.
    void pressed(Qt::MouseButton button, QPoint at);
    void moved(QPoint at);
    void released(Qt::MouseButton button, QPoint at);
    // A left press and release on the picture, after the release.
    void clicked();
    // The mouse capture is taken away (an error report opens) while this
    // picture holds it.
    void captureLost();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QImage picture_;
    QList<PicturePatch> patches_;
    bool clickPending_ = false;
};

} // namespace plenora
