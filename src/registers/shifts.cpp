#include "registers/shifts.h"

#include "common/digit_texts.h"

namespace fenro {
namespace {

/// A day belongs to the date on which it starts, also when it ends after midnight.
const QString days_within = " WHERE D_F2 = ? AND D_F4 BETWEEN ? AND ?";

} // namespace

QStringList shift_driver_names(Database& database)
{
    return database.column("SELECT D_F2 FROM S_DR ORDER BY D_F2");
}

std::vector<ShiftAssignment> shifts_of_month(Database& database, const QString& car, const QString& month)
{
    const QString sql = "SELECT D_F4, D_F6, D_F28, D_F29, D_F1 FROM D_D1" + days_within + " ORDER BY D_F1";
    std::vector<ShiftAssignment> days;
    for (const QStringList& day : database.rows(sql, {car, month_start(month), month_end(month)}))
        days.push_back({car, day[0], day[1], day[2], day[3], day[4]});
    return days;
}

void assign_shifts(Database& database, const std::vector<ShiftAssignment>& assignments)
{
    const QString update = "UPDATE D_D1 SET D_F28 = ?, D_F29 = ?";
    Transaction transaction(database);
    for (const auto& [car, first_day, last_day, day_shift, night_shift, day_key] : assignments) {
        if (day_key.isEmpty())
            database.execute(update + days_within, {day_shift, night_shift, car, first_day, last_day});
        else
            database.execute(update + " WHERE D_F1 = ?", {day_shift, night_shift, day_key});
    }
    transaction.commit();
}

} // namespace fenro
