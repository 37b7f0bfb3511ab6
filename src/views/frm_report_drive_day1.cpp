/*
 * Shows one day as a form of grids, a graph and a remark, which the user can annotate and print.
 * show_day takes the day in, but the grids are filled in Form_Activate, which analyses the day
 * anew each time, so changed settings take effect on return to the window. What is typed into the
 * operation list is kept in entries_ and laid over the fresh rows at each refill. The remark goes
 * its own way, from and to the database. Printing reads the grids as they stand, together with
 * totals_ from the last refill.
 */
#include "views/frm_report_drive_day1.h"

#include "common/child_windows.h"
#include "common/digit_texts.h"
#include "graph/day_drawing.h"
#include "graph/graph_search.h"
#include "platform/widgets/boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "print/form_sheet.h"
#include "texts/standard.h"
#include "texts/views.h"
#include "tripdb/fleet.h"
#include "views/day_grids.h"
#include "views/frm_report_quick_brake.h"
#include "views/selected_day.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace fenro {
namespace {

constexpr int load_location = 1054;
constexpr int remark_location = 1055;
constexpr int grid_location = 1056;
constexpr int view_location = 1058;

QPlainTextEdit* remark_box()
{
    auto* box = new QPlainTextEdit;
    box->setObjectName("Text2");
    box->setTabChangesFocus(true);
    // Room for two lines of text and 10 pixels more: a line height of 16 gives 42. With the
    // Ignored policy the box's own preferred height does not count, so it takes what the layout
    // has left.
    box->setMinimumHeight(2 * box->fontMetrics().height() + 10);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    return box;
}

} // namespace

// totals_grid reads *operations_, so operations_ must stay declared before totals_row_ in the
// class: members are initialised in the order of their declaration.
frmReport_DriveDay1::frmReport_DriveDay1(Program& app)
    : GraphWindow(app, "frmReport_DriveDay1", Text::DailyOperationReport, {.scale = form_scale, .print_index = 3}),
      car_code_(new ValueBox("TDBText1", 4)), driver_code_(new ValueBox("TDBText2", 4)),
      management_number_(new ValueBox("TDBText3", 8)), driver_name_(new ValueBox("TDBText4", 14)),
      operations_(operation_grid()), totals_row_(totals_grid(*operations_)), maintenance_(maintenance_grid()),
      summary_(summary_grid()), marks_(value_grid("VSFlexGrid4", 9)), consumables_(value_grid("VSFlexGrid5", 11)),
      remark_(remark_box())
{
    fix_frame();
    auto* save = new PictureButton("Command2", Icon::Save, Text::Save);
    auto* brake = new PictureButton("Command1_1", Icon::Brake, Text::DetailedSpeedAnalysis);
    picture_->set_background(0xE0E0E0);

    QLayout* header = row({Text::CarCode,
                           car_code_,
                           Text::DriverCode,
                           driver_code_,
                           Text::ManagementNumber,
                           management_number_,
                           Text::DriverName,
                           {driver_name_, 1}});
    QLayout* list = column({{operations_, 1}, totals_row_});
    // Without a gap the totals row looks like the last line of the operation list.
    list->setSpacing(0);
    QLayout* remarks = row({Text::DayRemarks, {remark_, 1}, save});
    QLayout* figures = row({column({marks_, stretch}), column({consumables_, stretch})});
    arrange(column({
        {row({{column({header, {list, 1}}), 1}, column({maintenance_, summary_, {remarks, 1}})}), 1},
        {row({{picture_, 1}, column({{figures, 1}, row({brake, print_, exit_})})}), 1},
    }));

    on(operations_, &TextGrid::cell_edited, &frmReport_DriveDay1::take_entry);
    on_click(save, &frmReport_DriveDay1::Command2_Click);
    // The handler reads graph_ and selection_ at the click, so it opens the day shown then.
    on_click(brake, [this] { open_braking_graph(app_, graph_.day, selection_); });
}

void frmReport_DriveDay1::show_day(DayGraph graph, const Cls_Report& selection)
{
    // Opening the same day again keeps an unsaved remark and the typed cells. For another day
    // Grid_Clear must run before entries_ is cleared: it commits an open cell, and text handed in
    // after the clearing would be kept for the new day.
    if (const DayKey key = selected_day(selection); key != key_) {
        remark_->setPlainText(load_remark(app_.database(), key));
        Grid_Clear();
        entries_.clear();
        key_ = key;
    }
    graph_ = std::move(graph);
    selection_ = selection;
    car_code_->setText(selection.car_code);
    driver_code_->setText(selection.Driver_Code);
    management_number_->setText(selection.Car_Government);
    driver_name_->setText(selection.Driver_Name);
}

int frmReport_DriveDay1::CAL_OVERSP_COUNT(const QString& speeds) const
{
    return over_speed_minutes(speeds, graph_.day.speed_limit);
}

void frmReport_DriveDay1::Form_Load()
{
    operations_->setFocus();
}

/// The settings, the criteria and the registers may have changed meanwhile. A day is never shown by a limit that its
/// car no longer has: when the limit is not known, the window closes. A window that is still being opened shows no day
/// yet.
void frmReport_DriveDay1::Form_Activate()
{
    if (key_.car.isEmpty())
        return;
    if (!load_by_known_limit(app_, load_location, [this] { graph_ = analyse_anew(app_, graph_.day, key_.car); }))
        return close();
    redraw();
    // Grid_Draw has to come before DB_View, because it empties the grids and totals_ that DB_View
    // fills.
    trap(grid_location, [this] { Grid_Draw(); });
    app_.attempt(view_location, [this] { DB_View(); });
}

void frmReport_DriveDay1::Form_Unload()
{
    // My_Parent holds a caption, and these two lead back to a window. A report opened by
    // open_daily_report carries Text::Print and brings up neither.
    if (My_Parent == Text::OperationAnalysis.str())
        app_.windows().show("frmReport_Operation");
    else if (My_Parent == Text::ManualOutput.str())
        app_.windows().show("frmReport_Main");
    GraphWindow::Form_Unload();
}

void frmReport_DriveDay1::draw(Surface& surface)
{
    DB_1440_DB(graph_, surface, app_.Obj_Config);
}

void frmReport_DriveDay1::Grid_Clear()
{
    // The open cell is committed while its row still exists, since take_entry needs the row's key
    // to file the text.
    operations_->commit_edit();
    totals_ = {};
    for (TextGrid* grid : {operations_, totals_row_, maintenance_, summary_, marks_, consumables_})
        grid->clear_rows();
}

void frmReport_DriveDay1::Grid_Draw()
{
    Grid_Clear();
    // The choices are read from the database at each activation, so a status added meanwhile is
    // offered.
    operations_->set_editable(TripColumn::Details, status_choices(app_.database()));
}

void frmReport_DriveDay1::DB_View()
{
    Database& database = app_.database();
    DayRecord& day = graph_.day;
    // Counted before the totals and mark rows are made, as both are given this record. Without
    // per-minute speeds the count already in the record stands.
    if (!day.Sec_Data.isEmpty())
        day.OverSpeed_Count = CAL_OVERSP_COUNT(day.Sec_Data);
    totals_ = day_totals(graph_, Car_Fuel_Rate(database, key_.car));

    list_operations();
    totals_row_->set_rows({{Text::DailyTotal, totals_.span, "", "", totals_.distance}});
    show_summary(*summary_, totals_);
    marks_->set_rows(mark_rows(day, app_.Obj_Config));
    maintenance_->set_rows(maintenance_rows(database, key_));
    // Comes after set_rows, so that the grid ends with the same number of rows whatever the number
    // of records.
    maintenance_->set_row_count(listed_maintenance_rows);
    consumables_->set_rows(consumable_rows(database, key_.car));
}

void frmReport_DriveDay1::list_operations()
{
    QList<QStringList> rows = operation_rows(graph_);
    // Adds blank rows but never cuts any: if least_operation_rows were 10, a list of 3 would grow
    // to 10 and one of 14 would stay at 14.
    rows.resize(std::max<qsizetype>(rows.size(), least_operation_rows));
    operations_->set_rows(rows, operation_keys(rows));
    // Entries are matched by row key, not by row number, so a typed text returns to its own
    // operation even if that now stands on another row.
    for (const auto& [cell, text] : entries_)
        operations_->set_text(operations_->find_key(cell.first), cell.second, text);
}

void frmReport_DriveDay1::take_entry(int row, int column)
{
    // The same pair of row key and column by which list_operations puts the text back.
    const std::pair cell{operations_->key(row), column};
    QString text = operations_->text(row, column);
    if (column == TripColumn::Start || column == TripColumn::End) {
        const QString time = typed_clock_time(text);
        // Blank input is not refused: it goes on as an empty text and is kept, so the cell is
        // empty after a refill as well. A refused text such as 25:70 leaves entries_ untouched.
        if (time.isEmpty() && !text.trimmed().isEmpty()) {
            const auto held = entries_.find(cell);
            operations_->set_text(row, column, held == entries_.end() ? QString() : held->second);
            // Told once the cell is closed: a message over the open cell would take it as left, and hand its text in
            // once more.
            QTimer::singleShot(0, this, [this] { app_.dialogs().warn(Text::EnterClockTime); });
            return;
        }
        text = time;
        // Written back in the form that is kept, so that the screen, the print and entries_ agree.
        operations_->set_text(row, column, text);
    }
    entries_[cell] = text;
}

void frmReport_DriveDay1::Command2_Click()
{
    app_.attempt(remark_location, [this] { save_remark(app_.database(), key_, remark_->toPlainText()); });
}

void frmReport_DriveDay1::Print_Click()
{
    // A cell still open for editing is closed first, otherwise its text would be missing from the
    // printed rows.
    operations_->commit_edit();
    DailyReport report{.graph = graph_,
                       .selection = selection_,
                       .Print_Rows = print_rows(operations_->all_texts()),
                       .work = totals_.work,
                       .mark = graph_.day.CAL_AVG(app_.criteria()),
                       .remark = remark_->toPlainText(),
                       .total_distance = totals_.distance,
                       .Empty_Distance = totals_.Empty_Distance,
                       .Loaded_Distance = totals_.Loaded_Distance};
    // The cells are read by index, so every maintenance row needs at least three of them.
    for (const QStringList& cells : maintenance_->all_texts())
        report.Maint_Rows.push_back({cells[0], cells[1], cells[2]});
    // Only the second cell of each row is passed on, without its name, so the print depends on the
    // row order of the consumables grid.
    for (const QStringList& cells : consumables_->all_texts())
        report.selection.m_Maintenance << cells[1];
    Report_Drive_Day(app_, report);
}

void show_daily_report(Program& app, DayGraph graph, const Cls_Report& selection, TextId parent)
{
    auto& window = app.windows().load<frmReport_DriveDay1>();
    // The day must be in place before the window is shown: Form_Activate does nothing while the
    // key has no car.
    window.show_day(std::move(graph), selection);
    window.My_Parent = parent;
    app.windows().Child_Show(window);
}

bool open_daily_report(Program& app)
{
    // Obj_Report is read after the loading here, so the report gets the driver name as the loading
    // left it.
    std::optional<DayGraph> graph = load_selected_day(app, load_location);
    if (graph)
        show_daily_report(app, std::move(*graph), app.Obj_Report, Text::Print);
    return graph.has_value();
}

} // namespace fenro
