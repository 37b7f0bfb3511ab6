/*
 * Lets the user enter the summary of a day by hand and stores it in D_D1. The boxes speak in full
 * dates and kilometres, the table in YYMMDD and tenths of a kilometre, and the small functions at
 * the top convert between them. The constructor hands boxes, conversions and layout to
 * RegisterWindow through build; objection adds the checks that go beyond an entry's demand.
 */
#include "registers/frm_data_day.h"

#include "common/digit_texts.h"
#include "common/numbers.h"
#include "platform/widgets/layout.h"
#include "registers/code_lists.h"
#include "texts/registers.h"
#include "texts/standard.h"
#include "tripdb/records.h"

namespace fenro {
namespace {

// The rounding makes a whole number of what the multiplication gives: "12.3" is stored as "123".
QString km_as_tenths(const QString& km)
{
    return QString::number(round_half_even(number_of(km) * 10));
}

// Undoes km_as_tenths for the box and the list: "123" is shown as "12.3", and a text that gives no
// distance is shown as empty.
QString shown_km(const QString& tenths)
{
    const std::optional<double> km = tenths_as_km(tenths);
    return km ? format_number(*km, "0.0") : QString();
}

// Made of car, driver and start date. The start time is left out, so two summaries that differ
// only in their times get the same key.
QString key_of_day(const Record& day)
{
    return DayKey{day.text(2), day.text(3), day.text(4)}.text();
}

/// A stored time as a time box takes it, by the one reading of a day's times, which the list shows too: "830" is 08:30.
/// One that is no time leaves the box empty.
QString boxed_time(const QString& stored)
{
    // day_time gives hours and minutes only, and the box shows seconds, so "830" becomes "0830"
    // and then "083000".
    const std::optional<QString> hhmm = day_time(stored);
    return hhmm ? *hhmm + "00" : QString();
}

/// A date that is stored as YYMMDD.
Entry date_entry(int field, const QString& caption, DateBox* box)
{
    // Only the last six digits are stored, 20240305 as 240305. The century is lost, which is why
    // objection tests the dates with fits_ymd6.
    return {.field = field,
            .caption = caption,
            .box = box,
            .initial = Entry::now,
            .if_absent = Entry::now,
            .demand = Text::NoInputValue,
            .to_stored = [](const QString& date) { return date.right(6); }};
}

} // namespace

frmData_Day::frmData_Day(Program& app) : RegisterWindow(app, "frmData_Day", Text::OperationEntry)
{
    // A day without times lasts from its first second to its last. A day's time may be 24:00, its end.
    auto* start_time = new TimeBox("TDBTime1", TimeBox::Shows::Seconds, TimeBox::DayEnd::Taken);
    auto* end_time = new TimeBox("TDBTime2", TimeBox::Shows::Seconds, TimeBox::DayEnd::Taken);
    const auto time_entry = [](int field, TimeBox* box, const char* initial, const char* if_absent) {
        return Entry{.field = field,
                     .caption = Text::Time,
                     .box = box,
                     .initial = initial,
                     .if_absent = if_absent,
                     .from_stored = boxed_time};
    };
    const std::vector<Entry> entries = {
        date_entry(4, Text::Date, start_date_),
        time_entry(5, start_time, "0000", "000000"),
        date_entry(6, Text::Date, end_date_),
        time_entry(7, end_time, "2359", "235959"),
        car_entry(2, car_),
        driver_entry(3, driver_),
        {.field = 8, .box = distance_, .initial = "0", .to_stored = km_as_tenths, .from_stored = shown_km},
    };
    build({
        .table = {.name = "D_D1", .date_field = 4, .order_field = 5},
        .load_location = 1007,
        .button_location = 1008,
        .columns = {{2, Text::CarCode},
                    {3, Text::DriverCode},
                    {5, Text::StartTime, day_time_text},
                    {7, Text::EndTime, day_time_text},
                    {8, Text::OperationDistance, shown_km, Qt::AlignRight}},
        .listed_date = date_entry(4, Text::OperationDate, new DateBox("TDBDate_Dri")),
        .entries = entries,
        .arrangement = column({
            group(Text::StartTime, form({{Text::Date, start_date_}, {Text::Time, start_time}}, 2)),
            group(Text::EndTime, form({{Text::Date, end_date_}, {Text::Time, end_time}}, 2)),
            form({{Text::CarCode, car_}, {Text::DriverCode, driver_}}),
            group(Text::OperatingDistance, row({{distance_, 1}, "Km"})),
            stretch,
        }),
        .has_key_box = false,
        .key_of = key_of_day,
        .enter_moves_on = false,
        .adds_only = true,
    });
}

void frmData_Day::load_choices()
{
    offer_car_register(*car_, app_.database(), Detail::Main);
    offer_driver_register(*driver_, app_.database(), Detail::Main);
}

// The first check that fails decides which box is refused; no value means that nothing is objected
// to here.
std::optional<RegisterWindow::Refusal> frmData_Day::objection() const
{
    // An empty box counts as zero, and neither is accepted as a distance.
    if (distance_->value().value_or(0) == 0)
        return Refusal{distance_, {Text::NoInputValue, MessageIcon::Information}};
    // An empty date passes here, since the demand of date_entry covers it. A date that does not
    // fit into six digits is refused.
    for (DateBox* box : {start_date_, end_date_})
        if (box->date() && !fits_ymd6(*box->date()))
            return Refusal{box, {Text::InvalidDateOrTime, MessageIcon::Information}};
    return std::nullopt;
}

} // namespace fenro
