#pragma once

#include "platform/database.h"

#include <vector>

// The day-shift and night-shift drivers of recorded days.
namespace fenro {

/// The two names for the days of a car that begin within two dates, YYMMDD.
struct ShiftAssignment {
    QString car;
    QString first_day;
    QString last_day;
    QString day_shift;
    QString night_shift;
    /// When it is not empty, the assignment is for that one day, and not for others that share its dates.
    QString day_key;
};

/// The registered names in alphabetical order.
QStringList shift_driver_names(Database& database);
/// One assignment for each day of the car that begins within the month, YYMM, in the order of the day keys.
std::vector<ShiftAssignment> shifts_of_month(Database& database, const QString& car, const QString& month);
/// Stores all of them or none. Where several cover a day, the last decides.
void assign_shifts(Database& database, const std::vector<ShiftAssignment>& assignments);

} // namespace fenro
