#pragma once

#include "platform/rounding.h"

#include <QString>

#include <optional>
#include <string_view>

// Numbers as the records hold them: decimal texts with "." as their point, in every locale. What "a number" is
// (`to_number`), the two roundings and `format_number` come with this header.
namespace fenro {

/// Whether `to_number` reads the text as a number.
bool is_numeric(QStringView text);
/// Whether the text is not empty and holds 0..9 only.
bool is_digits(QStringView text);

/// The number that the text begins with; 0 when it begins with none.
double number_of(QStringView text);
/// The same as a whole number, halves to even.
int integer_of(QStringView text);
/// A count as a day's summary holds it, such as "03" or "2 1": blanks, tabs and line feeds are passed over wherever
/// they stand, and the number that the rest begins with is taken; 0 when it begins with none.
double count_of(QStringView text);
/// The same as a whole number, halves to even: how a count is shown in a window, scored and averaged.
int whole_count_of(QStringView text);
/// The same of a text as the database gives it, in UTF-8.
int whole_count_of(std::string_view utf8);
/// The same for a counter that outgrows an int: a day's engine revolutions.
qint64 long_count_of(QStringView text);

/// The shortest plain text of the value, free of the noise of binary fractions: 19.9, 3, -0.25.
QString number_text(double value);

/// A day's distance as its summary holds it, in whole 0.1 km: the number that the text is, blanks around it aside, to
/// the nearest whole, halves to even ("004000", " 2000 ", "12345678901"); 0 for an empty text or one of blanks alone;
/// nothing for a text that is no number, such as "12a4" or "1e3". Every window, report, score and file reads a day's
/// distance so.
std::optional<qint64> day_tenths_km(QStringView text);
/// The same of a text as the database gives it, in UTF-8.
std::optional<qint64> day_tenths_km(std::string_view utf8);
/// A distance in 0.1 km, such as a car's total or a day's, raised by `tenths_km`: never below 0, and never beyond what
/// a whole number holds.
qint64 raised_tenths_km(qint64 distance, qint64 tenths_km);
/// The same in km.
std::optional<double> day_km(QStringView text);
/// The km of a distance in 0.1 km, read as a day's is, but nothing for an empty text too: a car without a total, or a
/// day entered by hand without a distance.
std::optional<double> tenths_as_km(QStringView tenths);

/// A day's evaluation mark as its summary holds it ("085", "1000", " 850"): the number that the text is, blanks around
/// it aside; nothing for an empty text, one of blanks alone and one that is no number, such as "700x" or "8e2". Every
/// window, list, mean, order and graph reads a stored mark so, and a day without one is left out of a mean.
std::optional<double> day_mark(QStringView text);

/// A distance in km of the maintenance log, such as the one at which an item is next due ("12500", " 955.5 "): the
/// number that the text is, blanks around it aside; nothing for an empty text, one of blanks alone and one that is no
/// number, such as "10005x" or "1e4". The due list, the log window and the daily report's consumables read it so.
std::optional<double> logged_km(QStringView text);

/// A car's reference km per litre as the register holds it ("3.0", " 4.2 "): the number that the text is, blanks
/// around it aside; nothing for an empty text and one that is no number, such as "abc" or "3.5x". Whatever computes
/// with it reads it so, and takes its own figure where it reads nothing or no rate above 0.
std::optional<double> fuel_rate(QStringView text);

} // namespace fenro
