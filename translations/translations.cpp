/*
 * Splits a compile-time, comma-separated list into language names and loads a translator from the
 * resource path made with such a name, or gives null.
 */
#include "translations.h"

namespace plenora {

QStringList shippedLanguages()
{
    return QString::fromLatin1(PLENORA_SHIPPED_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

std::unique_ptr<QTranslator> loadTranslation(const QString &language)
{
    if (language.isEmpty())
        return nullptr;
    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(QStringLiteral(":/i18n/plenora_") + language))
        return nullptr;
    return ours;
}

} // namespace plenora
