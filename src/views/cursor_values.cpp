/*
 * Works out the distance and the time of day to show for a cursor position.
 */
#include "views/cursor_values.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

namespace fenro {

QString day_distance_text(const DayGraph& graph)
{
    const std::optional<double> km = day_km(graph.day.Distance);
    return km ? number_text(*km) : QString();
}

QString distance_text_at(const DayGraph& graph, int minute)
{
    if (minute < graph.start_minute)
        return "0";
    const double km = graph.Distance_Search(minute);
    const std::optional<double> day = day_km(graph.day.Distance);
    // Only a minute that itself adds distance can switch to the day's figure here.
    const bool reaches_total = day && km > graph.Distance_Search(minute - 1) && km >= *day;
    return minute >= graph.end_minute || reaches_total ? day_distance_text(graph) : format_number(km, "###0.0");
}

QTime time_of(const SecondRecord& record, int second)
{
    // With a stop at 00:10:00, second 0 gives 600 - 3600 = -3000, which QTime wraps to 23:10:00.
    const int stop = 60 * minute_of_day(record.Sec_EndTime) + integer_of(record.Sec_EndTime.mid(4));
    return QTime(0, 0).addSecs(stop - seconds_per_hour + second);
}

} // namespace fenro
