// The INI settings file (sections of key=value lines). Every read and every
// write goes to the file, so another writer's change is seen at once; what a
// read found is kept only to answer the next reads while the file is
// unchanged (a stat).
#pragma once

#include "platform/file_platform.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plenora {

class SettingsFile {
public:
    explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

    const std::filesystem::path &path() const { return path_; }

    // The key's value, or def when the file, section or key is missing.
    // Names match without regard to case; the value is cut to 1023 characters.
    // Reads the file only when its stamp differs from the last read's (or that
    // read came so soon after a change that the stamp could miss the next).
    std::string read(std::string_view section, std::string_view key, std::string_view def) const;

    // A key to read and the text that stands for it when it is missing.
    struct Key {
        std::string_view name;
        std::string_view def;
    };
    // Several keys from one look at the file: it is read at most once and
    // scanned once for all of them. Each value as read() gives it, in order.
    // The file counts as unchanged, and is not read, only when the same keys
    // were asked before, its stamp (file, size, modification and status
    // change times) is the one that read took, and that read came at least
    // SettledAfter after the file's last change.
    std::vector<std::string> read(std::string_view section, std::span<const Key> keys) const;

    // Replaces the key's value in place, or adds the key at the end of its
    // section (the section at the end of the file). Every other byte stays.
    // Throws SettingsWriteError, with the system's reason as its details,
    // when the file does not hold the new value afterwards.
    void write(std::string_view section, std::string_view key, std::string_view value) const;

    // Key and value pairs, written in their order.
    using Values = std::vector<std::pair<std::string, std::string>>;

    // Several keys as one change: the file ends with the bytes that one write
    // per pair in this order would give, or, when the write fails, with exactly
    // its old bytes. Saves of the file exclude each other from the read to the
    // replace (see file_platform.h for how the file is replaced).
    void write(std::string_view section, const Values &values) const;

    // How long a write waits for another process's save of the same file
    // before it fails.
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }

    static constexpr std::size_t MaxValueLength = 1023;

    // A change this much older than a read is surely in the stamp that read
    // took: file systems keep times in coarse steps (FAT: 2 s).
    static constexpr std::chrono::seconds SettledAfter{3};

private:
    // What the last read found: the values of the keys it was asked for,
    // not the file's text, which may be large.
    struct Cache {
        std::optional<fileplatform::Stamp> stamp;       // nullopt: no file
        bool settled = false;                           // an unchanged stamp means unchanged bytes
        std::string asked;                              // the section and keys, in lower case
        std::vector<std::optional<std::string>> values; // by key; nullopt: missing
    };

    std::filesystem::path path_;
    std::chrono::milliseconds lockWait_ = fileplatform::DefaultLockWait;
    mutable std::optional<Cache> cache_;
};

// Pure text transformations behind SettingsFile, kept apart so they can be tested
// and fuzzed without a file. A UTF-8 byte-order mark at the start of the text
// is skipped when reading and kept when writing.
namespace ini {
// The value of the first line with that key in the first section of that
// name, cut to 1023 characters; nullopt when there is none.
std::optional<std::string> findValue(std::string_view content, std::string_view section, std::string_view key);
// What findValue gives for each key, from one scan of the text.
std::vector<std::optional<std::string>> findValues(std::string_view content, std::string_view section,
                                                   std::span<const std::string_view> keys);
std::string readValue(std::string_view content, std::string_view section, std::string_view key, std::string_view def);
// A value that a read would change (blanks at either end, a CR at the end,
// or a double quote at both ends) is written inside double quotes, so every
// written value without a line feed reads back as it was; any other value is
// written bare.
std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view value);
// The text that writeValue for each pair in order would give, built in one
// scan of the text and one copy of it.
std::string writeValues(std::string_view content, std::string_view section, const SettingsFile::Values &values);
} // namespace ini

} // namespace plenora
