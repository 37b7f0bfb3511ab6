#pragma once

#include <QAnyStringView>
#include <QString>

#include <array>
#include <bitset>
#include <optional>
#include <span>
#include <vector>

// The one place that knows how a day's samples are written as text. The readers take a QString or a recordset's
// bytes, which are read as the characters they hold. A text is read to its end: a last group that it cuts short is read
// with the characters it has, as a lone last digit of a speed text is a speed of its own. A hexadecimal pair is read up
// to its first character that is no digit, blanks, tabs and line feeds passed over: "3Z" and " 3" are 3, "Z3" is 0.
// What a string lacks reads as 0, and so does the pair FF, which stands for "no reading", except in a reading (below),
// which tells it apart.
namespace fenro {

inline constexpr int minutes_per_day = 1440;
inline constexpr int seconds_per_hour = 3600;

/// In km/h; empty for the pair FF, which stands for "no reading".
using Reading = std::optional<int>;

/// Element 0 is the minute that begins at 00:00.
using MinuteValues = std::array<int, minutes_per_day>;
/// Element 0 is the oldest second.
using SecondValues = std::array<int, seconds_per_hour>;

/// In km/h.
MinuteValues minute_speeds(QAnyStringView text);
/// In hundreds of RPM.
MinuteValues minute_engine_speeds(QAnyStringView text);
/// In km/h.
SecondValues second_speeds(QAnyStringView text);

/// Whether a day's over-speed event analysis lists a minute of `speed` (as `minute_speeds` reads it): only a moving one
/// is listed, and never one without a reading, even when a damaged limit lies below 0.
constexpr bool is_over_speed(int speed, int limit)
{
    return speed > 0 && speed > limit;
}

/// The minutes that count as over the limit, element 0 the minute that begins at 00:00.
using OverSpeedMinutes = std::bitset<minutes_per_day>;

/// The minutes whose reading is above `limit`: a still minute too when a damaged limit lies below 0, and a minute that
/// the text lacks, which reads 0. A minute without a reading never counts, and a text without any character holds no
/// reading at all. Every count of over-speed minutes and runs is made from these, so that a day's figures are the same
/// whichever road counts them.
OverSpeedMinutes over_speeds(QAnyStringView speeds, int limit);
/// The number of `over_speeds`.
int over_speed_minutes(QAnyStringView speeds, int limit);
/// The runs of two minutes or more among the minutes `first` to `last`, both included.
int over_speed_runs(const OverSpeedMinutes& over, int first = 0, int last = minutes_per_day - 1);

/// A pack writes two digits a minute, in 0.1 km and with an operation flag; a card writes four, in metres. The length
/// tells them apart: a pack's text holds 1440 pairs at most, so a longer one is a card's, also when it is cut.
bool is_card_distance(QAnyStringView distances);
/// From either form. A card's group is a number as `speed_band_metres` reads one; one that is none, or is below 0,
/// counts 0 m.
MinuteValues minute_metres(QAnyStringView distances);
/// The minutes that carry the operation flag; one without distance is an idle minute. Cards have none.
std::bitset<minutes_per_day> operation_flags(QAnyStringView distances);
/// A card's string in the pack's form, rounded so that the day's total stays; any other string as it is.
QString pack_form_distances(const QString& distances);
/// Metres of minutes in a row as a pack's 0.1 km, without a flag: the rounding is carried from minute to minute, so
/// that the row keeps its distance, and a minute takes 7.9 km at most.
void metres_as_tenths(std::span<int> minutes);
/// The distance of a day in 0.1 km, halves to even.
int total_tenths_km(const MinuteValues& metres);

struct SuddenEvent {
    /// hhmmss.
    QString time;
    Reading speed_before = 0;
    Reading speed_after = 0;
};

/// The events in stored order, without the unused records (all zeros) and those whose time is not six digits.
std::vector<SuddenEvent> sudden_events(const QString& records);
/// The ten characters of the record of `event`.
QString event_record(const SuddenEvent& event);

struct BrakingTrace {
    /// MMDDhhmmss.
    QString time;
    /// A second each; the last two are the speeds before and after the braking. Seconds beyond the text read 0.
    std::array<Reading, 60> speeds{};
};

/// The four traces of a day; one without a time is absent, and one whose time the text cuts short has what is left.
std::array<std::optional<BrakingTrace>, 4> braking_traces(const QString& traces, const QString& times);

struct LongOverSpeed {
    /// hhmm.
    QString start;
    QString end;
};

/// The periods in stored order, without the slots whose start or end is zero or unreadable.
std::vector<LongOverSpeed> long_over_speeds(const QString& slots_text);

/// The metres driven in each speed band, slowest first. A group is a number as a stored text is one anywhere (a sign,
/// digits and one point, blanks around it), in whole metres with halves to even, and one of 0 or below leaves its band
/// at 0. Nothing when a group is no number, as "002B00", "00 500", "1e3" or blanks alone are not, or when the text has
/// more than twelve groups: the day cannot be read.
std::optional<std::array<int, 12>> speed_band_metres(const QString& text);

/// In km/h, as a list or a box shows it: no text for no reading.
QString reading_text(Reading speed);
/// Two hexadecimal characters for each value; 255 is written as FF, and nothing higher.
QString hex_pairs(std::span<const int> values);
/// `pairs` as `count` whole pairs, to be edited in place: a lone last digit gains the 0 before it, and the pairs that
/// the text lacks are 00. A longer text keeps its length.
QString whole_pairs(const QString& pairs, int count);
/// `width` decimal digits for each value; one that needs more is written as nines.
QString decimal_groups(std::span<const int> values, int width);

} // namespace fenro
