// The propagation against fields that show the texts a pass returns, as the
// window does.
#include "bodies.h"
#include "errors.h"
#include "propagation.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace plenora;

namespace {

// Eleven fields that show a pass's texts as the window does: in order, a
// text equal to the shown one changing nothing, those before a failure too.
class FakeFields {
public:
    explicit FakeFields(const Propagation &propagation) : propagation_(propagation) { texts.fill("0.0"); }

    // What a user edit does: new text, then the pass, shown.
    void type(int tag, const std::string &text)
    {
        texts.at(indexOf(tag)) = text;
        const Pass pass = propagation_.fieldChanged(tag, text, texts.at(indexOf(EarthTag)));
        for (const Pass::Shown &shown : pass.shown) {
            if (shown.text == texts.at(indexOf(shown.tag)))
                continue;
            texts.at(indexOf(shown.tag)) = shown.text;
            setOrder.push_back(shown.tag);
            if (onShown)
                onShown(shown.tag);
        }
        if (pass.failure)
            std::rethrow_exception(pass.failure);
    }

    std::array<std::string, BodyCount> texts;
    std::vector<int> setOrder;
    // Runs after a field took a new text.
    std::function<void(int tag)> onShown;

private:
    const Propagation &propagation_;
};

class PropagationTest : public testing::Test {
protected:
    void SetUp() override
    {
        ini = std::make_unique<SettingsFile>(folder.path() / "Plenora.ini");
        prop.setSettings(ini.get());
    }

    void store(const std::string &key, const std::string &value) { ini->write(SettingsSection, key, value); }

    // A pass leaves nothing behind: the next change of Earth's weight
    // reaches all ten others, the body that started the last pass too.
    void expectTheNextChangeReachesAllTen()
    {
        fields.setOrder.clear();
        fields.type(EarthTag, "75");
        EXPECT_EQ(fields.setOrder, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    }

    TempFolder folder;
    std::unique_ptr<SettingsFile> ini;
    Propagation prop{'.'};
    FakeFields fields{prop};
};

TEST_F(PropagationTest, RecomputingFromEarthSetsTheOthersInTableOrderSkippingTheSource)
{
    fields.type(5, "100");
    EXPECT_EQ(fields.setOrder, (std::vector<int>{4, 1, 2, 3, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(fields.texts[0], "16308.2") << "recomputing from Earth works from the rounded Earth text";
    EXPECT_EQ(fields.texts[4], "100");
    expectTheNextChangeReachesAllTen();
}

TEST_F(PropagationTest, TypingIntoEarthSetsAllTenOthersAndLeavesEarthAsTyped)
{
    fields.type(EarthTag, "60");
    EXPECT_EQ(fields.setOrder, (std::vector<int>{1, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(fields.texts, (std::array<std::string, BodyCount>{"1624.3", "17.0", "54.4", "60", "10.0", "22.8", "140.4",
                                                                "55.5", "47.7", "67.5", "2.5"}));
    expectTheNextChangeReachesAllTen();
}

TEST_F(PropagationTest, EmptyTextStartsNoPass)
{
    fields.type(5, "");
    fields.type(4, "");
    EXPECT_TRUE(fields.setOrder.empty());
}

TEST_F(PropagationTest, UnchangedEarthTextEndsThePassThere)
{
    fields.type(5, "100");
    fields.setOrder.clear();
    fields.type(5, "100.");
    EXPECT_TRUE(fields.setOrder.empty());
    expectTheNextChangeReachesAllTen();
}

TEST_F(PropagationTest, AFailureLeavesTheFieldsShownAndNothingElse)
{
    store("mars", "x");
    EXPECT_THROW(fields.type(5, "100"), NotANumberError);
    EXPECT_EQ(fields.setOrder, (std::vector<int>{4, 1, 2, 3}));
    // The next pass runs, skips no body but its own source, and fails the same way.
    fields.setOrder.clear();
    EXPECT_THROW(fields.type(EarthTag, "70"), NotANumberError);
    EXPECT_EQ(fields.setOrder, (std::vector<int>{1, 2, 3, 5}));
    store("mars", "0.38");
    expectTheNextChangeReachesAllTen();
}

TEST_F(PropagationTest, ZeroRelativeWeight)
{
    store("moon", "0");
    EXPECT_THROW(fields.type(5, "3"), DivisionByZeroError);
    EXPECT_THROW(fields.type(5, "0"), InvalidOperationError);
    EXPECT_TRUE(fields.setOrder.empty());
    // Recomputing from Earth, a zero weight is no failure.
    fields.type(4, "60");
    EXPECT_EQ(fields.texts[4], "0.0");
}

TEST_F(PropagationTest, WeightsBeyondADoubleAreReportedNotShown)
{
    EXPECT_THROW(fields.type(4, "1e400"), OverflowError);
    EXPECT_TRUE(fields.setOrder.empty());
    EXPECT_THROW(fields.type(5, "1e400"), OverflowError);
    EXPECT_EQ(fields.texts[3], "6.02409638554217E400") << "the Earth weight is shown in exponent form";
    EXPECT_EQ(fields.texts[0], "0.0");
    expectTheNextChangeReachesAllTen();
    store("sun", "1e4900");
    EXPECT_THROW(fields.type(4, "1e300"), OverflowError);
    // A failed pass leaves the next one free to fail the same way.
    EXPECT_THROW(fields.type(4, "1e301"), OverflowError);
}

void put(const std::filesystem::path &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary | std::ios::out | std::ios::trunc) << text;
}

// A pass looks at the settings file once: another program's save that lands
// while its texts are shown is not half used, and the next pass uses it.
TEST_F(PropagationTest, APassUsesTheFileAsItWasWhenThePassBegan)
{
    const auto path = folder.path() / "Plenora.ini";
    put(path, "[RelativeWeights]\nmoon=0.2\nmars=0.5\n");
    fields.onShown = [&](int tag) {
        if (tag == EarthTag)
            put(path, "[RelativeWeights]\nmoon=0.3\nmars=0.6\n");
    };
    fields.type(SunTag, "270.72");
    EXPECT_EQ(fields.texts[indexOf(EarthTag)], "10.0");
    EXPECT_EQ(fields.texts[indexOf(MoonTag)], "2.0");
    EXPECT_EQ(fields.texts[indexOf(MarsTag)], "5.0");
    fields.onShown = nullptr;
    fields.type(EarthTag, "10");
    EXPECT_EQ(fields.texts[indexOf(MoonTag)], "3.0");
    EXPECT_EQ(fields.texts[indexOf(MarsTag)], "6.0");
}

// Another program or copy changes the settings file between two passes, at
// once (the same second: the file system's clock may not have moved) and
// mostly to the same size: the next pass uses the new value.
struct OtherWriter {
    const char *name;
    bool fileBefore; // "[RelativeWeights]\nmoon=0.2\n"; else no file
    void (*change)(const std::filesystem::path &path);
    const char *moon; // the Moon's weight for an Earth weight of 60 after it
};

const std::string Changed = "[RelativeWeights]\nmoon=0.3\n";

const OtherWriter otherWriters[] = {
    {"rewritten_in_place", true, [](const std::filesystem::path &path) { put(path, Changed); }, "18.0"},
    {"rewritten_in_place_keeping_its_modification_time", true,
     [](const std::filesystem::path &path) {
         const auto was = std::filesystem::last_write_time(path);
         put(path, Changed);
         std::filesystem::last_write_time(path, was);
     },
     "18.0"},
    {"replaced_by_a_new_file_with_the_old_modification_time", true,
     [](const std::filesystem::path &path) {
         const auto next = std::filesystem::path(path).concat(".new");
         put(next, Changed);
         std::filesystem::last_write_time(next, std::filesystem::last_write_time(path));
         std::filesystem::rename(next, path);
     },
     "18.0"},
    {"saved_by_another_copy", true,
     [](const std::filesystem::path &path) { SettingsFile(path).write(SettingsSection, "moon", "0.3"); }, "18.0"},
    {"removed", true, [](const std::filesystem::path &path) { std::filesystem::remove(path); }, "10.0"},
    {"made", false, [](const std::filesystem::path &path) { put(path, Changed); }, "18.0"},
};

class ChangeBetweenPasses : public testing::TestWithParam<OtherWriter> {};

TEST_P(ChangeBetweenPasses, TheNextPassUsesTheNewValue)
{
    const OtherWriter &c = GetParam();
    const TempFolder folder;
    const auto path = folder.path() / "Plenora.ini";
    if (c.fileBefore)
        put(path, "[RelativeWeights]\nmoon=0.2\n");
    const SettingsFile ini(path);
    Propagation prop{'.'};
    FakeFields fields{prop};
    prop.setSettings(&ini);
    // Start-up's fill, then a pass.
    EXPECT_EQ(relativeWeightTexts(&ini)[indexOf(MoonTag)], c.fileBefore ? "0.2" : "0.166");
    fields.type(EarthTag, "60");
    EXPECT_EQ(fields.texts[indexOf(MoonTag)], c.fileBefore ? "12.0" : "10.0");

    c.change(path);
    fields.type(EarthTag, "60");
    EXPECT_EQ(fields.texts[indexOf(MoonTag)], c.moon);
}

INSTANTIATE_TEST_SUITE_P(Table, ChangeBetweenPasses, testing::ValuesIn(otherWriters),
                         [](const auto &info) { return std::string(info.param.name); });

// A stored relative weight means the same under a point and a comma locale.
struct StoredMoon {
    const char *name;
    const char *file; // the settings file's text
    const char *moon; // what the Moon field shows for an Earth weight of 60
};

const StoredMoon storedMoons[] = {
    {"point", "[RelativeWeights]\nmoon=0.2\n", "12.0"},
    {"comma", "[RelativeWeights]\nmoon=0,2\n", "12.0"},
    {"comma_crlf_quoted_blanks", "[RelativeWeights]\r\nmoon=\" 0,25 \"\r\n", "15.0"},
    {"comma_behind_bom", "\xEF\xBB\xBF[RelativeWeights]\nmoon=0,5\n", "30.0"},
};

class StoredRelativeWeight : public testing::TestWithParam<StoredMoon> {};

TEST_P(StoredRelativeWeight, ReadsTheSameUnderEitherSeparator)
{
    const StoredMoon &c = GetParam();
    const TempFolder folder;
    std::ofstream(folder.path() / "Plenora.ini", std::ios::binary | std::ios::out) << c.file;
    const SettingsFile ini(folder.path() / "Plenora.ini");
    for (const char separator : {'.', ','}) {
        Propagation prop{separator};
        FakeFields fields{prop};
        prop.setSettings(&ini);
        fields.type(EarthTag, "60");
        // The user's separator is the one the pass reads relative weights
        // with and writes the texts with.
        std::string moon = c.moon;
        std::replace(moon.begin(), moon.end(), '.', separator);
        EXPECT_EQ(fields.texts[4], moon) << "separator " << separator;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredRelativeWeight, testing::ValuesIn(storedMoons),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
