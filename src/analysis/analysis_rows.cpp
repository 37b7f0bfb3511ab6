/*
 * Turns one decoded day into print-table rows. The analyses collect the day's items as one flat
 * list of texts, a fixed number per item, and rows_of cuts that list into rows as wide as the
 * shape allows. Sudden events are filtered and sorted by time before they become texts, and the
 * pack variants put two serial numbers behind the values afterwards. band_distances goes the other
 * way and adds speed-band rows up into numbers again.
 */
#include "analysis/analysis_rows.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "tripdb/samples.h"

#include <algorithm>
#include <numeric>

namespace fenro {
namespace {

/// The braking records that a pack has room for.
constexpr size_t pack_record_count = 10;

using SuddenEvents = std::vector<SuddenEvent>;

/// Cuts the values of the day's items into rows.
PrintRows rows_of(const DayRecord& day, RowShape shape, const QStringList& values)
{
    PrintRows rows;
    // A row's position is the number of the day's items before it. With event_shape a row takes 9
    // values, so index 9 opens the second row with position 9 / 3 = 3. An empty list gives no row.
    for (int index = 0; index < values.size(); ++index) {
        const int place = index % shape.value_count();
        if (place == 0)
            rows.push_back({index / shape.fields_per_item, day.CarCode, day.DriveCode, Date_To_Dash(day.StartDay)});
        rows.back().values[place] = values[index];
    }
    return rows;
}

PrintRows with_serial_numbers(PrintRows rows, RowShape shape, const DayRecord& day)
{
    // The serial numbers take the two slots right behind the shape's values, so their fields
    // differ by analysis: 12 values put them in D_F16 and D_F17, the 9 of event_shape in D_F13 and
    // D_F14. A wider shape must still leave two of the 15 slots free. Without rows there is
    // nothing to add them to.
    for (PrintRow& row : rows) {
        row.values[shape.value_count()] = day.SysSerialNumber;
        row.values[shape.value_count() + 1] = day.SysMachineNum;
    }
    return rows;
}

SuddenEvents listed_events(const QString& records)
{
    SuddenEvents events = sudden_events(records);
    // This runs before CAL_QUICK_BRAKE counts the events, so a dropped record also keeps that
    // count below the pack's limit.
    std::erase_if(events, [](const SuddenEvent& event) {
        return event.time == "000000" || event.speed_before == 0 || event.speed_after == 0;
    });
    return events;
}

/// When a pack's records are full, its traces may hold brakings that found no room among them.
void add_traced_brakings(SuddenEvents& events, const DayRecord& day)
{
    // What follows the first four characters of a trace's time is compared with the listed times,
    // so a braking already listed is not added again. Events added here count as well, so two
    // traces of the same second give one event. The last two speeds of the trace become the speeds
    // before and after, which needs at least two of them.
    for (const std::optional<BrakingTrace>& trace : braking_traces(day.Brack_Buffer_Data, day.Brack_Time_Data))
        if (const QString hhmmss = trace ? trace->time.mid(4) : QString();
            trace && std::ranges::count(events, hhmmss, &SuddenEvent::time) == 0)
            events.push_back({hhmmss, trace->speeds.end()[-2], trace->speeds.back()});
}

/// Events of the same second keep their order.
void Brake_BubbleSort(SuddenEvents& events)
{
    // Times are hhmmss texts of equal length, so comparing them as texts puts them in time order.
    std::ranges::stable_sort(events, {}, &SuddenEvent::time);
}

PrintRows event_rows(const DayRecord& day, SuddenEvents events)
{
    // Sorting must come before the texts are made, because rows_of keeps the order it is given.
    // Each event adds three texts, as many as event_shape has fields per item.
    Brake_BubbleSort(events);
    QStringList values;
    for (const SuddenEvent& event : events)
        values << Time_To_HMS(event.time) << reading_text(event.speed_before) << reading_text(event.speed_after);
    return rows_of(day, event_shape, values);
}

/// The day's one row, or none when its band text cannot be read; that is a failure of the day reported for `caller`.
PrintRows band_rows(const DayRecord& day, std::source_location caller)
{
    const std::optional<std::array<int, speed_band_shape.items>> bands = speed_band_metres(day.speed_bands);
    if (!bands) {
        Error_Location(1067, "the speed bands of " + day.key().text() + " are no numbers", caller);
        return {};
    }
    QStringList values;
    // Dividing by a double keeps the part below a kilometre: 12345 metres become 12.345.
    for (const int metres : *bands)
        values << number_text(metres / 1000.0);
    PrintRows rows = rows_of(day, speed_band_shape, values);
    // The twelve bands fill exactly one row, so front() exists. rows_of numbers a first row 0,
    // while this analysis counts from 1.
    rows.front().position = 1;
    return rows;
}

} // namespace

PrintRows CAL_TIME_SPEED(const DayRecord& day)
{
    return with_serial_numbers(CAL_TIME_SPEED_USB(day), over_speed_shape, day);
}

PrintRows CAL_TIME_SPEED_USB(const DayRecord& day)
{
    QStringList values;
    // The counter goes up for each minute, over the limit or not, and before the test. The first
    // speed of the day is thus timed as minute 1, the end of that minute.
    for (int minutes_gone = 0; const int speed : minute_speeds(day.Sec_Data)) {
        ++minutes_gone;
        if (is_over_speed(speed, day.speed_limit))
            values << Minute_To_HM(minutes_gone) << QString::number(speed);
    }
    return rows_of(day, over_speed_shape, values.isEmpty() ? QStringList{"", "0"} : values);
}

PrintRows CAL_QUICK_BRAKE(const DayRecord& day)
{
    SuddenEvents events = listed_events(day.braking_records);
    // Only when ten usable events are left are the traces consulted. They must be added before
    // event_rows, which sorts them in among the others.
    if (events.size() == pack_record_count)
        add_traced_brakings(events, day);
    return with_serial_numbers(event_rows(day, std::move(events)), event_shape, day);
}

PrintRows CAL_QUICK_BRAKE_USB(const DayRecord& day)
{
    return event_rows(day, listed_events(day.braking_records));
}

PrintRows CAL_QUICK_ACCEL_USB(const DayRecord& day)
{
    return event_rows(day, listed_events(day.acceleration_records));
}

PrintRows CAL_LONG_OVER(const DayRecord& day)
{
    QStringList values;
    // Two texts for each period match the two fields per item of the shape; an odd count would
    // shift the later periods by one field.
    for (const LongOverSpeed& period : long_over_speeds(day.long_over_speed_slots))
        values << Time_To_HM(period.start) << Time_To_HM(period.end);
    if (values.isEmpty())
        values = {"", ""};
    return with_serial_numbers(rows_of(day, long_over_speed_shape, values), long_over_speed_shape, day);
}

PrintRows CAL_SPEED_DIST(const DayRecord& day)
{
    // The location is taken here so that an unreadable band text is reported under this function
    // and not under the shared band_rows.
    return with_serial_numbers(band_rows(day, std::source_location::current()), speed_band_shape, day);
}

PrintRows CAL_SPEED_DIST_USB(const DayRecord& day)
{
    return band_rows(day, std::source_location::current());
}

double BandDistances::total_km() const
{
    // The start value is 0.0 because accumulate adds in the type of its start value; an int would
    // cut off the fractions at each step.
    return std::accumulate(km.begin(), km.end(), 0.0);
}

double BandDistances::share(int band) const
{
    // With 30 km in the band and 120 km in total this gives 25. The test keeps a period without
    // distance from dividing by zero, and at() throws for a band outside 0 to 11.
    return total_km() > 0 ? km.at(band) * 100 / total_km() : 0;
}

BandDistances band_distances(const PrintRows& rows)
{
    BandDistances distances;
    // Bands are read from D_F4 to D_F15, so the serial numbers that pack rows carry behind them
    // stay out of the sums.
    for (const PrintRow& row : rows)
        for (int band = 0; band < speed_band_shape.items; ++band)
            distances.km[band] += number_of(row.text(PrintRow::first_value_field + band));
    return distances;
}

} // namespace fenro
