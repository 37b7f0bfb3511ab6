#include "views/cursor_values.h"

#include "common/digit_texts.h"
#include "common/numbers.h"

namespace fenro {

QString day_distance_text(const DayGraph& graph)
{
    return number_text(number_of(graph.day.Distance) / 10);
}

QString distance_text_at(const DayGraph& graph, int minute)
{
    if (minute < graph.start_minute)
        return "0";
    const double km = graph.Distance_Search(minute);
    const bool reaches_total = km > graph.Distance_Search(minute - 1) && km >= number_of(graph.day.Distance) / 10;
    return minute >= graph.end_minute || reaches_total ? day_distance_text(graph) : format_number(km, "###0.0");
}

QTime time_of(const SecondRecord& record, int second)
{
    const int stop = 60 * minute_of_day(record.Sec_EndTime) + integer_of(record.Sec_EndTime.mid(4));
    return QTime(0, 0).addSecs(stop - seconds_per_hour + second);
}

} // namespace fenro
