#pragma once

#include <QString>

#include <string_view>

namespace fenro {

/// The conversion to a whole number: halves go to the even neighbour. Values beyond an int stop at its limits.
int round_half_even(double value);
/// The rounding of the format patterns: halves go away from zero.
double round_half_away(double value, int decimals = 0);

/// The value by a pattern such as "#000", "0.00" or "###,##0.0": "0" is a digit that always shows, "#" one that
/// shows when needed, and a "," asks for groups of three.
QString format_number(double value, std::string_view pattern);

} // namespace fenro
