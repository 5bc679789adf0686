#pragma once

/// Numbers to text and back. The decimal point is "." in every locale, and a value that is not
/// finite is written as 0.

#include <optional>
#include <string>
#include <string_view>

namespace pelmik {

/// `v` correctly rounded to `decDigits` decimals, right-aligned in `intDigits` integer positions.
/// The minus takes one of them; a number that needs more is wider, never cut. A value that rounds
/// to zero has no minus.
std::string FmtNum(double v, int intDigits, int decDigits);

/// FmtNum of the number that the text begins with.
std::string FmtNum(std::string_view v, int intDigits, int decDigits);

/// The shortest text of `v` with at most 15 significant digits: "0.9996", "-474.99", "1E-05".
std::string generalText(double v);

/// The shortest text that reads back as the very same single value.
std::string generalText(float v);

/// The number that `text` begins with, or 0 if there is none. Blanks, tabs and line feeds are
/// ignored wherever they stand, and D may stand for E. Empty only beyond the double range.
std::optional<double> lenientNumber(std::string_view text);

/// The value of a text that is one finite number, with at most blanks around it.
std::optional<double> strictNumber(std::string_view text);

bool beginsWithNumber(std::string_view text);

/// `v` at single precision; infinite beyond the single range.
float toSingle(double v);

/// `v` rounded to a whole number, halves to even, and held within the 16-bit range. NaN gives 0.
int toInt16(double v);

} // namespace pelmik
