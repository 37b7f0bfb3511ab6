/*
 * Shows one braking of a stored day as a graph and moves a cursor over its seconds. A redraw
 * reaches draw, which rebuilds graph_ from the day and the event number; the value boxes, the
 * click area and the cursor all take their positions and speeds from that graph_. So a change of
 * day or event must redraw before anything else is read. The cursor is kept as an x position and
 * turned back into a second whenever its time and speed are wanted.
 */
#include "views/frm_report_quick_brake.h"

#include "common/child_windows.h"
#include "common/digit_texts.h"
#include "common/numbers.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "print/graph_boxes.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using enum BrakingBox::Number;

} // namespace

frmReport_QuickBrake::frmReport_QuickBrake(Program& app)
    : CursorWindow(app, "frmReport_QuickBrake", Text::DetailedSpeedAnalysis, {.scale = {11775, 5415}, .print_index = 0})
{
    fix_frame();
    QLayout* values = value_form({{CursorTime, Text::CurrentTime},
                                  {CursorSpeed, Text::CurrentSpeed},
                                  {PackSerial, Text::PackSerialNumber},
                                  {Car, Text::CarCode},
                                  {Driver, Text::DriverCode},
                                  {RecorderSerial, Text::RecorderSerialNumber},
                                  {BrakeTime, Text::BrakeTime},
                                  {SpeedBefore, Text::SpeedBeforeBrake},
                                  {SpeedAfter, Text::SpeedAfterBrake}},
                                 3);
    arrange(row({{column({{picture_, 1}, values}), 1}, column({stretch, print_, exit_})}));
    // The boxes must exist by now: highlight_values looks them up by number, and value_form above
    // made them.
    highlight_values({CursorTime, CursorSpeed});
}

void frmReport_QuickBrake::show_day(const DayRecord& day, const Cls_Report& selection)
{
    day_ = day;
    selection_ = selection;
    event_ = 1;
    QB_View();
    // Comes after QB_View, because the starting point belongs to the graph that its redraw has
    // just built.
    move_cursor(graph_.QB_Current_Point());
}

bool frmReport_QuickBrake::shows(const DayRecord& day, const Cls_Report& selection) const
{
    // The traces and their times are compared as well as the key, so the same day with other
    // traces counts as a different one.
    return day.key() == day_.key() && day.Brack_Buffer_Data == day_.Brack_Buffer_Data &&
           day.Brack_Time_Data == day_.Brack_Time_Data && selection.car_code == selection_.car_code &&
           selection.Driver_Code == selection_.Driver_Code;
}

void frmReport_QuickBrake::draw(Surface& surface)
{
    // Assigned before the message is placed, since click_area takes its corners from graph_.
    graph_ = Quick_Brack_Graph(day_, event_, surface);
    if (!graph_.has_bars())
        surface.text({click_area().center().x(), graph_.BY1 - 5 * graph_.BY_Gap}, Text::NoQuickBrakeData,
                     {.points = 11}, anchor::centre);
}

QRectF frmReport_QuickBrake::click_area() const
{
    return {QPointF(graph_.BX2, graph_.BTop), QPointF(graph_.BRight, graph_.BBottom)};
}

// The distance from BX2 divided by BX_Gap is a position in seconds, and the cast drops its
// fraction. The cursor therefore lands on a bar and not between two.
void frmReport_QuickBrake::Button_Click(Qt::MouseButton button, double x)
{
    // A click on the left half of a bar still means that bar.
    if (button == Qt::LeftButton)
        move_cursor(graph_.x_of(static_cast<int>((x - graph_.BX2) / graph_.BX_Gap + braking_bar_width / 2)));
}

void frmReport_QuickBrake::step_cursor(int direction)
{
    // With no cursor the step starts from second 0. Wrapping shifts by BX_Count, which treats both
    // edges as one place: a step right from BX_Count lands on 1, and a step left from 0 lands on
    // BX_Count - 1.
    int second = cursor_second().value_or(0) + direction;
    if (second < 0 || second > BX_Count)
        second -= direction * BX_Count;
    move_cursor(graph_.x_of(second));
}

void frmReport_QuickBrake::turn_page(int direction)
{
    // Counts from 0 inside the remainder and from 1 outside. Adding brakings_per_day keeps the
    // left side from going negative: with four events, back from 1 gives (0 - 1 + 4) % 4 + 1 = 4,
    // and on from 4 gives 1.
    event_ = (event_ - 1 + direction + brakings_per_day) % brakings_per_day + 1;
    QB_View();
    // The cursor stays at its x, but another braking now lies under it.
    Cal_Speed();
}

void frmReport_QuickBrake::QB_View()
{
    // Must come first: it replaces graph_, from which the time and both speeds below are read.
    redraw();
    // Ten digits, month first: 0301230000 becomes 03-01 23:00:00.
    const QString& time = graph_.Quick_Brack_Date;
    set_value(Car, selection_.car_code);
    set_value(Driver, selection_.Driver_Code);
    // Month-day hour:minute:second, whatever the pieces hold; nothing for a day without traces, of which nothing is
    // drawn.
    const QString brake_time =
        time.mid(0, 2) + '-' + time.mid(2, 2) + ' ' + time.mid(4, 2) + ':' + time.mid(6, 2) + ':' + time.right(2);
    set_value(BrakeTime, day_.Brack_Buffer_Data.isEmpty() ? QString() : brake_time);
    set_value(SpeedBefore, graph_.QB_Speed_Text(braking_second - 1));
    set_value(SpeedAfter, graph_.QB_Speed_Text(braking_second));
    set_value(PackSerial, day_.SysSerialNumber);
    set_value(RecorderSerial, day_.SysMachineNum);
}

void frmReport_QuickBrake::Cal_Speed()
{
    // The cursor's time is the braking time shifted by its distance from braking_second, so ten
    // seconds to the left of a braking at 23:00:00 reads 22:59:50. QTime wraps at midnight, and an
    // invalid time stays invalid and gives an empty text. Without a cursor both boxes are emptied.
    const std::optional<int> second = cursor_second();
    const QTime braking = Text_To_Time(graph_.Quick_Brack_Date.mid(4));
    set_value(CursorTime, second ? braking.addSecs(*second - braking_second).toString("HH:mm:ss") : QString());
    set_value(CursorSpeed, second ? graph_.QB_Speed_Text(*second) : QString());
}

void frmReport_QuickBrake::Print_Click()
{
    Report_Quick_Brake(app_, page(Line_Base()), day_, event_);
}

void frmReport_QuickBrake::move_cursor(std::optional<double> x)
{
    place_cursor(x, graph_.BTop, graph_.BBottom);
}

std::optional<int> frmReport_QuickBrake::cursor_second() const
{
    const std::optional<double> x = Line_Base();
    // Rounds to the nearest second and does not limit the result to the graph.
    return x ? std::optional(round_half_even((*x - graph_.BX2) / graph_.BX_Gap)) : std::nullopt;
}

void open_braking_graph(Program& app, const DayRecord& day, const Cls_Report& selection)
{
    // Looked up before load, so that it tells whether the window was there already. A new window
    // holds an empty day, which shows() should not be asked about.
    const auto* open = app.windows().find<frmReport_QuickBrake>();
    auto& window = app.windows().load<frmReport_QuickBrake>();
    if (!open || !window.shows(day, selection))
        window.show_day(day, selection);
    app.windows().Child_Show(window);
}

} // namespace fenro
