/*
 * Turns an analysed day and the records of its car into the texts that the daily report window
 * shows, and the operation list back into segments for printing. The rows of operation_rows are
 * positioned by TripColumn; operation_keys and print_rows read them by the same columns, so a
 * change to that enum touches all three. The totals come from the analysis alone, while
 * consumables, maintenance, fuel rate, status names and the remark are read from the database at
 * each call.
 */
#include "views/day_view.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "tripdb/maintenance_log.h"
#include "tripdb/marks.h"
#include "views/spaced_time.h"

#include <algorithm>

namespace fenro {
namespace {

// In minutes, and inclusive: an idle period of 00:03 is listed, one of 00:02 is not.
constexpr int shortest_listed_idle = 3;

/// The positions in `maintenance_items` of the form's consumables.
constexpr int form_items[] = {7, 4, 8, 9, 0, 1, 2, 3, 5, 6, 10};

QString one_decimal(double value)
{
    return format_number(value, "#####0.0");
}

// The row must hold all nine cells up to Remarks. The lists from operation_rows leave out their
// last cells, so they cannot be passed here as they are. The via text goes to Seg_Via1 in even
// rows and to Seg_Via2 in odd ones, with the other left empty.
Segment_Record print_row(const QStringList& cells, bool even)
{
    using namespace TripColumn;
    // A typed row that lacks one of its times tells no length; it is printed with what the user typed.
    const bool typed = cells[Duration].isEmpty();
    const bool timed = !cells[Start].isEmpty() && !cells[End].isEmpty();
    const int start = minute_of_day(cells[Start]);
    int end = minute_of_day(cells[End]);
    // A row from 00:00 to 00:00 could be no time or a full day, and its distance decides: with km
    // it lasts 24 hours, without it stays at zero.
    const bool whole_day_driven = end == 0 && number_of(cells[Km]) > 0;
    // An end before the start belongs to the next day: 23:50 to 00:10 is minutes 1430 to 1450,
    // which gives 20 minutes and not -1420.
    if (timed && (end < start || whole_day_driven))
        end += minutes_per_day;
    // The two times do not tell a recorded row's length: the day's first segment and an idle period start at the
    // minute before their first one, a later segment at its first. So such a row keeps the length that the list shows,
    // and only a row without one, which the user typed, lasts from its start to its end.
    return {.Seg_Start_Text = cells[Start],
            .Seg_End_Text = cells[End],
            .Seg_Time_Text = !typed  ? cells[Duration]
                             : timed ? duration_text(end - start)
                                     : QString(),
            .Seg_Via1 = even ? cells[Via] : QString(),
            .Seg_Via2 = even ? QString() : cells[Via],
            .Seg_Status = cells[Details],
            .Seg_Start_Minute = start,
            .Seg_End_Minute = end,
            .Seg_Remark = cells[Remarks],
            .Seg_Distance = cells[Km]};
}

/// Nothing is left to tell for an item whose next due distance is 0 or no number.
QString remaining_life(double total_km, const QString& next_due_km)
{
    // At 45000 km with the next due at 50000, 100 - 90 leaves 10%. The result is not cut off at 0:
    // at 55000 km it is -10%.
    const double next_due = logged_km(next_due_km).value_or(0);
    return next_due == 0 ? QString() : QString::number(round_half_even(100 - 100 * total_km / next_due)) + '%';
}

} // namespace

QList<QStringList> operation_rows(const DayGraph& graph)
{
    // Without segments the stops are not listed either.
    if (graph.Segment_List.empty())
        return {};
    // The idle periods form a block before the segments, so the list as a whole is not in order of
    // time.
    QList<QStringList> rows;
    for (const Stop_Record& stop : graph.Stop_List)
        if (minute_of_day(stop.Stop_Time_Text) >= shortest_listed_idle)
            rows.append({"", stop.Stop_Start_Text, stop.Stop_End_Text, Text::Idle, stop.Stop_Time_Text});
    // The two empty texts hold the places of EmptyKm and LoadedKm, so that the distance lands in
    // Km.
    for (const Segment_Record& segment : graph.Segment_List)
        rows.append({segment.Seg_Via1, segment.Seg_Start_Text, segment.Seg_End_Text,
                     segment.Seg_Kind == driving_segment ? Text::Operation : Text::NonOperation, segment.Seg_Time_Text,
                     "", "", segment.Seg_Distance});
    return rows;
}

QStringList operation_keys(const QList<QStringList>& rows)
{
    QStringList keys;
    // The kind is part of the key because an idle period and a segment can start in the same
    // minute. A blank row takes the number of keys before it, which is its position from 0.
    for (const QStringList& cells : rows)
        keys << (cells.isEmpty() ? QString::number(keys.size())
                                 : cells[TripColumn::Start] + cells[TripColumn::Details]);
    return keys;
}

std::vector<Segment_Record> print_rows(const QList<QStringList>& rows)
{
    std::vector<Segment_Record> records;
    for (const QStringList& cells : rows)
        records.push_back(print_row(cells, records.size() % 2 == 0));
    records.emplace_back();
    return records;
}

DayTotals day_totals(const DayGraph& graph, double km_per_litre)
{
    const std::vector<Segment_Record>& segments = graph.Segment_List;
    // Besides leaving the texts empty, this protects front() and back() below, which need at least
    // one segment.
    if (segments.empty())
        return {};

    // The span counts both its first and its last minute, hence the 1 added: from minute 480 to
    // 539 is 60 minutes.
    DayTotals totals{.driving_time = duration_text(graph.Sum_DriveTime),
                     .non_driving_time = duration_text(graph.Sum_BDriveTime),
                     .span = duration_text(segments.back().Seg_End_Minute - segments.front().Seg_Start_Minute + 1),
                     .distance = "0",
                     .work = {spaced_time(graph.TStartTime), spaced_time(graph.TEndTime), "0",
                              QString::number(std::ranges::max(graph.Minute_Speed)) + "Km"},
                     .fuel = "0"};
    // A day that holds no distance shows 0; one whose distance is no number shows none.
    if (!graph.day.Distance.trimmed().isEmpty()) {
        // The work summary and the fuel rest on this stored distance: 120 km at 4 km per litre
        // shows 30.0 L. Without a positive rate the fuel is empty.
        const std::optional<double> km = day_km(graph.day.Distance);
        totals.distance = km ? one_decimal(*km) : QString();
        totals.work.distance = km ? totals.distance + "Km" : QString();
        totals.fuel = km && km_per_litre > 0 ? one_decimal(*km / km_per_litre) + " L" : QString();
    }

    // The kind selects which of the two sums the segment's distance is added to.
    for (const Segment_Record& segment : segments)
        (segment.Seg_Kind == driving_segment ? totals.Empty_Distance : totals.Loaded_Distance) +=
            number_of(segment.Seg_Distance);
    // The segments' sum, when there is one, replaces the stored distance in the totals row only;
    // the work summary and the fuel keep the stored one, so the two can differ.
    if (const double km = totals.Empty_Distance + totals.Loaded_Distance; km != 0)
        totals.distance = one_decimal(km);
    return totals;
}

QList<QStringList> mark_rows(const DayRecord& day, const Cls_Config& config)
{
    // The mark is worked out from the criteria in force now, and its text stays empty when CAL_AVG
    // gives none.
    const std::optional<int> mark = day.CAL_AVG(config.criteria());
    const DayFigures figures = day.figures(day.OverSpeed_Count);
    // There are nine rows with or without C_RPM: when it is off, the last one is an empty list, so
    // the rows above keep their places.
    return {{Text::EvaluationMarks, mark ? mark_text(*mark) : QString()},
            {Text::OverspeedCount, QString::number(figures.over_speed_minutes)},
            {Text::QuickAccelerationCount, QString::number(figures.sudden_accelerations)},
            {Text::QuickBrakeCount, QString::number(figures.sudden_brakings)},
            {Text::LongOverspeedCount, QString::number(figures.long_over_speeds)},
            {Text::EngineOverRotation, "0"},
            {Text::UnderDriveCount, "0"},
            {Text::SpeedSensor, sensor_state(day.Sec_Distance_Data)},
            config.C_RPM ? QStringList{"R.P.M", sensor_state(day.Sec_RPM_Data)} : QStringList()};
}

QList<QStringList> consumable_rows(Database& database, const QString& car_code)
{
    // A car that is not found is read as a default Car. Without a total distance that can be read,
    // every item below shows 0%.
    const std::optional<double> total_km = tenths_as_km(find_car(database, car_code).value_or(Car()).total_distance);
    const std::vector<MaintenanceEntry> log = maintenance_of_car(database, car_code);
    QList<QStringList> rows;
    for (const int item : form_items) {
        // The first entry of an item wins, so the order in which maintenance_of_car returns the
        // log decides which due distance counts.
        const auto entry = std::ranges::find_if(log, [&](const MaintenanceEntry& e) { return e.item == item; });
        const bool known = total_km && entry != log.end();
        rows.append({maintenance_items[item].name, known ? remaining_life(*total_km, entry->next_due_km) : "0%"});
    }
    return rows;
}

QList<QStringList> maintenance_rows(Database& database, const DayKey& day)
{
    QList<QStringList> rows;
    for (const MaintenanceEntry& entry : maintenance_of_car(database, day.car))
        if (entry.date == day.date)
            rows.append({entry.item_name, entry.date, entry.action});
    return rows;
}

double Car_Fuel_Rate(Database& database, const QString& car_code)
{
    const Car car = find_car(database, car_code).value_or(Car());
    // The table is asked directly whether the rate is NULL, as only that leads to the usual rate;
    // a stored text that is no usable rate gives 0 instead.
    const bool never_given = database.exists("SELECT 1 FROM S_D1 WHERE D_F1 = ? AND D_F10 IS NULL", {car_code});
    return never_given ? car.km_per_litre() : fuel_rate(car.fuel_rate).value_or(0);
}

QStringList status_choices(Database& database)
{
    QStringList names = database.column("SELECT D_F2 FROM " + non_operation_table() + " ORDER BY D_F1");
    if (!names.isEmpty())
        names.prepend(Text::Operation);
    return names;
}

QString load_remark(Database& database, const DayKey& day)
{
    return database.value("SELECT D_F6 FROM D_D4 WHERE D_F1 = ?", {day.text()}).value_or(QString());
}

void save_remark(Database& database, const DayKey& day, const QString& remark)
{
    database.save("D_D4", {{"D_F1", day.text()}, {"D_F6", remark}});
}

} // namespace fenro
