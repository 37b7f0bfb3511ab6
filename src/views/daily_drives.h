#pragma once

#include "platform/database.h"
#include "tripdb/records.h"

#include <vector>

namespace fenro {

/// The worst days come first: those with the highest count, or with the lowest stored mark.
enum class DriveOrder { OverSpeed, SuddenAccelerations, SuddenBrakings, LongOverSpeeds, StoredMark };

/// A day in the list of one date.
struct DailyDrive {
    QString car;
    QString driver;
    /// hhmm by `day_time`; empty where the day has none.
    QString start_time;
    QString end_time;
    DayFigures figures;
    /// In km; empty when neither the summary nor the minutes have one.
    QString distance;
    /// As the summary holds it, which may differ from the mark shown; nothing for a day that was never scored.
    std::optional<double> stored_mark;
};

/// The days of `date` (YYMMDD). Only `all_routes` lists unregistered cars.
std::vector<DailyDrive> list_daily_drives(Database& database, const QString& date, const QString& route,
                                          DriveOrder order);

} // namespace fenro
