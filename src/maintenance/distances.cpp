/*
 * Works out which maintenance entries are due by comparing their logged distances with the totals
 * of their cars. Both list functions pair each entry with its car's total first, and the due list
 * then drops what is not near its limit. A missing or unreadable distance travels as an empty
 * optional and is shown as empty text.
 */
#include "maintenance/distances.h"

#include "common/numbers.h"
#include "tripdb/fleet.h"

namespace fenro {
namespace {

constexpr double notice_km = 10;

bool is_due(const ListedEntry& listed)
{
    // With 10000 km as the next due distance, a total of 9990 leaves 10 and is due, while 9989.9
    // leaves 10.1 and is not. An overrun gives a negative rest and is due as well. Without either
    // figure the entry is not due.
    const std::optional<double> next_due = logged_km(listed.entry.next_due_km);
    // Rounded, lest the noise of binary fractions decide for an item that is exactly at the limit.
    return next_due && listed.total_km && round_half_away(*next_due - *listed.total_km, 6) <= notice_km;
}

std::vector<ListedEntry> with_totals(Database& database, const std::vector<MaintenanceEntry>& entries)
{
    std::vector<ListedEntry> list;
    for (const MaintenanceEntry& entry : entries)
        list.push_back({entry, total_km(database, entry.car_code)});
    return list;
}

} // namespace

std::optional<double> total_km(Database& database, const QString& car_code)
{
    const std::optional<Car> car = find_car(database, car_code);
    return car ? tenths_as_km(car->total_distance) : std::nullopt;
}

std::optional<double> period_km(Database& database, const QString& car_code, const QString& first, const QString& last)
{
    // Summed as every window reads a day's distance, which SQL's own sum would not do: it takes "12a4" as 12.
    qint64 tenths_km = 0;
    // Tells a real sum of 0 from a period without a readable day.
    bool summed = false;
    for (Recordset days =
             database.query("SELECT D_F8 FROM D_D1 WHERE D_F2 = ? AND D_F4 BETWEEN ? AND ?", {car_code, first, last});
         days.next();) {
        if (days.is_null(0))
            continue;
        if (const std::optional<qint64> day = day_tenths_km(days.bytes(0))) {
            tenths_km += *day;
            summed = true;
        }
    }
    // Tenths are summed as integers and divided once at the end: 1234 becomes 123.4.
    return summed ? std::optional(tenths_km / 10.0) : std::nullopt;
}

bool lies_ahead(const MaintenanceEntry& entry, double total_km)
{
    // An item exactly at its limit no longer lies ahead. One that is 5 km away does, though the
    // due list already includes it.
    const std::optional<double> next_due = logged_km(entry.next_due_km);
    return next_due && *next_due > total_km;
}

std::vector<ListedEntry> due_list(Database& database)
{
    std::vector<ListedEntry> list = with_totals(database, maintenance_log(database));
    std::erase_if(list, [](const ListedEntry& listed) { return !is_due(listed); });
    return list;
}

std::vector<ListedEntry> exchange_list(Database& database, const QString& date)
{
    return with_totals(database, maintenance_on_date(database, date));
}

QString km_text(std::optional<double> km)
{
    return km ? number_text(*km) : QString();
}

} // namespace fenro
