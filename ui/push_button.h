// A push button that Enter clicks too.
#pragma once

#include <QPushButton>

namespace plenora {

// A push button that Enter clicks as well as Space, while it has the focus.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
