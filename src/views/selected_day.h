#pragma once

#include "common/program.h"
#include "graph/day_graph.h"

#include <optional>

namespace fenro {

DayKey selected_day(const Cls_Report& selection);

/// Loads the day of Obj_Report. When it has no per-minute distances the user is told so, and there is no result.
std::optional<DayGraph> load_selected_day(Program& app);

/// The selection for a row of a list, with the name and the management number that the registers hold now.
Cls_Report selection_of(Database& database, const QString& car, const QString& driver, const QString& start);

} // namespace fenro
