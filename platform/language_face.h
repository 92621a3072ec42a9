// The face the desktop's font configuration picks for a language's texts.
#pragma once

#include <QString>
#include <QStringList>

namespace plenora::platform {

enum class Generic { SansSerif, Serif };

// Of `candidates`, the families that have `language`'s letters ("ja",
// "zh_CN", "ar"), the one the desktop's font configuration (fontconfig, with
// the user's rules and the system's) picks for `generic` texts in that
// language, as the desktop's own programs pick it; empty without candidates,
// and on Windows, where the system's font linking finds the letters.
QString languageFace(const QString &language, Generic generic, const QStringList &candidates);

} // namespace plenora::platform
