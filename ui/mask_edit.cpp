/*
 * A centred line edit whose text setter skips an unchanged value, so the caret and selection stay
 * where they were.
 */
#include "mask_edit.h"

#include "look.h"

namespace plenora {

TLMDMaskEdit::TLMDMaskEdit(QWidget *parent) : QLineEdit(parent), separator_(QLatin1Char(decimalSeparator()))
{
    setAlignment(Qt::AlignCenter);
}

void TLMDMaskEdit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    QLineEdit::setText(text);
    setCursorPosition(0);
    deselect();
}

} // namespace plenora
