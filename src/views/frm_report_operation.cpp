/*
 * Shows a day as a graph that can be zoomed, with its figures and the values under a cursor line.
 * show_day and turn_page both bring a day in through take, which replaces graph_ and refreshes the
 * figures; drawing, cursor, printing and the two further windows all work from that graph_.
 * Form_Activate analyses the same day anew. selection_ moves along with the pages and is written
 * back to Obj_Report, so the rest of the program follows the day shown.
 */
#include "views/frm_report_operation.h"

#include "common/child_windows.h"
#include "common/digit_texts.h"
#include "common/numbers.h"
#include "graph/day_drawing.h"
#include "graph/graph_search.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "print/graph_boxes.h"
#include "texts/standard.h"
#include "texts/views.h"
#include "views/cursor_values.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_quick_brake.h"
#include "views/selected_day.h"
#include "views/spaced_time.h"

#include <utility>

namespace fenro {
namespace {

using enum OperationBox::Number;

constexpr int load_location = 1073;
constexpr int activate_location = 1075;
constexpr int key_location = 1076;

} // namespace

frmReport_Operation::frmReport_Operation(Program& app)
    : ZoomWindow(app, "frmReport_Operation", Text::OperationAnalysis, {{1}, {2}, {6, 2, 2, 21}, {12, 5, 5, 18}, {24}})
{
    fix_frame();
    auto* daily_report = new PictureButton("Command1_0", Icon::DailyReport, Text::DailyOperationReport);
    auto* brake = new PictureButton("Command1_1", Icon::Brake, Text::QuickBrakeAnalysis);
    arrange(column({
        {picture_, 1},
        zoom_options(Text::ZoomHours),
        value_form({{CursorTime, Text::OperationTime},
                    {CursorSpeed, Text::SpeedKmh},
                    {CursorDistance, Text::OperatingDistance},
                    {CursorRpm, Text::Rpm},
                    {Car, Text::CarCode},
                    {Driver, Text::DriverCode},
                    {StartTime, Text::StartTime},
                    {EndTime, Text::EndTime},
                    {Distance, Text::TotalOperatingDistance},
                    {OverSpeeds, Text::OverspeedCount},
                    {Accelerations, Text::QuickAccelerationCount},
                    {LongOverSpeeds, Text::LongOverspeedCount},
                    {Brakings, Text::QuickBrakeCount},
                    {OverRevving, Text::EngineOverRotation},
                    {UnderDrive, Text::UnderDriveCount},
                    {Mark, Text::Marks}},
                   4),
        row({stretch, daily_report, brake, print_, exit_}),
    }));
    highlight_values({CursorTime, CursorSpeed, CursorDistance, CursorRpm});
    // The report receives a copy of the graph, so its recalculations do not touch this window. The
    // parent given here makes the report show this window again when it closes.
    on_click(daily_report, [this] { show_daily_report(app_, graph_, selection_, Text::OperationAnalysis); });
    on_click(brake, &frmReport_Operation::Brake_Click);
}

void frmReport_Operation::show_day(DayGraph graph, const Cls_Report& selection, const Zoom& zoom)
{
    selection_ = selection;
    // Kept before take runs, because take may overwrite the name in selection_ with the shift
    // drivers.
    driver_name_ = selection.Driver_Name;
    take(std::move(graph));
    set_value(CursorTime, spaced_time(day_time(graph_.day.StartTime).value_or(QString())));
    picture_->set_Line_Base({});
    show_zoom(zoom);
    // Comes after show_zoom, because the point is worked out from the graph's layout, which
    // depends on the zoom.
    move_cursor(Current_Point(graph_, graph_layout()));
}

// A day is never shown by a limit that its car no longer has: when the limit is not known, the window closes. A window
// that is still being opened shows no day yet.
void frmReport_Operation::Form_Activate()
{
    if (selection_.car_code.isEmpty())
        return;
    if (!load_by_known_limit(app_, activate_location,
                             [this] { graph_ = analyse_anew(app_, graph_.day, selection_.car_code); }))
        return Exit_Click();
    DB_View();
    redraw();
    // The line stays at its place, but is set again since graph_ has been replaced and redrawn.
    move_cursor(Line_Base());
}

GraphLayout frmReport_Operation::draw_graph(Surface& surface, const GraphView& view) const
{
    return DB_1440_DB(graph_, surface, app_.Obj_Config, view);
}

void frmReport_Operation::turn_page(int direction)
{
    // The search starts one day beside the shown one, across month ends too: back from 20240301 it
    // starts at 240229 and looks for earlier days.
    const QDate probed = Text_To_Date(selection_.Start_Date).addDays(direction);
    DayGraph graph;
    const auto load = [&] {
        graph = DB_Search_Data_Move_Date(app_, {selection_.car_code, selection_.Driver_Code, ymd6(probed)},
                                         direction > 0 ? Cls_DB::Direction::Later : Cls_DB::Direction::Earlier);
    };
    if (!load_by_known_limit(app_, key_location, load))
        return Exit_Click();
    // An empty StartDay means that no day was found. The date then moves to the probed day, so the
    // next key press goes on from there; otherwise it becomes that of the day found. Both are read
    // before graph is moved away.
    const bool found = !graph.day.StartDay.isEmpty();
    selection_.Start_Date = found ? Date_To_YMD8(graph.day.StartDay) : ymd8(probed);
    take(std::move(graph));
    // Written after take, so that Obj_Report also gets the driver name that belongs to the new
    // day.
    app_.Obj_Report = selection_;

    set_value(CursorTime, Date_To_Dash(selection_.Start_Date));
    // Applies the present zoom to the new day, so paging does not fall back to the whole day.
    show_zoom(zoom());
    // Told last, when the empty day is already in the window.
    if (!found)
        app_.dialogs().inform(Text::NoData);
}

void frmReport_Operation::take(DayGraph graph)
{
    graph_ = std::move(graph);
    const QString shift_drivers = graph_.day.shift_drivers();
    // Uses the name kept by show_day, not the one in selection_, which may still be that of the
    // previous day's shift drivers.
    selection_.Driver_Name = shift_drivers.isEmpty() ? driver_name_ : shift_drivers;
    // These values belonged to the day before. The cursor time is left to the callers, which set
    // different texts.
    for (const int box : {CursorSpeed, CursorDistance, CursorRpm})
        set_value(box, 0);
    DB_View();
}

void frmReport_Operation::DB_View()
{
    const DayRecord& day = graph_.day;
    const DayFigures figures = day.figures(over_speed_minutes(day.Sec_Data, day.speed_limit));
    // The engine speed box follows the setting, which may have changed since the last activation.
    show_value(CursorRpm, app_.Obj_Config.C_RPM);
    set_value(Car, selection_.car_code);
    set_value(Driver, selection_.Driver_Code);
    set_value(StartTime, spaced_time(graph_.TStartTime));
    set_value(EndTime, spaced_time(graph_.TEndTime));
    set_value(Distance, day_distance_text(graph_));
    set_value(OverSpeeds, figures.over_speed_minutes);
    set_value(Accelerations, figures.sudden_accelerations);
    set_value(LongOverSpeeds, figures.long_over_speeds);
    set_value(Brakings, figures.sudden_brakings);
    set_value(OverRevving, 0);
    set_value(UnderDrive, 0);
    // A day that was not found gets the mark 0; evaluating its empty record would rate a day
    // without any driving.
    set_value(Mark, day.StartDay.isEmpty() ? mark_text(0) : mark_text(evaluation_mark(figures, app_.criteria())));
}

void frmReport_Operation::Cal_Speed()
{
    // Without a sample under the cursor, or without speeds, the boxes keep their last values.
    const std::optional<int> minute = cursor_sample();
    if (!minute || graph_.day.Sec_Data.isEmpty())
        return;
    set_value(CursorTime, Minute_To_HM(*minute).replace(":", " : "));
    set_value(CursorSpeed, graph_.Speed_Search(*minute));
    set_value(CursorDistance, distance_text_at(graph_, *minute));
    // The search gives hundreds of revolutions: 23 is shown as 2300.
    set_value(CursorRpm, 100 * graph_.RPM_Search(*minute));
}

void frmReport_Operation::Print_Click()
{
    // The cursor line and the zoom go along, so the print can match the view on screen.
    Report_Operation(app_, page(Line_Base()), graph_, zoom());
}

void frmReport_Operation::Brake_Click()
{
    // The recorded count decides: with 0 the user gets a message, from 1 on the braking graph
    // opens.
    if (whole_count_of(graph_.day.Brack) < 1)
        app_.dialogs().alarm(Text::NoQuickBrakeData);
    else
        open_braking_graph(app_, graph_.day, selection_);
}

void frmReport_Operation::Exit_Click()
{
    close();
    // Closes the analysis window too if the day was opened from the daily drive list. The flag is
    // reset in the same step, so a later exit does not close that window again.
    if (std::exchange(app_.Daily_Drive_Flag, false))
        app_.windows().close("frmReport_Main");
}

bool open_operation_graph(Program& app, OpenedFrom origin)
{
    // Copied before the loading, which may change the driver name in Obj_Report; show_day needs
    // the driver's own name for days without shift drivers.
    const Cls_Report selection = app.Obj_Report;
    std::optional<DayGraph> graph = load_selected_day(app, load_location);
    if (!graph)
        return false;

    // Looked up before load, after which there is a window in any case and an earlier one could
    // not be told from a new one.
    const auto* open = app.windows().find<frmReport_Operation>();
    const Zoom zoom = open && origin == OpenedFrom::Analysis ? open->zoom() : whole_day;
    auto& window = app.windows().load<frmReport_Operation>();
    // Set at every opening, so a value left by an earlier one does not decide what Exit_Click
    // closes.
    app.Daily_Drive_Flag = origin == OpenedFrom::DailyDriveList;
    // Must precede Child_Show, as Form_Activate returns at once while no car is selected.
    window.show_day(std::move(*graph), selection, zoom);
    window.My_Parent = Text::Print;
    app.windows().Child_Show(window);
    return true;
}

} // namespace fenro
