#pragma once

#include "analysis/report_scope.h"
#include "platform/workbook.h"
#include "statistics/statistics_tables.h"

// Each takes the table of its own report, whose layout gives the sheet its title and its columns.
namespace fenro {

Workbook Excel_Driver_Day(const ReportScope& scope, const StatisticsTable& table);
Workbook Excel_Car_Day(const ReportScope& scope, const StatisticsTable& table);
Workbook Excel_Driver_Total(const ReportScope& scope, const StatisticsTable& table);
Workbook Excel_Car_Total(const ReportScope& scope, const StatisticsTable& table);

} // namespace fenro
