/*
 * Applies a save's edits to a text, checks their order and range, and resolves a journal record
 * when a file is held whole.
 */
#include "edits.h"

#include "save_journal.h"

#include <utility>

namespace plenora::fileplatform {

void TextRead::hold(std::string fileBytes)
{
    recorded = savejournal::recorded(fileBytes);
    bytes = std::move(fileBytes);
    // Taken last, because text() picks between the two members set above.
    size = text().size();
}

bool editsFit(std::span<const Edit> edits, std::uint64_t size)
{
    std::uint64_t at = 0;
    for (const Edit &edit : edits) {
        // Touching edits pass, since from may equal the previous end.
        if (edit.from < at || edit.to < edit.from || edit.to > size)
            return false;
        at = edit.to;
    }
    return true;
}

std::string edited(std::string_view text, std::span<const Edit> edits)
{
    std::size_t length = text.size();
    for (const Edit &edit : edits)
        length += edit.text.size();
    std::string out;
    out.reserve(length);
    std::uint64_t kept = 0;
    for (const Edit &edit : edits) {
        // Replacing [1, 3) of "abcdef" by "X" appends "a" and "X" here, then "def" after the loop.
        out.append(text.substr(kept, edit.from - kept)).append(edit.text);
        kept = edit.to;
    }
    out.append(text.substr(kept));
    return out;
}

} // namespace plenora::fileplatform
