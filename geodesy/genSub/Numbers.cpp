/*
 * Writes numbers as aligned or 15-digit text and reads them back, independently of the locale.
 * Reading has two stages: scanNumeral cuts off the sign, the magnitude and the rest, and valueOf
 * computes the value. lenientNumber ignores the rest, while strictNumber refuses it. The text
 * functions write values that are not finite as 0.
 */
#include "geodesy/genSub/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geodesy/genSub/Text.h"

namespace pelmik {
namespace {

// FmtNum clamps to this limit, which keeps its output within a DigitBuffer.
constexpr int kMaxDecimals = 100;

/// Room for a sign, the 309 integer digits of the largest double, a point and the decimals.
using DigitBuffer = std::array<char, 311 + kMaxDecimals>;

// The view points into `buffer`, so it is valid only while the buffer lives and is not reused.
template <typename... Arguments>
std::string_view print(DigitBuffer& buffer, Arguments... arguments) {
    return {buffer.data(),
            std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

/// A number as it stands at the start of a text.
struct Numeral {
    bool negative = false;
    std::string_view magnitude; ///< Digits, point and exponent; empty if there is no number.
    std::string_view rest;
};

std::size_t skipDigits(std::string_view text, std::size_t position) {
    while (position < text.size() && text[position] >= '0' && text[position] <= '9')
        ++position;
    return position;
}

std::size_t skipOneOf(std::string_view choices, std::string_view text, std::size_t position) {
    const bool found =
        position < text.size() && choices.find(text[position]) != std::string_view::npos;
    return found ? position + 1 : position;
}

// "-12.5E3km" gives negative, "12.5E3" and "km". The positions double as tests: one that has not
// moved means that nothing was found.
Numeral scanNumeral(std::string_view text) {
    const std::size_t start = skipOneOf("+-", text, 0);
    const std::size_t point = skipDigits(text, start);
    const std::size_t decimals = skipOneOf(".", text, point);
    std::size_t end = skipDigits(text, decimals);
    // ".5" and "5." pass, but a lone sign or point does not. Empty text leaves here too, so
    // front() below has a character to read.
    if (point == start && end == decimals)
        return {false, {}, text};

    // An E without digits after it belongs to the rest: "5E+" reads as 5 leniently and is refused
    // strictly.
    if (const std::size_t afterE = skipOneOf("Ee", text, end); afterE > end) {
        const std::size_t exponent = skipOneOf("+-", text, afterE);
        if (skipDigits(text, exponent) > exponent)
            end = skipDigits(text, exponent);
    }
    return {text.front() == '-', text.substr(start, end - start), text.substr(end)};
}

/// from_chars reports "too large" and "too small" alike; the place of the first digit decides.
bool isBelowOne(std::string_view magnitude) {
    const std::string_view mantissa = magnitude.substr(0, magnitude.find_first_of("Ee"));
    const std::string_view exponent =
        magnitude.substr(std::min(mantissa.size() + 1, magnitude.size()));
    // A double, because an exponent of any length must not overflow.
    double power = 0;
    for (const char digit : exponent.substr(skipOneOf("+-", exponent, 0)))
        power = power * 10 + (digit - '0');
    const auto point = static_cast<double>(skipDigits(mantissa, 0));
    const auto firstDigit = static_cast<double>(mantissa.find_first_not_of("0."));
    // "0.001E-400" gives 1 - 4 - 400 = -403, too small; "1E400" gives 1 - 0 + 400 = 401, too
    // large.
    return point - firstDigit + (exponent.starts_with('-') ? -power : power) < 0;
}

std::optional<double> valueOf(const Numeral& numeral) {
    const std::string_view digits = numeral.magnitude;
    double value = 0;
    const std::errc error = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec;
    // Only a value that is too large comes back empty. One that is too small, or an empty
    // magnitude, leaves `value` at 0.
    if (error == std::errc::result_out_of_range && !isBelowOne(digits))
        return std::nullopt;
    return numeral.negative ? -value : value;
}

} // namespace

std::string FmtNum(double v, int intDigits, int decDigits) {
    const int decimals = std::clamp(decDigits, 0, kMaxDecimals);
    DigitBuffer buffer;
    std::string_view text =
        print(buffer, std::isfinite(v) ? v : 0.0, std::chars_format::fixed, decimals);
    // A small negative can round to zero: -0.001 with two decimals prints as "-0.00" and loses its
    // minus here.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string_view::npos)
        text.remove_prefix(1);
    return rightAligned(text, decimals > 0 ? intDigits + 1 + decimals : intDigits);
}

std::string FmtNum(std::string_view v, int intDigits, int decDigits) {
    return FmtNum(lenientNumber(v).value_or(0), intDigits, decDigits);
}

std::string generalText(double v) {
    if (v == 0 || !std::isfinite(v))
        return "0";
    // Rounded to 15 digits, the very largest doubles would leave the range and not read back.
    constexpr double kLargestReadable = 1.79769313486231e308;
    DigitBuffer buffer;
    return upperCase(print(buffer, std::clamp(v, -kLargestReadable, kLargestReadable),
                           std::chars_format::general, 15));
}

std::string generalText(float v) {
    DigitBuffer buffer;
    // Goes through the shortest text that identifies the float, so 0.1f gives "0.1" and not
    // 0.100000001490116.
    return generalText(strictNumber(print(buffer, v)).value_or(0));
}

std::optional<double> lenientNumber(std::string_view text) {
    std::string compact;
    // Blanks vanish inside the number as well, and D serves as an exponent mark: "1 234.5D2 m"
    // becomes "1234.5E2m" and reads as 123450. Text without a number gives 0, not an empty result.
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\n')
            compact.push_back(c == 'D' || c == 'd' ? 'E' : c);
    }
    return valueOf(scanNumeral(compact));
}

std::optional<double> strictNumber(std::string_view text) {
    const Numeral numeral = scanNumeral(trimmed(text));
    if (numeral.magnitude.empty() || !numeral.rest.empty())
        return std::nullopt;
    return valueOf(numeral);
}

bool beginsWithNumber(std::string_view text) {
    // Nothing is trimmed, so a leading blank already makes this false.
    return !scanNumeral(text).magnitude.empty();
}

float toSingle(double v) {
    // IEEE 754 defines the overflow that the language alone would leave open.
    static_assert(std::numeric_limits<float>::is_iec559);
    return static_cast<float>(v);
}

int toInt16(double v) {
    using Limits = std::numeric_limits<std::int16_t>;
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(v))
        return 0;
    // In the default rounding mode halves go to the even neighbour, 2.5 to 2 and 3.5 to 4. Values
    // out of range stop at the limits: 40000 gives 32767.
    return static_cast<int>(std::clamp<double>(std::nearbyint(v), Limits::min(), Limits::max()));
}

} // namespace pelmik
