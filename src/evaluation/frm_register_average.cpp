#include "evaluation/frm_register_average.h"

#include "common/config.h"
#include "common/numbers.h"
#include "evaluation/rescoring.h"
#include "platform/widgets/progress.h"
#include "texts/evaluation.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <algorithm>
#include <utility>

namespace fenro {
namespace {

/// D_F2..D_F15.
constexpr TextId criteria_captions[] = {
    Text::StandardMarks,
    Text::StandardDistance,
    Text::StandardSpeed,
    Text::StandardEngineSpeed,
    Text::QuickAccelerationDeduction,
    Text::QuickBrakeDeduction,
    Text::LongOverspeedDeduction,
    Text::OverRotationDeduction,
    Text::OverspeedDeduction,
    Text::FuelUsageExpense,
    Text::FuelDeduction,
    Text::CollisionDeduction,
    Text::UnderDriveDeduction,
    Text::GraphMinimumMarks,
};
static_assert(std::size(criteria_captions) == new_criteria_row.size());

/// Box k holds field k + 2.
constexpr int first_figure_field = 2;

/// A stored figure as it is put in force, so that the list and the boxes never show a figure that the scoring does not
/// use. An empty one stays empty.
template <int Field>
QString figure_in_force(const QString& stored)
{
    const std::optional<int> figure = criterion_in_force(Field, stored);
    return stored.trimmed().isEmpty() || !figure ? QString() : QString::number(*figure);
}

template <std::size_t... Box>
constexpr std::array<Conversion, sizeof...(Box)> conversions_of(std::index_sequence<Box...>)
{
    return {&figure_in_force<static_cast<int>(Box) + first_figure_field>...};
}

constexpr auto shown_in_force = conversions_of(std::make_index_sequence<new_criteria_row.size()>());

std::vector<Entry> criteria_entries()
{
    std::vector<Entry> entries = {{key_field, Text::CriteriaDate, new DateBox("TDBDate1"), Entry::now, Entry::now}};
    for (std::size_t box = 0; box < new_criteria_row.size(); ++box)
        entries.push_back({.field = static_cast<int>(box) + first_figure_field,
                           .caption = criteria_captions[box],
                           .box = new NumberBox("TDBNum_Car_" + QString::number(box), 5),
                           .initial = QString::number(new_criteria_row[box]),
                           .from_stored = shown_in_force[box]});
    return entries;
}

std::vector<ListColumn> criteria_columns(const std::vector<Entry>& entries)
{
    std::vector<ListColumn> columns;
    for (const Entry& entry : entries)
        columns.push_back({entry.field, entry.caption, entry.from_stored, Qt::AlignRight});
    columns.front() = {key_field, Text::CriteriaDate, listed_date};
    columns.back().caption = Text::Marks;
    return columns;
}

} // namespace

frmRegister_Average::frmRegister_Average(Program& app)
    : RegisterWindow(app, "frmRegister_Average", Text::CriteriaManagement)
{
    fix_frame();
    auto* rescore = new PictureButton("Command3", Icon::Calculate, Text::ApplyNewCriteria);
    on_click(rescore, &frmRegister_Average::Command3_Click);

    const std::vector<Entry> entries = criteria_entries();
    figures_.assign(entries.begin() + 1, entries.end());
    build({
        .table = {"S_D10"},
        .load_location = 1030,
        .button_location = 1031,
        .columns = criteria_columns(entries),
        .list_title = Text::CriteriaDate,
        .entries = entries,
        .entries_title = Text::CriteriaManagement,
        .extra_buttons = {rescore},
    });
    prefer_size(1110, 540);
}

// The boxes take five digits without a sign, which the standard speed may outgrow.
std::optional<RegisterWindow::Refusal> frmRegister_Average::objection() const
{
    for (const Entry& figure : figures_) {
        const FigureRange range = criterion_range(figure.field);
        const std::optional<double> typed = to_number(figure.text());
        if (typed && (*typed < range.lowest || *typed > range.highest)) {
            const QString lowest = QString::number(std::max(range.lowest, 0));
            return Refusal{figure.widget(),
                           {Text::FigureOutOfRange.arg(figure.caption, lowest, QString::number(range.highest)),
                            MessageIcon::Information}};
        }
    }
    return std::nullopt;
}

void frmRegister_Average::before_exit()
{
    app_.Obj_Config.load_criteria(app_.database());
}

void frmRegister_Average::Command3_Click()
{
    int days = 0;
    const auto rescore = [&] {
        Busy busy;
        days = rescore_days(app_.database(), app_.criteria(), busy.pumper());
    };
    const bool rescored = app_.attempt_only<UnknownSpeedLimit>(unnumbered_location, rescore, Text::NothingRescored);
    if (rescored)
        app_.dialogs().say(days > 0 ? Text::OperationSuccess : Text::NoData);
}

} // namespace fenro
