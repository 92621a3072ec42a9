/*
 * Builds the record that protects a rewrite in place, and reads it back. plan() computes what to
 * write without touching a file; its caller must write the tail before the front and cut the file
 * last. recorded() rebuilds the new text from the unchanged front bytes and the hexadecimal lines,
 * and accepts it only if the length and hash agree. mayEndWithRecord() is the cheap test on the
 * last bytes that shows whether the full parse is needed.
 */
#include "save_journal.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace plenora::savejournal {

namespace {

constexpr std::string_view Begin = ";~plenora-save-begin\n";
constexpr std::string_view End = ";~plenora-save-end ";
constexpr std::string_view LinePrefix = ";~";
constexpr std::size_t DigitsPerLine = 64;
constexpr char HexDigits[] = "0123456789abcdef";

// FNV-1a: enough to tell a complete record from a torn one.
std::uint64_t hashOf(std::string_view a, std::string_view b)
{
    std::uint64_t h = 1469598103934665603ULL;
    for (std::string_view part : {a, b})
        for (const char c : part) {
            h ^= static_cast<unsigned char>(c);
            h *= 1099511628211ULL;
        }
    return h;
}

// Takes lowercase digits only, the form plan() writes; -1 marks anything else.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads one number and the blank after it (or the line end after the last).
bool number(std::string_view &in, std::uint64_t &out, int base, char after)
{
    const auto [ptr, ec] = std::from_chars(in.data(), in.data() + in.size(), out, base);
    // A number that overflows, is missing or runs to the end of the input without its closing
    // character is refused. On success the input moves past that character.
    if (ec != std::errc() || ptr == in.data() || ptr == in.data() + in.size() || *ptr != after)
        return false;
    in.remove_prefix(static_cast<std::size_t>(ptr - in.data()) + 1);
    return true;
}

} // namespace

Plan plan(std::string_view oldText, std::string_view newText)
{
    Plan p;
    const auto shared = std::mismatch(oldText.begin(), oldText.end(), newText.begin(), newText.end());
    const auto keep = static_cast<std::size_t>(shared.second - newText.begin());
    p.frontAt = keep;
    // A view, so newText must outlive the plan.
    p.front = newText.substr(keep);
    p.newSize = newText.size();
    p.tailAt = oldText.size();

    // The old text's last line keeps its value: it gets its line end before
    // the record's lines start.
    if (!oldText.empty() && oldText.back() != '\n')
        p.tail += '\n';
    // The record lies past the new text too, so writing the front never
    // touches it.
    const std::size_t at = std::max(oldText.size() + p.tail.size(), newText.size());
    // With old "a=1" and new "a=1\nb=2\n", the line end makes 4 bytes, the new text needs 8, so
    // four blank lines follow and the record starts at 8.
    p.tail.append(at - oldText.size() - p.tail.size(), '\n');

    const std::string_view rest = newText.substr(keep);
    // Two digits a byte, three more characters for each full line and room for the end line; this
    // only spares reallocations.
    p.tail.reserve(p.tail.size() + Begin.size() + rest.size() * 2 + rest.size() / DigitsPerLine * 3 + 96);
    p.tail.append(Begin);
    for (std::size_t i = 0; i < rest.size(); i += DigitsPerLine / 2) {
        p.tail.append(LinePrefix);
        for (const char c : rest.substr(i, DigitsPerLine / 2)) {
            const auto byte = static_cast<unsigned char>(c);
            p.tail += HexDigits[byte >> 4];
            p.tail += HexDigits[byte & 15];
        }
        p.tail += '\n';
    }
    p.tail.append(End);
    const auto put = [&p](std::uint64_t value, int base, char after) {
        char digits[24]; // room for any 64-bit value in decimal (20 digits)
        p.tail.append(digits, std::to_chars(std::begin(digits), std::end(digits), value, base).ptr).push_back(after);
    };
    put(keep, 10, ' ');
    put(newText.size(), 10, ' ');
    // Hashing the two parts in sequence equals hashing the whole new text, so a changed front byte
    // also invalidates the record.
    put(hashOf(newText.substr(0, keep), rest), 16, ' ');
    put(at, 10, '\n');
    return p;
}

bool mayEndWithRecord(std::string_view tail, bool whole)
{
    if (tail.empty() || tail.back() != '\n')
        return false;
    // The search starts before the final line end to find where the last line begins; a tail of
    // one byte has nothing before it, and size - 2 would wrap.
    const std::size_t before = tail.size() < 2 ? std::string_view::npos : tail.rfind('\n', tail.size() - 2);
    // A last line that starts before the tail may be a record's end line.
    if (before == std::string_view::npos && !whole)
        return true;
    return tail.substr(before + 1).starts_with(End); // npos + 1 == 0
}

std::optional<std::string> recorded(std::string_view bytes)
{
    if (bytes.size() < Begin.size() + End.size() || bytes.back() != '\n')
        return std::nullopt;
    // The size check above keeps this subtraction from wrapping.
    const std::size_t endLine = bytes.rfind('\n', bytes.size() - 2) + 1; // npos + 1 == 0
    std::string_view last = bytes.substr(endLine);
    if (!last.starts_with(End))
        return std::nullopt;
    last.remove_prefix(End.size());
    std::uint64_t keep = 0, size = 0, hash = 0, at = 0;
    if (!number(last, keep, 10, ' ') || !number(last, size, 10, ' ') || !number(last, hash, 16, ' ') ||
        !number(last, at, 10, '\n') || !last.empty())
        return std::nullopt;
    // The order matters: at is known to be within endLine before the subtraction and the substr
    // use it. The kept bytes must also end before the record.
    if (keep > size || keep > at || at > endLine || endLine - at < Begin.size() ||
        bytes.substr(at, Begin.size()) != Begin)
        return std::nullopt;

    // These bytes are the same in both texts and the front is written only after them, so they are
    // intact even when the front is torn.
    std::string text(bytes.substr(0, keep));
    text.reserve(size);
    std::string_view lines = bytes.substr(at + Begin.size(), endLine - at - Begin.size());
    // A new text that only shortens the old one has no digit lines: "a=1\nb=2\n" cut to "a=1\n"
    // keeps 4 of 4 bytes and skips this loop.
    while (!lines.empty()) {
        const std::size_t nl = lines.find('\n');
        if (nl == std::string_view::npos || !lines.starts_with(LinePrefix))
            return std::nullopt;
        const std::string_view digits = lines.substr(LinePrefix.size(), nl - LinePrefix.size());
        // The last line may be shorter than 64 digits, but half a byte or an empty line spoils the
        // record.
        if (digits.empty() || digits.size() % 2 != 0 || digits.size() > DigitsPerLine)
            return std::nullopt;
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            const int high = hexValue(digits[i]), low = hexValue(digits[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            text += static_cast<char>(high * 16 + low);
        }
        // Stops as soon as the lines hold more than the stated size.
        if (text.size() > size)
            return std::nullopt;
        lines.remove_prefix(nl + 1);
    }
    if (text.size() != size ||
        hashOf(std::string_view(text).substr(0, keep), std::string_view(text).substr(keep)) != hash)
        return std::nullopt;
    return text;
}

} // namespace plenora::savejournal
