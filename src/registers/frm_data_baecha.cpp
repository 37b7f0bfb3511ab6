/*
 * Sets up the register window for the table S_D12 by handing RegisterWindow one description of its
 * boxes, list columns and key rule. The constructor ties each box to a field number and then calls
 * build; load_choices fills the car list from the database.
 */
#include "registers/frm_data_baecha.h"

#include "common/digit_texts.h"
#include "registers/code_lists.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// Car and YYYYMMDD, as they were when the plan was added.
QString plan_key(const Record& plan)
{
    // Both parts are joined without a separator: car "0012" on 20240305 gives "001220240305".
    return plan.text(3) + plan.text(2);
}

} // namespace

frmData_Baecha::frmData_Baecha(Program& app) : RegisterWindow(app, "frmData_Baecha", Text::DispatchEntry)
{
    // The two times have no initial value, so a new plan starts with the times that the boxes
    // still hold, while its date starts with the present day.
    const std::vector<Entry> entries = {
        {.field = 2,
         .caption = Text::DispatchDate,
         .box = new DateBox("TDBDate2_0"),
         .initial = Entry::now,
         .if_absent = Entry::now,
         .demand = Text::NoInputValue},
        car_entry(3, car_),
        {.field = 4, .caption = Text::SegmentStartTime, .box = new TimeBox("TDBTime1_0"), .initial = std::nullopt},
        {.field = 5, .caption = Text::SegmentEndTime, .box = new TimeBox("TDBTime1_1"), .initial = std::nullopt},
        {6, Text::DispatchNumber, new TextBox("TDBTxt_Car_3")},
        {7, Text::Division, new ChoiceBox("Combo1", {Text::Executed, Text::NotExecuted})},
        {8, Text::DayRemarks, new TextBox("TDBTxt_Car_4")},
    };
    build({
        .table = {.name = "S_D12", .date_field = 2},
        .load_location = 1005,
        .button_location = 1006,
        .columns = {{2, Text::DispatchDate, listed_date},
                    {3, Text::CarCode},
                    {4, Text::SegmentStartTime, Time_To_HM},
                    {5, Text::SegmentEndTime, Time_To_HM}},
        .listed_date = Entry{2, Text::DispatchDate, new DateBox("TDBDate1")},
        .entries = entries,
        .has_key_box = false,
        .key_of = plan_key,
        .deletes_by_field = 3,
        .opening_shows_row = false,
        .enter_moves_on = false,
    });
}

void frmData_Baecha::load_choices()
{
    offer_car_register(*car_, app_.database(), Detail::Main);
}

} // namespace fenro
