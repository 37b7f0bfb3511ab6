#pragma once

#include "analysis/selection_window.h"
#include "statistics/frm_report_reference.h"
#include "support/controls.h"
#include "tripdb/records.h"
#include "tripdb/samples.h"

#include <algorithm>

// The day that the tests of damaged figures store, and the statistics that they read it back in.
namespace fenro {

/// A pack day of the key from 08:00 to 10:00: 80 minutes at 70 km/h, ten of them at 90, over the limit of 80.
inline DayRecord ten_minutes_over_the_limit(const QString& key)
{
    const DayKey day = DayKey::from_text(key);
    MinuteValues speeds{};
    std::fill_n(&speeds[480], 80, 70);
    std::fill_n(&speeds[500], 10, 90);
    return {.CarCode = day.car,
            .DriveCode = day.driver,
            .StartDay = day.date,
            .StartTime = "0800",
            .EndDay = day.date,
            .EndTime = "1000",
            .Sec_Data = hex_pairs(speeds)};
}

/// Builds the daily statistics of driver 0011 from the 1st to the 9th of March 2024, as the user asks for them.
inline void build_driver_days_of_march(Program& app)
{
    auto& statistics = show_selection_window<frmReport_Reference>(app, ST_DRIVER_DAY);
    type(statistics, "TDBDate1_0", "03012024");
    type(statistics, "TDBDate1_1", "03092024");
    type(statistics, "tdbtxt2", "0011");
    click(statistics, "Command1_2");
}

} // namespace fenro
