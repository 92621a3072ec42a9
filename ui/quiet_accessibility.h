// Keeps the accessibility bridge from telling assistive technology of the
// changes made while building hidden widgets.
#pragma once

#include <QAccessible>

namespace plenora {

// While one lives, accessibility updates go nowhere. A panel built the moment
// it is first asked for sends a hundred updates (names, texts, carets) about
// widgets no one can see yet; a screen reader busy with that flood misses the
// panel showing and its field taking the focus, which are sent as usual once
// this is gone.
class QuietAccessibility {
public:
    QuietAccessibility() : previous_(QAccessible::installUpdateHandler([](QAccessibleEvent *) {})) {}
    ~QuietAccessibility() { QAccessible::installUpdateHandler(previous_); }
    QuietAccessibility(const QuietAccessibility &) = delete;
    QuietAccessibility &operator=(const QuietAccessibility &) = delete;

private:
    QAccessible::UpdateHandler previous_;
};

} // namespace plenora
