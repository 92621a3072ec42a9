// The language the program speaks: the first of the user's languages that it
// ships, else English, the language its texts are written in. English loads
// nothing, so an English start costs what it did before any translation.
#pragma once

#include "translations.h"

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace plenora {

struct Body;

// A body's name and its adjust panel caption in the user's language.
QString bodyName(const Body &body);
QString bodyCaption(const Body &body);

// The first of `wanted` ("de_AT.UTF-8", "pt-PT", "zh-Hans-CN") found in
// `shipped`, by the whole name or else by its language alone (pt_PT gets pt_BR);
// English ("en") and anything not shipped give an empty name: English.
// Traditional Chinese is not taken for Simplified.
QString chooseLanguage(const QStringList &wanted, const QStringList &shipped);

// Puts the program's translation and Qt's own for `language` in use, in the
// place of any installed before, and sets the layout direction of its script.
// English (an empty name) at start-up does nothing. False, and English, when
// the program's translation cannot be loaded. `ours`, when given, is the
// translation loadTranslation() gave for `language`, so it is not read twice.
bool installLanguage(const QString &language, std::unique_ptr<QTranslator> ours = nullptr);

// The language installLanguage() put in use; empty for English.
QString languageInUse();

// A value set into a sentence of the user's language (keys, a path, a
// number), wrapped in first-strong isolates so that it keeps its own
// direction among right-to-left words; in English as it is.
QString directionIsolated(const QString &value);

} // namespace plenora
