#pragma once

#include "common/config.h"
#include "platform/database.h"
#include "statistics/statistics_request.h"

namespace fenro {

/// Adds a row to the print table for each day of the request, in the order of the day keys. Only a day that has both
/// a summary and speeds, and whose car and driver are registered, gives one. The speed bands heed neither the route
/// nor the parity.
void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config);

} // namespace fenro
