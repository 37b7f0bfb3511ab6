/*
 * Decodes the bytes of a card's files into typed records. `records_of` cuts an area into records
 * of fixed size, the small `_at` helpers decode single fields, and the readers pass over what
 * holds no valid date or number. The helpers check no lengths: they rely on whole records from
 * `records_of`, or on the size tests in `read_identity` and `read_speed_divisor`. The divisor has
 * to be read first, as the events are judged in km/h.
 */
#include "cardio/card_records.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"

#include <QtEndian>

#include <algorithm>
#include <cctype>

namespace fenro {
namespace {

struct Area {
    qsizetype offset;
    int record_count;
    int record_size;
};

// 224 x 24 records of 256 bytes end at 0x150000, just where the events begin, and those end at
// 0x170000, where the ring begins.
constexpr Area hourly_area = {0, 224 * 24, 256};
constexpr Area event_area = {0x150000, 8192, 16};
// A block's 524 records of 125 bytes fill 65,500 bytes, so 36 bytes lie unused between the two.
// The second block ends at `record_file_size`.
constexpr Area ring_blocks[] = {{0x170000, 524, 125}, {0x180000, 524, 125}};

constexpr int identity_size = 21;
constexpr int divisor_offset = 13;
constexpr int hour_marker = 0xF0;
constexpr int no_reading = 0xFF;
constexpr int earliest_year = 2005;

constexpr int sudden_braking_kmh = 15;
constexpr int sudden_acceleration_tenths_kmh = 71;

// Gives views into `file`, which must outlive them. An area that lies beyond the end of a short
// file gives no records, and a cut last record is left out.
std::vector<QByteArrayView> records_of(QByteArrayView file, const Area& area)
{
    std::vector<QByteArrayView> records;
    for (qsizetype start = area.offset;
         std::ssize(records) < area.record_count && start + area.record_size <= file.size(); start += area.record_size)
        records.push_back(file.sliced(start, area.record_size));
    return records;
}

std::uint8_t byte_at(QByteArrayView bytes, int offset)
{
    // A plain char may be signed; without the cast 0xF0 could read as -16 and never equal the
    // marker.
    return static_cast<std::uint8_t>(bytes[offset]);
}

int signed_word_at(QByteArrayView bytes, int offset)
{
    // A word with its top bit set comes out negative, which the callers refuse.
    return qFromBigEndian<qint16>(bytes.sliced(offset, 2).data());
}

/// Two characters a byte: binary-coded decimal reads as its digits.
QString text_at(QByteArrayView bytes, int offset, int size)
{
    QString text;
    for (const char byte : bytes.sliced(offset, size))
        text += Dec_Hex1(byte);
    return text;
}

/// Absent when a half-byte is no digit.
std::optional<int> decimal_at(QByteArrayView bytes, int offset, int size)
{
    int value = 0;
    for (const std::uint8_t byte : bytes.sliced(offset, size)) {
        if (byte / 16 > 9 || byte % 16 > 9)
            return std::nullopt;
        // Each byte adds two digits: 0x12 0x34 gives 12, then 12 x 100 + 34 = 1234.
        value = value * 100 + byte / 16 * 10 + byte % 16;
    }
    return value;
}

QDate date_at(QByteArrayView bytes, int offset)
{
    // The digits are checked first, so that no hexadecimal letters reach the date conversion.
    return decimal_at(bytes, offset, 3) ? Text_To_Date(text_at(bytes, offset, 3)) : QDate();
}

int reading_at(QByteArrayView bytes, int offset)
{
    return byte_at(bytes, offset) == no_reading ? 0 : byte_at(bytes, offset);
}

/// Marker, YYMMDD, hh, then for each minute its speed, its engine speed and two bytes of metres.
std::optional<Hour_Record> read_hour(QByteArrayView record)
{
    // An hour that is not decimal becomes -1 and fails the range test below.
    Hour_Record hour{.date = date_at(record, 1), .hour = decimal_at(record, 4, 1).value_or(-1)};
    if (!hour.date.isValid() || hour.hour < 0 || hour.hour > 23)
        return std::nullopt;

    for (int minute = 0; minute < 60; ++minute) {
        // Minute 0 starts at byte 5 and minute 59 ends at byte 244, well within the 256 of a
        // record.
        const QByteArrayView entry = record.sliced(5 + 4 * minute, 4);
        hour.speeds[minute] = reading_at(entry, 0);
        hour.engine_speeds[minute] = reading_at(entry, 1);
        // Unreadable metres cost only their own minute, not the whole hour.
        hour.metres[minute] = decimal_at(entry, 2, 2).value_or(0);
    }
    return hour;
}

/// YYMMDDhhmmss, then the counts before and after the change of speed.
struct Event_Record {
    QDate date;
    QString time;
    int count_before;
    int count_after;
};

std::optional<CardEvent> as_sudden_event(const Event_Record& record, int divisor)
{
    // With a divisor of 1000 a count is worth 3.6 km/h. Counts 21 and 17 give 75.6 and 61.2,
    // rounded 76 and 61: a drop of 15, so a braking, although the exact drop is 14.4.
    const auto speed = [divisor](int count) { return round_half_even(count * 3600.0 / divisor); };
    const int before = speed(record.count_before);
    const int after = speed(record.count_after);
    const SuddenEvent event = {record.time, before, after};

    // A braking is judged by its rounded speeds, an acceleration by its exact ones.
    if (before - after >= sudden_braking_kmh)
        return CardEvent{EventKind::Braking, record.date, event};
    // Both sides are whole numbers, so nothing is rounded. With a divisor of 1000 a rise of 2
    // counts gives 72,000 against 71,000 and is sudden; a rise of 1 is not.
    if ((record.count_after - record.count_before) * 36'000LL >= sudden_acceleration_tenths_kmh * divisor)
        return CardEvent{EventKind::Acceleration, record.date, event};
    return std::nullopt;
}

/// YYMMDDhhmm, then two bytes for each second, of which the first is the speed.
struct Ring_Record {
    QString stamp;
    /// Counted on from day to day.
    qint64 minute;
    QByteArrayView seconds;

    int speed(int second) const { return byte_at(seconds, 2 * second); }
};

std::optional<Ring_Record> read_ring_record(QByteArrayView record)
{
    const QDate date = date_at(record, 0);
    const std::optional<int> hour = decimal_at(record, 3, 1);
    const std::optional<int> minute = decimal_at(record, 4, 1);
    if (!date.isValid() || date.year() == 2000 || !hour || *hour > 24 || !minute || *minute > 60)
        return std::nullopt;
    // Hour 24 and minute 60 simply count on: 23:60 and 24:00 both fall on 0:00 of the next day.
    return Ring_Record{text_at(record, 0, 5), date.toJulianDay() * minutes_per_day + *hour * 60 + *minute,
                       record.sliced(5)};
}

/// The last second in which the vehicle moved.
int stop_second(const Ring_Record& record)
{
    // Stops at 0 when the whole minute stood still.
    int second = 59;
    while (second > 0 && record.speed(second) == 0)
        --second;
    return second;
}

} // namespace

// Of each code's three bytes the first is dropped: 00 12 34 gives "1234". Stamps that are no dates
// leave the identity valid, but a code with a hexadecimal letter does not.
std::optional<Card_Identity> read_identity(QByteArrayView file)
{
    if (file.size() < identity_size)
        return std::nullopt;

    // Three bytes of car code, three of driver code, then the two stamps of six.
    Card_Identity identity = {text_at(file, 1, 2), text_at(file, 4, 2), std::nullopt};
    if (const CardPeriod stamps = {date_at(file, 6), date_at(file, 12)};
        stamps.first.isValid() && stamps.last.isValid())
        identity.stamped_period = stamps;
    return is_digits(identity.car + identity.driver) ? std::optional(identity) : std::nullopt;
}

std::optional<int> read_speed_divisor(QByteArrayView file)
{
    // A file that is too short reads as 0 and is refused like any divisor that is not positive, so
    // that `as_sudden_event` never divides by 0.
    const int divisor = file.size() >= divisor_offset + 2 ? signed_word_at(file, divisor_offset) : 0;
    return divisor > 0 ? std::optional(divisor) : std::nullopt;
}

CardArea<Hour_Record> read_hours(QByteArrayView file)
{
    CardArea<Hour_Record> hours;
    for (const QByteArrayView record : records_of(file, hourly_area)) {
        // A slot without the marker is not in use and is no damage. The search goes on behind it.
        if (byte_at(record, 0) != hour_marker)
            continue;
        if (const std::optional<Hour_Record> hour = read_hour(record))
            hours.records.push_back(*hour);
        else
            hours.damaged = true;
    }
    return hours;
}

CardArea<CardEvent> read_sudden_events(QByteArrayView file, int divisor)
{
    CardArea<CardEvent> events;
    for (const QByteArrayView bytes : records_of(file, event_area)) {
        const QDate date = date_at(bytes, 0);
        // Events have no marker, so a slot without a decimal date and time is taken as unused.
        // Damage is a negative count in a slot that has both.
        if (!date.isValid() || !decimal_at(bytes, 3, 3))
            continue;
        const Event_Record record = {date, text_at(bytes, 3, 3), signed_word_at(bytes, 6), signed_word_at(bytes, 8)};
        if (record.count_before < 0 || record.count_after < 0)
            events.damaged = true;
        else if (const std::optional<CardEvent> event = as_sudden_event(record, divisor))
            events.records.push_back(*event);
    }
    return events;
}

std::optional<RingHour> read_last_hour(QByteArrayView file)
{
    std::vector<Ring_Record> ring;
    for (const Area& block : ring_blocks)
        for (const QByteArrayView bytes : records_of(file, block))
            if (const std::optional<Ring_Record> record = read_ring_record(bytes))
                ring.push_back(*record);
    if (ring.empty())
        return std::nullopt;

    // The stamps are digits of equal length, so the greatest text is the latest.
    const Ring_Record& newest = *std::ranges::max_element(ring, {}, &Ring_Record::stamp);
    RingHour hour = {newest.stamp.left(6), newest.stamp.right(4) + zero_filled(stop_second(newest), 2)};
    // The newest minute gets place 59 and the one 59 minutes earlier place 0. Older records in the
    // ring fall below 0 and are left out, and minutes without a record keep speed 0.
    for (const Ring_Record& record : ring)
        if (const qint64 place = record.minute - newest.minute + 59; place >= 0 && place < 60)
            for (int second = 0; second < 60; ++second)
                hour.speeds[place * 60 + second] = record.speed(second);
    return hour;
}

std::optional<CardPeriod> recorded_period(const std::vector<Hour_Record>& hours, QDate today)
{
    std::optional<CardPeriod> period;
    for (const Hour_Record& hour : hours) {
        // Only the year is compared with today's. When no hour passes, the period stays absent, by
        // which `read_card` refuses a damaged card.
        if (hour.date.year() < earliest_year || hour.date.year() > today.year())
            continue;
        const CardPeriod so_far = period.value_or(CardPeriod{hour.date, hour.date});
        period = {std::min(so_far.first, hour.date), std::max(so_far.last, hour.date)};
    }
    return period;
}

QString Dec_Hex1(std::uint8_t byte)
{
    return hex_pairs(std::array{int{byte}});
}

QString calc_dec(const QString& hexadecimal)
{
    const auto is_hex = [](unsigned char character) { return std::isxdigit(character) != 0; };
    // Testing each character keeps out the signs, blanks and "0x" that `toInt` would accept. The
    // parameter is unsigned because `isxdigit` is undefined for negative values.
    if (hexadecimal.size() == 4 && std::ranges::all_of(hexadecimal.toLatin1(), is_hex))
        return QString::number(hexadecimal.toInt(nullptr, 16));
    Error_Location(1144, "not four hexadecimal characters: " + hexadecimal);
    return {};
}

QString calc_dist(const QString& hexadecimal)
{
    const QString metres = calc_dec(hexadecimal);
    // "04D2" is 1234 m, or 12.34 tenths, and gives 12; "0096" is 150 m and rounds up to 2.
    return metres.isEmpty() ? metres : number_text(round_half_away(metres.toInt() / 100.0));
}

} // namespace fenro
