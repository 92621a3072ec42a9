// Small widgets standing in for the layout's panel, picture and push button.
#pragma once

#include "boundary.h"

#include <QImage>
#include <QPushButton>
#include <QWidget>

#include <functional>

class QPainter;

namespace plenora {

// A panel: a face colour with optional one-pixel raised or lowered bevels.
class TPanel : public QWidget {
    Q_OBJECT

public:
    enum class Bevel { None, Raised, Lowered };

    explicit TPanel(QWidget *parent = nullptr);

    void setBevels(Bevel outer, Bevel inner);
    void setFaceRole(QPalette::ColorRole role);
    void setFaceColor(const QColor &color);
    // Width of the bevels, where children begin.
    int borderWidth() const;

    // Runs once, just before the panel is first shown: work that start-up
    // need not wait for.
    std::function<void()> OnFirstShow;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
};

// One-pixel bevel lines along r's edges: light above and left when raised,
// dark there when lowered.
void drawBevel(QPainter &painter, const QRect &r, TPanel::Bevel bevel, const QPalette &palette);

// A picture shown at its natural size from the top-left corner.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return picture_; }

    // Mouse events in the picture's coordinates; a click is a left press and
    // release on the picture.
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseUp;
    std::function<void()> OnClick;
    // The mouse capture is taken away (an error report opens) while this
    // picture holds it.
    std::function<void()> OnCancelMode;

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
};

// A raised button that takes no focus, as the bottom bar's and the adjust
// panel's small buttons are.
class TSpeedButton : public QPushButton {
    Q_OBJECT

public:
    explicit TSpeedButton(const QString &caption, QWidget *parent = nullptr);
};

// Runs the handler through the exception boundary at every click.
template <class F>
void onClicked(QAbstractButton *button, QObject *context, F handler)
{
    QObject::connect(button, &QAbstractButton::clicked, context, [handler] { guarded(handler); });
}

// A push button that Enter clicks as well as Space, while it has the focus.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace plenora
