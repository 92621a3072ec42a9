#include "numbers.h"

#include "errors.h"
#include "extended.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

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

namespace {

// A number's text taken apart as written, before any arithmetic.
struct WrittenNumber {
    bool negative = false;
    std::string digits;       // every mantissa digit, the separator left out
    long long pointShift = 0; // minus the count of digits after the separator
    long long exponent = 0;   // the written exponent, capped
};

// Walks the text left to right; each step takes what it recognises.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    bool nextIsDigit() const { return !atEnd() && isDigit(text_[at_]); }
    bool take(char c)
    {
        if (atEnd() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }
    char takeDigit() { return text_[at_++]; }
    void skipBlanks()
    {
        while (take(' ')) {
        }
    }
    // True for a minus sign; a plus sign or none gives false.
    bool takeSign()
    {
        if (take('-'))
            return true;
        take('+');
        return false;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// Digits, then the separator and more digits. Either part may be missing but
// not both: a lone separator is a number (zero), a text without either is not.
bool scanMantissa(Scanner &in, char separator, WrittenNumber &number)
{
    bool any = false;
    while (in.nextIsDigit()) {
        number.digits += in.takeDigit();
        any = true;
    }
    if (in.take(separator)) {
        any = true;
        while (in.nextIsDigit()) {
            number.digits += in.takeDigit();
            --number.pointShift;
        }
    }
    return any;
}

// An "e" or "E", a sign and digits, each optional after the letter ("1e" is
// 1). Digits past the cap are read but no longer counted.
void scanExponent(Scanner &in, WrittenNumber &number)
{
    if (!in.take('e') && !in.take('E'))
        return;
    const bool negative = in.takeSign();
    long long exponent = 0;
    while (in.nextIsDigit()) {
        const char digit = in.takeDigit();
        if (exponent < ExponentCap)
            exponent = exponent * 10 + (digit - '0');
    }
    number.exponent = negative ? -exponent : exponent;
}

// Blanks may pad the number on both sides; anything else makes it no number.
std::optional<WrittenNumber> scanNumber(std::string_view text, char separator)
{
    Scanner in(text);
    WrittenNumber number;
    in.skipBlanks();
    number.negative = in.takeSign();
    if (!scanMantissa(in, separator, number))
        return std::nullopt;
    scanExponent(in, number);
    in.skipBlanks();
    if (!in.atEnd())
        return std::nullopt;
    return number;
}

// Far outside the extended range either way: bigger is no number, smaller
// is zero, and from_chars never sees an exponent of unbounded length.
constexpr long long DecimalExponentLimit = 100000;

// The value of significant (no leading zero) times ten to the power of
// (decimalExponent - significant.size() + 1), rounded once to the nearest
// long double.
#if LDBL_MANT_DIG == 113
// The sign of (significant times ten to the power of (decimalExponent -
// significant.size() + 1)) minus v, for a positive v: v's exact decimal
// expansion, compared digit by digit. Only a tie needs it, so its cost (some
// 12,000 digits for the smallest values) is rare.
int compareWritten(std::string_view significant, long long decimalExponent, long double v)
{
    // Every binary128 value in range has fewer significant decimal digits.
    constexpr int Digits = 12100;
    std::vector<char> buffer(Digits + 32);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.*Le", Digits, v);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t ePos = sci.find('e');
    std::string exact;
    for (const char c : sci.substr(0, ePos))
        if (isDigit(c))
            exact += c;
    const long long exactExponent = std::atoll(sci.data() + ePos + 1);
    if (exactExponent != decimalExponent)
        return decimalExponent > exactExponent ? 1 : -1;
    const std::size_t written = significant.find_last_not_of('0') + 1;
    const std::size_t kept = exact.find_last_not_of('0') + 1;
    for (std::size_t i = 0; i < std::min(written, kept); ++i)
        if (significant[i] != exact[i])
            return significant[i] > exact[i] ? 1 : -1;
    return written > kept ? 1 : written < kept ? -1 : 0;
}
#endif

std::errc readDecimal(std::string_view significant, long long decimalExponent, long double &value)
{
#if defined(__MINGW32__) || defined(_LIBCPP_VERSION)
    // MinGW's libstdc++ reads a long double through a double (0.2 would come
    // back as 0.200000000000000011102, 1e400 as out of range), and libc++
    // (LLVM 14) has no long double from_chars; the C library's strtold reads
    // every bit. "ddd e<exponent>" has no decimal point, so
    // the C library's locale has nothing to read.
    //
    // That strtold gives up on some 32,000 digits and clips a written
    // exponent to 19,999. Trailing zeros say nothing; past the 11,500 digits
    // that can decide a rounding of the extended format, the rest only has to
    // say that it is not zero, which one digit 1 does. 12,000 digits keep the
    // exponent of any number in range below the clip.
    constexpr std::size_t KeptDigits = 12000;
    significant = significant.substr(0, significant.find_last_not_of('0') + 1);
    std::string normal(significant.substr(0, KeptDigits));
    if (significant.size() > KeptDigits)
        normal += '1';
    const auto written = static_cast<long long>(normal.size());
    normal += 'e';
    normal += std::to_string(decimalExponent - written + 1);
    char *end = nullptr;
    errno = 0;
    value = std::strtold(normal.c_str(), &end);
    if (end != normal.c_str() + normal.size())
        return std::errc::invalid_argument;
    const bool outOfRange = errno == ERANGE;
#if LDBL_MANT_DIG == 113
    // Read to 113 bits, then to the desktop's 64: where the first rounding
    // landed halfway, the written digits say which way the one rounding of
    // the exact value goes.
    if (!outOfRange && extended::halfway(value))
        value = extended::roundedBeyond(value, compareWritten(significant, decimalExponent, value));
    else
        value = extended::rounded(value);
    if (value == 0 || !std::isfinite(value))
        return std::errc::result_out_of_range;
#endif
    return outOfRange ? std::errc::result_out_of_range : std::errc{};
#else
    std::string normal(significant);
    // "d.ddde<exponent>": one short, locale-free form for from_chars.
    if (significant.size() > 1)
        normal.insert(1, 1, '.');
    normal += 'e';
    normal += std::to_string(decimalExponent);
    return std::from_chars(normal.data(), normal.data() + normal.size(), value).ec;
#endif
}

// The value of the written parts; nothing when it lies beyond the extended
// range, a signed zero when it lies below it.
std::optional<long double> valueOfWritten(const WrittenNumber &number)
{
    const long double zero = number.negative ? -0.0L : 0.0L;
    const std::size_t first = number.digits.find_first_not_of('0');
    if (first == std::string::npos)
        return zero;
    const std::string_view significant = std::string_view(number.digits).substr(first);
    const auto integerDigits = static_cast<long long>(significant.size()) - 1;
    const long long decimalExponent = addSaturated(addSaturated(number.exponent, number.pointShift), integerDigits);
    if (decimalExponent > DecimalExponentLimit)
        return std::nullopt;
    if (decimalExponent < -DecimalExponentLimit)
        return zero;

    long double value = 0;
    const std::errc error = readDecimal(significant, decimalExponent, value);
    if (error == std::errc::result_out_of_range)
        return decimalExponent > 0 ? std::nullopt : std::optional<long double>(zero);
    if (error != std::errc{} || !std::isfinite(value))
        return std::nullopt;
    return number.negative ? -value : value;
}

} // namespace

std::optional<long double> parseNumber(std::string_view text, char separator)
{
    const std::optional<WrittenNumber> number = scanNumber(text, separator);
    if (!number)
        return std::nullopt;
    return valueOfWritten(*number);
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

// A magnitude as significant digits: value = d.ddd * 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// 18 significant digits first, as the extended format holds them.
Decimal decimalOf(long double magnitude)
{
    std::array<char, 64> buffer{};
#if defined(_LIBCPP_VERSION)
    // libc++ (LLVM 14) has no long double to_chars; the C library's printf
    // rounds the exact value as to_chars does.
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.17Le", magnitude);
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(length));
#else
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific, 17).ptr;
    const std::string_view sci(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
#endif
    const std::size_t ePos = sci.find('e');
    Decimal decimal;
    for (const char c : sci.substr(0, ePos))
        if (isDigit(c))
            decimal.digits += c;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(), decimal.exponent);
    return decimal;
}

// Whether the number shows in fixed form: 15 integer digits at most.
bool fitsFixedForm(const Decimal &decimal)
{
    return decimal.exponent + 1 <= MaxDigits;
}

// Rounded half away from zero to one decimal, 15 significant digits at most.
// A magnitude below 0.05 keeps no digit at all.
Decimal roundedToOneDecimal(Decimal decimal)
{
    const int wanted = decimal.exponent + 2; // digits through the first decimal
    if (wanted < 0) {
        decimal.digits.clear();
    } else if (wanted == 0) {
        // Below 0.1: only the first digit decides whether it shows as 0.1.
        const bool up = decimal.digits.front() >= '5';
        decimal.digits.clear();
        if (up) {
            decimal.digits = '1';
            ++decimal.exponent;
        }
    } else if (roundDigits(decimal.digits, std::min<std::size_t>(static_cast<std::size_t>(wanted), MaxDigits))) {
        ++decimal.exponent;
    }
    return decimal;
}

bool isZero(const Decimal &decimal)
{
    return decimal.digits.find_first_not_of('0') == std::string::npos;
}

// The digits placed against the separator, with one decimal, the missing
// places filled with zeros.
std::string fixedForm(const Decimal &decimal, char separator)
{
    std::string fixed;
    const int integerDigits = std::max(decimal.exponent + 1, 1);
    for (int place = integerDigits - 1; place >= -1; --place) {
        const int index = decimal.exponent - place;
        const bool written = index >= 0 && index < static_cast<int>(decimal.digits.size());
        fixed += written ? decimal.digits[static_cast<std::size_t>(index)] : '0';
        if (place == 0)
            fixed += separator;
    }
    return fixed;
}

// "d.dddE<exponent>": 15 significant digits at most, trailing zeros dropped.
std::string exponentForm(Decimal decimal, char separator)
{
    if (roundDigits(decimal.digits, MaxDigits))
        ++decimal.exponent;
    std::string &digits = decimal.digits;
    digits.resize(std::min<std::size_t>(digits.size(), MaxDigits));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out(1, digits.front());
    if (digits.size() > 1) {
        out += separator;
        out.append(digits, 1, std::string::npos);
    }
    out += 'E';
    out += std::to_string(decimal.exponent);
    return out;
}

} // namespace

std::string formatWeight(long double value, char separator)
{
    if (!std::isfinite(value))
        throw OverflowError();
    if (value == 0)
        return zeroText(separator);
    const std::string sign = value < 0 ? "-" : "";
    const Decimal decimal = decimalOf(std::fabs(value));
    if (fitsFixedForm(decimal)) {
        const Decimal rounded = roundedToOneDecimal(decimal);
        // A negative weight that rounds to nothing shows as 0.0, never -0.0.
        if (isZero(rounded))
            return zeroText(separator);
        // Unless the rounding carried into a 16th integer digit.
        if (fitsFixedForm(rounded))
            return sign + fixedForm(rounded, separator);
    }
    return sign + exponentForm(decimal, separator);
}

} // namespace plenora
