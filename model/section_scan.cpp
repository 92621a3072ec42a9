#include "section_scan.h"

#include "settings_file.h"

#include <algorithm>
#include <utility>

namespace plenora::ini {

namespace {

#ifdef _WIN32
constexpr std::string_view NewLine = "\r\n";
#else
constexpr std::string_view NewLine = "\n";
#endif

// A UTF-8 byte-order mark before the first line is no part of that line; it
// stays where it is when the file is written.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

char lowered(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool onlyBlanks(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), isBlank);
}

// The section name of a header line "[name]", if it is one.
std::optional<std::string_view> sectionName(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(1, close - 1));
}

bool isComment(std::string_view line)
{
    line = trim(line);
    return !line.empty() && line.front() == ';';
}

std::optional<std::string_view> keyOf(std::string_view line)
{
    if (isComment(line))
        return std::nullopt;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return trim(line.substr(0, eq));
}

// The value a key line holds, as a read gives it.
std::string valueOf(std::string_view line)
{
    std::string_view value = trim(line.substr(line.find('=') + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return std::string(value.substr(0, SettingsFile::MaxValueLength));
}

// The value as its line holds it. A read trims blanks, drops a line end's CR
// and takes off one pair of enclosing double quotes; a value that any of that
// would change is written inside quotes, so it reads back as it was. Any
// other value is written bare, as it always was. (A line feed cannot be held.)
std::string storedValue(std::string_view value)
{
    const bool padded = !value.empty() && (isBlank(value.front()) || isBlank(value.back()) || value.back() == '\r');
    const bool enclosed = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    if (!padded && !enclosed)
        return std::string(value);
    std::string quoted;
    quoted.reserve(value.size() + 2);
    quoted.append(1, '"').append(value).append(1, '"');
    return quoted;
}

std::string lineOf(std::string_view key, std::string_view value)
{
    return std::string(key) + "=" + storedValue(value);
}

// Files copied from Windows keep their CR LF when we add lines to them: the
// form of the first line end in text, the system's where there is none.
std::string_view newlineOf(std::string_view text)
{
    const std::size_t nl = text.find('\n');
    if (nl == std::string_view::npos)
        return NewLine;
    return (nl > 0 && text[nl - 1] == '\r') ? std::string_view("\r\n") : std::string_view("\n");
}

// Ends a last line that has no line end. One left with a lone CR needs only
// the LF: another CR before it would become part of that line's text.
std::string_view lineEndAfter(char last, std::string_view nl)
{
    return last == '\r' ? std::string_view("\n") : nl;
}

} // namespace

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowered(a[i]) != lowered(b[i]))
            return false;
    return true;
}

SectionScan::SectionScan(std::string_view section, std::span<const std::string_view> keys)
    : section_(section), keys_(keys.begin(), keys.end()), missing_(keys.size()), keyLines_(keys.size())
{}

void SectionScan::feed(std::string_view piece)
{
    if (!started_) {
        const std::size_t need = std::min(piece.size(), Utf8Bom.size() - head_.size());
        head_.append(piece.substr(0, need));
        piece.remove_prefix(need);
        if (head_.size() < Utf8Bom.size())
            return;
        start();
    }
    take(piece);
}

// The first bytes are in: a byte-order mark is skipped, the first line
// starting after it.
void SectionScan::start()
{
    started_ = true;
    const std::string head = std::exchange(head_, {});
    if (head != Utf8Bom) {
        take(head);
        return;
    }
    byteOrderMark_ = true;
    size_ = lineBegin_ = head.size();
    lastByte_ = head.back();
}

void SectionScan::take(std::string_view piece)
{
    if (piece.empty())
        return;
    const std::uint64_t base = size_;
    if (!newline_) {
        const std::size_t nl = piece.find('\n');
        if (nl != std::string_view::npos)
            newline_ = (nl > 0 ? piece[nl - 1] : lastByte_) == '\r' && base + nl > 0 ? std::string_view("\r\n")
                                                                                     : std::string_view("\n");
    }
    size_ += piece.size();
    lastByte_ = piece.back();

    std::size_t pos = 0;
    while (pos < piece.size()) {
        if (carrying_) {
            const std::size_t nl = piece.find('\n', pos);
            carried_.append(piece.substr(pos, (nl == std::string_view::npos ? piece.size() : nl) - pos));
            if (nl == std::string_view::npos)
                return;
            carrying_ = false;
            pos = nl + 1;
            const std::string text = std::exchange(carried_, {});
            line(text, lineBegin_, base + pos, true);
            lineBegin_ = base + pos;
            onlyBlanks_ = true;
            continue;
        }
        switch (mode_) {
        case Mode::Seeking:
            pos = seek(piece, pos, base);
            break;
        case Mode::InSection:
            pos = sectionLines(piece, pos, base);
            break;
        case Mode::Done:
            return;
        }
    }
}

// Before the section: only a line whose first non-blank byte is '[' can be
// its header, so the scan goes from one '[' to the next rather than through
// every line, and a large text before the section costs little more than
// reading it. Returns where to go on.
std::size_t SectionScan::seek(std::string_view piece, std::size_t pos, std::uint64_t base)
{
    for (;;) {
        const std::size_t open = piece.find('[', pos);
        if (open == std::string_view::npos) {
            const std::size_t nl = piece.rfind('\n');
            if (nl != std::string_view::npos && nl >= pos) {
                lineBegin_ = base + nl + 1;
                onlyBlanks_ = onlyBlanks(piece.substr(nl + 1));
            } else {
                onlyBlanks_ = onlyBlanks_ && onlyBlanks(piece.substr(pos));
            }
            return piece.size();
        }
        std::size_t first = open;
        while (first > pos && isBlank(piece[first - 1]))
            --first;
        const bool lineStart = first > pos ? piece[first - 1] == '\n' : onlyBlanks_;
        if (first > pos && lineStart)
            lineBegin_ = base + first;
        // Only a line starting with '[' can be the header, and most headers
        // name other sections: those are told from their first bytes (most
        // by the one after the '['), with no look for the line's end, and the
        // search goes on from there.
        const char next = open + 1 < piece.size() ? piece[open + 1] : ' ';
        const bool otherName = !isBlank(next) && !section_.empty() && lowered(next) != lowered(section_.front());
        if (!lineStart || otherName || !mayName(piece.substr(open + 1))) {
            onlyBlanks_ = false;
            pos = open + 1;
            continue;
        }
        const std::size_t nl = piece.find('\n', open);
        if (nl == std::string_view::npos) {
            // The header's own text from its '[': the blanks before it change no name.
            carried_.assign(piece.substr(open));
            carrying_ = true;
            return piece.size();
        }
        line(piece.substr(open, nl - open), lineBegin_, base + nl + 1, true);
        lineBegin_ = base + nl + 1;
        onlyBlanks_ = true;
        return nl + 1;
    }
}

// Whether a header line whose text after its '[' begins so may name the
// section: false only when it cannot (sectionName() is what decides).
bool SectionScan::mayName(std::string_view rest) const
{
    std::size_t i = 0;
    while (i < rest.size() && isBlank(rest[i]))
        ++i;
    for (const char c : section_) {
        if (i == rest.size())
            return true;
        if (lowered(rest[i]) != lowered(c))
            return false;
        ++i;
    }
    while (i < rest.size() && isBlank(rest[i]))
        ++i;
    return i == rest.size() || rest[i] == ']';
}

// In the section every line counts. Returns where to go on.
std::size_t SectionScan::sectionLines(std::string_view piece, std::size_t pos, std::uint64_t base)
{
    while (mode_ == Mode::InSection && pos < piece.size()) {
        lineBegin_ = base + pos;
        const std::size_t nl = piece.find('\n', pos);
        if (nl == std::string_view::npos) {
            carried_.assign(piece.substr(pos));
            carrying_ = true;
            return piece.size();
        }
        line(piece.substr(pos, nl - pos), lineBegin_, base + nl + 1, true);
        pos = nl + 1;
    }
    lineBegin_ = base + pos;
    onlyBlanks_ = true;
    return pos;
}

// One whole line (without its line feed): next is where the following one
// starts.
void SectionScan::line(std::string_view text, std::uint64_t begin, std::uint64_t next, bool terminated)
{
    const bool cr = !text.empty() && text.back() == '\r';
    if (cr)
        text.remove_suffix(1);
    const std::optional<std::string_view> name = sectionName(text);
    if (mode_ == Mode::Seeking) {
        if (name && equalsNoCase(*name, section_)) {
            mode_ = Mode::InSection;
            hasHeader_ = true;
            sectionEnd_ = next;
            sectionEndHasNewline_ = terminated;
        }
        return;
    }
    if (name) {
        mode_ = Mode::Done;
        return;
    }
    if (!trim(text).empty()) {
        sectionEnd_ = next;
        sectionEndHasNewline_ = terminated;
    }
    if (missing_ == 0)
        return;
    if (const std::optional<std::string_view> key = keyOf(text))
        for (std::size_t i = 0; i < keys_.size(); ++i)
            if (!keyLines_[i] && equalsNoCase(*key, keys_[i])) {
                const std::uint64_t end = next - (terminated ? 1 : 0) - (cr ? 1 : 0);
                keyLines_[i] = KeyLine{begin, end, std::string(text)};
                --missing_;
            }
}

void SectionScan::finish()
{
    if (finished_)
        return;
    finished_ = true;
    if (!started_)
        start();
    if (carrying_) {
        carrying_ = false;
        const std::string text = std::exchange(carried_, {});
        line(text, lineBegin_, size_, false);
    }
}

std::vector<std::optional<std::string>> SectionScan::values()
{
    finish();
    std::vector<std::optional<std::string>> found;
    found.reserve(keyLines_.size());
    for (const std::optional<KeyLine> &line : keyLines_)
        found.push_back(line ? std::optional<std::string>(valueOf(line->text)) : std::nullopt);
    return found;
}

std::vector<fileplatform::Edit> SectionScan::edits(std::span<const std::string_view> values)
{
    finish();
    // The lines replaced in place, in the text's order; the others are added.
    std::vector<std::size_t> inPlace, added;
    for (std::size_t i = 0; i < keys_.size(); ++i)
        (keyLines_[i] ? inPlace : added).push_back(i);
    std::sort(inPlace.begin(), inPlace.end(),
              [&](std::size_t a, std::size_t b) { return keyLines_[a]->begin < keyLines_[b]->begin; });
    std::vector<fileplatform::Edit> edits;
    edits.reserve(inPlace.size() + 1);
    for (const std::size_t i : inPlace)
        edits.push_back({keyLines_[i]->begin, keyLines_[i]->end, lineOf(keys_[i], values[i])});
    if (added.empty())
        return edits;

    // The added lines go where the section's last non-blank line ends, or
    // after the whole text; before is the byte in front of them then.
    fileplatform::Edit add;
    add.from = add.to = hasHeader_ ? sectionEnd_ : size_;
    const bool replacedLast = !edits.empty() && edits.back().to == add.from;
    const char before = replacedLast ? edits.back().text.back() : lastByte_;
    std::string_view nl = newline_.value_or(NewLine);
    if (hasHeader_) {
        if (!sectionEndHasNewline_)
            add.text.append(lineEndAfter(before, nl));
    } else {
        if (size_ > (byteOrderMark_ ? Utf8Bom.size() : 0) && lastByte_ != '\n')
            add.text.append(lineEndAfter(lastByte_, nl));
        add.text.append("[").append(section_).append("]").append(nl);
    }
    for (std::size_t k = 0; k < added.size(); ++k) {
        add.text.append(lineOf(keys_[added[k]], values[added[k]])).append(nl);
        // A text that had no line end takes the file's line end from the
        // first line end written into it, as the next write would.
        if (k == 0 && !newline_)
            nl = newlineOf(add.from == 0 ? add.text : std::string(1, before) + add.text);
    }
    edits.push_back(std::move(add));
    return edits;
}

} // namespace plenora::ini
