#pragma once

#include "analysis/report_scope.h"

namespace fenro {

/// The values of Program::Report_Kind that the statistics window offers.
enum StatisticsKind {
    ST_DRIVER_DAY = 0,
    ST_DRIVER_TOTAL = 1,
    ST_DAY_MARKS = 3,
    ST_CAR_DAY = 6,
    ST_CAR_TOTAL = 7,
    ST_CAR_SPEED_RATE = 8,
};

/// Whether the report sums up everybody's days.
constexpr bool is_total(StatisticsKind kind)
{
    return kind == ST_DRIVER_TOTAL || kind == ST_CAR_TOTAL;
}

/// Which days of the month count.
enum class DayParity { All, Even, Odd };

/// A report and the days that it is made of.
struct StatisticsRequest {
    StatisticsKind kind;
    /// An empty car or driver code stands for everybody.
    ReportScope scope;
    QString route = all_routes;
    DayParity parity = DayParity::All;
};

} // namespace fenro
