#include "common/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fenro {
namespace {

bool is_digit(QChar character)
{
    return character >= '0' && character <= '9';
}

/// The sign, digits and point that the text begins with.
QStringView numeric_start(QStringView text)
{
    qsizetype end = text.startsWith('-') || text.startsWith('+') ? 1 : 0;
    for (bool point_seen = false; end < text.size(); ++end)
        if (!is_digit(text[end]) && (text[end] != '.' || std::exchange(point_seen, true)))
            break;
    return text.first(end);
}

} // namespace

std::optional<double> to_number(QStringView text)
{
    text = text.trimmed();
    bool read = false;
    const double value = text.toDouble(&read);
    return read && numeric_start(text).size() == text.size() ? std::optional(value) : std::nullopt;
}

bool is_numeric(QStringView text)
{
    return to_number(text).has_value();
}

bool is_digits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), is_digit);
}

double number_of(QStringView text)
{
    return to_number(numeric_start(text.trimmed())).value_or(0);
}

int integer_of(QStringView text)
{
    return round_half_even(number_of(text));
}

qint64 long_integer_of(QStringView text)
{
    // Halves go to even in the default rounding mode.
    return static_cast<qint64>(std::nearbyint(std::clamp(number_of(text), -9.0e18, 9.0e18)));
}

QString number_text(double value)
{
    return format_number(value, "0.######");
}

std::optional<double> tenths_as_km(QStringView tenths)
{
    const std::optional<double> number = to_number(tenths);
    return number ? std::optional(*number / 10) : std::nullopt;
}

} // namespace fenro
