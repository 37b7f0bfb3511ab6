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

/// The length of the decimal number that the text begins with: a sign, digits and one point.
qsizetype decimal_start_length(QStringView text);
/// The number that a decimal text is, blanks around it aside: a sign, digits and one point, as in "12", "-0.5" or
/// "3."; nothing for any other text, such as "1e3", "1,000", "0x10" or the empty text. This is what "a number" means
/// wherever a stored text or a cell is read.
std::optional<double> decimal_value(QStringView text);

} // namespace fenro
