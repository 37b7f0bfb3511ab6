/*
 * Filters the program's Day_Period_List by kind and shows the matching periods in a grid. Loading
 * lists them all, and each of the three filter buttons replaces the rows by way of list_periods.
 * The export takes its rows and headings from the grid, not from the list, so the workbook holds
 * what the last filter left on screen.
 */
#include "views/frm_dayreport.h"

#include "common/child_windows.h"
#include "common/excel.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/text_grid.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "views/day_periods.h"

namespace fenro {
namespace {

// Counts from 0: the fourth heading given to the grid, the driving distance.
constexpr int distance_column = 3;

/// The route that the analysis window shows, or would show if it were opened.
QString analysis_route(const ChildWindows& windows)
{
    // Either lookup may find nothing, and both cases end in all_routes. The combo box is found by
    // its object name, so renaming it there would bring the fallback here without an error.
    const ChildWindow* analysis = windows.find("frmReport_Main");
    const auto* routes = analysis ? analysis->findChild<QComboBox*>("Combo2") : nullptr;
    return routes ? routes->currentText() : all_routes;
}

} // namespace

frm_dayreport::frm_dayreport(Program& app)
    : ChildWindow(app, "frm_dayreport", Text::DailyOperationInfo), car_code_(new TextBox("Text1", 4)),
      date_(new TextBox("Text2", 10)),
      grid_(new TextGrid("VSFlexGrid1", {Text::SegmentStartTime, Text::SegmentEndTime, Text::Duration,
                                         Text::DrivingDistance, Text::Details}))
{
    // The kind is captured by value, because the click handler outlives the constructor's
    // arguments. The third button passes an empty kind.
    const auto filter = [this](const QString& name, TextId caption, const QString& kind) {
        auto* button = new PictureButton(name, Icon::Search, caption);
        on_click(button, [this, kind] { Filter_Click(kind); });
        return button;
    };
    auto* spreadsheet = new PictureButton("Command5", Icon::Spreadsheet, "Excel" + Text::PrintGroup.str());
    auto* exit = exit_button("Command1");
    grid_->set_alignment(distance_column, Qt::AlignRight);
    setLayout(column({
        row({Text::CarCode, car_code_, Text::OperatingDate, date_, stretch,
             filter("SSCommand1", Text::NonOperation, non_driving_period),
             filter("SSCommand2", Text::Operation, driving_period), filter("SSCommand3", Text::All, {})}),
        {grid_, 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(760, 500);

    on_click(spreadsheet, &frm_dayreport::Excel_Print);
}

void frm_dayreport::Form_Load()
{
    list_periods({});
}

void frm_dayreport::Filter_Click(const QString& kind)
{
    list_periods(kind);
    // Tests the whole list, not the rows that passed: with five periods of which none is a driving
    // period, the driving filter shows no period, yet the export stays on.
    can_export_ = !Day_Period_List(app_).empty();
}

void frm_dayreport::list_periods(const QString& kind)
{
    QList<QStringList> rows;
    // Three periods, two of them driving, give two rows for the driving kind and three for the
    // empty kind, before the closing row is added.
    for (const Day_Period_Record& period : Day_Period_List(app_))
        if (kind.isEmpty() || period.kind == kind)
            rows.append({period.start_time, period.end_time, period.duration, period.distance, period.kind});
    rows.append(QStringList()); // an empty row closes the list, here and in the workbook
    grid_->set_rows(rows);
}

void frm_dayreport::Excel_Print()
{
    if (!can_export_)
        return;
    // The five cell kinds stand in the order of the grid's headings, so a change of columns must
    // be made in both places. The labels in A2, C2 and A3 have their values in B2, D2 and B3.
    Workbook book({.name = "daydr",
                   .title = windowTitle(),
                   .labels = {{"A2", Text::OperationDate}, {"C2", Text::CarCode}, {"A3", Text::RouteNumber}},
                   .columns = sheet_columns(grid_->headings(), {CellKind::Time, CellKind::Time, CellKind::Duration,
                                                                CellKind::Number, CellKind::Text}),
                   .active_cell = "A5"});
    book.set("B2", CellValue::parse(date_->text(), CellKind::Date));
    book.set("D2", car_code_->text());
    book.set("B3", analysis_route(app_.windows()));
    book.append_list(grid_->all_texts());
    Excel_Open(app_, book);
}

} // namespace fenro
