#include "evaluation/frm_register_average.h"

#include "common/config.h"
#include "evaluation/rescoring.h"
#include "platform/widgets/progress.h"
#include "texts/evaluation.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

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

std::vector<Entry> criteria_entries()
{
    std::vector<Entry> entries = {{key_field, Text::CriteriaDate, new DateBox("TDBDate1"), Entry::now, Entry::now}};
    for (std::size_t box = 0; box < new_criteria_row.size(); ++box)
        entries.push_back({static_cast<int>(box) + 2, criteria_captions[box],
                           new NumberBox("TDBNum_Car_" + QString::number(box), 5),
                           QString::number(new_criteria_row[box])});
    return entries;
}

std::vector<ListColumn> criteria_columns(const std::vector<Entry>& entries)
{
    std::vector<ListColumn> columns;
    for (const Entry& entry : entries)
        columns.push_back({entry.field, entry.caption, nullptr, Qt::AlignRight});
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
