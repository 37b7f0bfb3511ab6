/*
 * Draws a day's speeds, status band, distance zigzag and, if wanted, engine speeds into the frame
 * of the 24-hour graph. The layout made at the start turns minutes and values into positions, and
 * is returned so that a window can find its cursor's place by the same scale. Ranges of minutes
 * exclude their end and are cut to the zoomed part before anything is drawn. Speeds, status and
 * distance cover the time from the day's start to its last movement, engine speeds that up to the
 * day's end.
 */
#include "graph/day_drawing.h"

#include "common/numbers.h"
#include "graph/graph_frame.h"

#include <algorithm>

namespace fenro {
namespace {

// Blue is the high byte and red the low one, so this is red.
constexpr Colour idle_colour = 0x0000FF;
constexpr Colour distance_colour = 0x008000;
constexpr Colour rpm_colour = 0xC000C0;

/// The minutes from `first` up to `end`.
struct Minutes {
    int first;
    int end;

    // Without an overlap the result has its end at or before its start: 100 to 200 in a zoom from
    // 300 to 400 gives 300 to 200. Users must treat that as empty and not take the difference for
    // a length.
    Minutes within(const Zoom& zoom) const
    {
        return {std::max(first, zoom.first_sample()), std::min(end, zoom.end_sample())};
    }
};

// Empty on a day without any speed, as `movement_end` is then 0.
Minutes moving_minutes(const DayGraph& graph)
{
    return {graph.start_minute, graph.movement_end};
}

/// A line through the shown part of `minutes`, which rises from `rest` where they begin.
void draw_curve(Surface& surface, const GraphLayout& layout, Minutes minutes, double rest, Colour colour, auto y_of)
{
    const Minutes shown = minutes.within(layout.zoom);
    if (shown.first >= shown.end)
        return;
    QPolygonF points;
    // When the zoom cuts off the beginning, the curve enters at its own height instead of rising
    // from the base line.
    if (shown.first == minutes.first)
        points << QPointF(layout.Make_X(shown.first), rest);
    // Includes the end, one minute beyond the range. For speeds that minute has 0, so the curve
    // comes back down; in a zoomed part it reaches the right edge. Minute 1440 is allowed, because
    // the look-ups give 0 there.
    for (int minute = shown.first; minute <= shown.end; ++minute)
        points << QPointF(layout.Make_X(minute), y_of(minute));
    surface.polyline(std::move(points), curve_pen(layout, colour));
}

/// Unlike a line's last piece, a bar may stand on the right edge.
void draw_bars(Surface& surface, const GraphLayout& layout, Minutes minutes, double base, Colour colour, auto y_of)
{
    // With a zoom from 480 to 540 the bar of minute 540 is drawn as well, provided the range goes
    // that far.
    const int last = std::min(minutes.end - 1, layout.zoom.end_sample());
    for (int minute = minutes.within(layout.zoom).first; minute <= last; ++minute)
        draw_sample_bar(surface, layout, minute, y_of(minute), base, colour);
}

void draw_speeds(Surface& surface, const GraphLayout& layout, const DayGraph& graph)
{
    const auto y_of = [&](int minute) { return layout.Make_Y(graph.Speed_Search(minute)); };
    if (layout.zoom.Zoom_Type == 1)
        draw_bars(surface, layout, moving_minutes(graph), layout.Graph_Speed_Base, speed_colour, y_of);
    else
        draw_curve(surface, layout, moving_minutes(graph), layout.Graph_Speed_Base, speed_colour, y_of);
}

void draw_engine_speeds(Surface& surface, const GraphLayout& layout, const DayGraph& graph)
{
    const auto y_of = [&](int minute) { return layout.Make_Y_R(graph.RPM_Search(minute)); };
    // Bars leave out the end of their range while a curve includes it; the added minute makes both
    // reach `end_minute`.
    if (layout.zoom.Zoom_Type == 1)
        draw_bars(surface, layout, {graph.start_minute, graph.end_minute + 1}, layout.Graph_Speed_Top, rpm_colour,
                  y_of);
    else
        draw_curve(surface, layout, {graph.start_minute, graph.end_minute}, y_of(0), rpm_colour, y_of);
}

/// On a day with operation flags only the flagged minutes show: blue when the car moves off, red when it idles.
std::optional<Colour> status_colour(const DayGraph& graph, int minute)
{
    // The next minute decides, so the band turns blue one minute before the first speed. After the
    // last minute the look-up gives 0.
    const bool moves = graph.Speed_Search(minute + 1) > 0;
    // Without any flags the condition is `moves` itself, so such a day has no red.
    if (graph.Minute_Flag.any() ? graph.Minute_Flag[minute] : moves)
        return moves ? speed_colour : idle_colour;
    return std::nullopt;
}

void draw_status(Surface& surface, const GraphLayout& layout, const DayGraph& graph)
{
    const double half = layout.target == Out_Direction::InsidePage ? 12 : 25;
    const Minutes shown = moving_minutes(graph).within(layout.zoom);
    // Joins neighbouring minutes of one colour into a single box. If 100 to 104 are blue and 105
    // and 106 red, the boxes run from 100 to 105 and from 105 to 107, without a gap. Minutes
    // without a colour form runs too, which are passed over.
    for (int minute = shown.first; minute < shown.end;) {
        const int first = minute;
        const std::optional<Colour> colour = status_colour(graph, first);
        while (minute < shown.end && status_colour(graph, minute) == colour)
            ++minute;
        if (colour)
            surface.filled_box({layout.Make_X(first), layout.status_middle() - half},
                               {layout.Make_X(minute), layout.status_middle() + half}, *colour);
    }
}

/// A zigzag of whole kilometres: up the band during the first ten, down during the next ten, and so on.
void draw_distance(Surface& surface, const GraphLayout& layout, const DayGraph& graph)
{
    // Held at the last minute because the look-up gives 0 beyond it, which would throw the line
    // back to the start.
    const auto km_at = [&](int minute) {
        return round_half_even(graph.Distance_Search(std::min(minute, minutes_per_day - 1)));
    };
    // 7 km lies at 7, 10 km at 10, 13 km at 10 - 3 = 7, and 20 km at 0 again.
    const auto point = [&](int minute, int km) {
        return QPointF(layout.Make_X(minute), layout.Make_Y_D(km / 10 % 2 == 0 ? km % 10 : 10 - km % 10));
    };

    QPolygonF points;
    const Minutes shown = moving_minutes(graph).within(layout.zoom);
    for (int minute = shown.first; minute < shown.end; ++minute) {
        // Nothing is drawn until the first distance has been driven.
        if (graph.Minute_Distance_Sum[minute] == 0)
            continue;
        if (minute == graph.start_minute)
            points << point(minute, 0);
        const int km = km_at(minute);
        // The piece before usually ends at this very point, which is then not added twice. It
        // differs after a cut at a turn, and a vertical step joins the two.
        if (points.isEmpty() || points.last() != point(minute, km))
            points << point(minute, km);
        // Ends the piece at the next multiple of ten, so that the peak is reached. From 8 to 12 km
        // it climbs to 10, and the next minute starts at 12 km, which lies at 8. Uncut, the line
        // would run flat from 8 to 8.
        const int turn = km / 10 * 10 + 10;
        points << point(minute + 1, std::min(km_at(minute + 1), turn));
    }
    if (!points.isEmpty())
        surface.polyline(std::move(points), curve_pen(layout, distance_colour));
}

} // namespace

GraphLayout DB_1440_DB(const DayGraph& graph, Surface& surface, const Cls_Config& config, const GraphView& view)
{
    const GraphLayout layout = Graph_Init(surface.scale(), config, view);
    // The frame goes first, since the curves are drawn over it, and it is all that a day without
    // speeds gets.
    Picture_Base_Draw(surface, layout, graph.day.StartDay, graph.day.speed_limit);
    if (graph.day.Sec_Data.isEmpty())
        return layout;

    draw_speeds(surface, layout, graph);
    draw_status(surface, layout, graph);
    draw_distance(surface, layout, graph);
    if (config.C_RPM && !graph.day.Sec_RPM_Data.isEmpty())
        draw_engine_speeds(surface, layout, graph);
    // Drawn last to stay visible above the curves.
    draw_cursor_mark(surface, layout, view.Line_Base);
    return layout;
}

// None when the zoom hides that minute, or when movement ends before it: a start at 480 gives 481,
// which a zoom from 540 leaves out.
std::optional<double> Current_Point(const DayGraph& graph, const GraphLayout& layout)
{
    const int minute = graph.start_minute + 1;
    const Minutes shown = moving_minutes(graph).within(layout.zoom);
    return minute >= shown.first && minute < shown.end ? std::optional(layout.Make_X(minute)) : std::nullopt;
}

} // namespace fenro
