#include "language_face.h"

#if defined(Q_OS_LINUX)
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <memory>
#endif

namespace plenora::platform {

#if defined(Q_OS_LINUX)
namespace {

// fontconfig's functions, from the library that Qt's graphical module loads
// to read the same configuration. Looked up there, not linked: each library
// the program links is searched before it for every symbol the dynamic
// loader binds at start-up, which an English start would pay for too.
struct Fontconfig {
    template <typename Function>
    static Function *find(const char *name)
    {
        return reinterpret_cast<Function *>(::dlsym(RTLD_DEFAULT, name));
    }

    decltype(&FcPatternCreate) patternCreate = find<decltype(FcPatternCreate)>("FcPatternCreate");
    decltype(&FcPatternDestroy) patternDestroy = find<decltype(FcPatternDestroy)>("FcPatternDestroy");
    decltype(&FcPatternAddString) addString = find<decltype(FcPatternAddString)>("FcPatternAddString");
    decltype(&FcPatternAddLangSet) addLangSet = find<decltype(FcPatternAddLangSet)>("FcPatternAddLangSet");
    decltype(&FcPatternGetString) getString = find<decltype(FcPatternGetString)>("FcPatternGetString");
    decltype(&FcLangSetCreate) langSetCreate = find<decltype(FcLangSetCreate)>("FcLangSetCreate");
    decltype(&FcLangSetDestroy) langSetDestroy = find<decltype(FcLangSetDestroy)>("FcLangSetDestroy");
    decltype(&FcLangSetAdd) langSetAdd = find<decltype(FcLangSetAdd)>("FcLangSetAdd");
    decltype(&FcFontSetCreate) fontSetCreate = find<decltype(FcFontSetCreate)>("FcFontSetCreate");
    decltype(&FcFontSetDestroy) fontSetDestroy = find<decltype(FcFontSetDestroy)>("FcFontSetDestroy");
    decltype(&FcFontSetAdd) fontSetAdd = find<decltype(FcFontSetAdd)>("FcFontSetAdd");
    decltype(&FcConfigSubstitute) substitute = find<decltype(FcConfigSubstitute)>("FcConfigSubstitute");
    decltype(&FcDefaultSubstitute) defaultSubstitute = find<decltype(FcDefaultSubstitute)>("FcDefaultSubstitute");
    decltype(&FcFontSetMatch) fontSetMatch = find<decltype(FcFontSetMatch)>("FcFontSetMatch");

    bool found() const
    {
        return patternCreate && patternDestroy && addString && addLangSet && getString && langSetCreate &&
               langSetDestroy && langSetAdd && fontSetCreate && fontSetDestroy && fontSetAdd && substitute &&
               defaultSubstitute && fontSetMatch;
    }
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
    if (!fc.found() || tag.isEmpty() || candidates.isEmpty())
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
