// Any bytes as a settings file, then reads and a write: nothing crashes,
// every byte outside the written line is kept, and the value reads back.
#include "errors.h"
#include "settings_file.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <random>

namespace {

constexpr std::string_view Keys[] = {"sun", "moon", "Pluto", "", "a b", "[x]"};
constexpr std::string_view Sections[] = {"RelativeWeights", "relativeweights", "Other", ""};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz_settings: %s\n", what);
    std::abort();
}

std::size_t longestLine(std::string_view s)
{
    std::size_t longest = 0, start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == '\n') {
            longest = std::max(longest, i - start + 1);
            start = i + 1;
        }
    return longest;
}

const std::filesystem::path &scratch()
{
    static const std::filesystem::path path = [] {
        auto dir = std::filesystem::temp_directory_path() / ("plenora-fuzz-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        return dir / "Plenora.ini";
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view key = Keys[data[0] % std::size(Keys)];
    const std::string_view section = Sections[data[1] % std::size(Sections)];
    if (key.empty() || section.empty() || key.find_first_of("[]=; ") != std::string_view::npos)
        return 0;
    std::string_view rest(reinterpret_cast<const char *>(data + 2), size - 2);

    // The value: digits, minus signs and separators, as the adjust panel saves.
    std::string value;
    for (char c : rest.substr(0, std::min<std::size_t>(rest.size(), 40)))
        if ((c >= '0' && c <= '9') || c == '-' || c == '.' || c == ',')
            value += c;
    const std::string before(rest);

    plenora::ini::readValue(before, section, key, "D");
    const std::string after = plenora::ini::writeValue(before, section, key, value);
    if (plenora::ini::readValue(after, section, key, "<none>") != value)
        fail("the written value does not read back");

    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (before.size() - prefix - suffix > longestLine(before))
        fail("bytes outside the written line were lost");

    // The same through the file.
    {
        std::ofstream(scratch(), std::ios::binary | std::ios::out | std::ios::trunc) << before;
    }
    plenora::IniFile file(scratch());
    file.read(section, key, "D");
    try {
        file.write(section, key, value);
    } catch (const plenora::EIniFileException &) {
        fail("writing the scratch file failed");
    }
    std::ifstream in(scratch(), std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(in)), {});
    if (onDisk != after)
        fail("the file differs from the written text");
    if (file.read(section, key, "<none>") != value)
        fail("the file's value does not read back");
    return 0;
}
