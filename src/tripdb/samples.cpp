#include "tripdb/samples.h"

#include "common/numbers.h"
#include "platform/rounding.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <type_traits>
#include <utility>

namespace fenro {
namespace {

constexpr int no_reading = 0xFF;
/// What the operation flag adds to a minute's two digits.
constexpr int operation_flag = 80;

/// What a character is to a hexadecimal reading: the value of a digit, or one of these.
constexpr unsigned char blank = 16;
constexpr unsigned char other = 17;

/// Blanks, tabs and line feeds are passed over; any other character that is no digit ends a reading.
constexpr auto character_kinds = [] {
    std::array<unsigned char, 256> kinds{};
    kinds.fill(other);
    for (unsigned char value = 0; value < 16; ++value)
        kinds["0123456789ABCDEF"[value]] = kinds["0123456789abcdef"[value]] = value;
    for (unsigned character = 0; character < kinds.size(); ++character)
        if (is_passed_over(static_cast<char>(character)))
            kinds[character] = blank;
    return kinds;
}();

int character_kind(char character)
{
    return character_kinds[static_cast<unsigned char>(character)];
}

int character_kind(QChar character)
{
    return character.unicode() < character_kinds.size() ? character_kinds[character.unicode()] : other;
}

/// The value of a hexadecimal digit, or -1.
int digit_value(auto character)
{
    const int kind = character_kind(character);
    return kind < blank ? kind : -1;
}

/// Whether bytes hold only ASCII, each character in a byte of its own. Every day's minutes are looked at here, eight
/// bytes at a time.
bool is_ascii(const char* bytes, qsizetype size)
{
    std::uint64_t seen = 0;
    qsizetype i = 0;
    for (std::uint64_t word; i + 8 <= size; i += 8)
        seen |= (std::memcpy(&word, bytes + i, 8), word);
    for (; i < size; ++i)
        seen |= static_cast<unsigned char>(bytes[i]);
    return (seen & 0x8080808080808080) == 0;
}

/// The text as characters, each of which counts once: a recordset's bytes that hold a character beyond ASCII, which
/// takes several of them, are decoded into `decoded`, so that they are read as the same text in a QString is.
QAnyStringView as_characters(QAnyStringView text, QString& decoded)
{
    const bool as_it_is = text.visit([](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView> || std::is_same_v<View, QLatin1StringView>)
            return true;
        else
            return is_ascii(view.data(), view.size());
    });
    if (as_it_is)
        return text;
    decoded = text.toString();
    return decoded;
}

/// Of a text as characters. A pack writes 1440 pairs at most, so a longer text is a card's, also when it is cut.
bool has_card_length(QAnyStringView distances)
{
    return distances.size() > 2 * minutes_per_day;
}

/// Reads `count` groups of `width` characters, each through `read`, which is given the first of them and how many there
/// are. A last group that the text cuts short is read with the characters it has; groups beyond the text read as 0.
template <class Value, std::size_t count>
std::array<Value, count> read_groups(QAnyStringView text, qsizetype width, auto read)
{
    std::array<Value, count> values;
    values.fill(0);
    text.visit([&](auto view) {
        const std::size_t whole_groups = std::min<std::size_t>(count, view.size() / width);
        for (std::size_t i = 0; i < whole_groups; ++i)
            values[i] = read(view.data() + i * width, width);
        if (const qsizetype rest = view.size() - qsizetype(whole_groups) * width; whole_groups < count && rest > 0)
            values[whole_groups] = read(view.data() + whole_groups * width, rest);
    });
    return values;
}

/// The value of a pair, or of a lone digit, which is a number of its own as "A" is 10. The digits are read up to the
/// first character that is none, and blanks are passed over: "3Z" and " 3" are 3, "Z3" is 0.
/// Every minute of a day is read through here, so it is always inlined.
[[gnu::always_inline]] inline int hex_value(const auto* digits, qsizetype length)
{
    const int first = length > 0 ? character_kind(digits[0]) : blank;
    const int second = length > 1 ? character_kind(digits[1]) : blank;
    if (first < blank)
        return second < blank ? first * 16 + second : first;
    return first == blank && second < blank ? second : 0;
}

Reading hex_reading(const auto* digits, qsizetype length)
{
    const int value = hex_value(digits, length);
    return value == no_reading ? std::nullopt : Reading(value);
}

Reading hex_reading(QStringView pair)
{
    return hex_reading(pair.data(), pair.size());
}

template <std::size_t count>
std::array<Reading, count> read_hex_readings(QAnyStringView text)
{
    return read_groups<Reading, count>(text, 2,
                                       [](const auto* pair, qsizetype length) { return hex_reading(pair, length); });
}

template <std::size_t count>
std::array<int, count> read_hex_pairs(QAnyStringView text)
{
    return read_groups<int, count>(text, 2, [](const auto* pair, qsizetype length) {
        const int value = hex_value(pair, length);
        return value == no_reading ? 0 : value;
    });
}

template <std::size_t count>
std::array<int, count> read_decimal_groups(QAnyStringView text, int width)
{
    return read_groups<int, count>(text, width, [](const auto* group, qsizetype length) {
        int value = 0;
        for (qsizetype i = 0; i < length; ++i) {
            const int digit = digit_value(group[i]);
            value = value * 10 + (digit >= 0 && digit <= 9 ? digit : 0);
        }
        return value;
    });
}

char16_t utf16(char character)
{
    return static_cast<unsigned char>(character);
}

char16_t utf16(QChar character)
{
    return character.unicode();
}

/// A short group as whole metres: a number as a stored text is one wherever it is read (a sign, digits and one point,
/// blanks around it), brought to a whole number with halves going to the even neighbour, as "0014.5" is 14. Nothing
/// for a text that is no number, one of blanks alone included.
std::optional<int> whole_metres(const auto* characters, qsizetype length)
{
    // Most groups are digits alone, which need no conversion.
    int value = 0;
    qsizetype i = 0;
    for (int digit; i < length && (digit = character_kind(characters[i])) <= 9; ++i)
        value = value * 10 + digit;
    if (i == length && length > 0)
        return value;

    QVarLengthArray<char16_t, 8> group(length);
    std::transform(characters, characters + length, group.begin(), [](auto character) { return utf16(character); });
    const std::optional<double> number = to_number(QStringView(group.data(), length));
    return number ? std::optional(round_half_even(*number)) : std::nullopt;
}

/// A pack's minute as two digits, the operation flag added to the first: a lone last digit is the first of its pair,
/// so that it carries the flag, and what it leaves counts in tenths.
template <std::size_t count>
std::array<int, count> read_pack_minutes(QAnyStringView text)
{
    std::array<int, count> values = read_decimal_groups<count>(text, 2);
    if (const qsizetype last = text.size() / 2; text.size() % 2 == 1 && std::cmp_less(last, count))
        if (int& value = values[last]; value >= 8)
            value += operation_flag - 8;
    return values;
}

bool is_set_time(QStringView digits)
{
    return is_digits(digits) && digits.count('0') < digits.size();
}

QString write_groups(std::span<const int> values, int width, int base)
{
    int highest = 0;
    for (int i = 0; i < width; ++i)
        highest = highest * base + base - 1;

    QString text(std::ssize(values) * width, '0');
    for (QChar* group = text.data(); int value : values) {
        value = std::clamp(value, 0, highest);
        for (int i = width - 1; i >= 0; --i, value /= base)
            group[i] = "0123456789ABCDEF"[value % base];
        group += width;
    }
    return text;
}

} // namespace

MinuteValues minute_speeds(QAnyStringView text)
{
    QString decoded;
    return read_hex_pairs<minutes_per_day>(as_characters(text, decoded));
}

MinuteValues minute_engine_speeds(QAnyStringView text)
{
    QString decoded;
    return read_hex_pairs<minutes_per_day>(as_characters(text, decoded));
}

SecondValues second_speeds(QAnyStringView text)
{
    QString decoded;
    return read_hex_pairs<seconds_per_hour>(as_characters(text, decoded));
}

OverSpeedMinutes over_speeds(QAnyStringView speeds, int limit)
{
    // Read as the minute speeds are, each pair once and inlined, since the statistics read every day of a year here.
    QString decoded;
    speeds = as_characters(speeds, decoded);
    OverSpeedMinutes over;
    if (speeds.isEmpty())
        return over;
    const auto readings = read_groups<int, minutes_per_day>(
        speeds, 2, [](const auto* pair, qsizetype length) { return hex_value(pair, length); });
    for (int minute = 0; minute < minutes_per_day; ++minute)
        over[minute] = readings[minute] != no_reading && readings[minute] > limit;
    return over;
}

int over_speed_minutes(QAnyStringView speeds, int limit)
{
    return static_cast<int>(over_speeds(speeds, limit).count());
}

int over_speed_runs(const OverSpeedMinutes& over, int first, int last)
{
    int count = 0;
    for (int run = 0, minute = std::max(first, 0); minute <= std::min(last, minutes_per_day - 1); ++minute) {
        run = over[minute] ? run + 1 : 0;
        count += run == 2;
    }
    return count;
}

bool is_card_distance(QAnyStringView distances)
{
    QString decoded;
    return has_card_length(as_characters(distances, decoded));
}

MinuteValues minute_metres(QAnyStringView distances)
{
    QString decoded;
    distances = as_characters(distances, decoded);
    // A card's group that is no number adds nothing, nor does one below 0.
    if (has_card_length(distances))
        return read_groups<int, minutes_per_day>(distances, 4, [](const auto* group, qsizetype length) {
            return std::max(whole_metres(group, length).value_or(0), 0);
        });

    MinuteValues metres = read_pack_minutes<minutes_per_day>(distances);
    for (int& value : metres)
        value = value % operation_flag * 100;
    return metres;
}

std::bitset<minutes_per_day> operation_flags(QAnyStringView distances)
{
    QString decoded;
    distances = as_characters(distances, decoded);
    std::bitset<minutes_per_day> flags;
    if (!has_card_length(distances))
        for (int minute = 0; const int value : read_pack_minutes<minutes_per_day>(distances))
            flags[minute++] = value >= operation_flag;
    return flags;
}

QString pack_form_distances(const QString& distances)
{
    if (!is_card_distance(distances))
        return distances;

    MinuteValues values = minute_metres(distances);
    metres_as_tenths(values);
    return decimal_groups(values, 2);
}

void metres_as_tenths(std::span<int> minutes)
{
    int metres_so_far = 0;
    int tenths_so_far = 0;
    for (int& value : minutes) {
        metres_so_far += value;
        value = std::min(round_half_even(metres_so_far / 100.0) - tenths_so_far, operation_flag - 1);
        tenths_so_far += value;
    }
}

int total_tenths_km(const MinuteValues& metres)
{
    return round_half_even(std::reduce(metres.begin(), metres.end()) / 100.0);
}

std::vector<SuddenEvent> sudden_events(const QString& records)
{
    constexpr int width = 10;

    std::vector<SuddenEvent> events;
    for (qsizetype start = 0; start < records.size(); start += width) {
        // A record that the text cuts short keeps its fields in their places. One without a time of six digits is
        // garbled; its speeds are read as any pair is.
        const QStringView record = QStringView(records).mid(start, width);
        const QStringView time = record.left(6);
        if (record.count('0') == record.size() || time.size() < 6 || !is_digits(time))
            continue;
        events.push_back({time.toString(), hex_reading(record.mid(6, 2)), hex_reading(record.mid(8, 2))});
    }
    return events;
}

QString event_record(const SuddenEvent& event)
{
    return event.time +
           hex_pairs(std::array{event.speed_before.value_or(no_reading), event.speed_after.value_or(no_reading)});
}

std::array<std::optional<BrakingTrace>, 4> braking_traces(const QString& traces, const QString& times)
{
    std::array<std::optional<BrakingTrace>, 4> result;
    for (int i = 0; i < std::ssize(result); ++i)
        if (const QString time = times.mid(i * 10, 10); is_set_time(time))
            result[i] = BrakingTrace{time, read_hex_readings<60>(traces.mid(i * 120, 120))};
    return result;
}

std::vector<LongOverSpeed> long_over_speeds(const QString& slots_text)
{
    constexpr int width = 8;
    const QString text = slots_text.left(15 * width);

    // The halves of a slot that the text cuts short are what is left of them.
    std::vector<LongOverSpeed> periods;
    for (qsizetype start = 0; start < text.size(); start += width)
        if (LongOverSpeed period{text.mid(start, 4), text.mid(start + 4, 4)};
            is_set_time(period.start) && is_set_time(period.end))
            periods.push_back(std::move(period));
    return periods;
}

std::optional<std::array<int, 12>> speed_band_metres(const QString& text)
{
    constexpr qsizetype width = 6;
    std::array<int, 12> metres{};
    if (text.size() > width * qsizetype(metres.size()))
        return std::nullopt;
    for (qsizetype start = 0; start < text.size(); start += width) {
        const std::optional<int> value = whole_metres(text.data() + start, std::min(width, text.size() - start));
        if (!value)
            return std::nullopt;
        metres[start / width] = std::max(*value, 0);
    }
    return metres;
}

QString reading_text(Reading speed)
{
    return speed ? QString::number(*speed) : QString("");
}

QString hex_pairs(std::span<const int> values)
{
    return write_groups(values, 2, 16);
}

QString whole_pairs(const QString& pairs, int count)
{
    QString text = pairs;
    if (text.size() % 2 == 1 && text.size() < 2 * count)
        text.insert(text.size() - 1, '0');
    return text.leftJustified(2 * count, '0');
}

QString decimal_groups(std::span<const int> values, int width)
{
    return write_groups(values, width, 10);
}

} // namespace fenro
