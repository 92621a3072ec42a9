#pragma once

#include "clickable_label.h"

namespace plenora {

// A label that is a link: screen readers see it as one, with an action that
// does what its click does.
class LinkLabel : public ClickableLabel {
    Q_OBJECT

public:
    explicit LinkLabel(const QString &caption, QWidget *parent = nullptr);
};

} // namespace plenora
