/*
 * Checks number parsing, weight formatting and the reading of relative weights through tables, one
 * row a test. Parsing is tried in two layers: parseNumber tells a refusal from a number, and
 * valueOf turns the refusal into zero. Relative weights are read more freely, with a point or a
 * comma under any separator, and a refusal there is an exception whose message is compared byte
 * for byte. Expected values are long double and compared exactly, so the tables also fix the
 * rounding and a range beyond double. A new rule usually needs just a new row.
 */
#include "errors.h"
#include "numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

using namespace plenora;
using namespace std::string_literals;

namespace {

// An empty expected value means the text is refused. The name becomes part of the test's name, so
// it must be unique in the table and hold only letters, digits and underscores.
struct ParseCase {
    const char *name;
    const char *text;
    char separator;
    std::optional<long double> expected;
};

// An exponent without digits is dropped ("1e+" reads as 1), but one without a mantissa is refused.
// The two ends of the range differ: 1e-6000 is too small and reads as 0, while 1e5000 is too large
// and is refused. Only spaces count as blanks, and only around the number.
const ParseCase parseCases[] = {
    {"integer", "12", '.', 12.0L},
    {"blanks_around", "  12  ", '.', 12.0L},
    {"leading_plus", "+7", '.', 7.0L},
    {"negative_fraction_no_integer", "-.5", '.', -0.5L},
    {"exponent", "1e3", '.', 1000.0L},
    {"capital_exponent_with_sign", "2.5E-2", '.', 0.025L},
    {"exponent_without_digits", "1e", '.', 1.0L},
    {"exponent_sign_without_digits", "1e+", '.', 1.0L},
    {"lone_separator", ".", '.', 0.0L},
    {"trailing_separator", "100.", '.', 100.0L},
    {"comma_separator", "1,5", ',', 1.5L},
    {"beyond_double_within_extended", "1e400", '.', 1e400L},
    {"underflow_is_zero", "1e-6000", '.', 0.0L},
    {"long_exponent_digits_overflow", "1e99999999999999999999999", '.', std::nullopt},
    {"beyond_extended", "1e5000", '.', std::nullopt},
    {"empty", "", '.', std::nullopt},
    {"lone_sign", "-", '.', std::nullopt},
    {"blank_only", "   ", '.', std::nullopt},
    {"exponent_without_mantissa", "e3", '.', std::nullopt},
    {"minus_inside", "1-2", '.', std::nullopt},
    {"wrong_separator", "1,5", '.', std::nullopt},
    {"point_when_comma_is_separator", "1.5", ',', std::nullopt},
    {"letters", "abc", '.', std::nullopt},
    {"two_separators", "1.2.3", '.', std::nullopt},
    {"inner_blank", "1 2", '.', std::nullopt},
    {"tab_is_not_blank", "\t12", '.', std::nullopt},
    {"hex_is_not_a_number", "0x10", '.', std::nullopt},
    {"inf_is_not_a_number", "inf", '.', std::nullopt},
    {"nan_is_not_a_number", "nan", '.', std::nullopt},
};

class ParseNumber : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, FollowsTheSyntax)
{
    const ParseCase &c = GetParam();
    const auto got = parseNumber(c.text, c.separator);
    // Stops the test when just one side has a value; otherwise *got below could read an empty
    // optional.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << '"' << c.text << '"';
    if (c.expected) {
        EXPECT_EQ(*got, *c.expected) << '"' << c.text << '"';
    }
    // The same row checks valueOf, which cannot report a refusal: "abc" gives 0, just as a true
    // zero does.
    EXPECT_EQ(valueOf(c.text, c.separator), c.expected.value_or(0.0L));
}

INSTANTIATE_TEST_SUITE_P(Table, ParseNumber, testing::ValuesIn(parseCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Digit strings far longer than any rounding needs, as a paste can bring:
// trailing zeros change nothing, and a digit 25,000 places on still decides
// a tie.
TEST(ParseNumber, ReadsDigitStringsOfAnyLength)
{
    // Exactly 1 + 2^-64, half the step from 1 to the next long double with a 64-bit mantissa, 1 +
    // 2^-63. With only zeros behind it the tie goes to the even neighbour, 1. One more digit,
    // however far along, must tip it up, so a parser that cuts off long input fails the last row.
    const std::string halfway = "1.0000000000000000000542101086242752217003726400434970855712890625";
    const struct {
        const char *name;
        std::string text;
        long double expected;
    } cases[] = {
        {"trailing_zeros", "100." + std::string(39996, '0'), 100.0L},
        {"repeating_ones", "0." + std::string(30000, '1'), 1.0L / 9.0L},
        {"exact_tie_rounds_to_even", halfway + std::string(25000, '0'), 1.0L},
        {"tie_broken_far_away", halfway + std::string(25000, '0') + '1', 1.0L + 0x1p-63L},
    };
    for (const auto &c : cases) {
        const auto got = parseNumber(c.text, '.');
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
    }
}

struct FormatCase {
    const char *name;
    long double value;
    char separator;
    const char *expected;
};

// Below 1E15 a weight has one decimal, halves going away from zero: 0.25 gives 0.3 and -0.05 gives
// -0.1. At most 15 digits are significant, so 123456789012345.67 becomes 123456789012346.0.
// Rounding comes before the choice of form: 999999999999999.6 carries to 1E15 and is shown with an
// exponent. A result that rounds to zero loses its minus sign.
const FormatCase formatCases[] = {
    {"zero", 0.0L, '.', "0.0"},
    {"negative_zero", -0.0L, '.', "0.0"},
    {"zero_comma", 0.0L, ',', "0,0"},
    {"half_up_0_15", 0.15L, '.', "0.2"},
    {"half_up_0_25", 0.25L, '.', "0.3"},
    {"half_away_from_zero_negative", -0.05L, '.', "-0.1"},
    {"small_positive_rounds_up", 0.05L, '.', "0.1"},
    {"negative_rounds_to_zero_has_no_sign", -0.04L, '.', "0.0"},
    {"tiny", 1e-30L, '.', "0.0"},
    {"leading_zero", 0.5L, '.', "0.5"},
    {"moon_example_earth", 100.0L / 0.166L, '.', "602.4"},
    {"sun_from_rounded_earth", 602.4L * 27.072L, '.', "16308.2"},
    {"carry_into_new_digit", 9.96L, '.', "10.0"},
    {"negative", -12.34L, '.', "-12.3"},
    {"comma", 1624.32L, ',', "1624,3"},
    {"fifteen_digits_keep_no_decimal", 123456789012345.67L, '.', "123456789012346.0"},
    {"from_1e14_decimal_is_zero", 100000000000000.4L, '.', "100000000000000.0"},
    {"carry_to_sixteen_digits", 999999999999999.6L, '.', "1E15"},
    {"ten_to_fifteen", 1e15L, '.', "1E15"},
    {"exponent_form_with_digits", 1234567890123456789.0L, '.', "1.23456789012346E18"},
    {"exponent_form_comma", 2.5e20L, ',', "2,5E20"},
    {"negative_exponent_form", -3e16L, '.', "-3E16"},
    {"huge_extended", 1e400L, '.', "1E400"},
};

class FormatWeight : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatWeight, ShowsOneDecimal)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(formatWeight(c.value, c.separator), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatWeight, testing::ValuesIn(formatCases),
                         [](const auto &info) { return std::string(info.param.name); });

// NaN raises the same error as the infinities, so a caller has one type to catch.
TEST(FormatWeight, NonFiniteValuesAreRefusedNotShown)
{
    EXPECT_THROW(formatWeight(INFINITY, '.'), OverflowError);
    EXPECT_THROW(formatWeight(-INFINITY, '.'), OverflowError);
    EXPECT_THROW(formatWeight(NAN, '.'), OverflowError);
}

// A relative weight reads the same under every locale: the user's separator,
// a point or a comma is its decimal point.
struct RelativeCase {
    const char *name;
    const char *text;
    char separator; // the user's
    long double expected;
};

// The user's separator is taken besides the point and the comma, not instead of them: under an
// apostrophe both "0,25" and "0'25" give 0.25.
const RelativeCase relativeCases[] = {
    {"point_under_point", "27.072", '.', 27.072L},
    {"comma_under_point", "0,2", '.', 0.2L},
    {"comma_under_comma", "0,5", ',', 0.5L},
    {"point_under_comma", "27.072", ',', 27.072L},
    {"no_separator", "3", '.', 3.0L},
    {"comma_exponent_under_point", "2,5E-1", '.', 0.25L},
    {"point_exponent_under_comma", "-2.5e1", ',', -25.0L},
    {"leading_comma", ",5", '.', 0.5L},
    {"trailing_comma", "5,", '.', 5.0L},
    {"blanks_around_comma", "  0,166 ", '.', 0.166L},
    {"other_ascii_separator_still_takes_both", "0,25", '\'', 0.25L},
    {"users_own_separator", "0'25", '\'', 0.25L},
};

class RelativeWeightValueTable : public testing::TestWithParam<RelativeCase> {};

TEST_P(RelativeWeightValueTable, TakesAPointOrACommaWhateverTheLocale)
{
    const RelativeCase &c = GetParam();
    // Exact equality is meant: "0,2" must give the very long double the compiler makes of 0.2L, so
    // a value that passed through double on the way would fail.
    EXPECT_EQ(relativeWeightValue(c.text, c.separator), c.expected) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, RelativeWeightValueTable, testing::ValuesIn(relativeCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The weight fields keep the user's separator alone.
TEST(ValueOf, TakesOnlyTheUsersSeparator)
{
    // Under a point "0,2" is no number at all, hence 0; the comma is not skipped and the text is
    // not read up to it.
    EXPECT_EQ(valueOf("0,2", '.'), 0.0L);
    EXPECT_EQ(valueOf("0.2", ','), 0.0L);
    EXPECT_EQ(valueOf("0,2", ','), 0.2L);
}

// The message is UTF-8; the settings file's bytes are Latin-1 characters in
// it, as the adjust panel shows them.
struct FailureCase {
    const char *name;
    // A std::string, since a C string would end at the NUL byte that one row carries.
    std::string text;
    char separator;
    std::string message;
};

// Bytes below 80 hex stay as they are and the others become two: B5 turns into C2 B5, E9 into C3
// A9. Markup is passed on unescaped, so whoever shows the message must treat it as plain text.
const FailureCase failureCases[] = {
    {"letters", "abc", '.', "'abc' is not a valid floating point value"},
    {"empty", "", '.', "'' is not a valid floating point value"},
    {"lone_minus", "-", '.', "'-' is not a valid floating point value"},
    {"point_and_comma", "1.000,5", '.', "'1.000,5' is not a valid floating point value"},
    {"thousands_commas", "1,000,000", ',', "'1,000,000' is not a valid floating point value"},
    {"two_points", "1.2.3", ',', "'1.2.3' is not a valid floating point value"},
    {"micro_sign_b5", "2\xB5", '.', "'2\xC2\xB5' is not a valid floating point value"},
    {"latin1_letters", "\xE9t\xE9", '.', "'\xC3\xA9t\xC3\xA9' is not a valid floating point value"},
    {"byte_ff_and_80", "\xFF\x80", '.', "'\xC3\xBF\xC2\x80' is not a valid floating point value"},
    {"nul_byte_kept", "1\0x"s, '.', "'1\0x' is not a valid floating point value"s},
    {"markup", "<b>BIG</b>", '.', "'<b>BIG</b>' is not a valid floating point value"},
};

class RelativeWeightValueFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(RelativeWeightValueFailure, CarriesTheConversionMessage)
{
    const FailureCase &c = GetParam();
    try {
        // Only the exception matters. A normal return reaches ADD_FAILURE, and an exception of
        // another type leaves the test and fails it.
        relativeWeightValue(c.text, c.separator);
        ADD_FAILURE() << "no failure";
    } catch (const NotANumberError &e) {
        EXPECT_EQ(e.message(), c.message);
        // This comparison ends at the first NUL, so for the row with a NUL byte only message()
        // above checks the whole text.
        EXPECT_STREQ(e.what(), c.message.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RelativeWeightValueFailure, testing::ValuesIn(failureCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
