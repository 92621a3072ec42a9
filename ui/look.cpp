#include "look.h"

#include "platform/language_face.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLocale>
#include <QStyle>
#include <QStyleFactory>
#include <QToolTip>

namespace plenora {

namespace {

// The faces for the texts of the language in use: none where the layout's
// faces write it.
struct LanguageFaces {
    QString language;
    QString sans;
    // Looked up when a serif text is first made (the about panel's).
    QString serif;
    bool serifAsked = true;
    // The letters' system, by which Qt's font database tells the faces
    // that have them.
    QFontDatabase::WritingSystem letters = QFontDatabase::Any;
    // Joining letters, which only the shaper puts together.
    bool shaped = false;
};

LanguageFaces &languageFaces()
{
    static LanguageFaces faces;
    return faces;
}

// The application's fonts, in the faces of the language in use.
void setApplicationFonts()
{
    // The window's own captions do without the shaper (see unshapedFont);
    // everything else keeps it: messages, menus, tool tips, and the weight
    // fields and the panels, which set their own fonts.
    const QFont font = textFont(Face::MsSansSerif, 11);
    QApplication::setFont(captionFont(Face::MsSansSerif, 11));
    QApplication::setFont(font, "QMessageBox");
    QApplication::setFont(font, "QMenu");
    QToolTip::setFont(font);
}

bool writtenByLayoutFaces(QLocale::Script script)
{
    return script == QLocale::LatinScript || script == QLocale::CyrillicScript || script == QLocale::GreekScript;
}

QFontDatabase::WritingSystem writingSystem(QLocale::Script script)
{
    switch (script) {
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KoreanScript:
    case QLocale::HangulScript:
        return QFontDatabase::Korean;
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    default:
        return QFontDatabase::Any;
    }
}

QString pickFace(const LanguageFaces &faces, platform::Generic generic)
{
    if (faces.letters == QFontDatabase::Any)
        return {};
    return platform::languageFace(faces.language, generic, QFontDatabase::families(faces.letters));
}

bool needsShaper(QLocale::Script script)
{
    switch (script) {
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript:
    case QLocale::HanScript:
    case QLocale::JapaneseScript:
    case QLocale::KoreanScript:
    case QLocale::HangulScript:
        return false;
    default:
        return !writtenByLayoutFaces(script);
    }
}

} // namespace

void applyLook(QApplication &app)
{
    // The classic style has the raised bevels the layout is drawn with, and
    // pinning it keeps the look the same on every desktop.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Windows"))) {
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    setApplicationFonts();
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

void useLanguageFaces(const QString &language)
{
    LanguageFaces &faces = languageFaces();
    if (language == faces.language)
        return;
    const QLocale::Script script = language.isEmpty() ? QLocale::LatinScript : QLocale(language).script();
    faces = {};
    faces.language = language;
    faces.shaped = needsShaper(script);
    faces.serifAsked = writtenByLayoutFaces(script);
    if (!writtenByLayoutFaces(script)) {
        faces.letters = writingSystem(script);
        faces.sans = pickFace(faces, platform::Generic::SansSerif);
    }
    setApplicationFonts();
}

QFont textFont(Face face, int pixels, bool bold, bool italic, bool underline)
{
    QFont font = layoutFont(face, pixels, bold, italic, underline);
    LanguageFaces &faces = languageFaces();
    if (face == Face::TimesNewRoman && !faces.serifAsked) {
        faces.serif = pickFace(faces, platform::Generic::Serif);
        faces.serifAsked = true;
    }
    const QString &family = face == Face::TimesNewRoman ? faces.serif : faces.sans;
    if (!family.isEmpty())
        font.setFamily(family);
    return font;
}

QFont captionFont(Face face, int pixels)
{
    const QFont font = textFont(face, pixels);
    return languageFaces().shaped ? font : unshapedFont(font);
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
