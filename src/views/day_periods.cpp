/*
 * Turns the segments that analyse_day finds in a stored day into the period list that is shared
 * through the program object.
 */
#include "views/day_periods.h"

#include "graph/day_graph.h"
#include "tripdb/day_store.h"

namespace fenro {

void DB_Search_Data2(Program& app, const DayKey& key)
{
    // This is the shared list itself, so the result needs no return value, and a reference taken
    // earlier sees the new periods. A day without segments leaves it empty.
    std::vector<Day_Period_Record>& periods = Day_Period_List(app);
    periods.clear();
    const DayGraph graph = analyse_day(load_day(app.database(), key, app.Obj_Config), app.Obj_Config);
    for (const Segment_Record& segment : graph.Segment_List) {
        // Any kind other than driving_segment becomes a non-driving period, and its distance is
        // dropped.
        const bool driving = segment.Seg_Kind == driving_segment;
        periods.push_back({.start_time = segment.Seg_Start_Text,
                           .end_time = segment.Seg_End_Text,
                           .start_minute = segment.Seg_Start_Minute,
                           .end_minute = segment.Seg_End_Minute,
                           .duration = segment.Seg_Time_Text,
                           .distance = driving ? segment.Seg_Distance : QString(),
                           .kind = driving ? driving_period : non_driving_period});
    }
}

} // namespace fenro
