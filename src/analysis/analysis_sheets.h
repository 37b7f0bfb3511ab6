#pragma once

#include "analysis/print_table.h"
#include "analysis/report_scope.h"
#include "platform/workbook.h"

namespace fenro {

// A sheet row for each row of the print table, with the date where it changes.
Workbook Excel_Over_Speed(const ReportScope& scope, const PrintRows& rows);
Workbook Excel_Long_Over(const ReportScope& scope, const PrintRows& rows);
Workbook Excel_Quick_Brake(const ReportScope& scope, const PrintRows& rows);
Workbook Excel_Quick_Accel(const ReportScope& scope, const PrintRows& rows);

/// The distance, the fuel and the share of each speed band over the whole period.
Workbook Excel_Speed_Rate(const ReportScope& scope, const PrintRows& rows);

} // namespace fenro
