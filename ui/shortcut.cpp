#include "shortcut.h"

#include "language.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcut>

namespace plenora {

void bindShortcut(QAbstractButton *button, const QKeySequence &keys, const QString &does)
{
    // Owned by its button, a shortcut works only while the button is shown,
    // so reset only with the adjust panel. click() goes through the button's
    // own handler without the pressed look or a focus change that a button's
    // mnemonic would bring; a held key clicks once.
    auto *shortcut = new QShortcut(keys, button);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, button, &QAbstractButton::click);
    // One sentence of the user's language: Chinese, Japanese and Korean
    // write full-width brackets.
    const QString hint =
        QCoreApplication::translate("Shortcuts", "%1 (%2)", "a button's tooltip: what it does, then its keys")
            .arg(does, directionIsolated(keys.toString(QKeySequence::NativeText)));
    button->setToolTip(hint);
    button->setAccessibleDescription(hint);
}

} // namespace plenora
