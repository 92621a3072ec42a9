// Keyboard shortcuts for the window's buttons.
#pragma once

#include <QKeySequence>
#include <QString>

class QAbstractButton;

namespace plenora {

// Gives the button a shortcut that clicks it, and a tooltip and accessible
// description naming what it does and its keys.
void bindShortcut(QAbstractButton *button, const QKeySequence &keys, const QString &does);

} // namespace plenora
