// Marks an English text that the user interface shows in the user's language:
// lupdate finds it by this name (-tr-function-alias), and the model and the
// file layer, which have no Qt, keep the English text as it stands.
#pragma once

namespace plenora {

// `context` is the translation context the user interface looks the text up in.
constexpr const char *translatable(const char * /*context*/, const char *text)
{
    return text;
}

} // namespace plenora
