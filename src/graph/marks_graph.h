#pragma once

#include "graph/graph_layout.h"
#include "graph/marks_trend.h"
#include "platform/drawing/surface.h"

// Both graphs run from the standard marks down to the lowest mark of the criteria, with a red line at the average.
namespace fenro {

/// A driver's marks as a line, which drops to the bottom on a date without a day.
void Picture_Day_AVG_Base(const MarksTrend& trend, Surface& surface, const Criteria& criteria,
                          Out_Direction target = Out_Direction::Screen);

/// A bar for each date, red when it lies below the average.
void Picture_Avg_Day_Base(const MarksTrend& trend, Surface& surface, const Criteria& criteria,
                          Out_Direction target = Out_Direction::Screen);

} // namespace fenro
