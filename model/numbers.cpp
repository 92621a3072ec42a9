#include "numbers.h"

#include "errors.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace plenora {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Far beyond any extended exponent; caps digit strings of any length.
constexpr long long ExponentCap = 1'000'000'000'000LL;

long long addSaturated(long long a, long long b)
{
    const long long s = a + b;
    return s > ExponentCap ? ExponentCap : s < -ExponentCap ? -ExponentCap : s;
}

} // namespace

std::optional<long double> parseNumber(std::string_view text, char separator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    std::string digits; // mantissa digits without the separator
    long long pointShift = 0;
    std::size_t bodyLength = 0;
    while (i < n && isDigit(text[i])) {
        digits += text[i++];
        ++bodyLength;
    }
    if (i < n && text[i] == separator) {
        ++i;
        ++bodyLength;
        while (i < n && isDigit(text[i])) {
            digits += text[i++];
            --pointShift;
        }
    }
    if (bodyLength == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            expNegative = text[i++] == '-';
        for (; i < n && isDigit(text[i]); ++i)
            if (exponent < ExponentCap)
                exponent = exponent * 10 + (text[i] - '0');
        if (expNegative)
            exponent = -exponent;
    }
    while (i < n && text[i] == ' ')
        ++i;
    if (i != n)
        return std::nullopt;

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return negative ? -0.0L : 0.0L;

    // Normalise to "d.ddd e X" so from_chars sees one short, locale-free form.
    std::string significant = digits.substr(first);
    const long long trailing = static_cast<long long>(digits.size() - first);
    long long decimalExponent = addSaturated(addSaturated(exponent, pointShift), trailing - 1);
    if (decimalExponent > 100000)
        return std::nullopt;
    if (decimalExponent < -100000)
        return negative ? -0.0L : 0.0L;

    std::string normal;
    normal.reserve(significant.size() + 24);
    normal += significant[0];
    if (significant.size() > 1) {
        normal += '.';
        normal.append(significant, 1, std::string::npos);
    }
    normal += 'e';
    normal += std::to_string(decimalExponent);

    long double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return decimalExponent > 0 ? std::nullopt : std::optional<long double>(negative ? -0.0L : 0.0L);
    if (result.ec != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

long double valueOf(std::string_view text, char separator)
{
    return parseNumber(text, separator).value_or(0.0L);
}

long double relativeWeightValue(std::string_view text, char separator)
{
    // A text holds one separator at most, so at most one of these reads it
    // (a text without one reads the same under each).
    for (const char point : {separator, '.', ','})
        if (auto v = parseNumber(text, point))
            return *v;
    throw NotANumberError::notAFloat(text);
}

namespace {

// Rounds the digit string to keep digits, half away from zero (the sign is
// handled by the caller, so rounding up in magnitude is away from zero).
// Returns true when a carry added a leading digit.
bool roundDigits(std::string &digits, std::size_t keep)
{
    if (keep >= digits.size())
        return false;
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (!up)
        return false;
    for (std::size_t i = keep; i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    digits.insert(digits.begin(), '1');
    return true;
}

constexpr int MaxDigits = 15;

std::string zeroText(char separator)
{
    std::string zero(3, '0');
    zero[1] = separator;
    return zero;
}

} // namespace

std::string formatWeight(long double value, char separator)
{
    if (!std::isfinite(value))
        throw OverflowError();
    if (value == 0)
        return zeroText(separator);

    const bool negative = value < 0;
    // 18 significant digits first, as the extended format holds them.
    char buffer[64];
    const auto res = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 17);
    const std::string_view sci(buffer, static_cast<std::size_t>(res.ptr - buffer));
    const std::size_t ePos = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (isDigit(c))
            digits += c;
    int exponent = 0; // value = d.ddd * 10^exponent
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent + 1 <= MaxDigits) {
        // Fixed form: digits through the first decimal, 15 significant at most.
        const long long wanted = exponent + 2;
        if (wanted <= 0) {
            digits.clear();
            if (wanted == 0 && sci[0] >= '5') {
                digits.assign(1, '1');
                ++exponent;
            }
        } else if (roundDigits(digits, std::min<std::size_t>(static_cast<std::size_t>(wanted), MaxDigits))) {
            ++exponent;
        }
        if (exponent + 1 <= MaxDigits) {
            if (digits.empty() || digits.find_first_not_of('0') == std::string::npos)
                return zeroText(separator); // no "-0.0"
            // Place the digits against the decimal point.
            std::string fixed;
            const int intDigits = exponent + 1;
            for (int pos = std::max(intDigits, 1) - 1; pos >= -1; --pos) {
                const int index = exponent - pos;
                fixed += (index >= 0 && index < static_cast<int>(digits.size()))
                             ? digits[static_cast<std::size_t>(index)]
                             : '0';
                if (pos == 0)
                    fixed += separator;
            }
            return out + fixed;
        }
        // The carry pushed it to 16 integer digits: fall through to exponent form.
    } else if (roundDigits(digits, MaxDigits)) {
        ++exponent;
    }
    digits.resize(std::min<std::size_t>(digits.size(), MaxDigits));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    out += digits[0];
    if (digits.size() > 1) {
        out += separator;
        out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
}

} // namespace plenora
