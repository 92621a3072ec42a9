// Settings texts built from the fuzzer's bytes (sections, keys, quotes,
// blanks, CR/LF mixes, a byte-order mark, or raw bytes), then a run of
// writes. After every write:
//   - a value written under a proper section and key reads back as written
//     (cut to 1023 characters), and writing it again changes no byte;
//   - every other section and key reads as before;
//   - every byte outside the written line is kept, and a byte-order mark
//     stays in front;
//   - a byte-order mark in front changes no read and no write;
// and the first write is done through the file too, which must hold the
// same bytes and read the same. The writes into the first write's section,
// made as one run, leave the bytes of one write after another, and the pool's
// keys found in one scan read as each alone.
//
// Input format (bytes past the end read as 0; see generator.h):
//   flags        bit 0: a byte-order mark in front; bit 1: the file is the
//                raw rest of the input after the writes; bits 2-3: line
//                ends: 0 LF, 1 CR LF, 2 chosen per line, 3 LF and the last
//                line unterminated
//   count        1 + count % 6 writes, each: section token, key token, value
//   lines        until the input ends, each: a kind byte (kind % 8, and
//                (kind >> 3) picks the line end when bits 2-3 are 2), then
//                the kind's bytes (see line() below)
#include "errors.h"
#include "generator.h"
#include "settings_file.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::string_view, 10> Sections{
    "RelativeWeights", "relativeweights", "RELATIVEWEIGHTS", "Other", "", "a b", "W", "[x", "x]y", " W"};
constexpr std::array<std::string_view, 14> Keys{"sun",  "SUN", "moon", "Pluto", "pluto", "",     "a b",
                                                "\xB5", "k=v", ";c",   "[x]",   " sun",  "sun ", "mars"};
constexpr std::string_view ValueAlphabet = " \t\"0123456789.,-+eE\r=;[]ab";
constexpr std::array<std::string_view, 12> ValueWords{"\xB5",   "\xEF\xBB\xBF", "\xA0",  "<b>",
                                                      "</b>",   "\"\"",         "  ",    std::string_view("\0", 1),
                                                      "1e4000", "27.072",       "0,166", "\n"};

[[noreturn]] void fail(const char *what, std::string_view section, std::string_view key, std::string_view value)
{
    std::fprintf(stderr, "fuzz_settings: %s\n  section [%.*s] key [%.*s] value [%.*s]\n", what,
                 static_cast<int>(section.size()), section.data(), static_cast<int>(key.size()), key.data(),
                 static_cast<int>(value.size()), value.data());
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

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// A name a header "[name]" holds as it is.
bool properSection(std::string_view s)
{
    return s.find_first_of("]\n") == std::string_view::npos &&
           (s.empty() || (!isBlank(s.front()) && !isBlank(s.back())));
}

// A key whose line "key=value" is read as that key's.
bool properKey(std::string_view k)
{
    return k.find_first_of("=\n") == std::string_view::npos &&
           (k.empty() || (!isBlank(k.front()) && !isBlank(k.back()) && k.front() != ';' && k.front() != '['));
}

const std::filesystem::path &scratch()
{
    return fuzz::scratchFile("fuzz-settings");
}

std::string line(fuzz::Bytes &in, std::uint8_t kind)
{
    switch (kind % 8) {
    case 0: { // a section header, blanks around, maybe a comment after
        const std::uint8_t b = in.next();
        std::string out = fuzz::blanks(b & 3) + "[" + fuzz::token(in, Sections) + "]" + fuzz::blanks((b >> 2) & 3);
        if (b & 0x10)
            out += "; after";
        return out;
    }
    case 1:
    case 2: { // a key line, blanks around key and value, maybe quoted
        const std::uint8_t b = in.next();
        const std::string key = fuzz::token(in, Keys);
        std::string v = fuzz::value(in, ValueAlphabet, ValueWords);
        if (b & 0x40)
            v = "\"" + v + "\"";
        return fuzz::blanks(b & 3) + key + fuzz::blanks((b >> 2) & 3) + "=" + fuzz::blanks((b >> 4) & 3) + v +
               fuzz::blanks((b >> 7) & 1);
    }
    case 3: // a comment
        return ";" + fuzz::value(in, ValueAlphabet, ValueWords);
    case 4: // blanks only
        return fuzz::blanks(in.next() % 5);
    case 5: { // raw bytes, line feeds included
        std::string out;
        for (int n = in.next() % 24; n > 0 && !in.empty(); --n)
            out += static_cast<char>(in.next());
        return out;
    }
    case 6: // a key without '='
        return fuzz::token(in, Keys);
    default: // a header behind a byte-order mark that is not the file's first
        return std::string(fuzz::Bom) + "[" + fuzz::token(in, Sections) + "]";
    }
}

struct Write {
    std::string section, key, value;
};

// Every section and key of the pools, and the written ones.
std::vector<std::string> readAll(std::string_view text, const std::vector<Write> &writes)
{
    std::vector<std::string> out;
    auto probe = [&](std::string_view s, std::string_view k) {
        out.push_back(plenora::ini::readValue(text, s, k, "<none>"));
    };
    for (std::string_view s : Sections)
        for (std::string_view k : Keys)
            probe(s, k);
    for (const Write &w : writes)
        probe(w.section, w.key);
    return out;
}

// `was` holds readAll(before), `now` readAll(after).
void checkWrite(const std::string &before, const Write &w, const std::string &after, const std::vector<Write> &writes,
                const std::vector<std::string> &was, const std::vector<std::string> &now)
{
    const bool proper = properSection(w.section) && properKey(w.key) && w.value.find('\n') == std::string::npos;
    if (proper) {
        const std::string expected = w.value.substr(0, plenora::SettingsFile::MaxValueLength);
        const std::string back = plenora::ini::readValue(after, w.section, w.key, "<none>");
        if (back != expected)
            fail("the written value does not read back", w.section, w.key, w.value);
        if (plenora::ini::writeValue(after, w.section, w.key, w.value) != after)
            fail("writing the same value again changed the text", w.section, w.key, w.value);
        if (w.value.size() <= plenora::SettingsFile::MaxValueLength &&
            plenora::ini::writeValue(after, w.section, w.key, back) != after)
            fail("saving the value read back changed the text", w.section, w.key, w.value);

        // Every other section and key reads as before.
        std::size_t i = 0;
        auto same = [&](std::string_view s, std::string_view k) {
            const bool written = fuzz::equalsNoCase(s, w.section) && fuzz::equalsNoCase(k, w.key);
            if (!written && was[i] != now[i])
                fail("another key's value changed", s, k, w.value);
            ++i;
        };
        for (std::string_view s : Sections)
            for (std::string_view k : Keys)
                same(s, k);
        for (const Write &other : writes)
            same(other.section, other.key);
    }

    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (before.size() - prefix - suffix > longestLine(before))
        fail("bytes outside the written line were lost", w.section, w.key, w.value);

    if (std::string_view(before).starts_with(fuzz::Bom) && !std::string_view(after).starts_with(fuzz::Bom))
        fail("the byte-order mark was lost", w.section, w.key, w.value);

    // A byte-order mark in front of a text that does not start with one
    // changes no read and no write.
    if (!std::string_view(before).starts_with(fuzz::Bom)) {
        const std::string marked = std::string(fuzz::Bom) + before;
        if (plenora::ini::writeValue(marked, w.section, w.key, w.value) != std::string(fuzz::Bom) + after)
            fail("a byte-order mark changed the write", w.section, w.key, w.value);
        if (readAll(marked, writes) != was)
            fail("a byte-order mark changed a read", w.section, w.key, w.value);
    }
}

void checkRun(const std::string &before, const std::vector<Write> &writes)
{
    const std::string &section = writes.front().section;
    plenora::SettingsFile::Values run;
    std::string oneByOne = before;
    for (const Write &w : writes)
        if (w.section == section) {
            run.emplace_back(w.key, w.value);
            oneByOne = plenora::ini::writeValue(oneByOne, section, w.key, w.value);
        }
    if (plenora::ini::writeValues(before, section, run) != oneByOne)
        fail("a run of writes differs from one write after another", section, run.back().first, run.back().second);

    for (std::string_view s : Sections) {
        const std::vector<std::optional<std::string>> found = plenora::ini::findValues(before, s, Keys);
        for (std::size_t i = 0; i < Keys.size(); ++i)
            if (found.at(i) != plenora::ini::findValue(before, s, Keys.at(i)))
                fail("a key found among others reads otherwise than alone", s, Keys.at(i), "");
    }
}

void checkFile(const std::string &before, const Write &w, const std::string &after)
{
    {
        std::ofstream(scratch(), std::ios::binary | std::ios::out | std::ios::trunc) << before;
    }
    plenora::SettingsFile file(scratch());
    if (file.read(w.section, w.key, "<none>") != plenora::ini::readValue(before, w.section, w.key, "<none>"))
        fail("the file reads otherwise than its text", w.section, w.key, w.value);
    try {
        file.write(w.section, w.key, w.value);
    } catch (const plenora::SettingsWriteError &) {
        fail("writing the scratch file failed", w.section, w.key, w.value);
    }
    std::ifstream in(scratch(), std::ios::binary);
    const std::string onDisk((std::istreambuf_iterator<char>(in)), {});
    if (onDisk != after)
        fail("the file differs from the written text", w.section, w.key, w.value);
    if (file.read(w.section, w.key, "<none>") != plenora::ini::readValue(after, w.section, w.key, "<none>"))
        fail("the file's value does not read back", w.section, w.key, w.value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Bytes in(data, size);
    const std::uint8_t flags = in.next();
    std::vector<Write> writes(1 + in.next() % 6);
    for (Write &w : writes) {
        w.section = fuzz::token(in, Sections);
        w.key = fuzz::token(in, Keys);
        w.value = fuzz::value(in, ValueAlphabet, ValueWords);
    }

    std::string text = (flags & 1) ? std::string(fuzz::Bom) : std::string();
    if (flags & 2) {
        text += in.rest();
    } else {
        const unsigned ends = (flags >> 2) & 3;
        for (int lines = 0; !in.empty() && lines < 64; ++lines) {
            const std::uint8_t kind = in.next();
            text += line(in, kind);
            if (ends == 2)
                text += fuzz::lineEnd(kind >> 3);
            else if (ends == 3 && in.empty())
                break;
            else
                text += ends == 1 ? "\r\n" : "\n";
        }
    }

    fuzz::show("file", text);
    checkRun(text, writes);
    std::vector<std::string> reads = readAll(text, writes);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        fuzz::show("write", "[" + writes[i].section + "] " + writes[i].key + "=" + writes[i].value);
        const std::string after = plenora::ini::writeValue(text, writes[i].section, writes[i].key, writes[i].value);
        std::vector<std::string> readsAfter = readAll(after, writes);
        checkWrite(text, writes[i], after, writes, reads, readsAfter);
        if (i == 0)
            checkFile(text, writes[i], after);
        text = after;
        reads = std::move(readsAfter);
    }
    fuzz::show("after", text);
    return 0;
}
