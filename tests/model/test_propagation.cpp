// The propagation against fields that show what they are given, as the real
// ones do, and raise the change hook only for what the user types.
#include "bodies.h"
#include "errors.h"
#include "numbers.h"
#include "propagation.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace plenora;

namespace {

class FakeFields : public WeightFields {
public:
    explicit FakeFields(Propagation *&owner) : owner_(owner) { texts.fill("0.0"); }

    std::string text(int tag) const override { return texts.at(indexOf(tag)); }
    long double value(int tag) const override { return valueOf(texts.at(indexOf(tag)), '.'); }
    bool showWeight(int tag, long double v) override
    {
        const std::string shown = formatWeight(v, '.');
        if (shown == texts.at(indexOf(tag)))
            return false;
        texts.at(indexOf(tag)) = shown;
        setOrder.push_back(tag);
        return true;
    }
    // What a user edit does: new text, then the change hook.
    void type(int tag, const std::string &text)
    {
        texts.at(indexOf(tag)) = text;
        owner_->fieldChanged(tag);
    }

    std::array<std::string, BodyCount> texts;
    std::vector<int> setOrder;

private:
    Propagation *&owner_;
};

class PropagationTest : public testing::Test {
protected:
    void SetUp() override
    {
        ini = std::make_unique<SettingsFile>(folder.path() / "Plenora.ini");
        prop.setSettings(ini.get());
        prop.setArmed(true);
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
    Propagation *self = &prop;
    FakeFields fields{self};
    Propagation prop{fields, '.'};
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

TEST_F(PropagationTest, NothingHappensWhileDisarmed)
{
    prop.setArmed(false);
    fields.type(5, "100");
    fields.type(4, "60");
    EXPECT_TRUE(fields.setOrder.empty());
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
        Propagation *self = nullptr;
        FakeFields fields{self};
        Propagation prop{fields, separator};
        self = &prop;
        prop.setSettings(&ini);
        prop.setArmed(true);
        fields.type(EarthTag, "60");
        // The fake fields show with a point; the user's separator is the
        // one the propagation reads relative weights with.
        EXPECT_EQ(fields.texts[4], c.moon) << "separator " << separator;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StoredRelativeWeight, testing::ValuesIn(storedMoons),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
