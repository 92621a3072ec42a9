#include "language_face.h"

#if defined(Q_OS_LINUX)
#include "loaded_functions.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#endif

namespace plenora::platform {

#if defined(Q_OS_LINUX)
namespace {

// fontconfig's functions, from the library that Qt's graphical module loads
// to read the same configuration (loaded_functions.h says why they are not
// linked).
struct Fontconfig {
    LoadedFunctions functions;
    decltype(&FcPatternCreate) patternCreate = PLENORA_LOADED(functions, FcPatternCreate);
    decltype(&FcPatternDestroy) patternDestroy = PLENORA_LOADED(functions, FcPatternDestroy);
    decltype(&FcPatternAddString) addString = PLENORA_LOADED(functions, FcPatternAddString);
    decltype(&FcPatternAddLangSet) addLangSet = PLENORA_LOADED(functions, FcPatternAddLangSet);
    decltype(&FcPatternGetString) getString = PLENORA_LOADED(functions, FcPatternGetString);
    decltype(&FcLangSetCreate) langSetCreate = PLENORA_LOADED(functions, FcLangSetCreate);
    decltype(&FcLangSetDestroy) langSetDestroy = PLENORA_LOADED(functions, FcLangSetDestroy);
    decltype(&FcLangSetAdd) langSetAdd = PLENORA_LOADED(functions, FcLangSetAdd);
    decltype(&FcFontSetCreate) fontSetCreate = PLENORA_LOADED(functions, FcFontSetCreate);
    decltype(&FcFontSetDestroy) fontSetDestroy = PLENORA_LOADED(functions, FcFontSetDestroy);
    decltype(&FcFontSetAdd) fontSetAdd = PLENORA_LOADED(functions, FcFontSetAdd);
    decltype(&FcConfigSubstitute) substitute = PLENORA_LOADED(functions, FcConfigSubstitute);
    decltype(&FcDefaultSubstitute) defaultSubstitute = PLENORA_LOADED(functions, FcDefaultSubstitute);
    decltype(&FcFontSetMatch) fontSetMatch = PLENORA_LOADED(functions, FcFontSetMatch);
};

const Fontconfig &fontconfig()
{
    static const Fontconfig functions;
    return functions;
}

struct FontconfigFree {
    void operator()(FcPattern *pattern) const { fontconfig().patternDestroy(pattern); }
    void operator()(FcLangSet *set) const { fontconfig().langSetDestroy(set); }
    void operator()(FcFontSet *set) const { fontconfig().fontSetDestroy(set); }
};
template <typename T>
using Owned = std::unique_ptr<T, FontconfigFree>;

const FcChar8 *text(const QByteArray &value)
{
    return reinterpret_cast<const FcChar8 *>(value.constData());
}

} // namespace

// fontconfig's own match: the configuration's substitutions for the generic
// name and the language, then its ranking of the faces, among the candidates
// alone. Ranking every face of the system would cost several times as much
// (each weighed against a hundred-odd family names) for the same answer.
QString languageFace(const QString &language, Generic generic, const QStringList &candidates)
{
    const Fontconfig &fc = fontconfig();
    // fontconfig names languages as RFC 3066 does, in lower case: "zh-cn".
    const QByteArray tag = language.toLower().replace(u'_', u'-').toLatin1();
    if (tag.isEmpty() || candidates.isEmpty() ||
        !fc.functions.completeOrSay(QT_TRANSLATE_NOOP(
            "LoadedFunctions", "Plenora: the font configuration's function %1 is missing; the layout's faces serve.")))
        return {};
    const Owned<FcLangSet> languages(fc.langSetCreate());
    const Owned<FcPattern> wanted(fc.patternCreate());
    const Owned<FcFontSet> faces(fc.fontSetCreate());
    if (!languages || !wanted || !faces || !fc.langSetAdd(languages.get(), text(tag)))
        return {};
    for (const QString &family : candidates) {
        Owned<FcPattern> face(fc.patternCreate());
        if (!face || !fc.addString(face.get(), FC_FAMILY, text(family.toUtf8())) ||
            !fc.addLangSet(face.get(), FC_LANG, languages.get()) || !fc.fontSetAdd(faces.get(), face.get()))
            return {};
        // The set holds it now.
        static_cast<void>(face.release());
    }
    fc.addString(wanted.get(), FC_FAMILY, text(generic == Generic::Serif ? "serif" : "sans-serif"));
    fc.addLangSet(wanted.get(), FC_LANG, languages.get());
    fc.substitute(nullptr, wanted.get(), FcMatchPattern);
    fc.defaultSubstitute(wanted.get());
    FcFontSet *sets[] = {faces.get()};
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> found(fc.fontSetMatch(nullptr, sets, 1, wanted.get(), &result));
    FcChar8 *family = nullptr;
    if (!found || fc.getString(found.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}
#else
QString languageFace(const QString &, Generic, const QStringList &)
{
    return {};
}
#endif

} // namespace plenora::platform
