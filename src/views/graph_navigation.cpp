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
    const int samples = round_half_even(x - layout.Graph_Left) / round_half_even(layout.sample_width());
    return layout.Graph_Left + samples * layout.sample_width();
}

double stepped_cursor(const GraphLayout& layout, double x, int direction)
{
    const double step = direction * layout.sample_width();
    if (layout.spans(x) && layout.spans(x + step))
        return snapped_to_sample(layout, x) + step;
    return direction > 0 ? layout.Graph_Left : layout.Graph_Right + step;
}

Zoom zoom_at(const GraphLayout& layout, double x, const ZoomChoice& choice)
{
    const Zoom& shown = layout.zoom;
    const int unit = std::min(sample_at(layout, x) / 60, layout.whole_span - 1);

    int start = unit <= choice.from_start_until ? 0 : unit - choice.lead;
    if (choice.span == 1 && shown.Zoom_Type == 1)
        start = shown.Zoom_Time + (layout.Graph_Right - x > x - layout.Graph_Left ? -1 : 1);
    else if (choice.span == 2 && unit == shown.Zoom_Time)
        start = unit - 1;
    start = std::clamp(start, 0, layout.whole_span - choice.span);
    return {choice.span, start, start + choice.span};
}

} // namespace fenro
