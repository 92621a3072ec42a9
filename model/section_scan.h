// One section of a settings text found in one pass over the text, given a
// piece at a time in order (cut anywhere): a large file is read once through
// a small buffer, never held whole, and only the section's lines are kept.
// What a read finds and what a write changes both come from the one scan.
#pragma once

#include "platform/file_platform.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plenora::ini {

bool isBlank(char c);
bool equalsNoCase(std::string_view a, std::string_view b);

class SectionScan {
public:
    // The first section of that name and, in it, the first line of each key.
    SectionScan(std::string_view section, std::span<const std::string_view> keys);

    // The next bytes of the text.
    void feed(std::string_view piece);

    // After the last piece: each key's value (cut to 1023 characters), in
    // the keys' order; nullopt where the key is missing.
    std::vector<std::optional<std::string>> values();

    // After the last piece: the edits that give each key its value (in the
    // keys' order, no key twice), each line replaced where the key has one,
    // the others added at the end of the section (the section at the end of
    // the text when there is none). Values hold no line feed.
    std::vector<fileplatform::Edit> edits(std::span<const std::string_view> values);

private:
    enum class Mode { Seeking, InSection, Done };

    struct KeyLine {
        std::uint64_t begin = 0; // the line's first byte
        std::uint64_t end = 0;   // just past its text, before the line end
        std::string text;
    };

    void start();
    void finish();
    void take(std::string_view piece);
    std::size_t seek(std::string_view piece, std::size_t pos, std::uint64_t base);
    bool mayName(std::string_view rest) const;
    std::size_t sectionLines(std::string_view piece, std::size_t pos, std::uint64_t base);
    void line(std::string_view text, std::uint64_t begin, std::uint64_t next, bool terminated);

    std::string section_;
    std::vector<std::string> keys_;
    Mode mode_ = Mode::Seeking;
    bool started_ = false;  // the byte-order mark is decided
    bool finished_ = false; // the last piece was taken
    std::string head_;      // the first bytes, until the mark is decided

    std::uint64_t size_ = 0;
    bool byteOrderMark_ = false;
    char lastByte_ = 0;
    std::optional<std::string_view> newline_; // the first line end's form

    // The line being read: where it starts, whether only blanks came so far,
    // and its text where a piece ended in the middle of a line that counts.
    std::uint64_t lineBegin_ = 0;
    bool onlyBlanks_ = true;
    bool carrying_ = false;
    std::string carried_;

    bool hasHeader_ = false;
    std::uint64_t sectionEnd_ = 0; // just past the section's last non-blank line
    bool sectionEndHasNewline_ = false;
    std::size_t missing_ = 0;
    std::vector<std::optional<KeyLine>> keyLines_;
};

} // namespace plenora::ini
