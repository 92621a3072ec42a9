// The private-profile (INI) settings file. Holds only the path: every read and
// every write goes to the file, so another writer's change is seen at once.
#pragma once

#include "file_platform.h"

#include <chrono>
#include <filesystem>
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
    std::string read(std::string_view section, std::string_view key, std::string_view def) const;

    // Replaces the key's value in place, or adds the key at the end of its
    // section (the section at the end of the file). Every other byte stays.
    // Throws SettingsWriteError when the file cannot be written.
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

private:
    std::filesystem::path path_;
    std::chrono::milliseconds lockWait_ = fileplatform::DefaultLockWait;
};

// Pure text transformations behind SettingsFile, kept apart so they can be tested
// and fuzzed without a file. A UTF-8 byte-order mark at the start of the text
// is skipped when reading and kept when writing.
namespace ini {
std::string readValue(std::string_view content, std::string_view section, std::string_view key, std::string_view def);
// A value that a read would change (blanks at either end, a CR at the end,
// or a double quote at both ends) is written inside double quotes, so every
// written value without a line feed reads back as it was; any other value is
// written bare.
std::string writeValue(std::string_view content, std::string_view section, std::string_view key,
                       std::string_view value);
} // namespace ini

} // namespace plenora
