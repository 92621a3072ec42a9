/*
 * Checks the settings file on two levels: the text functions that find and replace values in
 * memory, and SettingsFile, which applies them to a file on disk. Tables fix the rules for one
 * read and one write; later tests use those single operations as the measure for the faster ones,
 * so several keys in one scan, a run of writes made as one and a text scanned in pieces must all
 * give what the simple way gives. The rows of the read and write tables are used again as input
 * for the scan in pieces, so a row added there is tested in both places.
 */
#include "errors.h"
#include "platform/file_platform.h"
#include "section_scan.h"
#include "settings_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace plenora;
namespace fs = std::filesystem;

namespace {

// The section asked for is W in every row, so the table varies only the text and the key.
struct ReadCase {
    const char *name;
    const char *content;
    const char *key;
    const char *expected; // default is "DEF"
};

// Section and key match in any letter case, and the first matching line wins. An empty value
// counts as found and gives "", not the default. One pair of quotes comes off after the blanks
// around the value, so blanks inside the quotes survive. A header ends at its first closing
// bracket: "[W]x]" opens W, while "[W" without a bracket opens nothing. A byte-order mark is
// skipped only at the very start and only when complete.
const ReadCase readCases[] = {
    {"key_present", "[W]\nsun=30.5\n", "sun", "30.5"},
    {"key_missing", "[W]\nmoon=1\n", "sun", "DEF"},
    {"section_missing", "[Other]\nsun=1\n", "sun", "DEF"},
    {"key_in_other_section_only", "[Other]\nsun=1\n[W]\nmoon=2\n", "sun", "DEF"},
    {"empty_value_is_not_default", "[W]\nsun=\n", "sun", ""},
    {"key_in_capitals", "[W]\nSUN=4\n", "sun", "4"},
    {"section_in_other_case", "[w]\nsun=4\n", "sun", "4"},
    {"blanks_around_key_and_value", "[W]\n  sun  =  4.5  \n", "sun", "4.5"},
    {"quotes_removed", "[W]\nsun=\"4.5\"\n", "sun", "4.5"},
    {"lone_quote_kept", "[W]\nsun=\"4.5\n", "sun", "\"4.5"},
    {"crlf_line_ends", "[W]\r\nmoon=1\r\nsun=7\r\n", "sun", "7"},
    {"no_final_newline", "[W]\nsun=7", "sun", "7"},
    {"comment_line_skipped", "[W]\n;sun=1\nsun=2\n", "sun", "2"},
    {"first_of_repeated_keys", "[W]\nsun=1\nsun=2\n", "sun", "1"},
    {"line_outside_sections_ignored", "sun=9\n[W]\nmoon=1\n", "sun", "DEF"},
    {"value_holding_equals", "[W]\nsun=a=b\n", "sun", "a=b"},
    {"value_not_parsed", "[W]\nsun=abc\n", "sun", "abc"},
    {"empty_file", "", "sun", "DEF"},
    {"binary_garbage", "\x01\xff[\x00W\n=\n", "sun", "DEF"},
    {"quotes_keep_inner_blanks", "[W]\nsun=\" 2 \"\n", "sun", " 2 "},
    {"one_pair_of_quotes_removed", "[W]\nsun=\"\"2\"\"\n", "sun", "\"2\""},
    {"bom_before_first_section", "\xEF\xBB\xBF[W]\nsun=5\n", "sun", "5"},
    {"bom_then_blanks_before_section", "\xEF\xBB\xBF  [W]\r\nsun=5\r\n", "sun", "5"},
    {"bom_before_other_section", "\xEF\xBB\xBF[Other]\nsun=1\n[W]\nsun=6\n", "sun", "6"},
    {"bom_then_key_outside_sections", "\xEF\xBB\xBFsun=9\n[W]\nmoon=1\n", "sun", "DEF"},
    {"bom_only_at_the_start", "[X]\n\xEF\xBB\xBF[W]\nsun=5\n", "sun", "DEF"},
    {"part_of_a_bom_is_text", "\xEF\xBB[W]\nsun=5\n", "sun", "DEF"},
    {"latin1_byte_kept", "[W]\nsun=2\xB5\n", "sun", "2\xB5"},
    {"header_name_between_blanks", "[X]\n[ \tw ]\nsun=3\n", "sun", "3"},
    {"header_ends_at_first_bracket", "[W] ; [X]\nsun=3\n", "sun", "3"},
    {"header_name_cut_by_bracket", "[W]x]\nsun=3\n", "sun", "3"},
    {"header_of_longer_name_skipped", "[Wx]\nsun=1\n[W x]\nsun=2\n[W]\nsun=3\n", "sun", "3"},
    {"header_needs_closing_bracket", "[W\nsun=1\n", "sun", "DEF"},
    {"closing_bracket_on_next_line", "[W\n]\nsun=1\n", "sun", "DEF"},
    {"bracket_after_text_is_no_header", "x [W]\nsun=1\n", "sun", "DEF"},
    {"second_bracket_is_no_header", "[[W]\nsun=1\n[X] [W]\nsun=2\n", "sun", "DEF"},
};

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FollowsTheProfileRules)
{
    const ReadCase &c = GetParam();
    // The default is a word that no row holds as a value, so a default returned by mistake cannot
    // pass for a value found.
    EXPECT_EQ(ini::readValue(c.content, "W", c.key, "DEF"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IniRead, testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Several keys found in one scan read as each does alone.
TEST_P(IniRead, SeveralKeysReadAsEachAlone)
{
    const ReadCase &c = GetParam();
    // For most rows c.key and "SUN" name the same key, so one line has to fill two places of the
    // result. "a=b" cannot match a line, as a key ends at the first equals sign, and "pluto" is in
    // no row; both must stay empty.
    const std::vector<std::string_view> keys{"moon", c.key, "SUN", "a=b", "pluto"};
    const std::vector<std::optional<std::string>> found = ini::findValues(c.content, "W", keys);
    // Must stop the test on a mismatch, because the loop indexes both vectors by the same count.
    ASSERT_EQ(found.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(found[i], ini::findValue(c.content, "W", keys[i])) << keys[i];
}

// The cut is made on reading: 1500 characters in the text come back as the first 1023.
TEST(IniRead, LongValueIsCutTo1023Characters)
{
    const std::string value(1500, '7');
    EXPECT_EQ(ini::readValue("[W]\nsun=" + value + "\n", "W", "sun", "DEF"), std::string(1023, '7'));
}

// Both texts are whole files, so a row also shows which bytes around the key must stay.
struct WriteCase {
    const char *name;
    const char *before;
    const char *key;
    const char *value;
    const char *after;
};

// An added key goes behind the section's last line that is not blank, so the blank lines before
// the next header stay there. New lines copy the file's line end. A last line without one is
// completed first: "sun=1\r" lacks only the line feed and becomes "sun=1\r\n", not a line with two
// carriage returns. A replaced line takes the key as the caller spells it: SUN=1 becomes sun=2.
const WriteCase writeCases[] = {
    {"new_file", "", "sun", "27.072", "[W]\nsun=27.072\n"},
    {"replace_in_place", "[W]\nsun=1\nmoon=2\n", "sun", "3", "[W]\nsun=3\nmoon=2\n"},
    {"replace_keeps_crlf", "[W]\r\nsun=1\r\nmoon=2\r\n", "sun", "3", "[W]\r\nsun=3\r\nmoon=2\r\n"},
    {"add_key_at_end_of_section", "[W]\nsun=1\n\n[X]\na=b\n", "moon", "2", "[W]\nsun=1\nmoon=2\n\n[X]\na=b\n"},
    {"add_key_crlf", "[W]\r\nsun=1\r\n", "moon", "2", "[W]\r\nsun=1\r\nmoon=2\r\n"},
    {"add_key_after_unterminated_line", "[W]\nsun=1", "moon", "2", "[W]\nsun=1\nmoon=2\n"},
    {"add_key_after_lone_carriage_return", "[W]\nsun=1\r", "moon", "2", "[W]\nsun=1\r\nmoon=2\n"},
    {"add_key_after_header_ending_in_lone_cr", "[W]\r", "moon", "2", "[W]\r\nmoon=2\n"},
    {"add_key_after_lone_cr_in_crlf_file", "[W]\r\nsun=1\r", "moon", "2", "[W]\r\nsun=1\r\nmoon=2\r\n"},
    {"add_section_after_lone_cr_in_crlf_file", "[X]\r\na=b\r", "sun", "1", "[X]\r\na=b\r\n[W]\r\nsun=1\r\n"},
    {"add_section_at_end", "; mine\n[X]\na=b\n", "sun", "1", "; mine\n[X]\na=b\n[W]\nsun=1\n"},
    {"add_section_after_unterminated", "[X]\na=b", "sun", "1", "[X]\na=b\n[W]\nsun=1\n"},
    {"only_first_repeated_key_replaced", "[W]\nsun=1\nsun=2\n", "sun", "9", "[W]\nsun=9\nsun=2\n"},
    {"commented_key_left_alone", "[W]\n;sun=1\n", "sun", "9", "[W]\n;sun=1\nsun=9\n"},
    {"empty_value", "[W]\nsun=1\n", "sun", "", "[W]\nsun=\n"},
    {"key_in_capitals_replaced", "[W]\nSUN=1\n", "sun", "2", "[W]\nsun=2\n"},
    // Values that would not read back bare are quoted; every other value is
    // written bare, as files written before hold it.
    {"blanks_inside_quotes", "[W]\nsun=1\n", "sun", " 2 ", "[W]\nsun=\" 2 \"\n"},
    {"leading_blank", "[W]\nsun=1\n", "sun", " 2", "[W]\nsun=\" 2\"\n"},
    {"trailing_tab", "[W]\nsun=1\n", "sun", "2\t", "[W]\nsun=\"2\t\"\n"},
    {"quoted_value", "[W]\nsun=1\n", "sun", "\"2\"", "[W]\nsun=\"\"2\"\"\n"},
    {"two_quotes", "[W]\nsun=1\n", "sun", "\"\"", "[W]\nsun=\"\"\"\"\n"},
    {"trailing_carriage_return", "[W]\r\nsun=1\r\n", "sun", "2\r", "[W]\r\nsun=\"2\r\"\r\n"},
    {"blank_only", "[W]\nsun=1\n", "sun", " ", "[W]\nsun=\" \"\n"},
    {"quote_at_start_only_is_bare", "[W]\nsun=1\n", "sun", "\"2", "[W]\nsun=\"2\n"},
    {"quote_at_end_only_is_bare", "[W]\nsun=1\n", "sun", "2\"", "[W]\nsun=2\"\n"},
    {"lone_quote_is_bare", "[W]\nsun=1\n", "sun", "\"", "[W]\nsun=\"\n"},
    {"inner_blank_and_quote_bare", "[W]\nsun=1\n", "sun", "2 \"x\" 3", "[W]\nsun=2 \"x\" 3\n"},
    {"added_key_quoted", "[W]\nsun=1\n", "moon", " 0,2 ", "[W]\nsun=1\nmoon=\" 0,2 \"\n"},
    {"new_section_quoted", "", "sun", "\"x\"", "[W]\nsun=\"\"x\"\"\n"},
    // A byte-order mark stays in front, and the section behind it is used.
    {"bom_replace_in_place", "\xEF\xBB\xBF[W]\nsun=1\n", "sun", "2", "\xEF\xBB\xBF[W]\nsun=2\n"},
    {"bom_add_key_to_first_section", "\xEF\xBB\xBF[W]\r\nsun=1\r\n", "moon", "2",
     "\xEF\xBB\xBF[W]\r\nsun=1\r\nmoon=2\r\n"},
    {"bom_add_section_after_other", "\xEF\xBB\xBF[X]\na=b", "sun", "1", "\xEF\xBB\xBF[X]\na=b\n[W]\nsun=1\n"},
    {"bom_only_file", "\xEF\xBB\xBF", "sun", "1", "\xEF\xBB\xBF[W]\nsun=1\n"},
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

// A file with no line end yet gets the system's: CR LF on Windows.
std::string withSystemLineEnds(const WriteCase &c)
{
    const std::string_view after = c.after;
#ifdef _WIN32
    // A single line feed anywhere in the old text settles the line ends, and the row's expected
    // text then holds as written.
    if (std::string_view(c.before).find('\n') == std::string_view::npos) {
        std::string crlf;
        for (std::size_t i = 0; i < after.size(); ++i) {
            // A line feed that already follows a carriage return is left alone. For the old text
            // "[W]\r" the row expects "[W]\r\nmoon=2\n", and only the last line feed gains a
            // carriage return.
            if (after[i] == '\n' && (i == 0 || after[i - 1] != '\r'))
                crlf += '\r';
            crlf += after[i];
        }
        return crlf;
    }
#endif
    return std::string(after);
}

TEST_P(IniWrite, ChangesOnlyTheKeysLine)
{
    const WriteCase &c = GetParam();
    const std::string after = ini::writeValue(c.before, "W", c.key, c.value);
    EXPECT_EQ(after, withSystemLineEnds(c));
    // Shows that the quoting on writing and the unquoting on reading cancel out: " 2 " goes into
    // the file with quotes and comes back without them.
    EXPECT_EQ(ini::readValue(after, "W", c.key, "DEF"), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, IniWrite, testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Every file the program writes reads back value for value: a run of writes
// (each row's values, in order, over the row's file) leaves every key
// holding the last value written to it, and a second run of the same writes
// changes no byte.
struct ReadBackCase {
    const char *name;
    const char *before;
    // Pairs in a vector and not a map, as the order of the writes decides the order of added
    // lines.
    std::vector<std::pair<const char *, const char *>> writes;
};

const ReadBackCase readBackCases[] = {
    {"padded_and_quoted", "[W]\nsun=1\n", {{"sun", " 2 "}, {"moon", "\"\"2\"\""}, {"mars", "\""}}},
    {"plain_values", "[W]\r\nsun=1\r\n", {{"sun", "27.072"}, {"moon", "0,166"}, {"pluto", "-"}, {"venus", ""}}},
    {"quoted_in_file_then_rewritten", "[W]\nsun=\" 2 \"\nmoon=\"\"2\"\"\n", {{"sun", " 2 "}, {"moon", "\"2\""}}},
    {"bom_file", "\xEF\xBB\xBF[W]\nsun=1\n", {{"sun", "\t3"}, {"moon", "4"}}},
    {"bom_file_without_section", "\xEF\xBB\xBF; note\n", {{"sun", "3"}, {"moon", " 4"}}},
    {"latin1_bytes", "", {{"sun", "2\xB5"}, {"moon", "\xA0 5 \xA0"}}},
    {"markup", "", {{"mars", "<b>BIG</b> <a href=\"file:///etc/hostname\">click me</a>"}}},
    {"after_lone_cr_in_crlf_file", "[W]\r\nsun=1\r\nmoon=2\r", {{"mars", "3"}, {"moon", "2"}, {"sun", "1"}}},
};

class IniReadBack : public testing::TestWithParam<ReadBackCase> {};

TEST_P(IniReadBack, EveryWrittenValueReadsBackAndRewritingKeepsTheBytes)
{
    const ReadBackCase &c = GetParam();
    std::string text = c.before;
    // Each write works on the text the one before it left, as repeated saves do.
    for (const auto &[key, value] : c.writes)
        text = ini::writeValue(text, "W", key, value);
    for (const auto &[key, value] : c.writes) {
        // Finds the value of the last write to this key. Keys are compared here letter by letter
        // while the file matches them in any case, so a row that writes both "sun" and "SUN" would
        // need this loop changed.
        std::string last = value;
        for (const auto &[k, v] : c.writes)
            if (std::string_view(k) == key)
                last = v;
        EXPECT_EQ(ini::readValue(text, "W", key, "DEF"), last) << key;
    }
    std::string again = text;
    for (const auto &[key, value] : c.writes)
        again = ini::writeValue(again, "W", key, value);
    // The second run finds every key in place, so it may only replace lines; an added line or a
    // second layer of quotes would show here as a changed byte.
    EXPECT_EQ(again, text);
    // Reading every value and writing it back, as OK does with an unchanged
    // panel, keeps the bytes too.
    std::string saved = text;
    // The value is read from the text as it stands after the earlier writes of this loop, then
    // written back to the same key.
    for (const auto &[key, value] : c.writes)
        saved = ini::writeValue(saved, "W", key, ini::readValue(saved, "W", key, "DEF"));
    EXPECT_EQ(saved, text);
}

INSTANTIATE_TEST_SUITE_P(Table, IniReadBack, testing::ValuesIn(readBackCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A run of writes made as one (the OK button's ten keys) leaves the bytes
// that one write after another leaves: lines replaced in place, added ones
// in the order first written, line ends as the file has them.
struct RunCase {
    const char *name;
    const char *before;
    std::vector<std::pair<const char *, const char *>> writes;
    // Rows may leave this out and get W; the last row sets a name that its own header cannot hold.
    const char *section = "W";
};

// The rows mix replaced and added keys, repeats and odd line ends. Written one at a time, SUN=1,
// moon=2, sun=3 leave sun=3 on the first line and moon=2 on the second: the later spelling takes
// over the line and its place. The final rows have keys, values or a section name that read back
// as something else. "[a]b]", for example, is a header for a, so a later write cannot find the
// section a]b by it.
const RunCase runCases[] = {
    {"ten_keys_into_no_file",
     "",
     {{"sun", "27.072"},
      {"mercury", "0.284"},
      {"venus", "0.907"},
      {"moon", "0.166"},
      {"mars", "0.38"},
      {"jupiter", "2.34"},
      {"saturn", "0.925"},
      {"uranus", "0.795"},
      {"neptune", "1.125"},
      {"pluto", "0.041"}}},
    {"replaced_and_added_in_any_order",
     "; top\n[W]\nmoon=1\n\n[X]\nsun=9\n[w]\nsun=2\n",
     {{"sun", "3"}, {"mars", "4"}, {"moon", "5"}, {"pluto", ""}}},
    {"added_after_an_unterminated_last_line", "[W]\nsun=1", {{"moon", "2"}, {"sun", "3"}, {"mars", "4"}}},
    {"added_before_blank_lines_and_the_next_section",
     "[W]\r\nsun=1\r\n\r\n\r\n[X]\r\nmoon=7\r\n",
     {{"moon", "2"}, {"mars", "3"}}},
    {"header_ending_in_a_lone_cr", "[W]\r", {{"sun", "1"}, {"moon", "2"}, {"mars", "3"}}},
    {"no_section_after_a_lone_cr", "; note\r", {{"sun", "1"}, {"moon", "2"}}},
    {"lone_cr_after_a_replaced_last_key", "[W]\r\nsun=1\r", {{"sun", "5"}, {"moon", "2"}}},
    {"key_written_again_in_other_letters", "[W]\n", {{"SUN", "1"}, {"moon", "2"}, {"sun", "3"}}},
    {"first_of_repeated_key_lines", "[W]\nsun=1\nsun=2\n", {{"moon", "3"}, {"sun", "4"}, {"SUN", "5"}}},
    {"behind_a_byte_order_mark", "\xEF\xBB\xBF", {{"sun", " 1 "}, {"moon", "\"2\""}}},
    {"quoted_and_bare_values_in_place", "[W]\nsun=\" 1 \"\nmoon=2\n", {{"moon", " 3"}, {"sun", "4"}}},
    // Runs whose lines the next write would not find as written are made
    // a write at a time, and still end the same.
    {"key_with_blanks_around", "[W]\n", {{" sun", "1"}, {" sun", "2"}, {"moon", "3"}}},
    {"key_that_makes_a_header", "[W]\nsun=1\n", {{"[x]", "1"}, {"moon", "2"}}},
    {"key_that_makes_a_comment", "[W]\n", {{";sun", "1"}, {";sun", "2"}}},
    {"value_holding_a_line_feed", "[W]\nsun=1\n", {{"sun", "a\n[x]"}, {"moon", "2"}}},
    {"section_name_holding_a_bracket", "", {{"sun", "1"}, {"moon", "2"}}, "a]b"},
};

class IniWriteRun : public testing::TestWithParam<RunCase> {};

TEST_P(IniWriteRun, OneScanLeavesTheBytesOfOneWriteAfterAnother)
{
    const RunCase &c = GetParam();
    SettingsFile::Values values;
    std::string oneByOne = c.before;
    for (const auto &[key, value] : c.writes) {
        values.emplace_back(key, value);
        // The single write is the measure and is checked by its own table, so these rows need no
        // expected text of their own.
        oneByOne = ini::writeValue(oneByOne, c.section, key, value);
    }
    EXPECT_EQ(ini::writeValues(c.before, c.section, values), oneByOne);
}

INSTANTIATE_TEST_SUITE_P(Table, IniWriteRun, testing::ValuesIn(runCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A file is scanned a piece at a time, cut wherever a read ends: every cut of
// a text, and a byte at a time, finds for reading and for writing what the
// whole text finds.
TEST(IniScan, EveryCutOfATextFindsWhatTheWholeFinds)
{
    // Chosen for places where a cut hurts: blanks before a header, CR LF pairs, a header behind
    // other text, a byte-order mark followed by an empty line, and a text that ends right after
    // its header.
    std::vector<std::string> texts{
        "[X]\n  \t[W]\r\nsun=1\r\n\r\n[Y]\nmoon=5\n",
        "[X]\nsun=1 [W]\n[W]\nmoon=2",
        "\xEF\xBB\xBF\r\n[w]\r\n  moon = 3 \r",
        "; [W]\n\t [ W ] ; note\nmars=\"4\"\n[W]\nsun=9\n",
        "[W]",
    };
    for (const ReadCase &c : readCases)
        texts.emplace_back(c.content);
    for (const WriteCase &c : writeCases)
        texts.emplace_back(c.before);
    for (const RunCase &c : runCases)
        texts.emplace_back(c.before);
    const std::vector<std::string_view> keys{"sun", "moon", "mars"};
    // The last two need quotes, so the edits compared hold quoted and bare values. Values go with
    // keys by position: " 2" belongs to moon.
    const std::vector<std::string_view> values{"1", " 2", "3\r"};
    for (const std::string &text : texts) {
        // Feeds the same pieces to two scans, one asked for values and one for edits. The edits
        // are applied to the whole text, so their positions must count from its start and not from
        // the piece in which they were found. Returning both as a pair lets one comparison cover
        // reading and writing.
        const auto scanned = [&](const std::vector<std::string_view> &pieces) {
            ini::SectionScan reading("W", keys), writing("W", keys);
            for (const std::string_view piece : pieces) {
                reading.feed(piece);
                writing.feed(piece);
            }
            return std::pair(reading.values(), fileplatform::edited(text, writing.edits(values)));
        };
        // The pieces are views into text, which must stay unchanged until the scans are done.
        const std::string_view whole(text);
        const auto expected = scanned({whole});
        std::vector<std::string_view> bytes;
        for (std::size_t i = 0; i < whole.size(); ++i)
            bytes.push_back(whole.substr(i, 1));
        // For an empty text this list has no pieces, so a scan that was never fed must equal one
        // fed a single empty piece.
        EXPECT_EQ(scanned(bytes), expected) << "a byte at a time: " << text;
        // Both ends are included, so each text is also scanned with an empty first and an empty
        // last piece. "[W]" has four cuts, from 0 to 3; the one at 1 parts the bracket from the
        // name.
        for (std::size_t cut = 0; cut <= whole.size(); ++cut)
            EXPECT_EQ(scanned({whole.substr(0, cut), whole.substr(cut)}), expected) << "cut at " << cut << ": " << text;
    }
}

// Gives each test a temporary folder of its own and the path of a settings file that does not
// exist until the test makes it.
class IniFileOnDisk : public testing::Test {
protected:
    // Binary mode keeps CR LF as two bytes; in text mode Windows would turn them into one and hide
    // a changed line end.
    std::string contents() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // when this returns. Opening for output drops the old contents.
    void put(const std::string &text) const { std::ofstream(path, std::ios::binary | std::ios::out) << text; }

    // The order of these three members matters: dir is made from folder, and path from dir.
    const TempFolder folder;
    const fs::path dir = folder.path();
    const fs::path path = dir / "Plenora.ini";
};

TEST_F(IniFileOnDisk, MissingFileReadsDefaultsAndIsNotCreated)
{
    SettingsFile ini(path);
    EXPECT_EQ(ini.read("W", "sun", "27.072"), "27.072");
    EXPECT_FALSE(fs::exists(path));
}

// One object is used for both reads, and the two texts have the same size, so neither values kept
// from the first read nor a check of the size alone would pass.
TEST_F(IniFileOnDisk, EveryReadSeesTheFileAsItIsNow)
{
    SettingsFile ini(path);
    put("[W]\nsun=1\n");
    EXPECT_EQ(ini.read("W", "sun", "D"), "1");
    put("[W]\nsun=2\n");
    EXPECT_EQ(ini.read("W", "sun", "D"), "2");
}

TEST_F(IniFileOnDisk, WritesLeaveOtherBytesAndNoTemporaryFiles)
{
    put("; kept\r\n[Other]\r\nx=1\r\n[W]\r\nsun=1\r\n");
    SettingsFile ini(path);
    ini.write("W", "sun", "5");
    ini.write("W", "moon", "6");
    EXPECT_EQ(contents(), "; kept\r\n[Other]\r\nx=1\r\n[W]\r\nsun=5\r\nmoon=6\r\n");
    // Counts the entries of the folder: the settings file alone gives 1, and a temporary file left
    // by either write would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

// Files larger than one read, with the section first, last and with its
// header across the first read's end: what the file holds and reads after
// the writes is what they give the whole text in memory.
TEST_F(IniFileOnDisk, LargeFilesAreWrittenAndReadAsTheirWholeText)
{
    std::string filler;
    // Five times 2^19 is 2,621,440 bytes, two and a half times the 1,048,576 at which the header
    // is to be split below.
    for (int i = 0; filler.size() < (std::size_t{5} << 19); ++i)
        filler += "[Other " + std::to_string(i) + "]\r\nkey=a value as long as other programs keep them\r\n";
    const std::string section = "[W]\r\nsun=1\r\n\r\n";
    // Builds a start of exactly 1,048,574 bytes: cut near the mark, taken back to the last whole
    // line, filled up with a comment line of semicolons to 1,048,572, then CR LF. The section
    // behind it then has "[W" as the last two bytes before 1,048,576 and "]" as the first byte
    // after. These numbers must change along with the size of a read, or the header is no longer
    // split.
    std::string across = filler.substr(0, (std::size_t{1} << 20) - 2);
    across.erase(across.find_last_of('\n') + 1);
    across.append((std::size_t{1} << 20) - 4 - across.size(), ';').append("\r\n");
    // One run covers the three kinds of change: sun is replaced in place, moon is added, and mars
    // is added with quotes.
    const SettingsFile::Values values{{"moon", "2"}, {"sun", "3"}, {"mars", " 4 "}};
    const std::vector<std::string_view> keys{"sun", "moon", "mars"};
    for (const std::string &before : {section + filler, filler + section, across + section + filler}) {
        put(before);
        const SettingsFile ini(path);
        ini.write("W", values);
        const std::string after = contents();
        // Compared inside EXPECT_TRUE so that a failure prints the size of the text and not
        // megabytes of it.
        EXPECT_TRUE(after == ini::writeValues(before, "W", values)) << before.size();
        const std::vector<SettingsFile::Key> asked{{"sun", "D"}, {"moon", "D"}, {"mars", "D"}};
        // The answers come in the order asked, not the order written, and mars has lost its quotes
        // but kept its blanks.
        EXPECT_EQ(ini.read("W", asked), (std::vector<std::string>{"3", "2", " 4 "}));
    }
}

TEST_F(IniFileOnDisk, UnwritableFolderReportsThePathAndKeepsTheFile)
{
    put("[W]\nsun=1\n");
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    // File and folder both lose write access, so a write can neither change the file in place nor
    // put a new one beside it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    // Some users, such as root, are not held back by permissions. The probe finds that out by
    // trying; without it the test would fail for them, as the write would succeed.
    if (std::ofstream(dir / "probe")) {
        fs::remove(dir / "probe");
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    SettingsFile ini(path);
    try {
        ini.write("W", "sun", "2");
        FAIL() << "the write did not fail";
    } catch (const SettingsWriteError &e) {
        // The message names the settings file itself, in the same form shownPath gives.
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + fileplatform::shownPath(path));
    }
    // A failed write must leave the old text whole, not an empty or half-written file.
    EXPECT_EQ(contents(), "[W]\nsun=1\n");
}

TEST_F(IniFileOnDisk, WriteMakesAMissingFolderOrSaysWhyItCannot)
{
    SettingsFile(dir / "missing" / "Plenora.ini").write("W", "sun", "1");
    EXPECT_TRUE(fs::is_regular_file(dir / "missing" / "Plenora.ini"));

    // A plain file takes the place of a parent folder, so making "sub" below it fails for every
    // user, whatever their permissions.
    std::ofstream(dir / "in-the-way") << "a file where a folder would go";
    try {
        SettingsFile(dir / "in-the-way" / "sub" / "Plenora.ini").write("W", "sun", "1");
        ADD_FAILURE() << "saved below a file";
    } catch (const SettingsWriteError &e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to write to " + fileplatform::shownPath(dir / "in-the-way" / "sub" / "Plenora.ini"));
        // The reason is the system's own ("Not a directory", "The directory name is invalid").
        const std::string folder =
            "Make or open the folder " + fileplatform::shownPath(dir / "in-the-way" / "sub") + ": ";
        // Only the start is compared, since the reason behind it depends on the system and its
        // language; the next check asks just that there is one.
        EXPECT_EQ(e.details().substr(0, folder.size()), folder) << e.details();
        EXPECT_GT(e.details().size(), folder.size() + 1) << "a reason";
    }
}

// Reading is forgiving and writing is not: a path that cannot be read as a file gives the default,
// while a save that cannot be made throws. The folder must still be there afterwards, neither
// removed nor replaced.
TEST_F(IniFileOnDisk, FileThatIsAFolderFailsWithoutHarm)
{
    fs::create_directories(path);
    SettingsFile ini(path);
    EXPECT_EQ(ini.read("W", "sun", "D"), "D");
    EXPECT_THROW(ini.write("W", "sun", "1"), SettingsWriteError);
    EXPECT_TRUE(fs::is_directory(path));
}

} // namespace
