// The program's fixed look: one built-in style, its palette, and the font
// faces the layout names, resolved to metric-compatible ones.
#pragma once

#include <QFont>
#include <QString>

class QApplication;

namespace plenora {

void applyLook(QApplication &app);

// A font asking for characters `pixels` high, as the layout gives heights.
QFont layoutFont(const QString &family, int pixels, bool bold = false, bool italic = false,
                 bool underline = false);

// The decimal separator of the user's number settings (the default locale).
char decimalSeparator();

} // namespace plenora
