#pragma once

#include "common/program.h"
#include "graph/day_graph.h"

#include <functional>
#include <optional>
#include <source_location>

namespace fenro {

DayKey selected_day(const Cls_Report& selection);

/// Runs `load`, which loads a day or an hour to be shown by the limit of its car. When that limit is not known, the
/// failure is logged under `location`, the user is told that the selection was wrong, and the result is false.
bool load_by_known_limit(Program& app, int location, const std::function<void()>& load,
                         std::source_location caller = std::source_location::current());

/// Loads the day of Obj_Report. When it has no per-minute distances the user is told so, and there is no result; so
/// too when the limit of its car is not known, as load_by_known_limit tells it under `location`.
std::optional<DayGraph> load_selected_day(Program& app, int location);

/// The selection for a row of a list, with the name and the management number that the registers hold now.
Cls_Report selection_of(Database& database, const QString& car, const QString& driver, const QString& start);

} // namespace fenro
