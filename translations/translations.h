// The program's texts in the languages it ships besides English, compiled
// from translations/plenora_<language>.ts and carried in its resources.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>

namespace plenora {

// The languages shipped besides English, by their translation file's name
// ("de", "pt_BR", "zh_CN").
QStringList shippedLanguages();

// The program's translation for `language`; null for English or when it
// cannot be loaded. It needs no application object, so the lines written
// before there is one speak the language too.
std::unique_ptr<QTranslator> loadTranslation(const QString &language);

} // namespace plenora
