/*
 * Makes up bus days from a car number and a date. drive() rolls the runs, stops and breaks into a
 * table of minutes, and figures such as distances, engine speeds, events and bands are worked out
 * from that table. pack_day(), card_day() and last_hour() seed the same dice and call drive()
 * first, which is what makes them describe one and the same day. The dice yield a single sequence,
 * so a draw that is added, dropped or moved changes the values drawn after it.
 */
#include "sample/sample_day.h"

#include "common/digit_texts.h"
#include "tripdb/samples.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <ranges>

namespace fenro::sample {
namespace {

constexpr int recorder_limit = 80;

/// The standard distributions differ between libraries; the engine alone does not.
class Dice {
public:
    // Car and date get a seed of their own for cars below 1009; car 1009 would share that of car 0
    // on the next day. Neighbouring seeds start with closely related numbers, so the first three
    // are skipped.
    Dice(int car, QDate date) : engine_(date.toJulianDay() * 1009 + car) { engine_.discard(3); }
    // Both ends are included, and high must not be below low: one less would divide by zero.
    int between(int low, int high) { return low + static_cast<int>(engine_() % (high - low + 1)); }
    bool one_in(int cases) { return between(1, cases) == 1; }

private:
    std::minstd_rand engine_;
};

/// What the bus did, minute by minute.
struct Driving {
    int first_minute = 0;
    int last_minute = 0;
    MinuteValues speeds{};
    std::bitset<minutes_per_day> engine_on;
};

/// Drives from `start` to before `end`: through the town with its stops, and in the middle along an express road.
void drive_run(Driving& day, Dice& dice, int start, int end, int haste)
{
    // The express road begins after a third of the run. For a run from 600 to 660 that is minute
    // 620, and it ends between 628 and 638.
    const int express_from = start + (end - start) / 3;
    const int express_to = express_from + dice.between(8, 18);
    int speed = 15;
    for (int minute = start; minute < end; ++minute) {
        const bool express = minute >= express_from && minute < express_to;
        const int target = express ? dice.between(62, 84) + haste : dice.between(14, 46);
        // Moves two thirds of the way to the target: from 15 with a target of 60 it goes to 45,
        // then to 55.
        speed = (speed + 2 * target) / 3;
        // A run neither begins nor ends with such a stop. The value of speed is kept through it,
        // so the next minute carries on from there.
        const bool at_a_stop = !express && minute > start && minute < end - 1 && dice.one_in(14);
        day.speeds[minute] = at_a_stop ? 0 : speed;
        day.engine_on[minute] = true;
    }
}

Driving drive(Dice& dice, int car)
{
    Driving day;
    day.first_minute = dice.between(5 * 60, 7 * 60);
    const int shift_end = dice.between(17 * 60, 21 * 60);
    const int haste = car * 5 % 7 * 3; // some drivers are always in a hurry
    bool had_lunch = false;

    for (int minute = day.first_minute; minute < shift_end;) {
        // A run may overshoot the end of the shift, yet the latest possible end is 1259 + 95 =
        // 1354, which stays within the 1440 minutes of the tables.
        const int end = minute + dice.between(55, 95);
        drive_run(day, dice, minute, end, haste + dice.between(0, 8));
        day.last_minute = end - 1;

        const bool lunch = end > 11 * 60 + 30 && !std::exchange(had_lunch, true);
        // The layover lasts at least 12 minutes and the idling at most 11, so idling cannot reach
        // back into the finished run.
        minute = end + (lunch ? dice.between(50, 70) : dice.between(12, 28));
        if (minute < shift_end && dice.one_in(3)) // the engine idles before the next run
            for (int idle = minute - dice.between(4, 11); idle < minute; ++idle)
                day.engine_on[idle] = true;
    }
    return day;
}

QString hhmm(int minute)
{
    return Minute_To_HM(minute).remove(':');
}

MinuteValues metres_of(const Driving& day)
{
    MinuteValues metres;
    std::ranges::transform(day.speeds, metres.begin(), [](int speed) { return speed * 1000 / 60; });
    return metres;
}

MinuteValues engine_speeds_of(const Driving& day)
{
    MinuteValues hundreds{};
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (day.engine_on[minute])
            hundreds[minute] = day.speeds[minute] == 0 ? 6 : 9 + day.speeds[minute] / 8 + day.speeds[minute] % 3;
    return hundreds;
}

/// Events at minutes fast enough for them, in the order of their times. `least_change` is in km/h, and negative for
/// brakings.
QStringList event_records(const Driving& day, Dice& dice, int most, int least_change)
{
    const int sign = least_change < 0 ? -1 : 1;
    QStringList records;
    for (int attempt = 0; attempt < most; ++attempt) {
        const int minute = dice.between(day.first_minute, day.last_minute);
        const int speed = day.speeds[minute];
        const QString time = hhmm(minute) + zero_filled(dice.between(1, 59), 2);
        // The change is at most 20 and the speed above 25, so a braking never ends below 6.
        if (speed > 25)
            records << time + hex_pairs(std::array{speed, speed + sign * dice.between(sign * least_change, 20)});
    }
    // Records begin with hhmmss in fixed width, so sorting them as text sorts them by time.
    records.sort();
    return records;
}

void add_braking_traces(DayRecord& record, Dice& dice)
{
    const std::vector<SuddenEvent> brakings = sudden_events(record.braking_records);
    for (const SuddenEvent& braking : brakings | std::views::take(4)) {
        std::array<int, 60> trace{};
        trace[59] = braking.speed_after.value_or(0);
        trace[58] = braking.speed_before.value_or(0);
        for (int second = 57; second >= 0; --second)
            trace[second] = std::max(0, trace[second + 1] + dice.between(-2, 1));
        record.Brack_Buffer_Data += hex_pairs(trace);
        record.Brack_Time_Data += record.StartDay.right(4) + braking.time;
    }
    // Four traces of 60 two-character speeds make 480, and four times of 10 characters make 40;
    // unused places are zeros.
    record.Brack_Buffer_Data = record.Brack_Buffer_Data.leftJustified(480, '0');
    record.Brack_Time_Data = record.Brack_Time_Data.leftJustified(40, '0');
}

/// The runs of two minutes or more above the recorder's limit, at most as many as a pack has slots for.
QStringList long_over_speed_slots(const Driving& day)
{
    QStringList periods;
    // A period is written when the first slower minute comes, which is also its end: 620 to 622
    // above the limit gives 1020 and 1023. The days from drive() end before midnight, so no run is
    // left open.
    for (int minute = 0, run = 0; minute < minutes_per_day; ++minute) {
        if (day.speeds[minute] > recorder_limit)
            ++run;
        else if (const int length = std::exchange(run, 0); length >= 2)
            periods << hhmm(minute - length) + hhmm(minute);
    }
    return periods.mid(0, 15);
}

QString speed_bands_of(const Driving& day)
{
    std::array<int, 12> bands{};
    // Standing is band 0, 1 to 10 km/h band 1, 41 to 50 band 5, and anything above 100 band 11.
    for (int minute = 0; const int metres : metres_of(day))
        bands[std::min((day.speeds[minute++] + 9) / 10, 11)] += metres;
    return decimal_groups(bands, 6);
}

QString flagged_distances(const Driving& day)
{
    QString text = pack_form_distances(decimal_groups(metres_of(day), 4));
    // Marks the engine as running by adding 8 to the first character of the minute's pair. This
    // needs a 0 or 1 there: 1 becomes 9.
    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (day.engine_on[minute])
            text[2 * minute] = QChar(text[2 * minute].unicode() + 8);
    return text;
}

/// What packs and cards record alike.
DayRecord common_record(const Driving& day, int car, QDate date)
{
    DayRecord record;
    record.CarCode = car_code(car);
    record.DriveCode = driver_code(car);
    record.StartDay = record.EndDay = ymd6(date);
    record.StartTime = hhmm(day.first_minute);
    record.EndTime = hhmm(day.last_minute);
    record.Sec_Data = hex_pairs(day.speeds);
    record.Sec_RPM_Data = hex_pairs(engine_speeds_of(day));
    return record;
}

} // namespace

QString car_code(int car)
{
    return zero_filled(101 + car, 4);
}

QString driver_code(int car)
{
    return zero_filled(501 + car, 4);
}

DayRecord pack_day(int car, QDate date)
{
    Dice dice(car, date);
    const Driving day = drive(dice, car);
    const MinuteValues engine_speeds = engine_speeds_of(day);
    const QStringList brakings = event_records(day, dice, 2 + car % 5, -11);

    DayRecord record = common_record(day, car, date);
    record.Distance = zero_filled(total_tenths_km(metres_of(day)), 6);
    record.Engin = zero_filled(100 * std::reduce(engine_speeds.begin(), engine_speeds.end()), 8);
    record.Brack = zero_filled(brakings.size(), 2);
    record.LKEngin = zero_filled(long_over_speed_slots(day).size(), 2);
    record.StartSec = zero_filled(dice.between(0, 59), 2);
    record.EndSec = zero_filled(dice.between(0, 59), 2);
    record.Acceleration = zero_filled(dice.between(0, 3 + car % 4 * 2), 4);
    record.engine_running_time = hhmm(day.engine_on.count()) + "00";
    record.UnderDrive = "00";
    record.over_revving_count = zero_filled(dice.between(0, 2), 6);
    record.SysSerialNumber = QString::number(20'240'001 + car);
    record.SysMachineNum = QString::number(77'000'101 + car);

    record.braking_records = brakings.join("").leftJustified(100, '0');
    // The last use of the dice here, so the number of traces shifts no other figure.
    add_braking_traces(record, dice);
    record.long_over_speed_slots = long_over_speed_slots(day).join("").leftJustified(120, '0');
    record.under_drive_data = QString(120, '0');
    record.speed_bands = speed_bands_of(day);
    record.Sec_Distance_Data = flagged_distances(day);
    // Before the first start and after the last stop the recorder has no reading.
    record.Sec_Data = record.Sec_Data.left(2 * day.last_minute + 2).mid(2 * day.first_minute);
    // Two characters stand for a minute. The text has just been cut to the driven span, and this
    // pads it back to 2880 characters, so stops in between remain 00.
    record.Sec_Data = (QString(2 * day.first_minute, 'F') + record.Sec_Data).leftJustified(2 * minutes_per_day, 'F');
    return record;
}

DayRecord card_day(int car, QDate date)
{
    Dice dice(car, date);
    const Driving day = drive(dice, car);
    // Uses as many draws as in pack_day(), so the brakings fall at the same times and only the
    // speeds after them can differ.
    const QStringList brakings = event_records(day, dice, 2 + car % 5, -15);
    const QStringList accelerations = event_records(day, dice, 8, +11);

    DayRecord record = common_record(day, car, date);
    record.Distance = QString::number(total_tenths_km(metres_of(day)));
    record.Engin = "0";
    record.Brack = QString::number(brakings.size());
    record.LKEngin = QString::number(long_over_speed_slots(day).size());
    record.braking_records = brakings.join("");
    record.Acceleration = QString::number(accelerations.size());
    record.acceleration_records = accelerations.join("");
    record.Sec_Distance_Data = decimal_groups(metres_of(day), 4);
    return record;
}

SecondRecord last_hour(int car, QDate date)
{
    Dice dice(car, date);
    const Driving day = drive(dice, car);

    SecondValues speeds{};
    constexpr int braking_seconds = 20;
    for (int second = 0, speed = 0; second < seconds_per_hour; ++second) {
        const int target = day.speeds[day.last_minute - 59 + second / 60];
        // There is no random part while the target is 0, so a stopped bus stays at 0.
        speed = std::max(0, speed + std::clamp(target - speed, -3, 2) + (target > 0 ? dice.between(-1, 1) : 0));
        // Scales the output down over the last 20 seconds: full speed at second 3579, half at 3589
        // and 0 at 3599.
        speeds[second] = speed * std::min(seconds_per_hour - 1 - second, braking_seconds) / braking_seconds;
    }
    return {car_code(car), driver_code(car), ymd6(date), hhmm(day.last_minute) + "59", hex_pairs(speeds)};
}

} // namespace fenro::sample
