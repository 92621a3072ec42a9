// A save's change of the settings file's text, as edits of the current text,
// and what both file layers keep of the text they read for it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plenora::fileplatform {

// One edit of a text: its bytes [from, to) replaced by text.
struct Edit {
    std::uint64_t from = 0;
    std::uint64_t to = 0;
    std::string text;
};

// The text with the edits made, which come in order, none overlapping
// another or reaching past the text's end.
std::string edited(std::string_view text, std::span<const Edit> edits);

// True when the edits come in order and stay within a text of size bytes, as
// every change gives them.
bool editsFit(std::span<const Edit> edits, std::uint64_t size);

// A save's change, told the current text a piece at a time, so a large file
// is read once and never held whole, and the bytes it keeps are copied from
// the file to the new one.
class PieceChange {
public:
    virtual ~PieceChange() = default;
    // The next bytes of the current text, in order from its start: at least
    // once where there is a file (an empty file gives one empty piece),
    // never where there is none yet.
    virtual void read(std::string_view piece) = 0;
    // After the last piece: the new text, as edits of the current one (of
    // the empty text where there was no file), as for edited().
    virtual std::vector<Edit> edits() = 0;
};

// How a save's layer read the file's text: a piece at a time, where the file
// cannot end with the record of an interrupted rewrite; else whole, the
// record resolved (save_journal.h).
struct TextRead {
    std::uint64_t size = 0;              // the text's length
    std::optional<std::string> bytes;    // the file's bytes, where read whole
    std::optional<std::string> recorded; // the text its record holds
    bool held() const { return bytes.has_value(); }
    std::string_view text() const { return recorded ? *recorded : *bytes; }
    // Keeps the file's bytes whole, the record they may end with resolved.
    void hold(std::string fileBytes);
};

} // namespace plenora::fileplatform
