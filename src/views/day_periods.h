#pragma once

#include "common/program.h"
#include "tripdb/records.h"

#include <vector>

namespace fenro {

// The kinds read the same in every language.
inline constexpr const char* driving_period = "운행";
inline constexpr const char* non_driving_period = "비운행";

struct Day_Period_Record {
    /// hh:mm, as is the duration.
    QString start_time;
    QString end_time;
    int start_minute = 0;
    int end_minute = 0;
    QString duration;
    /// In km; empty for a non-driving period.
    QString distance;
    QString kind;
};

/// The periods that DB_Search_Data2 found last.
inline std::vector<Day_Period_Record>& Day_Period_List(Program& app)
{
    return app.service<std::vector<Day_Period_Record>>();
}

/// Rebuilds Day_Period_List as the day's alternating driving and non-driving periods.
void DB_Search_Data2(Program& app, const DayKey& key);

} // namespace fenro
