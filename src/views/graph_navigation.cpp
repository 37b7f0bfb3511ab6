/*
 * Turns positions on a graph into samples, cursor steps and zooms. The functions keep no state:
 * what they know of the shown graph comes from the layout passed in, so it must be the one last
 * drawn.
 */
#include "views/graph_navigation.h"

#include "common/numbers.h"

#include <algorithm>

namespace fenro {

int sample_at(const GraphLayout& layout, double x)
{
    return layout.zoom.first_sample() + round_half_even((x - layout.Graph_Left) / layout.sample_width());
}

double snapped_to_sample(const GraphLayout& layout, double x)
{
    // Whole-number division drops the part within a sample: with Graph_Left 100 and a width of 10,
    // x = 137.6 gives 38 / 10 = 3 and snaps to 130.
    const int samples = round_half_even(x - layout.Graph_Left) / round_half_even(layout.sample_width());
    return layout.Graph_Left + samples * layout.sample_width();
}

double stepped_cursor(const GraphLayout& layout, double x, int direction)
{
    const double step = direction * layout.sample_width();
    if (layout.spans(x) && layout.spans(x + step))
        return snapped_to_sample(layout, x) + step;
    // Going left, step is negative, so the cursor lands one sample inside the right edge.
    return direction > 0 ? layout.Graph_Left : layout.Graph_Right + step;
}

Zoom zoom_at(const GraphLayout& layout, double x, const ZoomChoice& choice)
{
    const Zoom& shown = layout.zoom;
    // Sixty samples make a unit. The right edge itself would give one unit too many, hence the
    // limit.
    const int unit = std::min(sample_at(layout, x) / 60, layout.whole_span - 1);

    const int last_start = layout.whole_span - choice.span;

    int start = unit;
    // Without a lead, the start is clamped to the record. A shown span of 1 starting at 10 pages
    // to 9 or 11, and a span of 2 asked for at its own first unit, 10, begins at 9.
    if (choice.lead > 0)
        start = unit <= choice.from_start_until ? 0 : unit >= choice.to_end_from ? last_start : unit - choice.lead;
    else if (choice.span == 1 && shown.Zoom_Type == 1)
        start = std::clamp(shown.Zoom_Time + (layout.Graph_Right - x > x - layout.Graph_Left ? -1 : 1), 0, last_start);
    else if (choice.span == 2 && unit == shown.Zoom_Time)
        start = std::clamp(unit - 1, 0, last_start);
    else
        start = std::clamp(unit, 0, last_start);
    return {choice.span, start, start + choice.span};
}

} // namespace fenro
