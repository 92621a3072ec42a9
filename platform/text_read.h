// What both file layers keep of a save's read of the settings file; only the
// layers include this.
#pragma once

#include "file_platform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace plenora::fileplatform {

// How a file's text was read: a piece at a time, where the file cannot end
// with the record of an interrupted rewrite; else whole, the record resolved
// (save_journal.h).
struct TextRead {
    std::uint64_t size = 0;              // the text's length
    std::optional<std::string> bytes;    // the file's bytes, where read whole
    std::optional<std::string> recorded; // the text its record holds
    bool held() const { return bytes.has_value(); }
    std::string_view text() const { return recorded ? *recorded : *bytes; }
    // Keeps the file's bytes whole, the record they may end with resolved.
    void hold(std::string fileBytes);
};

// True when the edits come in order and stay within a text of size bytes, as
// every change gives them.
bool editsFit(std::span<const Edit> edits, std::uint64_t size);

} // namespace plenora::fileplatform
