// Rewriting a file in place so that a kill at any moment leaves it reading as
// the old text or the whole new one, where no second file can be made.
//
// The new text is first appended after the old one (past the end of both), as
// a record of comment lines that any reader of the settings format skips:
//
//   old text, a line end if it had none, blank lines up to the record,
//   ";~plenora-save-begin", the new bytes in hexadecimal, ";~" and 64 digits a
//   line, and ";~plenora-save-end KEEP SIZE HASH AT".
//
// Only then is the new text written over the front (from KEEP, the length the
// two texts share) and the file cut to its new length. A reader that finds a
// complete record at the end of a file takes the text it holds (the front's
// first KEEP bytes and the recorded rest) instead of the torn front; an
// incomplete one is a run of comments after the old text. The next save
// completes a record it finds before it starts its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plenora::savejournal {

// What a rewrite in place writes, in this order.
struct Plan {
    std::uint64_t tailAt = 0;  // the old text's length: where the tail goes
    std::string tail;          // a line end if needed, blank lines and the record
    std::uint64_t frontAt = 0; // where the new text starts to differ from the old
    std::string_view front;    // the new text from there (a view into newText)
    std::uint64_t newSize = 0; // the length the file is cut to at the end
};

Plan plan(std::string_view oldText, std::string_view newText);

// The text that a file's bytes hold: the recorded text when they end with a
// complete record, else nullopt (the bytes are the text).
std::optional<std::string> recorded(std::string_view bytes);

// How many of a file's last bytes a reader looks at first to tell whether
// it may end with a record.
inline constexpr std::size_t TailToLook = 4096;

// Whether bytes whose last TailToLook (or fewer, when whole) are tail may end
// with a complete record: where not, the bytes are the text, and the file can
// be read a piece at a time.
bool mayEndWithRecord(std::string_view tail, bool whole);

} // namespace plenora::savejournal
