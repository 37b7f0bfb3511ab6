#pragma once

#include <QString>

#include <optional>
#include <string_view>

// Numbers as the records hold them: decimal texts with "." as their point, in every locale.
namespace fenro {

/// The number that the text is, blanks around it aside; nothing for any other text, the empty one included.
std::optional<double> to_number(QStringView text);
bool is_numeric(QStringView text);
/// Whether the text is not empty and holds 0..9 only.
bool is_digits(QStringView text);

/// The number that the text begins with; 0 when it begins with none.
double number_of(QStringView text);
/// The same as a whole number, halves to even.
int integer_of(QStringView text);

/// The conversion to a whole number: halves go to the even neighbour. Values beyond an int stop at its limits.
int round_half_even(double value);
/// The rounding of the format patterns: halves go away from zero.
double round_half_away(double value, int decimals = 0);

/// The value by a pattern such as "#000", "0.00" or "###,##0.0": "0" is a digit that always shows, "#" one that
/// shows when needed, and a "," asks for groups of three.
QString format_number(double value, std::string_view pattern);
/// The shortest plain text of the value, free of the noise of binary fractions: 19.9, 3, -0.25.
QString number_text(double value);

} // namespace fenro
