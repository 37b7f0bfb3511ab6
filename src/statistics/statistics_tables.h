#pragma once

#include "platform/report/report_table.h"
#include "statistics/day_record_row.h"

// The figures of the daily and total reports. A preview and a workbook show the same table through the same layout.
namespace fenro {

struct StatisticsTable {
    ReportLayout layout;
    ReportData data;
};

// A line for each row, then the sums and the averages of the rows.
StatisticsTable driver_day_table(const PrintRows& rows);
StatisticsTable car_day_table(const PrintRows& rows);

/// A line of sums and a line of averages for each driver: by code, or with the highest sum of `worst_by` first.
StatisticsTable driver_total_table(const PrintRows& rows, const std::vector<Driver>& drivers,
                                   std::optional<RecordField> worst_by = {});
/// The same two lines for each car, by code.
StatisticsTable car_total_table(const PrintRows& rows);

} // namespace fenro
