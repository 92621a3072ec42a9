#include "settings_file.h"

#include "errors.h"
#include "platform/file_platform.h"
#include "section_scan.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace plenora {

namespace {

using ini::equalsNoCase;
using ini::isBlank;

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

// One line per key, where its first write puts it, as its last write gives
// it (a key's later writes find the line its first one made).
struct Entries {
    std::vector<std::string_view> keys;
    std::vector<std::string_view> values;
};

Entries entriesOf(const SettingsFile::Values &values)
{
    Entries entries;
    for (const auto &pair : values) {
        const auto same = std::find_if(entries.keys.begin(), entries.keys.end(),
                                       [&](std::string_view k) { return equalsNoCase(k, pair.first); });
        if (same == entries.keys.end()) {
            entries.keys.emplace_back(pair.first);
            entries.values.emplace_back(pair.second);
        } else {
            const auto at = static_cast<std::size_t>(same - entries.keys.begin());
            entries.keys[at] = pair.first;
            entries.values[at] = pair.second;
        }
    }
    return entries;
}

// The OK button's change: the file's text goes through one scan a piece at
// a time, and the change is the few edits that scan finds.
class ValuesChange final : public fileplatform::PieceChange {
public:
    ValuesChange(std::string_view section, const SettingsFile::Values &values)
        : section_(section), values_(values), entries_(entriesOf(values))
    {
        if (values.size() == 1 || oneScanWrites(section, values))
            scan_.emplace(section, entries_.keys);
    }

    void read(std::string_view piece) override
    {
        if (scan_)
            scan_->feed(piece);
        else
            whole_.append(piece);
    }

    std::vector<fileplatform::Edit> edits() override
    {
        if (scan_)
            return scan_->edits(entries_.values);
        std::vector<fileplatform::Edit> all(1);
        all.front().to = whole_.size();
        all.front().text = ini::writeValues(whole_, section_, values_);
        return all;
    }

private:
    std::string_view section_;
    const SettingsFile::Values &values_;
    Entries entries_;
    std::optional<ini::SectionScan> scan_;
    std::string whole_; // the text, for a run made a write at a time
};

} // namespace

namespace ini {

std::vector<std::optional<std::string>> findValues(std::string_view content, std::string_view section,
                                                   std::span<const std::string_view> keys)
{
    SectionScan scan(section, keys);
    scan.feed(content);
    return scan.values();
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

std::string writeValues(std::string_view content, std::string_view section, const SettingsFile::Values &values)
{
    if (values.size() != 1 && !oneScanWrites(section, values)) {
        std::string out(content);
        for (const auto &[key, value] : values)
            out = writeValue(out, section, key, value);
        return out;
    }
    const Entries entries = entriesOf(values);
    SectionScan scan(section, entries.keys);
    scan.feed(content);
    return fileplatform::edited(content, scan.edits(entries.values));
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
        std::vector<std::string_view> names;
        names.reserve(keys.size());
        for (const Key &key : keys)
            names.push_back(key.name);
        ini::SectionScan scan(section, names);
        Cache fresh;
        fresh.stamp = fileplatform::readPieces(path_, [&](std::string_view piece) { scan.feed(piece); });
        // A change in the same tick of the file system's clock as this read
        // would leave the stamp as it is: until the last change is old
        // enough, every read looks again.
        const auto settledBefore =
            std::chrono::duration_cast<std::chrono::nanoseconds>((readAt - SettledAfter).time_since_epoch()).count();
        fresh.settled = !fresh.stamp || std::max(fresh.stamp->modified, fresh.stamp->changed) < settledBefore;
        fresh.asked = std::move(asked);
        if (fresh.stamp)
            fresh.values = scan.values();
        else
            fresh.values.assign(keys.size(), std::nullopt);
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
    ValuesChange change(section, values);
    cache_.reset();
    try {
        fileplatform::replaceContent(path_, change, lockWait_);
    } catch (const fileplatform::SaveFailure &failure) {
        throw SettingsWriteError(fileplatform::shownPath(path_), failure);
    }
}

} // namespace plenora
