// Any text through the number syntax; any extended value through the display
// format and back, within half a unit of the last shown digit.
#include "errors.h"
#include "numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

[[noreturn]] void fail(const char *what, long double v, const std::string &shown)
{
    std::fprintf(stderr, "fuzz_numbers: %s: %.21Lg shown as %s\n", what, v, shown.c_str());
    std::abort();
}

void roundTrip(long double v, char separator)
{
    std::string shown;
    try {
        shown = plenora::formatWeight(v, separator);
    } catch (const plenora::OverflowError &) {
        if (std::isfinite(v))
            fail("a finite value was refused", v, "");
        return;
    }
    if (!std::isfinite(v))
        fail("a non-finite value was shown", v, shown);
    const auto back = plenora::parseNumber(shown, separator);
    if (!back)
        fail("the shown text is not a number", v, shown);
    // The last shown digit: the first decimal, or the 15th significant digit.
    const int exponent = v == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int last = std::max(-1, exponent - 14);
    // Digits are first taken to 18 places, which may add a little.
    const long double allowed =
        0.5L * std::pow(10.0L, last) * (1 + 1e-3L) + std::pow(10.0L, exponent - 16) + std::fabs(v) * 1e-17L;
    if (std::fabs(*back - v) > allowed)
        fail("the shown text is too far from the value", v, shown);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    for (char separator : {'.', ','}) {
        const auto parsed = plenora::parseNumber(text, separator);
        if (parsed && !std::isfinite(*parsed))
            fail("a text parsed to a non-finite value", *parsed, std::string(text));
        if (parsed)
            roundTrip(*parsed, separator);
        try {
            plenora::relativeWeightValue(text, separator);
        } catch (const plenora::NotANumberError &) {
        }
    }
    if (size >= 10) {
        long double v = 0;
        std::memcpy(&v, data, 10);
        // Arithmetic turns the x87 format's invalid encodings into NaN.
        v = v * 1.0L;
        roundTrip(v, '.');
    }
    return 0;
}
