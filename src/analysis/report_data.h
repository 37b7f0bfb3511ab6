#pragma once

#include "analysis/print_table.h"
#include "analysis/report_scope.h"
#include "common/config.h"
#include "platform/report/report_table.h"

// What the report layouts are filled with.
namespace fenro {

/// Company_Name, Start_Date, End_Date, Car_Code, Management_Number, Driver_Code, Driver_Name and Base_Speed, which is
/// the limit of the scope's car, and empty when that is not known.
QMap<QString, QString> report_values(const ReportScope& scope, const Cls_Config& config);

/// Those values, and the rows with the fields D_F0 to D_F18.
ReportData print_table_data(const ReportScope& scope, const Cls_Config& config, const PrintRows& rows);

/// The same for speed-band rows, with the further field "total" and a closing row of each band's share.
ReportData speed_band_data(const ReportScope& scope, const Cls_Config& config, const PrintRows& rows);

} // namespace fenro
