#include "evaluation/frm_overspeed.h"

#include "common/excel.h"
#include "evaluation/controls.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/progress.h"
#include "platform/widgets/text_grid.h"
#include "texts/standard.h"
#include "tripdb/car_combo.h"

namespace fenro {
namespace {

constexpr int first_standard_speed = 100;

} // namespace

frm_overspeed::frm_overspeed(Program& app)
    : ChildWindow(app, "frm_overspeed", Text::OverspeedDetailAnalysis), month_(open_list("Combo4")),
      car_(new ColumnCombo("TDBCombo4")), route_(open_list("Combo3")), standard_speed_(new NumberBox("Text1", 3)),
      grid_(new TextGrid("VSFlexGrid1")), totals_(new TextGrid("VSFlexGrid2"))
{
    fix_frame();
    auto* query = query_button();
    auto* spreadsheet = spreadsheet_button("Command5");
    auto* exit = exit_button("Command3");
    car_->accept_typed_text();
    standard_speed_->set_value(first_standard_speed);
    totals_->set_visible_rows(1);

    setLayout(column({
        row({Text::YearMonth, month_, Text::CarCode, car_, Text::RouteNumber, route_, Text::StandardSpeed,
             standard_speed_, "km/h", stretch, query}),
        {grid_, 1},
        totals_,
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(1060, 560);

    on(route_, &QComboBox::currentTextChanged, &frm_overspeed::Combo3_Click);
    on_click(query, &frm_overspeed::SSCommand1_Click);
    on_click(spreadsheet, &frm_overspeed::Excel_Print);
}

// Showing the first route fills the car list.
void frm_overspeed::Form_Load()
{
    show_analysis({});
    offer_months_and_routes(*month_, *route_, app_.database());
}

void frm_overspeed::Combo3_Click(const QString& route)
{
    if (!route.isEmpty())
        offer_cars(*car_, app_.database(), route);
}

void frm_overspeed::SSCommand1_Click()
{
    if (month_->currentText().isEmpty())
        return app_.dialogs().say(Text::ChooseYearMonth);
    if (!standard_speed_->value())
        return app_.dialogs().say(Text::EnterStandardSpeed);

    const Busy busy;
    show_analysis({});
    show_analysis(analyse_over_speed(app_.database(), chosen_cars(), {month_->currentText()},
                                     static_cast<int>(*standard_speed_->value())));
}

void frm_overspeed::Excel_Print()
{
    if (analysis_)
        Excel_Open(app_, analysis_->workbook());
}

QStringList frm_overspeed::chosen_cars() const
{
    if (!car_->text().isEmpty())
        return {car_->text()};
    QStringList cars;
    for (int item = 0; item < car_->count(); ++item)
        cars << car_->itemText(item);
    return cars;
}

void frm_overspeed::show_analysis(std::optional<OverSpeedAnalysis> analysis)
{
    analysis_ = std::move(analysis);
    const OverSpeedAnalysis shown = analysis_.value_or(OverSpeedAnalysis{.standard_speed = first_standard_speed});
    grid_->set_headings(shown.headings(analysis_ ? Text::AndAbove.str() : "-"));
    grid_->align_right_from(2);
    grid_->set_rows(shown.rows);
    totals_->set_headings(shown.total_headings());
    totals_->set_label_column(0);
    totals_->align_right_from(1);
    totals_->set_rows({QStringList{Text::Subtotal} + (analysis_ ? shown.total.texts() : QStringList())});
}

} // namespace fenro
