#include "weight_field.h"

#include "boundary.h"
#include "look.h"
#include "numbers.h"

namespace plenora {

TRxSpinEdit::TRxSpinEdit(QWidget *parent) : QLineEdit(parent)
{
    setText(QStringLiteral("0"));
    setValue(0);
    // User edits reach the handler through Qt, so they pass the boundary;
    // programmatic sets call it directly so a failure ends the whole pass.
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!settingText_)
            guarded([this] { raiseChange(); });
    });
}

long double TRxSpinEdit::Value() const
{
    return valueOf(text().toStdString(), decimalSeparator());
}

void TRxSpinEdit::setValue(long double value)
{
    const QString shown = QString::fromStdString(formatWeight(value, decimalSeparator()));
    if (shown == text())
        return;
    settingText_ = true;
    setText(shown);
    settingText_ = false;
    raiseChange();
}

void TRxSpinEdit::raiseChange()
{
    if (OnChange)
        OnChange(this);
}

} // namespace plenora
