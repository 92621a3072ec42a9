#include "errors.h"
#include "settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace plenora;
namespace fs = std::filesystem;

namespace {

struct ReadCase {
    const char *name;
    const char *content;
    const char *key;
    const char *expected; // default is "DEF"
};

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
};

class IniRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, FollowsTheProfileRules)
{
    const ReadCase &c = GetParam();
    EXPECT_EQ(ini::readValue(c.content, "W", c.key, "DEF"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, IniRead, testing::ValuesIn(readCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(IniRead, LongValueIsCutTo1023Characters)
{
    const std::string value(1500, '7');
    EXPECT_EQ(ini::readValue("[W]\nsun=" + value + "\n", "W", "sun", "DEF"), std::string(1023, '7'));
}

struct WriteCase {
    const char *name;
    const char *before;
    const char *key;
    const char *value;
    const char *after;
};

const WriteCase writeCases[] = {
    {"new_file", "", "sun", "27.072", "[W]\nsun=27.072\n"},
    {"replace_in_place", "[W]\nsun=1\nmoon=2\n", "sun", "3", "[W]\nsun=3\nmoon=2\n"},
    {"replace_keeps_crlf", "[W]\r\nsun=1\r\nmoon=2\r\n", "sun", "3", "[W]\r\nsun=3\r\nmoon=2\r\n"},
    {"add_key_at_end_of_section", "[W]\nsun=1\n\n[X]\na=b\n", "moon", "2", "[W]\nsun=1\nmoon=2\n\n[X]\na=b\n"},
    {"add_key_crlf", "[W]\r\nsun=1\r\n", "moon", "2", "[W]\r\nsun=1\r\nmoon=2\r\n"},
    {"add_key_after_unterminated_line", "[W]\nsun=1", "moon", "2", "[W]\nsun=1\nmoon=2\n"},
    {"add_key_after_lone_carriage_return", "[W]\nsun=1\r", "moon", "2", "[W]\nsun=1\r\nmoon=2\n"},
    {"add_key_after_header_ending_in_lone_cr", "[W]\r", "moon", "2", "[W]\r\nmoon=2\n"},
    {"add_section_at_end", "; mine\n[X]\na=b\n", "sun", "1", "; mine\n[X]\na=b\n[W]\nsun=1\n"},
    {"add_section_after_unterminated", "[X]\na=b", "sun", "1", "[X]\na=b\n[W]\nsun=1\n"},
    {"only_first_repeated_key_replaced", "[W]\nsun=1\nsun=2\n", "sun", "9", "[W]\nsun=9\nsun=2\n"},
    {"commented_key_left_alone", "[W]\n;sun=1\n", "sun", "9", "[W]\n;sun=1\nsun=9\n"},
    {"empty_value", "[W]\nsun=1\n", "sun", "", "[W]\nsun=\n"},
    {"key_in_capitals_replaced", "[W]\nSUN=1\n", "sun", "2", "[W]\nsun=2\n"},
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyTheKeysLine)
{
    const WriteCase &c = GetParam();
    const std::string after = ini::writeValue(c.before, "W", c.key, c.value);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(ini::readValue(after, "W", c.key, "DEF"), c.value);
}

INSTANTIATE_TEST_SUITE_P(Table, IniWrite, testing::ValuesIn(writeCases),
                         [](const auto &info) { return std::string(info.param.name); });

class IniFileOnDisk : public testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("plenora-ini-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        path = dir / "Plenora.ini";
    }
    void TearDown() override
    {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string contents() const
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void put(const std::string &text) const { std::ofstream(path, std::ios::binary | std::ios::out) << text; }

    fs::path dir, path;
};

TEST_F(IniFileOnDisk, MissingFileReadsDefaultsAndIsNotCreated)
{
    IniFile ini(path);
    EXPECT_EQ(ini.read("W", "sun", "27.072"), "27.072");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(IniFileOnDisk, EveryReadSeesTheFileAsItIsNow)
{
    IniFile ini(path);
    put("[W]\nsun=1\n");
    EXPECT_EQ(ini.read("W", "sun", "D"), "1");
    put("[W]\nsun=2\n");
    EXPECT_EQ(ini.read("W", "sun", "D"), "2");
}

TEST_F(IniFileOnDisk, WritesLeaveOtherBytesAndNoTemporaryFiles)
{
    put("; kept\r\n[Other]\r\nx=1\r\n[W]\r\nsun=1\r\n");
    IniFile ini(path);
    ini.write("W", "sun", "5");
    ini.write("W", "moon", "6");
    EXPECT_EQ(contents(), "; kept\r\n[Other]\r\nx=1\r\n[W]\r\nsun=5\r\nmoon=6\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator{}), 1);
}

TEST_F(IniFileOnDisk, UnwritableFolderReportsThePathAndKeepsTheFile)
{
    put("[W]\nsun=1\n");
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    if (std::ofstream(dir / "probe")) {
        fs::remove(dir / "probe");
        GTEST_SKIP() << "this user writes into read-only folders";
    }
    IniFile ini(path);
    try {
        ini.write("W", "sun", "2");
        FAIL() << "the write did not fail";
    } catch (const EIniFileException &e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + path.string());
    }
    EXPECT_EQ(contents(), "[W]\nsun=1\n");
}

TEST_F(IniFileOnDisk, WriteIntoMissingFolderFails)
{
    IniFile ini(dir / "missing" / "Plenora.ini");
    EXPECT_THROW(ini.write("W", "sun", "1"), EIniFileException);
}

TEST_F(IniFileOnDisk, FileThatIsAFolderFailsWithoutHarm)
{
    fs::create_directories(path);
    IniFile ini(path);
    EXPECT_EQ(ini.read("W", "sun", "D"), "D");
    EXPECT_THROW(ini.write("W", "sun", "1"), EIniFileException);
    EXPECT_TRUE(fs::is_directory(path));
}

} // namespace
