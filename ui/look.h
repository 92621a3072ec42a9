// The program's fixed look: one built-in style, its palette, and the font
// faces the layout names, resolved to metric-compatible ones.
#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QApplication;

namespace plenora {

void applyLook(QApplication &app);

// The faces the layout was drawn with, all Windows faces.
enum class Face { MsSansSerif, Arial, SmallFonts, TimesNewRoman };

// The family asked for in place of a layout face (see look.cpp).
QString faceFamily(Face face);

// A font asking for characters `pixels` high, as the layout gives heights.
QFont layoutFont(Face face, int pixels, bool bold = false, bool italic = false, bool underline = false);

// The font for texts in which the face kerns no pair and joins no letters:
// the window's own captions. It puts the same glyphs at the same places
// without running the text shaper, which costs a shaping plan and a copy of
// the face's layout tables per font at start-up.
QFont unshapedFont(QFont font);

// Takes the faces for `language`'s texts (see textFont), and gives the
// application's fonts (the default, messages, menus, tool tips) the face.
// English, and any language the layout's faces write, keeps them as they are.
void useLanguageFaces(const QString &language);

// layoutFont() for a translated text: in a language whose letters the
// layout's faces lack (Chinese, Japanese, Korean, Arabic), the face the
// desktop's font configuration picks for that language, asked for by name.
// Asked for through the layout's face, each font made would search the
// system's faces for the letters (a sort of every face, per script and per
// font) and load the face it finds as a second one beside the first.
QFont textFont(Face face, int pixels, bool bold = false, bool italic = false, bool underline = false);

// textFont() for the window's own captions: unshaped (see unshapedFont)
// where the language's letters need no shaper, shaped where they join
// (Arabic).
QFont captionFont(Face face, int pixels);

// The body table's and the settings file's 8-bit texts, byte for byte.
inline QString latin1Text(std::string_view text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The decimal separator of the user's number settings (the default locale).
char decimalSeparator();

} // namespace plenora
