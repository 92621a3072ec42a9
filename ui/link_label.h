#pragma once

#include "clickable_label.h"

namespace plenora {

// A label that is a link: screen readers see it as one, with an action that
// does what its click does. Tab reaches it while it shows (never a click),
// and Enter or Space then does what its click does.
class LinkLabel : public ClickableLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString &caption, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace plenora
