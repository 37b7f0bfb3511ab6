/*
 * Lists mileage over a period, either day by day or as totals. Both buttons go through list(),
 * which gets the query as a function and keeps its choices in listed_ and its result in lines_, so
 * that the spreadsheet matches the list on screen and not what the boxes say by then.
 */
#include "fuel/frm_fuel_search.h"

#include "common/excel.h"
#include "fuel/window_parts.h"
#include "fuel/workbooks.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/progress.h"
#include "texts/standard.h"
#include "tripdb/car_combo.h"

namespace fenro {

Frm_fuel_search::Frm_fuel_search(Program& app)
    : ChildWindow(app, "Frm_fuel_search", mileage_search_title()), grid_(mileage_grid(mileage_search_headings()))
{
    fix_frame();
    car_->accept_typed_text();
    route_box_->accept_typed_text();
    route_box_->setMinimumContentsLength(6);
    auto* totals = new PictureButton("SSCommand4", Icon::Calculate, Text::Statistics);
    auto* search = new PictureButton("SSCommand1", Icon::Search, Text::Statistics);
    auto* print = spreadsheet_button("Command2");
    auto* exit = exit_button("Command3");
    // Both buttons carry the same caption, so the tooltip tells the totals apart.
    totals->setToolTip(Text::Total);
    setLayout(column({
        row({heading("Label4", mileage_search_title()), stretch, Text::RouteNumber, route_box_, totals}),
        row({Text::CarCode, car_, first_day_, "~", last_day_, stretch, search}),
        {grid_, 1},
        row({stretch, print, exit}),
    }));
    order_tabs(this);
    prefer_size(680, 560);

    on(route_box_, &QComboBox::currentTextChanged, &Frm_fuel_search::Combo3_Change);
    on_click(search, &Frm_fuel_search::SSCommand1_Click);
    on_click(totals, &Frm_fuel_search::SSCommand4_Click);
    on_click(print, &Frm_fuel_search::Excel_Print);
}

void Frm_fuel_search::Form_Load()
{
    first_day_->set_date(QDate::currentDate());
    last_day_->set_date(QDate::currentDate());
    route_box_->set_items(route_choices(app_.database()));
}

// Runs at each change of the text: typing 12 sets the route to 1 and then to 12, with the cars
// offered anew each time.
void Frm_fuel_search::Combo3_Change(const QString& route)
{
    if (route.isEmpty())
        return;
    route_ = route;
    offer_cars(*car_, app_.database(), route);
}

void Frm_fuel_search::SSCommand1_Click()
{
    // An empty optional is less than a date. Without the first test a missing last day would be
    // told as a start after the end; this way list() reports either missing day as a date error.
    if (last_day_->date() && first_day_->date() > last_day_->date())
        return app_.dialogs().say(Text::StartAfterEnd);
    list(search_mileage);
}

void Frm_fuel_search::SSCommand4_Click()
{
    list(mileage_totals);
}

void Frm_fuel_search::list(MileageLines (*rule)(Database&, const MileageSearch&))
{
    if (!first_day_->date() || !last_day_->date())
        return app_.dialogs().warn(Text::DateError);

    const Busy busy;
    // Emptied first, so that a query that throws leaves nothing behind to export.
    lines_.clear();
    grid_->clear_rows();
    listed_ = {car_->text(), route_, *first_day_->date(), *last_day_->date()};
    lines_ = rule(app_.database(), listed_);
    show_lines(*grid_, lines_);
}

void Frm_fuel_search::Excel_Print()
{
    if (lines_.empty())
        return;
    const Busy busy;
    Excel_Open(app_, mileage_search_workbook(listed_, lines_));
}

} // namespace fenro
