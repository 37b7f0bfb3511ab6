#pragma once

#include <QString>

#include <optional>
#include <string_view>

namespace fenro {

/// The conversion to a whole number: halves go to the even neighbour. Values beyond an int stop at its limits.
int round_half_even(double value);
/// The rounding of the format patterns: halves go away from zero.
double round_half_away(double value, int decimals = 0);

/// The value by a pattern such as "#000", "0.00" or "###,##0.0": "0" is a digit that always shows, "#" one that
/// shows when needed, and a "," asks for groups of three.
QString format_number(double value, std::string_view pattern);

/// 0..9, of a char or a QChar.
inline constexpr auto is_digit = [](auto character) { return character >= '0' && character <= '9'; };
/// A blank, a tab or a line feed: what a reading of stored digits passes over where it says so. A carriage return or
/// a no-break space is none.
inline constexpr auto is_passed_over = [](auto character) {
    return character == ' ' || character == '\t' || character == '\n';
};

/// The sign, digits and one point that the text begins with.
QStringView numeric_start(QStringView text);
/// The number that a decimal text is, blanks around it aside: a sign, digits and one point, as in "12", "-0.5" or
/// "3."; nothing for any other text, such as "1e3", "1,000", "0x10" or the empty text. This is what "a number" means
/// wherever a stored text or a cell is read.
std::optional<double> to_number(QStringView text);

} // namespace fenro
