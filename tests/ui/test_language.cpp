// Which language the program speaks, from the environment a desktop sets (or
// the system's list of languages on Windows): the first one shipped wins, a
// regional variant takes its language, anything else is English.
#include "language.h"
#include "platform/user_languages.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

using namespace plenora;

namespace {

// One row of the table below: the variables a desktop would set and the language that must come
// out. The name is only printed when the row fails.
struct EnvironmentCase {
    const char *name;
    // Holds just the variables the row sets. The map sorts by key, so the order they are written
    // in carries no precedence.
    QMap<QByteArray, QByteArray> environment;
    const char *language; // "" for English
};

// Runs both steps in turn: the environment becomes an ordered list of wanted languages, then the
// first usable one is picked. The lookup is passed in as a function, so a row needs no change to
// the real environment of the test process.
QString chosenFor(const QMap<QByteArray, QByteArray> &environment)
{
    // A variable missing from the map comes back as a null QByteArray, while one set to "" comes
    // back empty but not null. The row with an empty LC_ALL needs both to count as unset, so that
    // LANG=pl_PL.UTF-8 still gives "pl".
    const QStringList wanted =
        platform::uiLanguagesFromEnvironment([&](const char *name) { return environment.value(QByteArray(name)); });
    // The real shipped list is used, so the rows rest on it: shipping "fi" or "sv" would change
    // what several of them must expect.
    return chooseLanguage(wanted, shippedLanguages());
}

TEST(Language, IsChosenFromTheEnvironment)
{
    // An empty result means either that nothing matched or that English was met first and ended
    // the search. With LANGUAGE=en_GB:de the answer is "", though "de" is shipped; with
    // fi:sv:nl:de the first two are passed over and "nl" wins before "de".
    const EnvironmentCase cases[] = {
        {"nothing set", {}, ""},
        {"the C locale", {{"LANG", "C"}}, ""},
        {"the C locale in UTF-8", {{"LC_ALL", "C.UTF-8"}}, ""},
        {"POSIX", {{"LANG", "POSIX"}}, ""},
        {"English", {{"LANG", "en_US.UTF-8"}}, ""},
        {"British English", {{"LANG", "en_GB.UTF-8"}}, ""},
        {"German", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"Austrian German takes German", {{"LANG", "de_AT.UTF-8"}}, "de"},
        {"a locale with a modifier", {{"LANG", "de_DE.UTF-8@euro"}}, "de"},
        {"a bare language", {{"LANG", "fr"}}, "fr"},
        {"Brazilian Portuguese", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"Portuguese of Portugal takes Brazil's", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {"Chinese of China", {{"LANG", "zh_CN.UTF-8"}}, "zh_CN"},
        {"Chinese of Singapore takes Simplified", {{"LANG", "zh_SG.UTF-8"}}, "zh_CN"},
        {"Chinese of Taiwan is not given Simplified", {{"LANG", "zh_TW.UTF-8"}}, ""},
        {"Chinese of Hong Kong is not given Simplified", {{"LANG", "zh_HK.UTF-8"}}, ""},
        {"Arabic of Egypt", {{"LANG", "ar_EG.UTF-8"}}, "ar"},
        {"Ukrainian", {{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {"a language not shipped", {{"LANG", "fi_FI.UTF-8"}}, ""},
        {"LC_MESSAGES over LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "fr"},
        {"LC_ALL over LC_MESSAGES",
         {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}},
         "it"},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja_JP:de"}}, "ja"},
        {"LANGUAGE's first shipped one", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fi:sv:nl:de"}}, "nl"},
        {"LANGUAGE naming English first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}}, ""},
        {"LANGUAGE with none shipped falls to the locale", {{"LANG", "ko_KR.UTF-8"}, {"LANGUAGE", "fi:sv"}}, "ko"},
        {"LANGUAGE with empty entries", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::tr::"}}, "tr"},
        {"LANGUAGE ignored in the C locale", {{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {"an empty LC_ALL is not set", {{"LC_ALL", ""}, {"LANG", "pl_PL.UTF-8"}}, "pl"},
    };
    for (const EnvironmentCase &c : cases)
        EXPECT_EQ(chosenFor(c.environment), QString::fromLatin1(c.language)) << c.name;
}

// Windows gives its display language and preferred languages as BCP 47 tags.
TEST(Language, IsChosenFromTheSystemsList)
{
    // These lists go straight to chooseLanguage, in hyphenated form, while the results keep the
    // underscore, as in "zh_CN". Traditional Chinese is passed over, not matched to Simplified, so
    // zh-Hant-TW followed by ja-JP gives "ja".
    const struct {
        const char *name;
        QStringList wanted;
        const char *language;
    } cases[] = {
        {"German of Germany", {"de-DE"}, "de"},
        {"Simplified Chinese with its script", {"zh-Hans-CN"}, "zh_CN"},
        {"Traditional Chinese with its script", {"zh-Hant-TW", "ja-JP"}, "ja"},
        {"English first", {"en-US", "de-DE"}, ""},
        {"Portuguese of Portugal", {"pt-PT"}, "pt_BR"},
        {"a language not shipped, then Spanish", {"ca-ES", "es-ES"}, "es"},
        {"nothing", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(chooseLanguage(c.wanted, shippedLanguages()), QString::fromLatin1(c.language)) << c.name;
}

} // namespace
