/*
 * Loads the speeds recorded for the stop in Obj_Report and shows them in a zoomable graph with a
 * cursor. open_second_graph finishes the search and its checks before it touches the window, so a
 * failed search leaves an open window as it was. The window then keeps its own graph and
 * selection, from which drawing, cursor values and printing are served.
 */
#include "views/frm_report_sec_operation.h"

#include "common/child_windows.h"
#include "graph/graph_search.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "print/graph_boxes.h"
#include "texts/standard.h"
#include "views/cursor_values.h"
#include "views/selected_day.h"
#include "views/spaced_time.h"

namespace fenro {
namespace {

using enum SecondBox::Number;

/// That of the day graph's load, whose operations this window's take after.
constexpr int load_location = 1073;

} // namespace

// In a record of 60 minutes the choice {15, 2, 5, 52} begins at 0 up to minute 5 and at 45 from
// minute 52 on. Between them it begins two minutes early, so minute 20 shows 18 to 33.
frmReport_SecOperation::frmReport_SecOperation(Program& app)
    : ZoomWindow(app, "frmReport_SecOperation", " 정밀운행상황분석분석 ",
                 {{1}, {2}, {15, 2, 5, 52}, {30, 5, 15, 45}, {60}})
{
    arrange(column({
        {picture_, 1},
        zoom_options(Text::Minute),
        value_form({{CursorTime, Text::OperationTime},
                    {Car, Text::CarCode},
                    {Date, Text::OperatingDate},
                    {CursorSpeed, Text::SpeedKmh},
                    {Driver, Text::DriverCode},
                    {EndTime, " 기록종료시각"}},
                   3),
        row({stretch, print_, exit_}),
    }));
    highlight_values({CursorTime, CursorSpeed});
}

void frmReport_SecOperation::show_hour(SecondGraph graph, const Cls_Report& selection, const Zoom& zoom)
{
    graph_ = std::move(graph);
    selection_ = selection;
    DB_View();
    // Draws the new graph and so renews the layout, which the cursor's starting point on the next
    // line needs.
    show_zoom(zoom);
    move_cursor(Current_Point360(graph_layout()));
}

GraphLayout frmReport_SecOperation::draw_graph(Surface& surface, const GraphView& view) const
{
    return DB_3600_DB(graph_, surface, app_.Obj_Config, view);
}

void frmReport_SecOperation::DB_View()
{
    set_value(Car, selection_.car_code);
    set_value(Driver, selection_.Driver_Code);
    set_value(Date, graph_.record.Sec_EndDay);
    set_value(EndTime, spaced_time(graph_.record.Sec_EndTime));
}

void frmReport_SecOperation::Cal_Speed()
{
    // Without a cursor the boxes keep their last texts.
    if (const std::optional<int> second = cursor_sample()) {
        set_value(CursorTime, time_of(graph_.record, *second).toString("HH : mm : ss"));
        set_value(CursorSpeed, graph_.Speed_Search360(*second));
    }
}

void frmReport_SecOperation::Print_Click()
{
    Report_Operation_360(app_, page(Line_Base()), graph_, zoom());
}

bool open_second_graph(Program& app)
{
    const Cls_Report& selection = app.Obj_Report;
    SecondGraph graph;
    const auto load = [&] {
        graph = DB_Search_SecData(app, selection.car_code, selection.Driver_Code, selection.Start_Date);
    };
    // On false the user has already been told, so no second message follows.
    if (!load_by_known_limit(app, load_location, load))
        return false;
    if (graph.record.Sec_Sec_Data.isEmpty()) {
        app.dialogs().inform(Text::NoData);
        return false;
    }

    // Asked before load, while an absent window can still be told from an open one. A span of 20
    // is none of the window's choices, so no option is checked and a right click does not zoom
    // until one is picked.
    const Zoom zoom = app.windows().find<frmReport_SecOperation>() ? Zoom{20, 0, 20} : whole_hour;
    auto& window = app.windows().load<frmReport_SecOperation>();
    window.show_hour(std::move(graph), selection, zoom);
    app.windows().Child_Show(window);
    return true;
}

} // namespace fenro
