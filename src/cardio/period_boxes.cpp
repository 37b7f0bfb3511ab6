#include "cardio/period_boxes.h"

#include "common/digit_texts.h"
#include "platform/widgets/layout.h"
#include "texts/cardio.h"
#include "texts/standard.h"

namespace fenro {
namespace {

/// Keys leave the century out, so a date of 1924 would select the days of 2024.
bool holds_key_date(const DateBox& box)
{
    return box.date() && fits_ymd6(*box.date());
}

} // namespace

PeriodBoxes::PeriodBoxes()
{
    for (DateBox* box : {first, last})
        box->set_date(QDate::currentDate());
}

QLayout* PeriodBoxes::form_with(QWidget* car) const
{
    return form({{Text::CarCode, car}, {Text::RangeStartDate, first}, {Text::RangeEndDate, last}});
}

bool PeriodBoxes::check(Dialogs& dialogs) const
{
    if (!holds_key_date(*first) || !holds_key_date(*last))
        dialogs.warn(Text::EnterBothDates);
    else if (first->date() > last->date())
        dialogs.say(Text::ReadEndTooLate);
    else
        return true;
    return false;
}

} // namespace fenro
