/*
 * Graphs the average marks over a period and shows the figures in boxes. open_average_marks_graph
 * runs the search and hands its result to MarksWindow::open; draw and AVG_View then both read it
 * through trend(). The Box numbers link the boxes arranged in the constructor to the values set
 * later.
 */
#include "views/frm_report_avg_day.h"

#include "graph/marks_graph.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// The value boxes. The last two are hidden.
enum Box { TotalAverage, SearchDays, FirstDate, LastDate, WorkingDays, Average, Driver };

} // namespace

frmReport_AvgDay::frmReport_AvgDay(Program& app) : MarksWindow(app, "frmReport_AvgDay", Text::AverageMarksGraph)
{
    fix_frame();
    // The list gives the order of the boxes, which is not that of their numbers: SearchDays,
    // number 1, comes before TotalAverage, number 0.
    arrange_values({{SearchDays, Text::SearchDayCount},
                    {TotalAverage, Text::TotalAverageMarks},
                    {FirstDate, Text::BeginningDate},
                    {LastDate, Text::EndingDate},
                    {WorkingDays, Text::WorkingDayCount},
                    {Average, Text::AverageMarks},
                    {Driver, Text::DriverCode}},
                   4);
    show_value(Average, false);
    show_value(Driver, false);
}

void frmReport_AvgDay::draw(Surface& surface)
{
    Picture_Avg_Day_Base(trend(), surface, app_.criteria());
}

void frmReport_AvgDay::AVG_View()
{
    set_value(TotalAverage, average_text(trend().Total_AVG));
    set_value(SearchDays, trend().search_days());
    set_value(FirstDate, trend().first.toString(Qt::ISODate));
    set_value(LastDate, trend().last.toString(Qt::ISODate));
    set_value(WorkingDays, trend().Date_Count);
    set_value(Average, average_text(0));
    set_value(Driver, selection_.Driver_Code);
}

void frmReport_AvgDay::Print_Click()
{
    Report_Avg_Day_G(app_, page());
}

bool open_average_marks_graph(Program& app)
{
    // The search takes the last six digits of each date, without the century: 20240315 is passed
    // as 240315.
    const Cls_Report& selection = app.Obj_Report;
    return MarksWindow::open<frmReport_AvgDay>(
        app, DB_Search_AvgDay(app.database(), selection.Start_Date.right(6), selection.End_Date.right(6)));
}

} // namespace fenro
