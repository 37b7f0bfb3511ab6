#pragma once

#include "tripdb/maintenance_log.h"

#include <optional>
#include <vector>

// What the log's distances mean for a car. All are in km, while the register and the days count tenths.
namespace fenro {

/// Nothing for a car that is not registered or has no total yet.
std::optional<double> total_km(Database& database, const QString& car_code);

/// Of the car's days that start from `first` to `last` (YYMMDD, both included). A day whose distance is NULL or no
/// number is left out; nothing when no day is left.
std::optional<double> period_km(Database& database, const QString& car_code, const QString& first, const QString& last);

/// Whether the next due distance still lies beyond the car's total.
bool lies_ahead(const MaintenanceEntry& entry, double total_km);

/// An entry beside the total of its car.
struct ListedEntry {
    MaintenanceEntry entry;
    std::optional<double> total_km;
};

/// The entries whose next due distance their car has passed, or will reach within 10 km.
std::vector<ListedEntry> due_list(Database& database);
/// The entries of the work done on a date (YYMMDD), due or not.
std::vector<ListedEntry> exchange_list(Database& database, const QString& date);

/// As the windows show a distance: plain, and empty when there is none.
QString km_text(std::optional<double> km);

} // namespace fenro
