/*
 * Shows one of two lists in the same grid, either the due items or the work done on a chosen date.
 * Each button builds a complete list with its mode and hands it to `show_list`, which keeps it as
 * the source for the title, the rows, the export and the opening of a row. Opening a row of the
 * due list leads to the maintenance window with that car and item chosen.
 */
#include "maintenance/frm_day_equipment_search.h"

#include "common/child_windows.h"
#include "common/excel.h"
#include "maintenance/controls.h"
#include "maintenance/frm_equipment.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/maintenance.h"
#include "texts/standard.h"

namespace fenro {

frm_DayEquipmentSearch::frm_DayEquipmentSearch(Program& app)
    : ChildWindow(app, "frm_DayEquipmentSearch", Text::DailyMaintenanceList), date_(new DateBox("TDBDate1")),
      title_(heading("Label2", {})), grid_(log_grid("VSFlexGrid1", FleetList::headings()))
{
    fix_frame();
    auto* due = new PictureButton("Command1", Icon::Maintenance, Text::DailyMaintenanceSchedule);
    auto* exchanged = new PictureButton("Command2", Icon::Search, Text::DailyMaintenanceList);
    auto* spreadsheet = new PictureButton("Command5", Icon::Spreadsheet, export_caption());
    auto* exit = exit_button("Command3");
    title_->setAlignment(Qt::AlignCenter);

    setLayout(column({
        row({Text::Date, date_, stretch, due, exchanged}),
        {group(Text::MaintenanceDetails, column({title_, {grid_, 1}})), 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(1000, 560);

    on_click(due, &frm_DayEquipmentSearch::Command1_Click);
    on_click(exchanged, &frm_DayEquipmentSearch::Command2_Click);
    on_click(spreadsheet, &frm_DayEquipmentSearch::Excel_Print);
    on(grid_, &TextGrid::cell_activated, [this](int row, int) { VSFlexGrid1_OnRowOpen(row); });
}

void frm_DayEquipmentSearch::Form_Load()
{
    date_->set_date(QDate::currentDate());
    // The window opens with the due list already filled.
    Command1_Click();
}

void frm_DayEquipmentSearch::Command1_Click()
{
    // The date does not filter the due entries; it is only handed on with the list.
    show_list({FleetList::Mode::Due, date_->date(), due_list(app_.database())});
}

void frm_DayEquipmentSearch::Command2_Click()
{
    // Without a date no query is made, and the list shown before stays.
    if (!date_->date()) {
        date_->setFocus();
        app_.dialogs().say(Text::EnterExchangeDate);
        return;
    }
    show_list({FleetList::Mode::ExchangeDate, date_->date(), exchange_list(app_.database(), date_->ymd6())});
}

void frm_DayEquipmentSearch::VSFlexGrid1_OnRowOpen(int row)
{
    if (list_.mode != FleetList::Mode::Due)
        return;
    // The grid row is used as an index into the entries, so `rows()` must keep their order and the
    // grid must not be sorted on its own.
    const MaintenanceEntry& entry = list_.entries.at(row).entry;
    auto& log = app_.windows().load<frm_Equipment>();
    // The car comes first, because choosing it fills the distance from which `choose_item`
    // proposes the next due one.
    log.ref_grid(entry.car_code);
    log.choose_item(entry.item);
    app_.windows().Child_Show(log);
}

void frm_DayEquipmentSearch::Excel_Print()
{
    app_.attempt(maintenance_export_location, [&] { Excel_Open(app_, list_.workbook()); });
}

void frm_DayEquipmentSearch::show_list(FleetList list)
{
    // Stored before anything is displayed, as `list` is moved from and the title and rows are
    // taken from the member.
    list_ = std::move(list);
    title_->setText(list_.title());
    grid_->set_rows(list_.rows());
}

} // namespace fenro
