/*
 * Draws the speeds of the 60 seconds up to a sudden braking as bars on a grid of 70 seconds by 200
 * km/h. The edges and the unit sizes are worked out from the surface first, and the drawing steps
 * then take their positions from that one structure. Grid, texts, bars and cursor line follow in
 * this order, so that the later ones lie on top. The same structure is returned with the geometry,
 * time and speeds, which lets a window look up values and place its cursor without drawing again.
 */
#include "graph/braking_graph.h"

#include "common/digit_texts.h"
#include "graph/labels.h"
#include "texts/standard.h"
#include "tripdb/samples.h"

#include <algorithm>

namespace fenro {
namespace {

// A colour holds blue in its high byte and red in its low one.
constexpr Colour blue = 0xFF0000;
constexpr Font title_font{9};

// On paper the graph takes 70 % of the height, on the screen 94 %. At a width of 1000 the grid
// runs from 200 to 990, a second is 790 / 70 = 11.29 wide, and second 60 lies at 877.
BrakingGraph lay_out(QSizeF scale, bool on_screen)
{
    BrakingGraph graph{.BLeft = 0.01 * scale.width(),
                       .BTop = (on_screen ? 0.01 : 0.1) * scale.height(),
                       .BRight = 0.99 * scale.width(),
                       .BBottom = (on_screen ? 0.95 : 0.8) * scale.height(),
                       .BX2 = 0.2 * scale.width()};
    graph.BX1 = (graph.BLeft + graph.BX2) / 2;
    graph.BY1 = (graph.BTop + graph.BBottom) / 2;
    graph.BX_Gap = (graph.BRight - graph.BX2) / BX_Count;
    graph.BY_Gap = (graph.BBottom - graph.BTop) / BY_Count;
    return graph;
}

void draw_grid(Surface& surface, const BrakingGraph& at, bool on_screen)
{
    // The fill has to come first, or it would cover the lines.
    if (on_screen)
        surface.filled_box({at.BX2, at.BTop}, {at.BRight, at.BBottom}, 0xF4EBE3);
    const Pen time_pen{on_screen ? 0xFFFFFF : window_text, 1, LineStyle::Dotted};
    // Second 70 and, below, 200 km/h get no line of their own, as they coincide with the frame.
    for (int second = 10; second < BX_Count; second += 10)
        surface.line({at.x_of(second), at.BTop}, {at.x_of(second), at.BBottom}, time_pen);

    // Starts one and a half widths of a three-digit label left of the grid, which leaves half a
    // width free between "190" and the edge.
    const double label_x = at.BX2 - 1.5 * surface.text_width("000");
    for (int speed = 10; speed < BY_Count; speed += 10) {
        const double y = at.BBottom - speed * at.BY_Gap;
        surface.line({at.BX2, y}, {at.BRight, y}, {.style = LineStyle::Dotted});
        surface.text({label_x, y}, QString::number(speed), {}, anchor::middle_left);
    }
    surface.box({at.BLeft, at.BTop}, {at.BRight, at.BBottom});
    surface.line({at.BX2, at.BTop}, {at.BX2, at.BBottom});
}

// "0312084530" becomes month 03, day 12, 08:45 and 30 seconds. mid() past the end gives an empty
// text, so a time cut short still yields a label. The blanks at the end keep it off the arrow.
QString braking_time_text(const QString& time)
{
    return Text::BrakeTime.str() + " : " + time.mid(0, 2) + Text::Month.str() + time.mid(2, 2) + Text::Day.str() + ' ' +
           time.mid(4, 2) + Text::Hour.str() + time.mid(6, 2) + Text::Minute.str() + time.right(2) +
           Text::Second.str() + "   ";
}

void draw_texts(Surface& surface, const BrakingGraph& at, const QString& date)
{
    surface.text({at.BX1, at.BY1}, Text::DrivingSpeed, title_font, {0.5, 1});
    surface.text({at.BX1, at.BY1}, "(Km/h)", title_font, {0.5, -1});

    const double line = surface.text_height(title_font);
    // Half a line below the grid, but high enough for a whole line to fit: with a height of 200, a
    // bottom edge at 190 and a line of 12, y is 188 and not 196.
    const double y = std::min(at.BBottom + line / 2, surface.scale_height() - line);
    surface.text({at.BX1, y}, Date_To_Dash(date), title_font, anchor::top_centre);
    surface.text({at.BX2, y}, "0", title_font, anchor::top_centre);
    const double x = at.x_of(braking_second);
    surface.text({x, y}, "↑", title_font, anchor::top_centre);
    // The arrow is centred on the braking second, so half its width back is where the
    // right-aligned text has to end.
    surface.text({x - surface.text_width("↑", title_font) / 2, y}, braking_time_text(at.Quick_Brack_Date), title_font,
                 anchor::top_right);
}

/// The speeds of an event's trace, whatever its time says.
std::array<Reading, braking_second> trace_speeds(const QString& traces, int event)
{
    // The reader of the traces passes over an event without a time, so here each event is given one.
    const QString set_times = QString("0000000001").repeated(brakings_per_day);
    // Events count from 1 and the list from 0. The invented times go no further, since only the
    // speeds are returned.
    return braking_traces(traces, set_times).at(event - 1)->speeds;
}

void draw_bars(Surface& surface, const BrakingGraph& graph)
{
    const double half = graph.BX_Gap * braking_bar_width / 2;
    // Speeds above 200 km/h are cut at the top of the grid. A missing reading and a standing car
    // both come as 0 and get no bar.
    for (int second = 1; second <= braking_second; ++second)
        if (const int speed = std::min(graph.QB_Speed_Search(second), BY_Count); speed > 0)
            surface.filled_box({graph.x_of(second) - half, graph.BBottom},
                               {graph.x_of(second) + half, graph.BBottom - speed * graph.BY_Gap}, blue);
}

} // namespace

int BrakingGraph::QB_Speed_Search(int second) const
{
    return second >= 1 && second <= braking_second ? QB_Speed[second - 1].value_or(0) : 0;
}

// Differs from QB_Speed_Search within the trace, where a missing reading can be told from a real
// 0.
QString BrakingGraph::QB_Speed_Text(int second) const
{
    return second >= 1 && second <= braking_second ? reading_text(QB_Speed[second - 1]) : QString::number(0);
}

// Looks at second 1 alone: a trace that starts at 0 has no starting point, even if it has bars
// later on.
std::optional<double> BrakingGraph::QB_Current_Point() const
{
    return QB_Speed_Search(1) > 0 ? std::optional(x_of(1)) : std::nullopt;
}

// Uses the same test as draw_bars, a speed above 0, and has to change along with it.
bool BrakingGraph::has_bars() const
{
    return std::ranges::any_of(QB_Speed, [](Reading speed) { return speed.value_or(0) > 0; });
}

BrakingGraph Quick_Brack_Graph(const DayRecord& day, int event, Surface& surface, Out_Direction target,
                               std::optional<double> Line_Base)
{
    const bool on_screen = target == Out_Direction::Screen;
    // Done before the check for traces, so that the caller gets valid geometry for an empty day
    // too, with speeds of 0 and no time.
    BrakingGraph graph = lay_out(surface.scale(), on_screen);
    if (day.Brack_Buffer_Data.isEmpty())
        return graph;

    // Ten characters for each event: event 3 takes those from 20 to 29. This and the speeds must
    // be set before the drawing steps, which read them from `graph`.
    graph.Quick_Brack_Date = day.Brack_Time_Data.mid((event - 1) * 10, 10);
    graph.QB_Speed = trace_speeds(day.Brack_Buffer_Data, event);
    draw_grid(surface, graph, on_screen);
    draw_texts(surface, graph, day.StartDay);
    draw_bars(surface, graph);
    if (Line_Base && *Line_Base >= graph.BX2)
        surface.line({*Line_Base, graph.BTop}, {*Line_Base, graph.BBottom}, {blue});
    return graph;
}

} // namespace fenro
