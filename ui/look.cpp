#include "look.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>

namespace plenora {

void applyLook(QApplication &app)
{
    // The classic style has the raised bevels the layout is drawn with, and
    // pinning it keeps the look the same on every desktop.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    // Liberation has the metrics of the Windows faces, so captions keep their sizes.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Small Fonts"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    app.setFont(layoutFont(QStringLiteral("MS Sans Serif"), 11));
    // The caret blinks every 530 ms (Qt counts a whole on-off cycle).
    QApplication::setCursorFlashTime(1060);
}

QFont layoutFont(const QString &family, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleHint(family.contains(QLatin1String("Times")) ? QFont::Serif : QFont::SansSerif);
    return font;
}

char decimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.front().unicode() > u' ' && point.front().unicode() < 0x7f)
        return static_cast<char>(point.front().unicode());
    // Separators outside ASCII are not stored in the 8-bit settings file.
    return '.';
}

} // namespace plenora
