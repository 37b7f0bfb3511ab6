#pragma once

#include "platform/widgets/column_combo.h"
#include "tripdb/fleet.h"

namespace fenro {

/// Makes the drop-down offer the cars of a route, or all, with their management numbers and number plates.
void offer_cars(ColumnCombo& combo, Database& database, const QString& route = all_routes);

} // namespace fenro
