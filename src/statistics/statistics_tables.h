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

// A line for each row, in their order, then the sums and the averages of the rows.
StatisticsTable driver_day_table(const std::vector<RecordRow>& rows);
StatisticsTable car_day_table(const std::vector<RecordRow>& rows);

/// What the totals take of a day's row.
struct RowFigures {
    QString car;
    QString driver;
    /// The YYMMDD that its start begins with, as a number.
    int date = 0;
    /// Its end, when that begins with a date; empty otherwise.
    QString dated_end;
    RecordFigures figures;

    explicit RowFigures(const RecordRow& row);
};

/// Visits what the totals take of the rows of a print table, in its order. The totals are given it rather than read
/// the table back, as it may hold every day of a large fleet.
using TotalRows = std::function<void(const std::function<void(const RowFigures&)>&)>;

/// A line of sums and a line of averages for each driver: by code, or with the highest sum of `worst_by` first. The
/// drivers' names are read from `database`.
StatisticsTable driver_total_table(Database& database, const TotalRows& rows, std::optional<RecordField> worst_by);
/// The same two lines for each car, by code.
StatisticsTable car_total_table(const TotalRows& rows);

} // namespace fenro
