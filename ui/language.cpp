/*
 * Picks a shipped translation from a list of wanted languages, swaps the application's translators
 * and answers later questions from what is installed. chooseLanguage() only compares names and
 * touches no state; installLanguage() keeps the one shared record that languageInUse() and
 * directionIsolated() read. Body names and captions are looked up anew at each call, so they
 * follow whichever translators are installed then.
 */
#include "language.h"

#include "bodies.h"
#include "look.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

namespace plenora {

namespace {

// Owns both translators, since installTranslator() takes no ownership. The language is non-empty
// only while `ours` is held.
struct Installed {
    QString language;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed now;
    return now;
}

// "de_DE.UTF-8@euro" -> {"de", "DE"}; "zh-Hans-CN" -> {"zh", "Hans", "CN"}.
QStringList nameParts(QString name)
{
    for (const QChar end : {u'.', u'@'})
        if (const qsizetype at = name.indexOf(end); at >= 0)
            name.truncate(at);
    name.replace(u'-', u'_');
    QStringList parts = name.split(u'_', Qt::SkipEmptyParts);
    // Only the language part is lower-cased, so "DE_AT" still finds "de"; the later parts must
    // match in case.
    if (!parts.isEmpty())
        parts.front() = parts.front().toLower();
    return parts;
}

// Needs at least one part, as front() is read unchecked.
bool isTraditionalChinese(const QStringList &parts)
{
    static const QStringList traditional{QStringLiteral("Hant"), QStringLiteral("TW"), QStringLiteral("HK"),
                                         QStringLiteral("MO")};
    return parts.front() == u"zh" &&
           std::any_of(parts.begin() + 1, parts.end(), [](const QString &p) { return traditional.contains(p); });
}

} // namespace

QString bodyName(const Body &body)
{
    return QCoreApplication::translate("Bodies", body.name.data());
}

QString bodyCaption(const Body &body)
{
    return QCoreApplication::translate("Bodies", body.caption.data());
}

QString chooseLanguage(const QStringList &wanted, const QStringList &shipped)
{
    for (const QString &name : wanted) {
        const QStringList parts = nameParts(name);
        if (parts.isEmpty())
            continue;
        const QString &language = parts.front();
        // English ends the search even when a later wish is shipped: "en", "de" gives English, not
        // German.
        if (language == u"en")
            return {};
        if (isTraditionalChinese(parts))
            continue;
        // The last part is taken as the region, so a script in between drops out: zh-Hans-CN is
        // looked up as zh_CN.
        QString whole = language + u'_' + parts.back();
        if (parts.size() > 1 && shipped.contains(whole))
            return whole;
        for (const QString &candidate : shipped)
            if (candidate == language || candidate.startsWith(language + u'_'))
                return candidate;
    }
    return {};
}

bool installLanguage(const QString &language, std::unique_ptr<QTranslator> ours)
{
    Installed &now = installed();
    // Covers the English start-up too: both names are empty then, and nothing is loaded or set.
    if (language == now.language)
        return true;
    // Only a language chosen before (the tests) is taken away.
    for (auto *translator : {now.ours.get(), now.qt.get()})
        if (translator)
            QCoreApplication::removeTranslator(translator);
    // Destroys the old translators once they are removed, and leaves the record at English in case
    // loading fails below.
    now = {};
    if (!language.isEmpty()) {
        if (!ours)
            ours = loadTranslation(language);
        if (!ours) {
            useLanguageFaces({});
            return false;
        }
        // Qt's own texts (the edit menu, the report's buttons): beside the
        // program where a portable folder or the Windows package brings them,
        // else where the system's Qt keeps them.
        auto qt = std::make_unique<QTranslator>();
        const QString qtFile = QStringLiteral("qtbase_") + language;
        if (qt->load(qtFile, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")) ||
            qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            now.qt = std::move(qt);
        }
        // Installed after Qt's, because Qt searches the translator installed last first: the
        // program's own texts take precedence.
        QCoreApplication::installTranslator(ours.get());
        now.ours = std::move(ours);
        now.language = language;
    }
    // Set, not left to Qt's guess from its own translation, which may be missing.
    QGuiApplication::setLayoutDirection(language.isEmpty() ? Qt::LeftToRight : QLocale(language).textDirection());
    useLanguageFaces(language);
    return true;
}

QString languageInUse()
{
    return installed().language;
}

QString directionIsolated(const QString &value)
{
    if (installed().language.isEmpty())
        return value;
    // U+2068 opens the first-strong isolate and U+2069 closes it.
    return u'\u2068' + value + u'\u2069';
}

} // namespace plenora
