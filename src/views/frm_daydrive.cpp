/*
 * Lists the driving days of one date and route with the worst first, opens the graph of a day and
 * writes the list to a spreadsheet. Nothing is listed until the query button is clicked; the query
 * then remembers its date, and the link and the spreadsheet use that date. The columns are fixed
 * by position, so the headings, the Column enum, drive_row and the cell kinds of the sheet have to
 * change together.
 */
#include "views/frm_daydrive.h"

#include "common/digit_texts.h"
#include "common/excel.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "views/daily_drives.h"
#include "views/frm_report_operation.h"
#include "views/selected_day.h"
#include "views/spaced_time.h"

namespace fenro {
namespace {

// Column 0 is the sequence number. FirstFigure is 5 and Link 11, so the figures take columns 5 to
// 10.
enum Column { CarCode = 1, DriverCode, StartTime, EndTime, FirstFigure, Link = 11 };

// The cells follow the headings, with brakings before accelerations, which is the reverse of their
// order in DayFigures and DriveOrder. The mark is worked out with the present criteria, while the
// order by marks uses the stored one, so that column need not look sorted.
QStringList drive_row(qsizetype sequence, const DailyDrive& drive, const Criteria& criteria)
{
    const DayFigures& figures = drive.figures;
    return {QString::number(sequence),
            drive.car,
            drive.driver,
            spaced_time(drive.start_time),
            spaced_time(drive.end_time),
            QString::number(figures.over_speed_minutes),
            QString::number(figures.sudden_brakings),
            QString::number(figures.sudden_accelerations),
            QString::number(figures.long_over_speeds),
            mark_text(evaluation_mark(figures, criteria)),
            drive.distance,
            Text::ViewDayGraph};
}

} // namespace

Frm_daydrive::Frm_daydrive(Program& app)
    : ChildWindow(app, "Frm_daydrive", Text::DailyOperationStatus), date_(new DateBox("TDBDate1")),
      order_(new ChoiceBox("Combo2", {Text::OverspeedCount, Text::QuickAccelerationCount, Text::QuickBrakeCount,
                                      Text::LongOverspeedCount, Text::AverageMarks})), // as in DriveOrder
      route_(new ChoiceBox("Combo3")),
      grid_(new TextGrid("VSFlexGrid1", {Text::Sequence, Text::CarCode, Text::DriverCode, Text::SegmentStartTime,
                                         Text::SegmentEndTime, Text::Overspeed, Text::QuickBrake,
                                         Text::QuickAcceleration, Text::LongOverspeed.str().replace(' ', '\n'),
                                         Text::AverageMarks, Text::OperatingDistance, Text::DailyDataView}))
{
    auto* query = new PictureButton("SSCommand1", Icon::Search, Text::Statistics);
    auto* spreadsheet = spreadsheet_button("Command5");
    auto* exit = exit_button("Command3");
    for (int column = FirstFigure; column < Link; ++column)
        grid_->set_alignment(column, Qt::AlignRight);
    grid_->set_link_column(Link);
    setLayout(column({
        row({Text::Date, date_, Text::BadDriving, order_, Text::RouteNumber, route_, query, stretch}),
        {grid_, 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(1120, 565);

    on_click(query, &Frm_daydrive::SSCommand1_Click);
    on(grid_, &TextGrid::cell_activated, &Frm_daydrive::VSFlexGrid1_OnCellClick);
    on_click(spreadsheet, &Frm_daydrive::Excel_Print);
}

void Frm_daydrive::Form_Load()
{
    date_->set_date(QDate::currentDate());
    route_->set_items(route_choices(app_.database()));
}

void Frm_daydrive::SSCommand1_Click()
{
    grid_->clear_rows();
    // Kept apart from the date box, which the user can change afterwards while the rows still
    // belong to this date.
    listed_date_ = date_->date();
    const auto order = static_cast<DriveOrder>(order_->currentIndex());
    QList<QStringList> rows;
    for (const DailyDrive& drive : list_daily_drives(app_.database(), date_->ymd6(), route_->currentText(), order))
        rows << drive_row(rows.size() + 1, drive, app_.criteria());
    // The rows are set in the order in which list_daily_drives sorted them, and the sequence
    // numbers follow that order.
    grid_->set_rows(rows);
    if (rows.isEmpty())
        app_.dialogs().show({.text = Text::NoData});
}

void Frm_daydrive::VSFlexGrid1_OnCellClick(int row, int column)
{
    const QString car = grid_->text(row, CarCode);
    // A row without a car has no day to open.
    if (column != Link || car.isEmpty())
        return;
    // The date has a value here, since a row with a car comes from a query and SSCommand1_Click
    // stores the date before it fills the grid. The selection must be set before the graph window
    // is opened.
    app_.Obj_Report = selection_of(app_.database(), car, grid_->text(row, DriverCode), ymd6(listed_date_.value()));
    open_operation_graph(app_, OpenedFrom::DailyDriveList);
}

void Frm_daydrive::Excel_Print()
{
    // Taking the first 11 headings leaves out the link column, and the line breaks that narrow the
    // headings on screen become spaces.
    Workbook book({.name = "daystatus1",
                   .title = windowTitle(),
                   .labels = {{"A3", Text::Date}},
                   .columns = sheet_columns(grid_->headings().first(Link).replaceInStrings("\n", " "),
                                            {CellKind::Number, CellKind::Text, CellKind::Text, CellKind::Time,
                                             CellKind::Time, CellKind::Number}),
                   .active_cell = "A5"});
    // Before the first query there is no listed date, and the sheet takes the one in the date box.
    book.set("B3", listed_date_ ? listed_date_ : date_->date());
    for (QStringList cells : grid_->all_texts()) {
        // The times were spaced out for the screen by spaced_time; without the spaces they can go
        // into the sheet's time columns. The cells are a copy, so the grid keeps its texts.
        for (const Column time : {StartTime, EndTime})
            cells[time].remove(' ');
        book.append_texts(cells);
    }
    Excel_Open(app_, book);
}

} // namespace fenro
