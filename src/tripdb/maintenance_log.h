#pragma once

#include "platform/database.h"
#include "platform/text.h"

#include <array>
#include <optional>
#include <vector>

// The maintenance log, S_M1: the latest exchange or repair of each consumable of each car.
namespace fenro {

struct MaintenanceItem {
    TextId name;
    /// Fixed: the log reads neither the default intervals nor a car's copies of them.
    int interval_km;
};

/// In the order of their codes, which is not that of `consumables`.
extern const std::array<MaintenanceItem, 11> maintenance_items;

/// "0000".."0010" for a position in `maintenance_items`.
QString Item_Code(int item);

/// A row of the log. The texts are as stored, the two wordings in the language of the time of saving.
struct MaintenanceEntry {
    QString car_code;
    /// The position in `maintenance_items`, which holds in every language; nothing for a row with a damaged key.
    std::optional<int> item;
    QString item_name;
    /// YYMMDD.
    QString date;
    /// The car's distance at the work, and that at which the item is next due.
    QString km;
    QString next_due_km;
    QString action;
};

// These give their entries by car, and a car's by item.
std::vector<MaintenanceEntry> maintenance_log(Database& database);
std::vector<MaintenanceEntry> maintenance_of_car(Database& database, const QString& car_code);
std::vector<MaintenanceEntry> maintenance_on_date(Database& database, const QString& date);

/// Replaces what the log held for that car and item. The entry must have an item.
void save_maintenance(Database& database, const MaintenanceEntry& entry);

} // namespace fenro
