// A rewrite in place stopped after any byte: the file reads as the old
// settings or the whole new text, never a mix.
#include "save/save_journal.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace plenora;

namespace {

struct JournalCase {
    const char *name;
    std::string oldText;
    std::string newText;
};

void PrintTo(const JournalCase &c, std::ostream *os)
{
    *os << c.name;
}

const std::vector<std::string> Keys = {"sun", "moon", "pluto", "mars", "a"};
const std::vector<std::string> Sections = {"RelativeWeights", "Other"};

// The text a reader takes from a file's bytes.
std::string asRead(const std::string &bytes)
{
    return savejournal::recorded(bytes).value_or(bytes);
}

// What a reader of the file sees: every key's value in every section.
std::string valuesOf(const std::string &bytes)
{
    const std::string text = asRead(bytes);
    std::string out;
    for (const auto &section : Sections)
        for (const auto &key : Keys)
            out += section + "/" + key + "=" + ini::findValue(text, section, key).value_or("<none>") + "\n";
    return out;
}

class Journal : public ::testing::TestWithParam<JournalCase> {};

TEST_P(Journal, EveryStopReadsAsTheOldValuesOrTheNewText)
{
    const JournalCase &c = GetParam();
    const savejournal::Plan plan = savejournal::plan(c.oldText, c.newText);
    const std::string oldValues = valuesOf(c.oldText);
    ASSERT_EQ(asRead(c.oldText), c.oldText) << "a file without a record is its bytes";

    // The record appended byte by byte: the old values until it is complete.
    for (std::size_t k = 0; k < plan.tail.size(); ++k)
        ASSERT_EQ(valuesOf(c.oldText + plan.tail.substr(0, k)), oldValues) << "record cut after " << k << " bytes";
    std::string bytes = c.oldText + plan.tail;
    ASSERT_EQ(asRead(bytes), c.newText) << "the complete record";

    // The front written byte by byte: the new text throughout.
    for (std::size_t k = 0; k <= plan.front.size(); ++k) {
        std::string torn = bytes;
        torn.replace(plan.frontAt, k, plan.front.substr(0, k));
        ASSERT_EQ(asRead(torn), c.newText) << "front written up to " << k << " bytes";
    }
    bytes.replace(plan.frontAt, plan.front.size(), plan.front);
    bytes.resize(plan.newSize);
    EXPECT_EQ(bytes, c.newText) << "cut to its length, the file is the new text";
    EXPECT_EQ(asRead(bytes), c.newText);
}

// A record that does not end the file, or was changed, is no record.
TEST(JournalRecord, OnlyACompleteUntouchedRecordAtTheEndCounts)
{
    const std::string oldText = "[RelativeWeights]\nsun=1\n", newText = "[RelativeWeights]\nsun=22\n";
    const savejournal::Plan plan = savejournal::plan(oldText, newText);
    const std::string whole = oldText + plan.tail;
    ASSERT_EQ(asRead(whole), newText);
    EXPECT_EQ(asRead(whole + "x\n"), whole + "x\n") << "a line after it";
    std::string changed = whole;
    changed[changed.find(";~3") + 2] = '4'; // one recorded digit
    EXPECT_EQ(asRead(changed), changed);
    std::string front = whole;
    front[0] = '#'; // the front the record keeps
    EXPECT_FALSE(savejournal::recorded(front).has_value());
}

const std::string Ten = "; mine\r\n[Other]\r\nsun=keep\r\n[RelativeWeights]\r\nsun=30\r\nmoon=0.2\r\npluto=0.041\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, Journal,
    ::testing::Values(
        JournalCase{"longer_value", "[RelativeWeights]\nsun=1\nmoon=2\n", "[RelativeWeights]\nsun=123.456\nmoon=7\n"},
        JournalCase{"shorter_value", "[RelativeWeights]\nsun=123.456\nmoon=2\n", "[RelativeWeights]\nsun=1\nmoon=7\n"},
        JournalCase{"same_length", "[RelativeWeights]\nsun=1\nmoon=2\n", "[RelativeWeights]\nsun=3\nmoon=4\n"},
        JournalCase{"crlf_with_other_section", Ten,
                    "; mine\r\n[Other]\r\nsun=keep\r\n[RelativeWeights]\r\nsun=1.5\r\nmoon=1.5\r\npluto=1.5\r\n"},
        JournalCase{"old_without_last_line_end", "[RelativeWeights]\nsun=1\npluto=9",
                    "[RelativeWeights]\nsun=2\npluto=8"},
        JournalCase{"old_ends_in_a_lone_cr", "[RelativeWeights]\nsun=1\r", "[RelativeWeights]\nsun=2\r"},
        JournalCase{"empty_old", "", "[RelativeWeights]\nsun=1\n"},
        JournalCase{"new_is_a_prefix", "[RelativeWeights]\nsun=1\nmoon=2\n", "[RelativeWeights]\nsun=1\n"},
        JournalCase{"values_that_look_like_a_record", "[RelativeWeights]\nsun=1\n",
                    "[RelativeWeights]\nsun=;~plenora-save-end 0 0 0 0\na=;~plenora-save-begin\n"},
        JournalCase{"section_header_at_the_end", "[RelativeWeights]\nsun=1\n[Other]",
                    "[RelativeWeights]\nsun=2\n[Other]"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
