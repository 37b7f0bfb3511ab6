#pragma once

#include "platform/report/report_table.h"
#include "statistics/day_record_row.h"

#include <functional>
#include <optional>

// The figures of the daily and total reports. A preview and a workbook show the same table through the same layout.
namespace fenro {

struct StatisticsTable {
    ReportLayout layout;
    ReportData data;
};

// A line for each row, then the sums and the averages of the rows.
StatisticsTable driver_day_table(const PrintRows& rows);
StatisticsTable car_day_table(const PrintRows& rows);

// The totals read the print table row by row, as it may hold every day of a large fleet, and call `working` for each.

/// A line of sums and a line of averages for each driver: by code, or with the highest sum of `worst_by` first.
StatisticsTable driver_total_table(Database& database, std::optional<RecordField> worst_by,
                                   const std::function<void()>& working);
/// The same two lines for each car, by code.
StatisticsTable car_total_table(Database& database, const std::function<void()>& working);

} // namespace fenro
