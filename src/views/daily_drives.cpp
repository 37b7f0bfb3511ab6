#include "views/daily_drives.h"

#include "common/numbers.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"

namespace fenro {
namespace {

/// By DriveOrder. A day that was never scored is not a bad one.
constexpr const char* order_terms[] = {
    "ifnull(D_F15 + 0, 0) DESC",
    "ifnull(D_F10 + 0, 0) DESC",
    "ifnull(D_F11 + 0, 0) DESC",
    "ifnull(D_F12 + 0, 0) DESC",
    "nullif(trim(D_F16), '') + 0 NULLS LAST",
};

/// The summary's distance or, when that cannot be read, the sum of the day's minutes.
void read_distance(Database& database, const Recordset& summary, DailyDrive& drive)
{
    qint64& tenths_km = drive.figures.distance_tenths_km;
    if (is_digits(summary.text("D_F8"))) {
        tenths_km = summary.long_integer("D_F8");
        drive.distance = number_text(tenths_km / 10.0);
    } else if (const std::optional<int> summed = summed_tenths_km(database, summary.text("D_F1"))) {
        tenths_km = *summed;
        drive.distance = format_number(tenths_km / 10.0, "###.0");
    }
}

} // namespace

std::vector<DailyDrive> list_daily_drives(Database& database, const QString& date, const QString& route,
                                          DriveOrder order)
{
    const QString sql = QString("SELECT * FROM D_D1 WHERE substr(D_F1,-6) = ? AND %1 ORDER BY %2, D_F1")
                            .arg(car_on_route("D_F2"), order_terms[static_cast<int>(order)]);
    std::vector<DailyDrive> drives;
    for (Recordset day = database.query(sql, {date, route}); day.next();) {
        drives.push_back({.car = day.text("D_F2"),
                          .driver = day.text("D_F3"),
                          .start_time = day.text("D_F5").trimmed(),
                          .end_time = day.text("D_F7").trimmed(),
                          .figures = {.over_speed_minutes = day.integer("D_F15"),
                                      .sudden_accelerations = day.integer("D_F10"),
                                      .sudden_brakings = day.integer("D_F11"),
                                      .long_over_speeds = day.integer("D_F12")}});
        read_distance(database, day, drives.back());
    }
    return drives;
}

} // namespace fenro
