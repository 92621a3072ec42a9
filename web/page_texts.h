// The texts only the web page shows, marked as the program's own are, so
// lupdate keeps them in translations/*.ts beside the others; the page takes
// them from the model's module (bindings.cpp) and looks each up by context.
#pragma once

#include "model/translatable.h"

namespace plenora::page {

inline constexpr const char *TextsContext = "plenora::Page";
inline constexpr const char *OpenSettingsFile = translatable("plenora::Page", "Open settings file…");
inline constexpr const char *SaveSettingsFile = translatable("plenora::Page", "Save settings file…");
// The error report's button that shows the details.
inline constexpr const char *Details = translatable("plenora::Page", "Details");
// The name of the language choice.
inline constexpr const char *Language = translatable("plenora::Page", "Language");

} // namespace plenora::page
