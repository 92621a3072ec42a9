// Decimal text <-> long double (64 significant bits on x86-64), by the rules the weight fields and the
// relative weights share. The separator is passed in: the model knows no locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plenora {

// The number the text denotes, or nothing when it is not a number
// (including values beyond the extended range).
std::optional<long double> parseNumber(std::string_view text, char separator);

// Reading a weight field never fails: not a number reads as 0.
long double valueOf(std::string_view text, char separator);

// A relative weight: the user's separator, a point or a comma as the decimal
// point, whatever the user's locale (relative weights hold no thousands
// separators, so either reading is unambiguous; a file written under one
// locale reads the same under another). Throws NotANumberError.
long double relativeWeightValue(std::string_view text, char separator);

// The one-decimal display text of a weight (15 significant digits at most,
// exponent form beyond that, half away from zero).
std::string formatWeight(long double value, char separator);

} // namespace plenora
