#pragma once

#include "common/config.h"
#include "platform/database.h"
#include "statistics/statistics_request.h"

#include <functional>

namespace fenro {

/// Adds a row to the print table for each day of the request, in the order of the day keys. Only a day that has both
/// a summary and speeds, and whose car and driver are registered, gives one. The speed bands heed neither the route
/// nor the parity, and a day whose band text is NULL has no band row, which is logged. `working` is called for each
/// day.
void Tmp_DB_Save(Database& database, const StatisticsRequest& request, const Cls_Config& config,
                 const std::function<void()>& working);

} // namespace fenro
