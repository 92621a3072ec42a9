/*
 * Shows one picture unscaled from the top-left corner with its patches over it, and turns mouse
 * events into signals in the same coordinates. A left press arms a pending click, which the
 * release turns into clicked() unless another button's press or a lost capture has cleared it in
 * between.
 */
#include "picture_view.h"

#include "boundary.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

namespace plenora {

int pictureDensity()
{
    // A ratio of 1.5 gives 2, so the larger picture is scaled down rather than the smaller one up;
    // without an application object the answer is 1.
    return qGuiApp && qGuiApp->devicePixelRatio() > 1 ? 2 : 1;
}

QString pictureResource(const QString &name, int density)
{
    if (density == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@%1x").arg(density) + name.mid(dot);
}

PictureView::PictureView(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void PictureView::setPicture(const QImage &picture)
{
    picture_ = picture;
    update();
}

void PictureView::setPatches(const QList<PicturePatch> &patches)
{
    patches_ = patches;
    update();
}

bool PictureView::event(QEvent *event)
{
    if (event->type() == cancelModeEventType()) {
        clickPending_ = false;
        emit captureLost();
        return true;
    }
    return QWidget::event(event);
}

void PictureView::paintEvent(QPaintEvent *)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Between densities (a 2x picture at 150%), scaled smoothly rather than by
    // repeating or dropping pixels.
    if (picture_.devicePixelRatio() != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QPoint(0, 0), picture_);
    // Patches are drawn in list order, so a later one covers an earlier one where they overlap.
    for (const PicturePatch &patch : patches_)
        p.drawImage(patch.at, patch.image);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    clickPending_ = event->button() == Qt::LeftButton;
    emit pressed(event->button(), at);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is a press like any other.
    mousePressEvent(event);
}

void PictureView::mouseMoveEvent(QMouseEvent *event)
{
    emit moved(event->position().toPoint());
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // Worked out before the flag is cleared; a release outside the widget still emits released()
    // but is no click.
    const bool click = clickPending_ && event->button() == Qt::LeftButton && rect().contains(at);
    if (event->button() == Qt::LeftButton)
        clickPending_ = false;
    emit released(event->button(), at);
    if (click)
        emit clicked();
}

} // namespace plenora
