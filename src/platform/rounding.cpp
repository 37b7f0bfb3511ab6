/*
 * Rounds doubles the way their decimal digits suggest, writes them by a pattern and reads them
 * back from text. format_number rounds through round_half_away before it makes any digits, and
 * to_number uses numeric_start to narrow what Qt accepts.
 */
#include "platform/rounding.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

namespace fenro {
namespace {

/// The value to the fifteen digits that a double can vouch for, so that 1.005 * 100 is 100.5 again.
double without_noise(double value)
{
    char digits[32];
    // One digit before the point and 14 after it make the fifteen.
    const auto written = std::to_chars(digits, std::end(digits), value, std::chars_format::scientific, 14);
    std::from_chars(digits, written.ptr, value);
    return value;
}

} // namespace

int round_half_even(double value)
{
    // A conversion of NaN or of a value beyond an int is undefined in C++, so both cases are dealt
    // with before the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::nearbyint(std::clamp<double>(value, INT_MIN, INT_MAX)));
}

double round_half_away(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    // For 1.005 and 2 decimals the product is a little below 100.5; without its noise it rounds to
    // 101, which gives 1.01.
    return std::round(without_noise(value * scale)) / scale;
}

QString format_number(double value, std::string_view pattern)
{
    const std::string_view whole_pattern = pattern.substr(0, pattern.find('.'));
    // Without a point the whole pattern takes everything, and the minimum keeps the start within
    // the text, so the fraction is empty.
    const std::string_view fraction_pattern = pattern.substr(std::min(whole_pattern.size() + 1, pattern.size()));
    const int decimals = static_cast<int>(fraction_pattern.size());

    const double rounded = round_half_away(value, decimals);
    // Traced for 1234.5 and "#,##0.0#": the digits are "1234.50", the whole part becomes "1,234",
    // and the fraction loses its last zero, as one "0" asks for one digit.
    const QString digits = QString::number(std::abs(rounded), 'f', decimals);

    QString whole = digits.section('.', 0, 0).rightJustified(std::ranges::count(whole_pattern, '0'), '0');
    if (whole_pattern.find(',') != std::string_view::npos)
        for (qsizetype place = whole.size() - 3; place > 0; place -= 3)
            whole.insert(place, ',');

    QString fraction = digits.section('.', 1);
    while (fraction.size() > std::ranges::count(fraction_pattern, '0') && fraction.endsWith('0'))
        fraction.chop(1);

    // The sign comes from the rounded value, so -0.004 by "0.00" is "0.00" without a minus.
    return (rounded < 0 ? "-" : "") + whole + (fraction.isEmpty() ? "" : "." + fraction);
}

QStringView numeric_start(QStringView text)
{
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    // The first point is passed over and a second one ends the loop, so "1.2.3" gives "1.2".
    for (bool point_seen = false; end < text.size(); ++end)
        if (!is_digit(text[end]) && (text[end] != '.' || std::exchange(point_seen, true)))
            break;
    return text.first(end);
}

std::optional<double> to_number(QStringView text)
{
    text = text.trimmed();
    bool read = false;
    const double value = text.toDouble(&read);
    return read && numeric_start(text).size() == text.size() ? std::optional(value) : std::nullopt;
}

} // namespace fenro
