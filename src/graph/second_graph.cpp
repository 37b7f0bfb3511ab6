/*
 * Draws the speeds of one hour, second by second, as bars or as a curve depending on the zoom. A
 * record is turned into an array of speeds once, when the graph is constructed. Drawing then
 * builds a layout, paints the base and the trace only if the record has data, and adds the cursor
 * mark last, on top. The returned layout is what maps seconds to positions afterwards, as the
 * cursor's start does.
 */
#include "graph/second_graph.h"

#include "graph/graph_frame.h"

#include <algorithm>

namespace fenro {
namespace {

void draw_trace(Surface& surface, const GraphLayout& layout, const SecondGraph& graph)
{
    // The zoomed range is cut to seconds 1 to 3600, so neither loop runs past the hour.
    const int first = std::max(layout.zoom.first_sample(), 1);
    const int last = std::min(layout.zoom.end_sample(), seconds_per_hour);
    const auto y_of = [&](int second) { return layout.Make_Y(graph.Speed_Search360(second)); };

    if (layout.zoom.Zoom_Type == 1) {
        // The second on the right edge belongs to the next minute, unless it is the stop's own.
        const int last_bar = last == seconds_per_hour ? last : last - 1;
        for (int second = first; second <= last_bar; ++second)
            draw_sample_bar(surface, layout, second, y_of(second), layout.Graph_Speed_Base, speed_colour);
        if (first == 1)
            surface.line({layout.Make_X(1), layout.Graph_Speed_Base}, {layout.Make_X(1), y_of(1)}, {speed_colour});
        return;
    }

    QPolygonF points;
    // The curve drops to the base line only at the true ends of the hour; a section cut out by the
    // zoom stays open at its sides.
    if (first == 1)
        points << QPointF(layout.Make_X(first), layout.Graph_Speed_Base);
    for (int second = first; second <= last; ++second)
        points << QPointF(layout.Make_X(second), y_of(second));
    if (last == seconds_per_hour)
        points << QPointF(layout.Make_X(last), layout.Graph_Speed_Base);
    surface.polyline(std::move(points), curve_pen(layout, speed_colour));
}

} // namespace

// The speeds are read from the member `record`, as `hour` has been moved from by then. This relies
// on `record` being declared before `Second_Speed`.
SecondGraph::SecondGraph(SecondRecord hour, int limit)
    : record(std::move(hour)), speed_limit(limit), Second_Speed(second_speeds(record.Sec_Sec_Data))
{
}

int SecondGraph::Speed_Search360(int second) const
{
    // Second 1 is element 0 and second 3600 is element 3599.
    return second >= 1 && second <= seconds_per_hour ? Second_Speed[second - 1] : 0;
}

GraphLayout DB_3600_DB(const SecondGraph& graph, Surface& surface, const Cls_Config& config, const GraphView& view)
{
    const GraphLayout layout = Graph_Init_360(surface.scale(), config, view);
    if (!graph.record.Sec_Sec_Data.isEmpty()) {
        Picture_Base_Draw_360(surface, layout, graph.record.Sec_EndDay, graph.speed_limit);
        draw_trace(surface, layout, graph);
    }
    draw_cursor_mark(surface, layout, view.Line_Base);
    return layout;
}

std::optional<double> Current_Point360(const GraphLayout& layout)
{
    return layout.zoom.Zoom_Time == 0 ? std::optional(layout.Make_X(2)) : std::nullopt;
}

} // namespace fenro
