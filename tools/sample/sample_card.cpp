/*
 * Lays out the bytes of a memory card in three arrays and writes them to a folder. card_of_days()
 * takes made-up days, cuts them into hours, events and ring minutes and hands these to CardImage,
 * which turns hexadecimal text into bytes at computed offsets. Three counters go up with the
 * additions and are wrapped by remainders, so later records overwrite the first ones once an area
 * is full. In the record file, hours start at 0, events at 0x150000 and ring minutes at 0x170000.
 */
#include "sample/sample_card.h"

#include "common/digit_texts.h"
#include "platform/files.h"
#include "sample/sample_day.h"
#include "tripdb/samples.h"

#include <algorithm>

namespace fenro::sample {
namespace {

constexpr int days_on_card = 224;
constexpr int events_on_card = 8192;
constexpr int minutes_in_ring_block = 524;
constexpr int counts_per_kmh = CardImage::usual_divisor / 3600;

// Overwrites bytes in place and never enlarges the file, so the offset plus half the length of the
// text must stay within it.
void put(QByteArray& file, int offset, const QString& hexadecimal)
{
    std::ranges::copy(QByteArray::fromHex(hexadecimal.toLatin1()), file.begin() + offset);
}

// High byte first: 7200 is 0x1C20 and gives 1C20. Bits above the lowest 16 are lost.
QString word(int value)
{
    return hex_pairs(std::array{value >> 8 & 0xFF, value & 0xFF});
}

QString pair_at(std::span<const int> values, std::size_t place, const char* otherwise)
{
    return place < values.size() ? hex_pairs(values.subspan(place, 1)) : otherwise;
}

void add_day(CardImage& image, const DayRecord& day, bool around_the_clock)
{
    const MinuteValues speeds = minute_speeds(day.Sec_Data);
    const MinuteValues engine_speeds = minute_engine_speeds(day.Sec_RPM_Data);
    const MinuteValues metres = minute_metres(day.Sec_Distance_Data);
    const int first = around_the_clock ? 0 : minute_of_day(day.StartTime) / 60;
    const int last = around_the_clock ? 23 : minute_of_day(day.EndTime) / 60;
    for (int hour = first; hour <= last; ++hour) {
        const auto of_hour = [hour](const MinuteValues& values) { return std::span(values).subspan(hour * 60, 60); };
        image.add_hour(day.StartDay + zero_filled(hour, 2), of_hour(speeds), of_hour(engine_speeds), of_hour(metres));
    }
    for (const SuddenEvent& event : sudden_events(day.braking_records + day.acceleration_records))
        image.add_event(day.StartDay + event.time, event.speed_before.value_or(0) * counts_per_kmh,
                        event.speed_after.value_or(0) * counts_per_kmh);
}

void add_last_hour(CardImage& image, const SecondRecord& record)
{
    const SecondValues speeds = second_speeds(record.Sec_Sec_Data);
    const QTime stop = Text_To_Time(record.Sec_EndTime);
    // Minute 59 is the minute of the stop itself: for a stop at 18:42:59 the stamps run from 17:43
    // to 18:42.
    for (int minute = 0; minute < 60; ++minute)
        image.add_ring_minute(record.Sec_EndDay + stop.addSecs((minute - 59) * 60).toString("HHmm"),
                              std::span(speeds).subspan(minute * 60, 60));
}

CardImage card_of_days(int car, int days, QDate last_day, bool around_the_clock)
{
    const QDate first_day = last_day.addDays(1 - days);
    CardImage image("00" + car_code(car), "00" + driver_code(car));
    image.set_stamps(first_day, last_day);
    for (QDate date = first_day; date <= last_day; date = date.addDays(1))
        add_day(image, card_day(car, date), around_the_clock);
    add_last_hour(image, last_hour(car, last_day));
    return image;
}

} // namespace

CardImage::CardImage(const QString& car, const QString& driver, int divisor)
    : identity_file(21, '\xFF'), record_file(0x190000, '\xFF'), divisor_file(32, '\xFF')
{
    put(identity_file, 0, car + driver);
    put(divisor_file, 13, word(divisor));
}

void CardImage::set_stamps(QDate first_use, QDate last_write)
{
    // Starts behind the two codes of three bytes each.
    put(identity_file, 6, ymd6(first_use) + "000000" + ymd6(last_write) + "230000");
}

void CardImage::add_hour(const QString& stamp, std::span<const int> speeds, std::span<const int> engine_speeds,
                         std::span<const int> metres)
{
    QString record = "F0" + stamp;
    for (std::size_t minute = 0; minute < 60; ++minute)
        record += pair_at(speeds, minute, "FF") + pair_at(engine_speeds, minute, "FF") +
                  (minute < metres.size() ? decimal_groups(metres.subspan(minute, 1), 4) : "FFFF");
    // A record fills 245 of its 256 bytes: 5 for mark and stamp, then 4 for each of 60 minutes.
    // The 224 * 24 slots end exactly at 0x150000, where the events begin.
    put(record_file, hours_++ % (days_on_card * 24) * 256, record);
}

void CardImage::add_event(const QString& stamp, int count_before, int count_after)
{
    put(record_file, 0x150000 + events_++ % events_on_card * 16, stamp + word(count_before) + word(count_after));
}

void CardImage::add_ring_minute(const QString& stamp, std::span<const int> speeds)
{
    QString record = stamp;
    for (int second = 0; second < 60; ++second)
        record += pair_at(speeds, second, "00") + "01";
    // A ring minute takes 5 + 60 * 2 = 125 bytes, so 524 of them fit into a block of 65536.
    // Counted from 0, minute 524 opens the second block, and minute 1048 is back at the start of
    // the first.
    const auto [block, place] = std::div(ring_minutes_++, minutes_in_ring_block);
    put(record_file, 0x170000 + block % 2 * 0x10000 + place * 125, record);
}

void CardImage::write(const QString& folder) const
{
    write_file(folder + "/Master00.dat", identity_file);
    write_file(folder + "/SPDR0403.dat", record_file);
    write_file(folder + "/StOP0403.dat", divisor_file);
}

CardImage card(int car, int days, QDate last_day)
{
    return card_of_days(car, days, last_day, false);
}

CardImage full_card(int car, QDate last_day)
{
    CardImage image = card_of_days(car, days_on_card, last_day, true);
    // These 8192 events go once around the ring and so replace the ones that the days brought
    // along. Event 0 falls on the first date, event 37 on the second and event 8191 on the last.
    for (int event = 0; event < events_on_card; ++event) {
        const QDate date = last_day.addDays(1 - days_on_card + event * days_on_card / events_on_card);
        const QTime time = QTime(8, 0).addSecs(event % 60 * 601);
        image.add_event(ymd6(date) + time.toString("HHmmss"), 40 * counts_per_kmh,
                        (event % 2 == 0 ? 20 : 50) * counts_per_kmh);
    }
    return image;
}

} // namespace fenro::sample
