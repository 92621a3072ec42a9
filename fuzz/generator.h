// Builds structured inputs from the fuzzer's bytes: settings texts with
// sections, keys, quotes, blanks, line-end mixes and a byte-order mark, and
// typed number texts. Every byte read past the end of the input reads as 0,
// so any input is a valid description; the committed seeds are written by
// hand in this format (see the formats in fuzz_settings.cpp and
// fuzz_propagation.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

class Bytes {
public:
    Bytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::uint8_t next() { return pos_ < size_ ? data_[pos_++] : 0; }
    // Everything not read yet, as text.
    std::string_view rest()
    {
        const std::string_view out(reinterpret_cast<const char *>(data_ + pos_), size_ - pos_);
        pos_ = size_;
        return out;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// A section or key name: one of the pool, or (selector 0xE0 and above) up to
// 31 raw bytes.
template <std::size_t N>
std::string token(Bytes &in, const std::array<std::string_view, N> &pool)
{
    const std::uint8_t s = in.next();
    if (s < 0xE0)
        return std::string(pool[s % N]);
    std::string out;
    for (int n = s & 0x1F; n > 0 && !in.empty(); --n)
        out += static_cast<char>(in.next());
    return out;
}

// A value: a length byte, then that many pieces. Piece bytes below 0x80 are
// one character of `alphabet`; from 0x80 to 0xBF one of `words`; from 0xC0 the
// next byte as it is. A length byte of 0xF0 and above makes a long value
// (around the 1023-character cut) of one repeated character instead.
template <std::size_t N>
std::string value(Bytes &in, std::string_view alphabet, const std::array<std::string_view, N> &words)
{
    const std::uint8_t n = in.next();
    if (n >= 0xF0)
        return std::string(1000 + (n & 0x0F) * 3, alphabet[in.next() % alphabet.size()]);
    std::string out;
    for (int i = n % 32; i > 0 && !in.empty(); --i) {
        const std::uint8_t p = in.next();
        if (p < 0x80)
            out += alphabet[p % alphabet.size()];
        else if (p < 0xC0)
            out.append(words[p % N]);
        else
            out += static_cast<char>(in.next());
    }
    return out;
}

// What typed weights and stored relative weights are made of: the typing
// filter's characters and the words that reach the number format's edges.
inline constexpr std::string_view NumberAlphabet = "0123456789.,-+eE ";
inline constexpr std::array<std::string_view, 16> NumberWords{"1e4000",
                                                              "1e308",
                                                              "9999999999999999",
                                                              "\xB5",
                                                              "\"",
                                                              "0",
                                                              "-0",
                                                              "1e-5000",
                                                              "27.072",
                                                              "0,166",
                                                              "1e4931",
                                                              "\t",
                                                              "<b>",
                                                              "999999999999999.95",
                                                              "4.9e-324",
                                                              "1.18973149535723176e4932"};

// A line end: LF, CR LF, a lone CR (no line end to the reader) or none.
inline std::string_view lineEnd(unsigned choice)
{
    constexpr std::array<std::string_view, 4> ends{"\n", "\r\n", "\r", ""};
    return ends[choice % ends.size()];
}

inline std::string blanks(unsigned count)
{
    std::string out;
    for (unsigned i = 0; i < count; ++i)
        out += (i % 2) ? '\t' : ' ';
    return out;
}

// A settings file in a folder of the target's own, on a memory file system
// where there is one (the targets write a file for each input); the folder
// is removed when the target ends.
inline const std::filesystem::path &scratchFile(const char *target)
{
    struct Folder {
        std::filesystem::path dir;
        ~Folder()
        {
            std::error_code ec;
            std::filesystem::remove_all(dir, ec);
        }
    };
    static const Folder folder = [target] {
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        Folder f{base / (std::string("plenora-") + target + "-" + std::to_string(std::random_device{}()))};
        std::filesystem::create_directories(f.dir);
        return f;
    }();
    static const std::filesystem::path file = folder.dir / "Plenora.ini";
    return file;
}

// With PLENORA_FUZZ_SHOW set, a target prints what it built (to check a
// hand-written seed): `PLENORA_FUZZ_SHOW=1 build-fuzz/fuzz_settings SEED`.
inline void show(const char *what, std::string_view text)
{
    static const bool on = std::getenv("PLENORA_FUZZ_SHOW") != nullptr;
    if (!on)
        return;
    std::string escaped;
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (c == '\n') {
            escaped += "\\n\n";
        } else if (code < 0x20 || code >= 0x7F || c == '\\') {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", code);
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    std::fprintf(stderr, "%s: %s\n", what, escaped.c_str());
}

inline char lower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool equalsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace fuzz
