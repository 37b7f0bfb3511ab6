/*
 * Graphs the marks of the selected driver over a period, with the totals and two serial numbers in
 * boxes. open_daily_marks_graph searches with the present criteria and passes the result to
 * MarksWindow::open; the drawing and the boxes both take it from trend().
 */
#include "views/frm_report_day_avg.h"

#include "graph/marks_graph.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// The value boxes.
enum Box { Driver, WorkingDays, Average, PackSerial = 4, RecorderSerial };

// An empty serial number is shown as 0, so its box is not left blank.
QString serial_text(const QString& serial)
{
    return serial.isEmpty() ? "0" : serial;
}

} // namespace

frmReport_DayAVG::frmReport_DayAVG(Program& app) : MarksWindow(app, "frmReport_DayAVG", Text::DailyMarksGraph)
{
    fix_frame();
    // The boxes are placed in list order, not by number: Average, number 2, precedes WorkingDays,
    // number 1. The no_box entry takes up the third place.
    arrange_values({{Driver, Text::DriverCode},
                    {Average, Text::AverageMarks},
                    {no_box},
                    {WorkingDays, Text::WorkingDayCount},
                    {PackSerial, Text::PackSerialNumber},
                    {RecorderSerial, Text::RecorderSerialNumber}},
                   3);
}

void frmReport_DayAVG::draw(Surface& surface)
{
    Picture_Day_AVG_Base(trend(), surface, app_.criteria());
}

void frmReport_DayAVG::AVG_View()
{
    set_value(Driver, selection_.Driver_Code);
    set_value(WorkingDays, trend().Date_Count);
    set_value(Average, average_text(trend().Total_AVG));
    set_value(PackSerial, serial_text(trend().PackSerial));
    set_value(RecorderSerial, serial_text(trend().MachineSerial));
}

void frmReport_DayAVG::Print_Click()
{
    Report_Day_AVG_G(app_, page());
}

bool open_daily_marks_graph(Program& app)
{
    // Both dates lose their century for the search: 20240315 becomes 240315.
    const Cls_Report& selection = app.Obj_Report;
    return MarksWindow::open<frmReport_DayAVG>(
        app, DB_Search_DayAVG(app.database(), app.criteria(), selection.Start_Date.right(6),
                              selection.End_Date.right(6), selection.Driver_Code));
}

} // namespace fenro
