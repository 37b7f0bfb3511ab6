/*
 * Shows one car's month as a sheet whose kilometres, litres and mileage can be corrected, then
 * sums it up, saves it or exports it, and opens the other fuel windows. The search sets listed_
 * and listed_lines_; the save passes on listed_lines_ beside the present rows, so it has both
 * states of the sheet. Save and export take the car from listed_, not from the boxes, and read the
 * rows through lines(), which first takes in what is still being typed.
 */
#include "fuel/frm_fuel.h"

#include "common/child_windows.h"
#include "common/digit_texts.h"
#include "common/excel.h"
#include "common/numbers.h"
#include "fuel/frm_consume.h"
#include "fuel/frm_dayfuel_input.h"
#include "fuel/frm_fuel_search.h"
#include "fuel/frm_fuelexcell.h"
#include "fuel/window_parts.h"
#include "fuel/workbooks.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "texts/fuel.h"
#include "texts/standard.h"
#include "tripdb/car_combo.h"

namespace fenro {

Frm_fuel::Frm_fuel(Program& app)
    : ChildWindow(app, "Frm_fuel", Text::FuelEconomyCalculation), sheet_(mileage_grid(month_sheet_headings()))
{
    fix_frame();
    for (const int column : {MileageLine::Km, MileageLine::Litres, MileageLine::KmPerLitre})
        sheet_->set_editable(column);
    sheet_->set_alignment(MileageLine::Litres, Qt::AlignHCenter);
    sheet_->set_shown_as(MileageLine::Litres, [](const QString& litres) {
        const std::optional<double> number = to_number(litres);
        return number ? format_number(*number, "#,###.##") : litres;
    });
    auto* search = new PictureButton("SSCommand4", Icon::Search, Text::Statistics);
    auto* save = new PictureButton("Command2", Icon::Save, Text::Save);
    auto* print = new PictureButton("Cmd_Save", Icon::Spreadsheet, "Excel" + Text::PrintGroup.str());
    auto* exit = exit_button("Command3");
    setLayout(column({
        row({Text::CarCode, car_, Text::Year, year_, Text::Month, month_, Text::RouteNumber, route_, stretch, search}),
        {row({{sheet_, 1}, side_bar()}), 1},
        row({stretch, save, print, exit}),
    }));
    order_tabs(this);
    prefer_size(880, 560);

    // Choosing a car searches at once. A new route only offers other cars, and a new year or month
    // waits for the search button.
    on(car_, &ColumnCombo::chosen, &Frm_fuel::SSCommand4_Click);
    on(route_, &QComboBox::activated, &Frm_fuel::Combo3_Click);
    on(sheet_, &TextGrid::cell_edited, &Frm_fuel::VSFlexGrid1_AfterEdit);
    on_click(search, &Frm_fuel::SSCommand4_Click);
    on_click(save, &Frm_fuel::Command2_Click);
    on_click(print, &Frm_fuel::Excel_Print);
}

QLayout* Frm_fuel::side_bar()
{
    for (QLineEdit* box : figure_boxes())
        box->setAlignment(Qt::AlignCenter);
    auto* calculate = new PictureButton("SSCommand1", Icon::Calculate, Text::FuelEconomyCalculation);
    on_click(calculate, &Frm_fuel::SSCommand1_Click);

    const QString daily = Text::DailyFuelEconomy.str() + ' ';
    return column({
        group({}, form({{Text::FuelEconomy, stored_mileage_}})),
        group({},
              column({calculate, form({{Text::TotalRefuelled, total_litres_}, {Text::FuelEconomy, mean_mileage_}})})),
        opener<Frm_fuel_search>("SSCommand2", Icon::Search, Text::FuelEconomySearch),
        opener<Frm_dayfuel_input>("SSCommand3", Icon::Input, daily + Text::Registration.str()),
        opener<frm_fuelexcell>("SSCommand5", Icon::Import, daily + "Excel" + Text::Registration.str()),
        opener<Frm_consume>("SSCommand6", Icon::Fuel, Text::FuelEstimate),
        stretch,
    });
}

// The body can stay in this file because side_bar() is the only caller.
template <class Window>
QWidget* Frm_fuel::opener(const QString& name, Icon picture, const QString& caption)
{
    auto* button = new PictureButton(name, picture, caption);
    on_click(button, [this] { app_.windows().show<Window>(); });
    return button;
}

void Frm_fuel::Form_Load()
{
    const QDate today = QDate::currentDate();
    year_->offer_numbers(today.year() - 1, today.year() + 10, today.year());
    month_->offer_numbers(1, 12, today.month());
    route_->set_items(route_choices(app_.database()));
    // Comes after the route choices, because the cars are offered for the route now selected.
    Combo3_Click();
}

void Frm_fuel::Combo3_Click()
{
    offer_cars(*car_, app_.database(), route_->currentText());
}

void Frm_fuel::SSCommand4_Click()
{
    if (car_->text().isEmpty())
        return app_.dialogs().say(Text::ChooseCar);

    // Has to come before listed_ changes, as it still names the former car here. That car's
    // figures must not stay, since Command2_Click would pass its mean on as the new car's
    // reference.
    if (car_->text() != listed_.car)
        for (QLineEdit* box : figure_boxes())
            box->clear();
    listed_ = {car_->text(), Pad_Two(year_->currentText()), Pad_Two(month_->currentText())};
    // Emptied before the attempt, so that a failed search leaves no rows of the former car under
    // the new listed_.
    listed_lines_.clear();
    sheet_->clear_rows();

    const bool searched = app_.attempt(1010, [&] {
        stored_mileage_->setText(find_car(app_.database(), listed_.car).value_or(Car()).fuel_rate);
        listed_lines_ = month_sheet(app_.database(), listed_);
        show_lines(*sheet_, listed_lines_);
    });
    if (searched && sheet_->row_count() == 0)
        app_.dialogs().say(Text::NoData);
}

// Text that is no number is wiped from the cell. New litres recalculate the row's kilometres per
// litre, while an edit of the other two columns recalculates nothing, so a mileage typed by hand
// stands until the litres change. Litres of 0 are left out, as they cannot divide the kilometres.
void Frm_fuel::VSFlexGrid1_AfterEdit(int row, int column)
{
    const std::optional<double> number = to_number(sheet_->text(row, column));
    if (!number)
        sheet_->set_text(row, column, {});
    else if (column == MileageLine::Litres && *number != 0)
        sheet_->set_text(row, MileageLine::KmPerLitre, computed_mileage(line_in(row)));
}

void Frm_fuel::SSCommand1_Click()
{
    if (sheet_->row_count() == 0)
        return;
    const MonthSummary summary = summarise_month(lines());
    total_litres_->setText(number_text(summary.litres));
    mean_mileage_->setText(number_text(summary.mean_km_per_litre));
}

void Frm_fuel::Command2_Click()
{
    // The mean counts as the car's reference only once SSCommand1_Click has filled the total.
    // Otherwise an empty text is passed.
    const QString reference = total_litres_->text().isEmpty() ? QString() : mean_mileage_->text();
    const SheetSave saved = save_month_sheet(app_.database(), listed_.car, lines(), listed_lines_, reference);
    if (sheet_->row_count() > 0)
        tell_saved(app_.dialogs(), saved, Text::OperationSuccess, Text::ChangedRowsPassedOver);
}

void Frm_fuel::Excel_Print()
{
    if (sheet_->row_count() > 0)
        Excel_Open(app_, month_sheet_workbook(listed_, lines()));
}

MileageLine Frm_fuel::line_in(int row) const
{
    // The texts have to come in the column order of MileageLine, so the sheet's headings cannot be
    // reordered alone.
    return {sheet_->row_texts(row), sheet_->key(row)};
}

MileageLines Frm_fuel::lines()
{
    sheet_->commit_edit();
    MileageLines lines;
    for (int row = 0; row < sheet_->row_count(); ++row)
        lines.push_back(line_in(row));
    return lines;
}

} // namespace fenro
