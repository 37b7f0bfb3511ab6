/*
 * Collects refuellings from fuel sheets into an editable list and saves them in one go. A file
 * passes several checks in turn: it must open, B1 must be filled and name a month, and there must
 * be car rows. The first check that fails ends the reading with the list as it was. Nothing is
 * written to the database until the save button is pressed.
 */
#include "fuel/frm_fuelexcell.h"

#include "fuel/fuel_sheet.h"
#include "fuel/window_parts.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/fuel.h"
#include "texts/standard.h"

namespace fenro {
namespace {

enum Column { CarColumn, DateColumn, LitresColumn };

} // namespace

frm_fuelexcell::frm_fuelexcell(Program& app) : ChildWindow(app, "frm_fuelexcell", "Excel " + Text::Registration.str())
{
    fix_frame();
    list_->set_headings({Text::CarCode, Text::OperationDate, Text::Refuelling});
    list_->set_alignment(LitresColumn, Qt::AlignRight);
    for (const int column : {CarColumn, DateColumn, LitresColumn})
        list_->set_editable(column);
    auto* choose = new PictureButton("Command2", Icon::Folder, "File Name");
    auto* read = new PictureButton("Command4", Icon::Read, Text::Read);
    auto* cancel = new PictureButton("Command5", Icon::Cancel, Text::Cancel);
    auto* save = new PictureButton("Command1", Icon::Save, Text::Save);
    auto* exit = exit_button("Command3");
    setLayout(
        column({row({{Sheet_Path, 1}, choose}), row({read, cancel, stretch}), {list_, 1}, row({stretch, save, exit})}));
    order_tabs(this);
    prefer_size(560, 560);

    on_click(choose, &frm_fuelexcell::Command2_Click);
    on_click(read, &frm_fuelexcell::Command4_Click);
    // Clears the path alone; the lines already read stay in the list.
    on_click(cancel, [this] { Sheet_Path->clear(); });
    on_click(save, &frm_fuelexcell::Command1_Click);
}

void frm_fuelexcell::Command2_Click()
{
    const QString path =
        app_.dialogs().choose_file({.start = app_.folder().path("fuelxls"), .filter = "Exell Files(*.xls *.XLS)"});
    if (!path.isEmpty())
        Sheet_Path->setText(path);
}

void frm_fuelexcell::Command4_Click()
{
    Dialogs& dialogs = app_.dialogs();
    const QString path = Sheet_Path->text();
    if (path.isEmpty())
        return dialogs.say(Text::SelectImportFile);
    const auto sheet = Excel_Open_Read(app_, path);
    if (!sheet)
        return;
    // Asked first, so that an empty cell gets another message than one whose text is no month.
    if (sheet->text("B1").isEmpty())
        return dialogs.say(" No information in year/month cell");
    const auto month = fuel_sheet_month(*sheet);
    if (!month)
        return dialogs.warn(path + '\n' + Text::FuelSheetMonthInvalid.str());
    const auto content = read_fuel_sheet(*sheet, *month);
    if (!content)
        return;

    // Rows are appended and do not replace earlier ones, so several months can be read before one
    // save, and a file read twice is listed twice.
    for (const Refuelling& entry : content->entries)
        list_->append_row({entry.car, entry.date, entry.litres});
    // The rows are in the list either way; the warning names the cells to look at.
    if (content->invalid_cells.isEmpty())
        dialogs.say(sheets_were_read);
    else
        dialogs.warn(with_items(path + '\n' + Text::FuelSheetCellsInvalid.str(), content->invalid_cells));
}

void frm_fuelexcell::Command1_Click()
{
    list_->commit_edit();
    Refuellings entries;
    for (int row = 0; row < list_->row_count(); ++row)
        entries.push_back({list_->text(row, CarColumn), list_->text(row, DateColumn), list_->text(row, LitresColumn)});
    // Unlike the daily window, this one passes no keys and asks for the reference mileage to be
    // renewed.
    if (!entries.empty())
        tell_saved(app_.dialogs(), save_refuellings(app_.database(), entries, ReferenceMileage::Renew, &saved_),
                   Text::Saved, Text::ChangedEntriesPassedOver);
}

} // namespace fenro
