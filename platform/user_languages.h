// The user's languages, most wanted first, as the system keeps them.
#pragma once

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace plenora::platform {

// As the system gives them: the desktop's environment on Linux, the display
// language and the preferred languages after it on Windows.
QStringList uiLanguages();

// As a POSIX desktop sets them through the environment (read by `variable`):
// LANGUAGE's list, then the locale of messages (LC_ALL, LC_MESSAGES or LANG,
// the first one set). A C or POSIX locale means English whatever LANGUAGE
// says, as gettext reads it.
QStringList uiLanguagesFromEnvironment(const std::function<QByteArray(const char *)> &variable);

} // namespace plenora::platform
