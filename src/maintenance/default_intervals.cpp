/*
 * Reads and replaces the stored default intervals, converting between the table row and the
 * interval structure.
 */
#include "maintenance/default_intervals.h"

#include "common/numbers.h"
#include "platform/database.h"
#include "tripdb/schema.h"

namespace fenro {

std::optional<Cls_BaseInspection> stored_intervals(Database& database)
{
    if (!database.exists("SELECT 1 FROM S_D15"))
        return std::nullopt;
    Cls_Inspection stored;
    stored.load(database);
    return stored.BaseInspection;
}

void store_intervals(Database& database, const Cls_BaseInspection& intervals)
{
    SqlFields row;
    // Field numbers start at 1 and follow the order of `consumables`, so reordering that list
    // would move values to other columns.
    for (int number = 1; const Consumable& consumable : consumables)
        row.push_back({field(number++), number_text(intervals.*consumable.interval)});

    Transaction transaction(database);
    database.execute("DELETE FROM S_D15");
    database.insert("S_D15", row);
    transaction.commit();
}

} // namespace fenro
