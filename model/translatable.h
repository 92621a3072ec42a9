// Marks an English text that the user interface shows in the user's language:
// lupdate finds it by this name (-tr-function-alias), and the model and the
// file layer, which have no Qt, keep the English text as it stands.
#pragma once

#include <string>
#include <string_view>

namespace plenora {

// `context` is the translation context the user interface looks the text up in.
constexpr const char *translatable(const char * /*context*/, const char *text)
{
    return text;
}

// A marked text in English with its places filled in one pass, %1 by first
// and %2 by second, so a value that holds "%1" or "%2" stays as it is.
// Built by appending: GCC 12 warns of an impossible overlap where
// std::string::replace is inlined into a thrower (-Wrestrict).
inline std::string fillPlaces(std::string_view text, std::string_view first, std::string_view second = {})
{
    std::string out;
    out.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out.append(text[i + 1] == '1' ? first : second);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace plenora
