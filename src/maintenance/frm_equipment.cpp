/*
 * Lets the user pick a car, see its total and its log, sum its distance over a period and save a
 * new maintenance entry. Choosing a car, by hand or from another window, goes through `show_car`,
 * which refills the boxes and then the log. The next due distance is derived from the distance box
 * and the chosen item, so it is proposed again after either is set by code or an item is picked.
 * Saving checks the entry, stores it and reloads the log.
 */
#include "maintenance/frm_equipment.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "maintenance/controls.h"
#include "maintenance/lists.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/maintenance.h"
#include "texts/standard.h"

namespace fenro {
namespace {

constexpr int km_digits = 8;
constexpr int km_decimals = 1;
/// Those of a car's list without the action.
constexpr int log_columns = 4;

// The names keep the order of `maintenance_items`, so that an index in the drop-down is also a
// position in that table. The proposal and the saved entry both depend on this.
QStringList item_names()
{
    QStringList names;
    for (const MaintenanceItem& item : maintenance_items)
        names << item.name;
    return names;
}

} // namespace

frm_Equipment::frm_Equipment(Program& app)
    : ChildWindow(app, "frm_Equipment", Text::EquipmentMaintenance), car_(new ColumnCombo("TDBCombo4")),
      total_(new ValueBox("TDBText1")), period_start_(new DateBox("TDBDate2")), period_end_(new DateBox("TDBDate3")),
      period_distance_(new ValueBox("TDBText2")), log_(log_grid("TDBGrid1", CarList::headings().first(log_columns))),
      item_(new ChoiceBox("Combo1", item_names())), date_(new DateBox("TDBDate1")),
      distance_(new NumberBox("TDBText6", km_digits, km_decimals)),
      next_due_(new NumberBox("TDBText7", km_digits, km_decimals)),
      action_(new ChoiceBox("Combo2", {Text::Exchange, Text::Repair}))
{
    fix_frame();
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    period_distance_->setAlignment(total_->alignment());
    setLayout(column({
        row({Text::CarCode, car_, Text::TotalOperatingDistance, total_, stretch}),
        group(Text::PeriodDistanceSum, period_controls()),
        {row({{group(Text::MaintenanceDetails, column({log_})), 1},
              group(Text::EquipmentMaintenance, entry_controls())}),
         1},
        buttons(),
    }));
    order_tabs(this);
    prefer_size(960, 560);

    on(car_, &ColumnCombo::chosen, &frm_Equipment::TDBCombo4_ItemChange);
    // `activated` fires only on a choice by the user, not on `setCurrentIndex`. Code that sets the
    // item must therefore call `propose_next_due` itself.
    on(item_, &QComboBox::activated, &frm_Equipment::Combo1_Click);
}

QLayout* frm_Equipment::period_controls()
{
    auto* calculate = new PictureButton("Command4", Icon::Calculate, Text::CalculateDistance);
    on_click(calculate, &frm_Equipment::Command4_Click);
    return row({Text::StartDay, period_start_, Text::EndDay, period_end_, Text::OperationDistance, period_distance_,
                calculate, stretch});
}

QLayout* frm_Equipment::entry_controls()
{
    return column({form({{Text::EquipmentName, item_},
                         {Text::ExchangeDate, date_},
                         {Text::OperationDistance, distance_},
                         {Text::NextMaintenanceDistance, next_due_},
                         {Text::MaintenanceAction, action_}}),
                   stretch});
}

QLayout* frm_Equipment::buttons()
{
    auto* save = new PictureButton("Command1", Icon::Save, Text::Save);
    auto* cancel = new PictureButton("Command2", Icon::Cancel, Text::Cancel);
    auto* exit = exit_button("Command3");
    on_click(save, &frm_Equipment::Command1_Click);
    on_click(cancel, &frm_Equipment::Command2_Click);
    return row({stretch, save, cancel, exit});
}

void frm_Equipment::Form_Load()
{
    // Index -1 leaves the item and the action unchosen, so that neither can be saved without a
    // deliberate choice.
    item_->setCurrentIndex(-1);
    action_->setCurrentIndex(-1);
    date_->set_date(QDate::currentDate());
    offer_all_cars(*car_, app_.database());
}

void frm_Equipment::ref_grid(const QString& car_code)
{
    car_->set_text(car_code);
    // Set before `show_car`, since the log drawn there reads the flag.
    marks_items_ = true;
    show_car();
}

void frm_Equipment::choose_item(std::optional<int> item)
{
    // No item becomes index -1, which also empties the proposed distance.
    item_->setCurrentIndex(item.value_or(-1));
    propose_next_due();
}

void frm_Equipment::TDBCombo4_ItemChange()
{
    // A car picked by hand gets a plain log, even if the previous one came with marks.
    marks_items_ = false;
    show_car();
}

void frm_Equipment::Combo1_Click()
{
    // An empty distance would give no proposal. Counting from 0 makes the item's bare interval the
    // next due distance.
    if (distance_->text().isEmpty())
        distance_->setText("0");
    propose_next_due();
}

void frm_Equipment::Command1_Click()
{
    // Saving is tried only for an accepted entry, and a failure of either step leaves the log and
    // the boxes as they are.
    if (!accepts_entry() || !Maint_Save())
        return;
    // Only the log is reloaded; `show_car` would overwrite the distance just typed with the car's
    // total.
    show_log();
    app_.dialogs().inform(Text::Saved);
}

void frm_Equipment::Command2_Click()
{
    // The car, item, date and action stay chosen; only the two distances are emptied.
    distance_->clear();
    next_due_->clear();
}

void frm_Equipment::Command4_Click()
{
    // Cleared first, so that no earlier sum stays beside the new dates if the query fails.
    period_distance_->clear();
    const auto bound = [](const DateBox* box) { return ymd6_bound(box->date().value_or(QDate())); };
    period_distance_->setText(
        km_text(period_km(app_.database(), car_->text(), bound(period_start_), bound(period_end_))));
}

/// Leaves no distance of the car before, which would be saved as this one's.
void frm_Equipment::show_car()
{
    // A car without a total gives empty text here. The distance copied from it is then empty too,
    // and so is the proposal. The total must be set before `show_log`, which reads it back from
    // the box.
    total_->setText(km_text(total_km(app_.database(), car_->text())));
    distance_->setText(total_->text());
    period_distance_->clear();
    propose_next_due();
    show_log();
}

void frm_Equipment::show_log()
{
    const CarList list{car_->text(), maintenance_of_car(app_.database(), car_->text())};
    log_->set_rows(list.rows());

    // Marks need a total to compare with, so a car without one shows its log unmarked.
    const std::optional<double> total = to_number(total_->text());
    if (!marks_items_ || !total)
        return;
    // Grid rows and entries are matched by index, which holds as long as `rows()` gives one row
    // per entry in the same order.
    for (int row = 0; row < log_->row_count(); ++row)
        if (lies_ahead(list.entries[row], *total))
            log_->mark_cell(row, 0);
}

void frm_Equipment::propose_next_due()
{
    const int item = item_->currentIndex();
    const std::optional<double> km = to_number(distance_->text());
    // A distance of 12000 and an interval of 5000 propose 17000. Without a readable distance or a
    // chosen item the box is emptied, so no outdated proposal remains.
    next_due_->setText(km && item >= 0 ? number_text(*km + maintenance_items[item].interval_km) : QString());
}

/// An entry without its car, its item or a distance is passed over in silence.
bool frm_Equipment::accepts_entry()
{
    // Qt compares a null string as equal to an empty one, so both count as missing here. An
    // unchosen item also has empty text and ends here without a message.
    if (QStringList{car_->text(), item_->currentText(), distance_->text(), next_due_->text()}.contains(""))
        return false;

    // Checked in this order, and only the first failure is reported, with the focus moved to its
    // control.
    const struct {
        QWidget* control;
        bool is_sound;
        TextId complaint;
    } checks[] = {{action_, action_->currentIndex() >= 0, Text::ChooseMaintenanceAction},
                  {date_, date_->date().has_value(), Text::EnterExchangeDate},
                  {distance_, is_numeric(distance_->text()), Text::DistanceIsNoNumber},
                  {next_due_, is_numeric(next_due_->text()), Text::DistanceIsNoNumber}};
    for (const auto& check : checks) {
        if (!check.is_sound) {
            check.control->setFocus();
            app_.dialogs().say(check.complaint);
            return false;
        }
    }
    return true;
}

bool frm_Equipment::Maint_Save()
{
    // The distances are stored as the text in their boxes, and the item both as its position and
    // by name. `accepts_entry` must have passed before, since nothing is checked here.
    const MaintenanceEntry entry{.car_code = car_->text(),
                                 .item = item_->currentIndex(),
                                 .item_name = item_->currentText(),
                                 .date = date_->ymd6(),
                                 .km = distance_->text(),
                                 .next_due_km = next_due_->text(),
                                 .action = action_->currentText()};
    return app_.attempt(
        unnumbered_location, [&] { save_maintenance(app_.database(), entry); }, Text::SaveFailed);
}

} // namespace fenro
