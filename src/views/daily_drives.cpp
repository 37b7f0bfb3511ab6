#include "views/daily_drives.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"

#include <algorithm>
#include <functional>

namespace fenro {
namespace {

/// The count that each other DriveOrder puts first when it is highest.
constexpr int DayFigures::*count_orders[] = {&DayFigures::over_speed_minutes, &DayFigures::sudden_accelerations,
                                             &DayFigures::sudden_brakings, &DayFigures::long_over_speeds};

/// The summary's distance or, when it holds none or one that is no number, the sum of the day's minutes.
void read_distance(Database& database, const Recordset& summary, DailyDrive& drive)
{
    const QString stored = summary.text("D_F8");
    const std::optional<qint64> tenths_km = stored.trimmed().isEmpty() ? std::nullopt : day_tenths_km(stored);
    if (tenths_km) {
        drive.figures.distance_tenths_km = *tenths_km;
        drive.distance = number_text(*tenths_km / 10.0);
    } else if (const std::optional<int> summed = summed_tenths_km(database, summary.text("D_F1"))) {
        drive.figures.distance_tenths_km = *summed;
        drive.distance = format_number(*summed / 10.0, "###.0");
    }
}

} // namespace

std::vector<DailyDrive> list_daily_drives(Database& database, const QString& date, const QString& route,
                                          DriveOrder order)
{
    // The counts are sorted as they are read and shown, and the stored marks as every list reads them, which SQL's own
    // reading of a damaged text would not do; equal ones stay in the order of their keys.
    const QString sql =
        QString("SELECT * FROM D_D1 WHERE substr(D_F1,-6) = ? AND %1 ORDER BY D_F1").arg(car_on_route("D_F2"));
    std::vector<DailyDrive> drives;
    for (Recordset day = database.query(sql, {date, route}); day.next();) {
        drives.push_back({.car = day.text("D_F2"),
                          .driver = day.text("D_F3"),
                          .start_time = day_time(day.text("D_F5")).value_or(QString()),
                          .end_time = day_time(day.text("D_F7")).value_or(QString()),
                          .figures = {.over_speed_minutes = whole_count_of(day.text("D_F15")),
                                      .sudden_accelerations = whole_count_of(day.text("D_F10")),
                                      .sudden_brakings = whole_count_of(day.text("D_F11")),
                                      .long_over_speeds = whole_count_of(day.text("D_F12"))},
                          .stored_mark = day_mark(day.text("D_F16"))});
        read_distance(database, day, drives.back());
    }
    if (order == DriveOrder::StoredMark)
        std::ranges::stable_sort(drives, [](const DailyDrive& left, const DailyDrive& right) {
            return left.stored_mark && (!right.stored_mark || *left.stored_mark < *right.stored_mark);
        });
    else
        std::ranges::stable_sort(
            drives, std::greater(),
            [count = count_orders[static_cast<int>(order)]](const DailyDrive& drive) { return drive.figures.*count; });
    return drives;
}

} // namespace fenro
