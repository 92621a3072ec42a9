#include "settings_file.h"

#include "errors.h"
#include "platform/file_platform.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace plenora {

namespace {

#ifdef _WIN32
constexpr std::string_view NewLine = "\r\n";
#else
constexpr std::string_view NewLine = "\n";
#endif

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A UTF-8 byte-order mark before the first line is no part of that line; it
// stays where it is when the file is written.
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

std::size_t firstLineOffset(std::string_view content)
{
    return content.starts_with(Utf8Bom) ? Utf8Bom.size() : 0;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// One line of the file: its text without the line end, and where it lies.
struct Line {
    std::string_view text;
    std::size_t begin; // offset of the first character
    std::size_t end;   // offset just past the text, before the line end
    std::size_t next;  // offset of the following line
    bool terminated;   // ends in a line feed (a lone CR at the end does not)
};

std::optional<Line> lineAt(std::string_view content, std::size_t pos)
{
    if (pos >= content.size())
        return std::nullopt;
    std::size_t nl = content.find('\n', pos);
    std::size_t next = nl == std::string_view::npos ? content.size() : nl + 1;
    std::size_t end = nl == std::string_view::npos ? content.size() : nl;
    if (end > pos && content[end - 1] == '\r')
        --end;
    return Line{content.substr(pos, end - pos), pos, end, next, nl != std::string_view::npos};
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

// The header line of the first section of that name. Only a line whose first
// non-blank character is '[' can be one, so the search goes from one '[' to
// the next rather than through every line: a large file before the section
// costs little more than reading it.
std::optional<Line> findHeader(std::string_view content, std::string_view section)
{
    const std::size_t first = firstLineOffset(content);
    std::size_t pos = first;
    while ((pos = content.find('[', pos)) != std::string_view::npos) {
        std::size_t start = pos;
        while (start > first && isBlank(content[start - 1]))
            --start;
        if (start != first && content[start - 1] != '\n') {
            // Not the line's first character: no header on this line.
            const std::size_t nl = content.find('\n', pos);
            if (nl == std::string_view::npos)
                break;
            pos = nl + 1;
            continue;
        }
        const std::optional<Line> line = lineAt(content, start);
        if (auto name = sectionName(line->text); name && equalsNoCase(*name, section))
            return line;
        pos = line->next;
    }
    return std::nullopt;
}

struct Found {
    std::optional<std::size_t> header;         // offset of the section's header line
    std::size_t sectionEnd = 0;                // offset just past the section's last non-blank line
    bool sectionEndHasNewline = false;         // that line carries its line end
    std::vector<std::optional<Line>> keyLines; // by key: its first line in the section
};

// The first section of that name and, inside it, the first line with each
// key, in one scan.
Found locate(std::string_view content, std::string_view section, std::span<const std::string_view> keys)
{
    Found found;
    found.keyLines.resize(keys.size());
    const std::optional<Line> header = findHeader(content, section);
    if (!header)
        return found;
    found.header = header->begin;
    found.sectionEnd = header->next;
    found.sectionEndHasNewline = header->terminated;
    std::size_t missing = keys.size();
    for (std::optional<Line> line = lineAt(content, header->next); line; line = lineAt(content, line->next)) {
        if (sectionName(line->text))
            break;
        if (!trim(line->text).empty()) {
            found.sectionEnd = line->next;
            found.sectionEndHasNewline = line->terminated;
        }
        if (missing == 0)
            continue;
        if (auto k = keyOf(line->text))
            for (std::size_t i = 0; i < keys.size(); ++i)
                if (!found.keyLines[i] && equalsNoCase(*k, keys[i])) {
                    found.keyLines[i] = line;
                    --missing;
                }
    }
    return found;
}

// The value a key line holds, as a read gives it.
std::string valueOf(const Line &line)
{
    std::string_view value = trim(line.text.substr(line.text.find('=') + 1));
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

// Files copied from Windows keep their CR LF when we add lines to them.
std::string_view newlineOf(std::string_view content)
{
    const std::size_t nl = content.find('\n');
    if (nl == std::string_view::npos)
        return NewLine;
    return (nl > 0 && content[nl - 1] == '\r') ? std::string_view("\r\n") : std::string_view("\n");
}

// Ends a last line that has no line end. One left with a lone CR needs only
// the LF: another CR before it would become part of that line's text.
std::string_view lineEndAfter(std::string_view text, std::string_view nl)
{
    return (!text.empty() && text.back() == '\r') ? std::string_view("\n") : nl;
}

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Whether a run of writes can be made in one scan: the section's header
// names it, and each written line is found again by the next write of its
// key (the key is what a line gives back, the value holds no line feed).
// Other runs are made a write at a time.
bool oneScanWrites(std::string_view section, const SettingsFile::Values &values)
{
    const auto proper = [](std::string_view name, std::string_view refused) {
        return name.find_first_of(refused) == std::string_view::npos &&
               (name.empty() || (!isBlank(name.front()) && !isBlank(name.back())));
    };
    if (!proper(section, "]\n"))
        return false;
    return std::all_of(values.begin(), values.end(), [&](const auto &pair) {
        const std::string_view key = pair.first;
        return proper(key, "=\n") && !key.starts_with(';') && !key.starts_with('[') &&
               pair.second.find('\n') == std::string::npos;
    });
}

} // namespace

namespace ini {

std::vector<std::optional<std::string>> findValues(std::string_view content, std::string_view section,
                                                   std::span<const std::string_view> keys)
{
    const Found found = locate(content, section, keys);
    std::vector<std::optional<std::string>> values;
    values.reserve(keys.size());
    for (const std::optional<Line> &line : found.keyLines)
        values.push_back(line ? std::optional<std::string>(valueOf(*line)) : std::nullopt);
    return values;
}

std::optional<std::string> findValue(std::string_view content, std::string_view section, std::string_view key)
{
    return std::move(findValues(content, section, std::span(&key, 1)).front());
}

std::string readValue(std::string_view content, std::string_view section, std::string_view key, std::string_view def)
{
    std::optional<std::string> value = findValue(content, section, key);
    return value ? std::move(*value) : std::string(def);
}

std::string writeValue(std::string_view content, std::string_view section, std::string_view key, std::string_view value)
{
    return writeValues(content, section, SettingsFile::Values{{std::string(key), std::string(value)}});
}

namespace {

// One line per key, where its first write puts it, as its last write gives
// it (a key's later writes find the line its first one made).
struct Entry {
    std::string_view key;
    std::string_view value;
};

std::vector<Entry> entriesOf(const SettingsFile::Values &values)
{
    std::vector<Entry> entries;
    for (const auto &pair : values) {
        const Entry entry{pair.first, pair.second};
        const auto same = std::find_if(entries.begin(), entries.end(),
                                       [&](const Entry &e) { return equalsNoCase(e.key, entry.key); });
        if (same == entries.end())
            entries.push_back(entry);
        else
            *same = entry;
    }
    return entries;
}

std::string lineOf(const Entry &e)
{
    return std::string(e.key) + "=" + storedValue(e.value);
}

// Adds the lines of the keys the section lacks at its end (the section at
// the end of the text when there is none), after the text up to there.
void addLines(std::string &out, std::size_t &copied, std::string_view content, std::string_view section,
              const Found &found, const std::vector<Entry> &entries, const std::vector<std::size_t> &appended)
{
    std::string_view nl = newlineOf(content);
    const bool hadNewline = content.find('\n') != std::string_view::npos;
    std::size_t from = 0; // where out starts to differ from the text before the first added line
    if (found.header) {
        out.append(content.substr(copied, found.sectionEnd - copied));
        copied = found.sectionEnd;
        from = out.size();
        if (!found.sectionEndHasNewline)
            out.append(lineEndAfter(out, nl));
    } else {
        out.append(content.substr(copied));
        copied = content.size();
        from = out.size();
        const std::string_view lines = content.substr(firstLineOffset(content));
        if (!lines.empty() && lines.back() != '\n')
            out.append(lineEndAfter(lines, nl));
        out.append("[").append(section).append("]").append(nl);
    }
    for (std::size_t k = 0; k < appended.size(); ++k) {
        out.append(lineOf(entries[appended[k]])).append(nl);
        // A text that had no line end takes the file's line end from the
        // first line end written into it, as the next write would.
        if (k == 0 && !hadNewline)
            nl = newlineOf(std::string_view(out).substr(from == 0 ? 0 : from - 1));
    }
}

} // namespace

std::string writeValues(std::string_view content, std::string_view section, const SettingsFile::Values &values)
{
    if (values.size() != 1 && !oneScanWrites(section, values)) {
        std::string out(content);
        for (const auto &[key, value] : values)
            out = writeValue(out, section, key, value);
        return out;
    }
    const std::vector<Entry> entries = entriesOf(values);
    std::vector<std::string_view> keys;
    keys.reserve(entries.size());
    std::size_t added = 0;
    for (const Entry &e : entries) {
        keys.push_back(e.key);
        added += e.key.size() + e.value.size() + 5;
    }
    const Found found = locate(content, section, keys);

    // The lines replaced in place, in file order; the others are added.
    std::vector<std::size_t> inPlace, appended;
    for (std::size_t i = 0; i < entries.size(); ++i)
        (found.keyLines[i] ? inPlace : appended).push_back(i);
    std::sort(inPlace.begin(), inPlace.end(),
              [&](std::size_t a, std::size_t b) { return found.keyLines[a]->begin < found.keyLines[b]->begin; });

    std::string out;
    out.reserve(content.size() + added + section.size() + 8);
    std::size_t copied = 0;
    for (const std::size_t i : inPlace) {
        const Line &line = *found.keyLines[i];
        out.append(content.substr(copied, line.begin - copied)).append(lineOf(entries[i]));
        copied = line.end;
    }
    if (!appended.empty())
        addLines(out, copied, content, section, found, entries, appended);
    out.append(content.substr(copied));
    return out;
}

} // namespace ini

std::string SettingsFile::read(std::string_view section, std::string_view key, std::string_view def) const
{
    const Key one{key, def};
    return std::move(read(section, std::span(&one, 1)).front());
}

std::vector<std::string> SettingsFile::read(std::string_view section, std::span<const Key> keys) const
{
    // Each name after its length, so no two requests read alike.
    std::string asked;
    const auto ask = [&](std::string_view name) {
        asked.append(std::to_string(name.size())).append(1, ':').append(lowered(name));
    };
    ask(section);
    for (const Key &key : keys)
        ask(key.name);
    if (!cache_ || !cache_->settled || cache_->asked != asked || fileplatform::stampOf(path_) != cache_->stamp) {
        const auto readAt = std::chrono::system_clock::now();
        const fileplatform::Content content = fileplatform::readContent(path_);
        Cache fresh;
        fresh.stamp = content.stamp;
        // A change in the same tick of the file system's clock as this read
        // would leave the stamp as it is: until the last change is old
        // enough, every read looks again.
        const auto settledBefore =
            std::chrono::duration_cast<std::chrono::nanoseconds>((readAt - SettledAfter).time_since_epoch()).count();
        fresh.settled = !fresh.stamp || std::max(fresh.stamp->modified, fresh.stamp->changed) < settledBefore;
        fresh.asked = std::move(asked);
        if (content.text) {
            std::vector<std::string_view> names;
            names.reserve(keys.size());
            for (const Key &key : keys)
                names.push_back(key.name);
            fresh.values = ini::findValues(*content.text, section, names);
        } else {
            fresh.values.assign(keys.size(), std::nullopt);
        }
        cache_ = std::move(fresh);
    }
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        values.emplace_back(cache_->values[i] ? std::string_view(*cache_->values[i]) : keys[i].def);
    return values;
}

void SettingsFile::write(std::string_view section, std::string_view key, std::string_view value) const
{
    write(section, Values{{std::string(key), std::string(value)}});
}

void SettingsFile::write(std::string_view section, const Values &values) const
{
    const auto change = [&](const std::optional<std::string> &current) {
        return ini::writeValues(current ? std::string_view(*current) : std::string_view(), section, values);
    };
    cache_.reset();
    const fileplatform::ReplaceResult result = fileplatform::replaceContent(path_, change, lockWait_);
    if (!result) {
        std::string reason = result.failure;
        if (!reason.empty()) {
            reason.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front())));
            reason += '.';
        }
        throw SettingsWriteError(fileplatform::shownPath(path_), reason, result.busy);
    }
}

} // namespace plenora
