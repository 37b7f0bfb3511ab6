#pragma once

#include "common/config.h"
#include "tripdb/records.h"
#include "tripdb/samples.h"

#include <bitset>
#include <vector>

namespace fenro {

inline constexpr const char* driving_segment = "0";
inline constexpr const char* non_driving_segment = "1";

/// A stretch of driving or of not driving. The times are hh:mm; the daily report fills the texts left empty.
struct Segment_Record {
    QString Seg_Start_Text;
    QString Seg_End_Text;
    QString Seg_Time_Text; ///< the duration
    QString Seg_Via1;
    QString Seg_Via2;
    QString Seg_Status;
    int Seg_Start_Minute = 0;
    int Seg_End_Minute = 0; ///< the last one
    QString Seg_Remark;
    QString Seg_Note;
    QString Seg_Distance; ///< km, to one decimal
    QString Seg_Kind;     ///< `driving_segment` or `non_driving_segment`
};

/// A run of idle minutes: in operation, with nothing driven.
struct Stop_Record {
    QString Stop_Start_Text; ///< the minute before the first
    QString Stop_End_Text;
    QString Stop_Time_Text;
    int Stop_Start_Minute = 0;
    int Stop_End_Minute = 0;
};

/// A day, and everything that follows from its samples.
struct DayGraph {
    /// As loaded, but for its Distance: that is the sum of the minutes, where they have one.
    DayRecord day;

    MinuteValues Minute_Speed{};
    /// In hundreds; all 0 without a sensor.
    MinuteValues Minute_RPM{};
    /// In 0.1 km, and so is the next.
    MinuteValues Minute_Distance{};
    MinuteValues Minute_Distance_Sum{};
    std::bitset<minutes_per_day> Minute_Flag;

    int start_minute = 0;
    /// 1440 for a day that runs past midnight.
    int end_minute = 0;
    /// The minute after the last one with a speed; 0 when there is none.
    int movement_end = 0;

    /// Either is empty when the day has none.
    std::vector<Segment_Record> Segment_List;
    std::vector<Stop_Record> Stop_List;
    /// The minutes of the driving segments, of the others, and of both (0 on a day without driving).
    int Sum_DriveTime = 0;
    int Sum_BDriveTime = 0;
    int Total_Time = 0;
    /// hhmmss; only hhmm when the day has no seconds.
    QString TStartTime;
    QString TEndTime;

    // The look-ups give 0 outside the day.
    int Speed_Search(int minute) const;
    int RPM_Search(int minute) const;
    /// The km driven up to and including that minute.
    double Distance_Search(int minute) const;
};

DayGraph analyse_day(DayRecord day, const Cls_Config& config);

} // namespace fenro
