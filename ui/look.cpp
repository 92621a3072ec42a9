#include "look.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace plenora {

void applyLook(QApplication &app)
{
    // The classic style has the raised bevels the layout is drawn with, and
    // pinning it keeps the look the same on every desktop.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    // The window's own captions do without the shaper (see unshapedFont);
    // everything else keeps it: messages, menus, tool tips, and the weight
    // fields and the panels, which set their own fonts.
    const QFont font = layoutFont(Face::MsSansSerif, 11);
    QApplication::setFont(unshapedFont(font));
    QApplication::setFont(font, "QMessageBox");
    QApplication::setFont(font, "QMenu");
    QToolTip::setFont(font);
    // The caret blinks every 530 ms (Qt counts a whole on-off cycle).
    QApplication::setCursorFlashTime(1060);
}

// The layout names Windows faces, and a Windows build asks for them: the system
// has them. Other systems have no such faces, and asking for one by that name
// costs a fallback search (a fontconfig sort and substitutions) for every font
// made, only to end on a face chosen by the system. So there we ask for the
// installed faces with the same metrics, Liberation Sans and Serif (Debian's
// fonts-liberation2, a dependency of the package), by their own names, and
// captions keep their sizes. The user's font configuration still applies to
// them (hinting, antialiasing, extra folders), as to any face.
QString faceFamily(Face face)
{
    switch (face) {
#ifdef Q_OS_WIN
    case Face::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    case Face::Arial:
        return QStringLiteral("Arial");
    case Face::SmallFonts:
        return QStringLiteral("Small Fonts");
    case Face::TimesNewRoman:
        return QStringLiteral("Times New Roman");
#else
    case Face::MsSansSerif:
    case Face::Arial:
    case Face::SmallFonts:
        return QStringLiteral("Liberation Sans");
    case Face::TimesNewRoman:
        return QStringLiteral("Liberation Serif");
#endif
    }
    return {};
}

QFont layoutFont(Face face, int pixels, bool bold, bool italic, bool underline)
{
    QFont font(faceFamily(face));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStyleHint(face == Face::TimesNewRoman ? QFont::Serif : QFont::SansSerif);
    return font;
}

QFont unshapedFont(QFont font)
{
    font.setStyleStrategy(QFont::PreferNoShaping);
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
