/*
 * Builds the list of wanted languages, from Qt's system locale on Windows and from environment
 * variables elsewhere, read through a callable so that other values can be supplied.
 */
#include "platform/user_languages.h"

#include <QLocale>
#include <QString>

namespace plenora::platform {

namespace {

bool isCLocale(const QByteArray &locale)
{
    return locale.isEmpty() || locale == "C" || locale == "POSIX" || locale.startsWith("C.");
}

} // namespace

QStringList uiLanguages()
{
#ifdef Q_OS_WIN
    return QLocale::system().uiLanguages();
#else
    return uiLanguagesFromEnvironment([](const char *name) { return qgetenv(name); });
#endif
}

QStringList uiLanguagesFromEnvironment(const std::function<QByteArray(const char *)> &variable)
{
    QByteArray locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        // A variable set to nothing counts as unset.
        if (!locale.isEmpty())
            break;
    }
    if (isCLocale(locale))
        return {};
    QStringList languages = QString::fromLocal8Bit(variable("LANGUAGE")).split(u':', Qt::SkipEmptyParts);
    // The locale comes last, codeset included: LANGUAGE=de:fr with LANG=en_US.UTF-8 gives de, fr,
    // en_US.UTF-8.
    languages.append(QString::fromLocal8Bit(locale));
    return languages;
}

} // namespace plenora::platform
