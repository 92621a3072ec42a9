#include "save_failure.h"

#include <string_view>

namespace plenora::fileplatform {

std::string SaveFailure::text() const
{
    // One pass, so a path that holds "%2" stays as it is.
    const std::string_view words = sentence ? sentence : "";
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == '%' && i + 1 < words.size() && (words[i + 1] == '1' || words[i + 1] == '2')) {
            out += words[i + 1] == '1' ? path : reason;
            ++i;
        } else {
            out += words[i];
        }
    }
    return out;
}

} // namespace plenora::fileplatform
