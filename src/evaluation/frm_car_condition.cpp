/*
 * Ranks the cars or drivers of a month, and leads from a ranked row to its days and from the table
 * to a spreadsheet. A query is checked first, may then rescore the month, and ranks it last. The
 * result is kept in ranking_ together with the query that made it, and both the grid and the
 * workbook are built from it through shown_ranking().
 */
#include "evaluation/frm_car_condition.h"

#include "common/child_windows.h"
#include "common/excel.h"
#include "common/numbers.h"
#include "evaluation/controls.h"
#include "evaluation/rescoring.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/progress.h"
#include "platform/widgets/text_grid.h"
#include "texts/evaluation.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"
#include "views/frm_daystatus.h"

#include <QCheckBox>

namespace fenro {
namespace {

constexpr const char* all_ranks = "ALL";
// The link column follows the ranking's own columns, so their count is its index.
constexpr int day_list_column = Ranking::column_count;

} // namespace

frm_CarCondition::frm_CarCondition(Program& app)
    : ChildWindow(app, "frm_CarCondition", Text::MonthlyOperationStatus), month_(open_list("Combo4")),
      route_(open_list("Combo3")), ranked_(open_list("Combo5", {Text::Car, Text::Driver})),
      basis_(open_list("Combo2", basis_names())), shown_ranks_(open_list("Combo1", {"5", "10", "15", "20", all_ranks})),
      rescore_(check_box("Check1", Text::ApplyNewCriteria)), grid_(new TextGrid("VSFlexGrid1"))
{
    fix_frame();
    auto* query = query_button();
    auto* spreadsheet = spreadsheet_button("Command5");
    auto* exit = exit_button("Command3");

    auto* choices = form({{Text::YearMonth, month_},
                          {Text::RouteNumber, route_},
                          {Text::RankingSubject, ranked_},
                          {Text::BadDriving, basis_},
                          {Text::CarCount, shown_ranks_}},
                         3);
    setLayout(column({
        row({choices, stretch, rescore_, query}),
        {grid_, 1},
        row({stretch, spreadsheet, exit}),
    }));
    order_tabs(this);
    prefer_size(1060, 560);

    on_click(query, &frm_CarCondition::SSCommand1_Click);
    on_click(spreadsheet, &frm_CarCondition::Excel_Print);
    on(grid_, &TextGrid::cell_activated, &frm_CarCondition::VSFlexGrid1_OnCellClick);
}

void frm_CarCondition::Form_Load()
{
    show_ranking({});
    // No month is chosen after this, so a query is refused until the user picks or types one.
    offer_months_and_routes(*month_, *route_, app_.database());
}

void frm_CarCondition::SSCommand1_Click()
{
    // The old ranking goes first, so a refused or failed query does not leave rows standing under
    // choices they were not made from.
    show_ranking({});
    if (const auto message = refusal())
        return app_.dialogs().say(*message);

    Busy busy;
    const RankingQuery query = chosen_query();
    const auto rescore = [&] {
        rescore_month(app_.database(), app_.criteria(), query.month, query.route, busy.pumper());
    };
    // Rescoring has to come before the ranking. An unknown speed limit ends the query here with
    // the grid still empty, and any other failure goes on to the caller.
    if (rescore_->isChecked() &&
        !app_.attempt_only<UnknownSpeedLimit>(unnumbered_location, rescore, Text::NothingRescored))
        return;
    show_ranking(rank_month(app_.database(), query));
}

// The code is a car's or a driver's as it was ranked, but the month is the one chosen now.
void frm_CarCondition::VSFlexGrid1_OnCellClick(int row, int column)
{
    const QString code = grid_->text(row, Ranking::code_column);
    if (column != day_list_column || code.isEmpty())
        return;

    // The subject comes from the stored query, because the list may have been switched from cars
    // to drivers since. ranking_ has a value here, as rows with a code come only from a stored
    // ranking; show_ranking() must keep changing the two together.
    const Ranked ranked = ranking_->query.ranked;
    const Month month{month_->currentText()};
    const QList<QStringList> days = ranked_days(app_.database(), ranked, code, month);
    if (days.isEmpty())
        return app_.dialogs().inform(Text::NoData);

    auto& list = app_.windows().load<frm_daystatus>();
    if (ranked == Ranked::Cars)
        list.list_car(code, month.text, days);
    else
        list.list_driver(code, month.text, days);
    app_.windows().Child_Show(list);
}

void frm_CarCondition::Excel_Print()
{
    Excel_Open(app_, shown_ranking().workbook());
}

RankingQuery frm_CarCondition::chosen_query() const
{
    const QString count = shown_ranks_->currentText();
    // This must cope with unchecked choices, because the headings of an empty grid are made from
    // it before refusal() has run. A text that is no basis gives -1 from findText and is raised to
    // 0, the first basis. The cast needs basis_names() in the order of RankingBasis. Any subject
    // other than the car text counts as drivers.
    return {.month = {month_->currentText()},
            .route = route_->currentText(),
            .ranked = ranked_->currentText() == Text::Car.str() ? Ranked::Cars : Ranked::Drivers,
            .basis = static_cast<RankingBasis>(std::max(0, basis_->findText(basis_->currentText()))),
            .basis_text = basis_->currentText(),
            .shown_ranks = count == all_ranks ? std::nullopt : std::optional(integer_of(count))};
}

std::optional<TextId> frm_CarCondition::refusal() const
{
    // The lists take typed text, so the basis must match one of its items.
    if (basis_->findText(basis_->currentText()) < 0)
        return Text::ChooseOperationStatus;
    if (month_->currentText().isEmpty())
        return Text::ChooseYearMonth;
    // Any row of digits passes, such as "7", which is not in the list; an empty text, "-5" and
    // "1.5" are refused.
    if (const QString count = shown_ranks_->currentText(); count != all_ranks && !is_digits(count))
        return Text::EnterRankCount;
    return std::nullopt;
}

void frm_CarCondition::show_ranking(std::optional<Ranking> ranking)
{
    ranking_ = std::move(ranking);
    // This is a copy, so the link cells added below get neither into ranking_ nor into the
    // workbook.
    Ranking shown = shown_ranking();
    for (QStringList& cells : shown.rows)
        cells << Text::DailyDataView;

    grid_->set_headings(shown.headings() << Text::DailyDataView);
    grid_->set_link_column(day_list_column);
    grid_->set_rows(shown.rows);
    if (!shown.average_row.isEmpty())
        grid_->set_summary_row(grid_->append_row(shown.average_row));
}

// An empty grid is headed by the present choices.
Ranking frm_CarCondition::shown_ranking() const
{
    // The argument of value_or is evaluated even when a ranking is stored, so chosen_query() runs
    // on every call.
    return ranking_.value_or(Ranking{chosen_query()});
}

} // namespace fenro
