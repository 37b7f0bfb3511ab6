#pragma once

#include "graph/day_graph.h"
#include "graph/graph_layout.h"
#include "platform/drawing/surface.h"

namespace fenro {

/// Draws the 24-hour graph over whatever the surface holds; only its frame when the day has no speeds.
GraphLayout DB_1440_DB(const DayGraph& graph, Surface& surface, const Cls_Config& config, const GraphView& view = {});

/// Where a window's cursor starts: the x of the day's second minute, when the speed curve is drawn there.
std::optional<double> Current_Point(const DayGraph& graph, const GraphLayout& layout);

} // namespace fenro
