#include "graph/day_graph.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace fenro {
namespace {

/// Movement ends a non-driving segment when it goes on for this many minutes more.
constexpr int lasting_movement = 4;

int value_at(const MinuteValues& values, int minute)
{
    return minute >= 0 && minute < minutes_per_day ? values[minute] : 0;
}

/// The time hhmm of a stored one; the empty text, as for a day without that time, when it is no time. That fails the
/// analysis of the day, which the log names and which goes on.
QString read_time(const DayRecord& day, const QString& time, const char* field)
{
    const std::optional<QString> hhmm = day_time(time);
    if (!hhmm)
        Error_Location(1097, QString("%1 of %2 is no time").arg(field, day.key().text()));
    return hhmm.value_or(QString());
}

void read_samples(DayGraph& graph, const Cls_Config& config)
{
    const DayRecord& day = graph.day;
    graph.Minute_Speed = minute_speeds(day.Sec_Data);
    if (config.C_RPM)
        graph.Minute_RPM = minute_engine_speeds(day.Sec_RPM_Data);

    const QString distances = pack_form_distances(day.Sec_Distance_Data);
    graph.Minute_Flag = operation_flags(distances);
    std::ranges::transform(minute_metres(distances), graph.Minute_Distance.begin(),
                           [](int metres) { return metres / 100; });
    std::partial_sum(graph.Minute_Distance.begin(), graph.Minute_Distance.end(), graph.Minute_Distance_Sum.begin());

    for (int minute = 0; minute < minutes_per_day; ++minute)
        if (graph.Minute_Speed[minute] > 0)
            graph.movement_end = minute + 1;
}

std::vector<Stop_Record> idle_runs(const DayGraph& graph)
{
    // The day's last minute only closes a run.
    const auto is_idle = [&](int minute) {
        return minute < minutes_per_day - 1 && graph.Minute_Flag[minute] && graph.Minute_Distance[minute] == 0;
    };

    std::vector<Stop_Record> runs;
    for (int minute = 0; minute < minutes_per_day; ++minute) {
        if (!is_idle(minute))
            continue;
        const int first = minute;
        while (is_idle(minute + 1))
            ++minute;
        runs.push_back({Minute_To_HM(std::max(first - 1, 0)), Minute_To_HM(minute), duration_text(minute - first + 1),
                        first, minute});
    }
    return runs;
}

void add_segment(DayGraph& graph, int start, int last, bool driving)
{
    // The minute in which the day starts is not counted as time, but what was driven in it is.
    const int first = graph.Segment_List.empty() ? start + 1 : start;
    const int minutes = last - first + 1;
    int tenths_km = 0;
    for (int minute = start; minute <= last; ++minute)
        tenths_km += value_at(graph.Minute_Distance, minute);

    graph.Segment_List.push_back({.Seg_Start_Text = Minute_To_HM(start),
                                  .Seg_End_Text = Minute_To_HM(last),
                                  .Seg_Time_Text = duration_text(minutes),
                                  .Seg_Start_Minute = first,
                                  .Seg_End_Minute = last,
                                  .Seg_Distance = format_number(tenths_km / 10.0, "###0.0"),
                                  .Seg_Kind = driving ? driving_segment : non_driving_segment});
    (driving ? graph.Sum_DriveTime : graph.Sum_BDriveTime) += minutes;
}

/// The first of the `minutes` after `from` in which the car moves again, or stands again, after a change at `from`;
/// none when the change lasts.
std::optional<int> change_ends(const DayGraph& graph, int from, int minutes)
{
    const bool moves = graph.Speed_Search(from) > 0;
    for (int minute = from + 1; minute <= from + minutes; ++minute)
        if ((graph.Speed_Search(minute) > 0) != moves)
            return minute;
    return std::nullopt;
}

void cut_into_segments(DayGraph& graph, int lasting_stop)
{
    const int end = graph.movement_end;
    int start = graph.start_minute;
    if (start > end)
        return;

    bool driving = graph.Speed_Search(start) > 0;
    for (int minute = start; minute < end; ++minute) {
        if ((graph.Speed_Search(minute) > 0) == driving)
            continue;
        const int wait = driving ? lasting_stop : lasting_movement;
        if (wait >= end - minute) // too near the end to begin a segment of its own
            return add_segment(graph, start, end - 1, driving);
        if (const std::optional<int> back = change_ends(graph, minute, wait)) {
            minute = *back; // a short change belongs to the segment, and is not looked at again
            continue;
        }
        add_segment(graph, start, minute - 1, driving);
        start = minute;
        driving = !driving;
    }
    add_segment(graph, start, end, driving);
}

/// The seconds of a minute in which the car stood, judged by how far its distance falls short of its speed.
int standing_seconds(const DayGraph& graph, int minute)
{
    const double full_tenths_km = round_half_away(graph.Speed_Search(minute) / 6.0);
    const double shortfall = full_tenths_km - value_at(graph.Minute_Distance, minute);
    if (shortfall <= 1)
        return 0;
    const double metres_per_second = round_half_away(full_tenths_km * 100 / 60);
    return std::min(round_half_even(shortfall * 100 / metres_per_second), 59);
}

/// "00" as the start second and "59" as the end second say that the recorder gave none; then they are estimated. The
/// end of the day, 24:00, has no second after it: its second is 00.
void set_times(DayGraph& graph, const QString& start_time, const QString& end_time)
{
    int first_driven = -1;
    int last_driven = -1;
    for (int minute = 1; minute < minutes_per_day; ++minute)
        if (graph.Minute_Distance[minute] > 0) {
            first_driven = first_driven < 0 ? minute : first_driven;
            last_driven = minute;
        }
    const int start = standing_seconds(graph, first_driven);
    const int end = graph.Speed_Search(last_driven) > 0 ? std::min(60 - standing_seconds(graph, last_driven), 59) : 0;

    const DayRecord& day = graph.day;
    const auto with_second = [](const QString& hhmm, const QString& second) {
        if (hhmm.isEmpty() || second.trimmed().isEmpty())
            return hhmm;
        return hhmm + (hhmm == "2400" ? QString("00") : second.trimmed());
    };
    graph.TStartTime = with_second(start_time, day.StartSec == "00" ? zero_filled(start, 2) : day.StartSec);
    graph.TEndTime = with_second(end_time, day.EndSec == "59" ? zero_filled(end, 2) : day.EndSec);
}

} // namespace

int DayGraph::Speed_Search(int minute) const
{
    return value_at(Minute_Speed, minute);
}

int DayGraph::RPM_Search(int minute) const
{
    return value_at(Minute_RPM, minute);
}

double DayGraph::Distance_Search(int minute) const
{
    return value_at(Minute_Distance_Sum, minute) / 10.0;
}

DayGraph analyse_day(DayRecord day, const Cls_Config& config)
{
    DayGraph graph{.day = std::move(day)};
    const QString start_time = read_time(graph.day, graph.day.StartTime, "D_D1.D_F5");
    const QString end_time = read_time(graph.day, graph.day.EndTime, "D_D1.D_F7");
    graph.start_minute = minute_of_day(start_time);
    graph.end_minute = minute_of_day(end_time);
    if (graph.end_minute < graph.start_minute || graph.day.ends_next_day())
        graph.end_minute = minutes_per_day;

    if (!graph.day.Sec_Data.isEmpty()) {
        read_samples(graph, config);
        graph.Stop_List = idle_runs(graph);
        cut_into_segments(graph, config.NonDrive_Minutes);
    }
    if (graph.Sum_DriveTime > 0)
        graph.Total_Time = graph.Sum_DriveTime + graph.Sum_BDriveTime;
    if (const int total = graph.Minute_Distance_Sum.back(); total > 0)
        graph.day.Distance = zero_filled(total, 6);
    set_times(graph, start_time, end_time);
    return graph;
}

} // namespace fenro
