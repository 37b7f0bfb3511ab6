#pragma once

#include "graph/graph_layout.h"
#include "platform/drawing/surface.h"
#include "tripdb/records.h"
#include "tripdb/samples.h"

namespace fenro {

/// The hour before a stop. Its seconds count from 1, and second 3600 is that of the stop.
struct SecondGraph {
    SecondGraph() = default;
    SecondGraph(SecondRecord hour, int limit);

    SecondRecord record;
    /// Of the record's car, km/h.
    int speed_limit = 0;
    SecondValues Second_Speed{};

    /// 0 outside the hour.
    int Speed_Search360(int second) const;
};

/// Draws the per-second graph over whatever the surface holds; only the cursor mark when the record has no speeds.
GraphLayout DB_3600_DB(const SecondGraph& graph, Surface& surface, const Cls_Config& config,
                       const GraphView& view = {});

/// Where a window's cursor starts: the x of second 2, when that is shown.
std::optional<double> Current_Point360(const GraphLayout& layout);

} // namespace fenro
