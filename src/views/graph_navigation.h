#pragma once

#include "graph/graph_layout.h"

// Where the cursor and the zoom of the day graph and the per-second graph go. Positions are in the layout's units.
namespace fenro {

/// One of the zooms that a window offers.
struct ZoomChoice {
    /// A zoom that begins at the chosen hour (or minute), within the record.
    constexpr ZoomChoice(int span) : span(span), lead(0), from_start_until(0), to_end_from(0) {}
    /// A zoom with a lead names both of the hours (or minutes) at which it meets an edge of the record instead.
    constexpr ZoomChoice(int span, int lead, int from_start_until, int to_end_from)
        : span(span), lead(lead), from_start_until(from_start_until), to_end_from(to_end_from)
    {
    }

    int span;
    /// How far before the chosen hour (or minute) the zoom begins. Such a zoom may run past the end of the record,
    /// where nothing is drawn.
    int lead;
    /// Up to this hour (or minute), it begins at 0 instead.
    int from_start_until;
    /// From this hour (or minute) on, it ends at the end instead.
    int to_end_from;
};

/// The minute, or second, nearest to `x`.
int sample_at(const GraphLayout& layout, double x);

/// The x at which the sample under `x` begins.
double snapped_to_sample(const GraphLayout& layout, double x);

/// One sample to the right (1) or to the left (-1), going round at the edges.
double stepped_cursor(const GraphLayout& layout, double x, int direction);

/// The zoom of that choice which shows the sample at `x`; but the closest zoom, once shown, pages to the side that `x`
/// is on. Only a zoom with a lead passes the end of the record.
Zoom zoom_at(const GraphLayout& layout, double x, const ZoomChoice& choice);

} // namespace fenro
