#pragma once

#include "graph/graph_layout.h"
#include "platform/drawing/surface.h"

// What the day graph and the per-second graph draw alike.
namespace fenro {

inline constexpr Colour speed_colour = 0xC00000;

/// The frame of the day graph: outline, grids, labels, band titles, the `date` (YYMMDD) and the line of the limit.
void Picture_Base_Draw(Surface& surface, const GraphLayout& layout, const QString& date, int speed_limit);
/// The same for the per-second graph.
void Picture_Base_Draw_360(Surface& surface, const GraphLayout& layout, const QString& date, int speed_limit);

/// Heavier inside a page, where a curve has to stand out from the ruling.
Pen curve_pen(const GraphLayout& layout, Colour colour);

/// The hatched bar that stands for a sample at the closest zoom. It is cut off at the edges of the plot.
void draw_sample_bar(Surface& surface, const GraphLayout& layout, int sample, double top, double base, Colour outline);

void draw_cursor_mark(Surface& surface, const GraphLayout& layout, std::optional<double> x);

} // namespace fenro
