/*
 * Keeps one log row per car and item by building the row's key from the car code and the item's
 * four-digit code. Reading goes the other way and recovers the item from the end of the key, so
 * the stored item name is never needed to identify it.
 */
#include "tripdb/maintenance_log.h"

#include "common/digit_texts.h"
#include "texts/standard.h"

namespace fenro {
namespace {

// Only the end of the key is compared, so the length of the car code does not matter: "00120007"
// gives item 7. The codes are equally long and distinct, so at most one matches.
std::optional<int> item_of_key(const QString& key)
{
    for (int item = 0; item < std::ssize(maintenance_items); ++item)
        if (key.endsWith(Item_Code(item)))
            return item;
    return std::nullopt;
}

std::vector<MaintenanceEntry> select_entries(Database& database, const QString& condition, const SqlValues& values)
{
    const QString sql = "SELECT D_F1, \"Key\", D_F2, D_F3, D_F4, D_F5, D_F6 FROM S_M1 " + condition;
    std::vector<MaintenanceEntry> entries;
    // Zero-filled codes make text order agree with item order: "0002" comes before "0010".
    for (const QStringList& row : database.rows(sql + " ORDER BY D_F1, \"Key\"", values))
        entries.push_back({row[0], item_of_key(row[1]), row[2], row[3], row[4], row[5], row[6]});
    return entries;
}

} // namespace

// A position here is stored in the keys, so reordering or inserting items would give existing rows
// another meaning.
const std::array<MaintenanceItem, 11> maintenance_items = {{
    {Text::OilFilter, 25'000},
    {Text::LightOilFilter, 50'000},
    {Text::TrFilter, 18'000},
    {Text::AirFilter, 50'000},
    {Text::TransmissionOil, 80'000},
    {Text::DifferentialOil, 80'000},
    {Text::HandleOil, 160'000},
    {Text::EngineOil, 7'000},
    {Text::BrakeOil, 25'000},
    {Text::ClutchOil, 25'000},
    {Text::Tire, 25'000},
}};

QString Item_Code(int item)
{
    return zero_filled(item, 4);
}

std::vector<MaintenanceEntry> maintenance_log(Database& database)
{
    return select_entries(database, {}, {});
}

std::vector<MaintenanceEntry> maintenance_of_car(Database& database, const QString& car_code)
{
    return select_entries(database, "WHERE D_F1 = ?", {car_code});
}

std::vector<MaintenanceEntry> maintenance_on_date(Database& database, const QString& date)
{
    return select_entries(database, "WHERE D_F3 = ?", {date});
}

void save_maintenance(Database& database, const MaintenanceEntry& entry)
{
    // An entry without an item throws here, before anything is written.
    database.save("S_M1", {{"Key", entry.car_code + Item_Code(entry.item.value())},
                           {"D_F1", entry.car_code},
                           {"D_F2", entry.item_name},
                           {"D_F3", entry.date},
                           {"D_F4", entry.km},
                           {"D_F5", entry.next_due_km},
                           {"D_F6", entry.action}});
}

} // namespace fenro
