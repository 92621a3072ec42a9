// A raised button that takes no focus.
#pragma once

#include <QPushButton>

namespace plenora {

// A raised button that takes no focus, as the bottom bar's and the adjust
// panel's small buttons are.
class FlatButton : public QPushButton {
    Q_OBJECT

public:
    explicit FlatButton(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
