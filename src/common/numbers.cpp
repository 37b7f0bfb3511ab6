#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace fenro {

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

double count_of(QStringView text)
{
    QString packed;
    packed.reserve(text.size());
    for (const QChar character : text)
        if (!is_passed_over(character))
            packed += character;
    return to_number(numeric_start(packed)).value_or(0);
}

int whole_count_of(QStringView text)
{
    return round_half_even(count_of(text));
}

qint64 long_count_of(QStringView text)
{
    // Halves go to even in the default rounding mode.
    return static_cast<qint64>(std::nearbyint(std::clamp(count_of(text), -9.0e18, 9.0e18)));
}

namespace {

/// Whether the text is plain digits, and no more of them than `Whole` holds whatever they are.
template <class Whole, class Digits>
bool is_exact_whole(const Digits& digits)
{
    return !digits.empty() && std::ssize(digits) <= std::numeric_limits<Whole>::digits10 &&
           std::ranges::all_of(digits, is_digit);
}

/// The value of such digits, read without a copy.
template <class Whole>
Whole exact_whole(std::string_view digits)
{
    Whole value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

int whole_count_of(std::string_view utf8)
{
    // Most stored counts are plain digits, which are their own value; every other text goes by the rule above.
    if (is_exact_whole<int>(utf8))
        return exact_whole<int>(utf8);
    return whole_count_of(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
}

QString number_text(double value)
{
    return format_number(value, "0.######");
}

std::optional<qint64> day_tenths_km(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    if (is_exact_whole<qint64>(text))
        return text.toLongLong();
    const std::optional<double> number = to_number(text);
    if (!number)
        return std::nullopt;
    // Halves go to even in the default rounding mode.
    return static_cast<qint64>(std::nearbyint(std::clamp(*number, -9.0e18, 9.0e18)));
}

std::optional<qint64> day_tenths_km(std::string_view utf8)
{
    // Nearly every stored distance is plain digits, which are read without a copy; every other text goes by the rule
    // above.
    if (is_exact_whole<qint64>(utf8))
        return exact_whole<qint64>(utf8);
    return day_tenths_km(QString::fromUtf8(utf8.data(), std::ssize(utf8)));
}

qint64 raised_tenths_km(qint64 distance, qint64 tenths_km)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(distance, tenths_km, &sum))
        sum = tenths_km > 0 ? std::numeric_limits<qint64>::max() : 0;
    return std::max<qint64>(sum, 0);
}

std::optional<double> day_km(QStringView text)
{
    const std::optional<qint64> tenths = day_tenths_km(text);
    return tenths ? std::optional(*tenths / 10.0) : std::nullopt;
}

std::optional<double> tenths_as_km(QStringView tenths)
{
    return tenths.trimmed().isEmpty() ? std::nullopt : day_km(tenths);
}

std::optional<double> day_mark(QStringView text)
{
    return to_number(text);
}

std::optional<double> logged_km(QStringView text)
{
    return to_number(text);
}

std::optional<double> fuel_rate(QStringView text)
{
    return to_number(text);
}

} // namespace fenro
