#pragma once

#include "common/inspection.h"

#include <optional>

// The one row of S_D15, apart from the intervals that this run gives to new cars.
namespace fenro {

/// Nothing while the table is empty.
std::optional<Cls_BaseInspection> stored_intervals(Database& database);
void store_intervals(Database& database, const Cls_BaseInspection& intervals);

} // namespace fenro
