/*
 * Lists the maintenance log of the car picked in the drop-down and exports it to a spreadsheet.
 * Picking a car replaces the stored list, and the grid and the export both work from that list, so
 * the export needs no second query.
 */
#include "maintenance/frm_equipment_search.h"

#include "common/excel.h"
#include "maintenance/controls.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/standard.h"

namespace fenro {

frm_EquipmentSearch::frm_EquipmentSearch(Program& app)
    : ChildWindow(app, "frm_EquipmentSearch", Text::MaintenanceSearch), car_(new ColumnCombo("TDBCombo4")),
      grid_(log_grid("TDBGrid1", CarList::headings()))
{
    fix_frame();
    auto* spreadsheet = new PictureButton("Command1", Icon::Spreadsheet, export_caption());
    auto* exit = exit_button("Command3");

    setLayout(column({
        row({Text::CarCode, car_, stretch}),
        {group(Text::MaintenanceDetails, column({grid_})), 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(780, 480);

    on(car_, &ColumnCombo::chosen, &frm_EquipmentSearch::TDBCombo4_ItemChange);
    on_click(spreadsheet, &frm_EquipmentSearch::Excel_Print);
}

void frm_EquipmentSearch::Form_Load()
{
    offer_all_cars(*car_, app_.database());
}

void frm_EquipmentSearch::TDBCombo4_ItemChange()
{
    // The car code is kept with the entries, so that an empty list can still tell whether a car
    // was chosen.
    list_ = {car_->text(), maintenance_of_car(app_.database(), car_->text())};
    grid_->set_rows(list_.rows());
}

void frm_EquipmentSearch::Excel_Print()
{
    // An empty list is logged and never exported. The message asks for a car if none was picked,
    // and otherwise says that there is no data.
    if (list_.entries.empty()) {
        Error_Location(maintenance_export_location, "there is no entry to export");
        app_.dialogs().inform(list_.car_code.isEmpty() ? Text::ChooseCar : Text::NoRelevantData);
        return;
    }
    app_.attempt(maintenance_export_location, [&] { Excel_Open(app_, list_.workbook()); });
}

} // namespace fenro
