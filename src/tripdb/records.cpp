/*
 * Derives a day's scoring figures, driver names and midnight crossing from its stored texts.
 */
#include "tripdb/records.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

namespace fenro {

DayFigures DayRecord::figures(int over_speed_minutes) const
{
    return {.over_speed_minutes = over_speed_minutes,
            .sudden_accelerations = whole_count_of(Acceleration),
            .sudden_brakings = whole_count_of(Brack),
            .long_over_speeds = whole_count_of(LKEngin),
            .distance_tenths_km = day_tenths_km(Distance)};
}

std::optional<int> DayRecord::CAL_AVG(const Criteria& criteria) const
{
    return evaluation_mark(figures(OverSpeed_Count), criteria);
}

QString DayRecord::shift_drivers() const
{
    // One name alone keeps the slash, as "A/" or "/B", so its shift stays recognisable.
    const QString names = day_shift_driver.trimmed() + '/' + night_shift_driver.trimmed();
    return names == "/" ? QString() : names;
}

bool DayRecord::ends_next_day() const
{
    const QDate start = Text_To_Date(StartDay);
    // The validity test is needed because two unreadable dates would both be null and compare
    // equal.
    return start.isValid() && start.addDays(1) == Text_To_Date(EndDay);
}

} // namespace fenro
