/*
 * Describes the S_D11 window to RegisterWindow: its boxes, list columns and key rule go into one
 * build call, and load_choices fills the three drop-downs from the database. A period is known by
 * its car, driver, date and start time.
 */
#include "registers/frm_data_nondrive.h"

#include "common/digit_texts.h"
#include "registers/code_lists.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// Car, driver, YYMMDD and hhmm.
QString period_key(const Record& period)
{
    // Car "0012", driver "0034", 20240305 and "0830" give "001200342403050830". The date loses its
    // century here, though the box gives all eight digits to the field.
    return period.text(3) + period.text(4) + period.text(2).right(6) + period.text(5);
}

} // namespace

frmData_NonDrive::frmData_NonDrive(Program& app) : RegisterWindow(app, "frmData_NonDrive", Text::NonOperationEntry)
{
    // The field numbers tie the boxes to the table, not their positions: field 7, the end time,
    // stands before field 6. The start time, which ends the key, may not be empty.
    const std::vector<Entry> entries = {
        {2, Text::OperationDate, new DateBox("TDBDate2"), Entry::now, Entry::now},
        car_entry(3, car_),
        driver_entry(4, driver_),
        {.field = 5,
         .caption = Text::EntryStartTime,
         .box = new TimeBox("TDBTime1"),
         .initial = Entry::now,
         .if_absent = Entry::now,
         .demand = Text::NoInputValue},
        {7, Text::EntryEndTime, new TimeBox("TDBTime2")},
        {6, Text::NonOperationCode, reason_},
        {8, Text::DayRemarks, new TextBox("TDBTxt_Car")},
    };
    build({
        .table = {.name = "S_D11", .date_field = 2},
        .load_location = 1016,
        .button_location = 1017,
        .columns = {{2, Text::OperationDate, listed_date},
                    {3, Text::CarCode},
                    {4, Text::DriverCode},
                    {5, Text::OperatingHours, Time_To_HM},
                    {6, Text::NonOperationCode},
                    {7, Text::NonOperatingHours, Time_To_HM},
                    {8, Text::DayRemarks}},
        .listed_date = Entry{2, Text::OperationDate, new DateBox("TDBDate1")},
        .entries = entries,
        .key_of = period_key,
        .deletes_entered_key = true,
    });
}

void frmData_NonDrive::load_choices()
{
    offer_car_register(*car_, app_.database(), Detail::Full);
    offer_driver_register(*driver_, app_.database(), Detail::Full);
    offer_non_operation_codes(*reason_, app_.database());
}

} // namespace fenro
