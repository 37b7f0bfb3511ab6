#pragma once

#include "tripdb/marks.h"

#include <QString>

namespace fenro {

/// What names a recorded day; its text is D_F1 of every day table.
struct DayKey {
    QString car;
    QString driver;
    /// YYMMDD.
    QString date;

    static DayKey from_text(const QString& key) { return {key.left(4), key.mid(4, 4), key.right(6)}; }
    QString text() const { return car + driver + date; }
    bool operator==(const DayKey&) const = default;
};

/// One driver's day in one car. The texts are as stored, and empty when absent; tripdb/samples.h reads the long ones.
struct DayRecord {
    // The summary, D_D1.
    QString CarCode;
    QString DriveCode;
    QString StartDay;  ///< YYMMDD; empty when no day is loaded
    QString StartTime; ///< hhmm
    QString StartSec;
    QString EndDay;
    QString EndTime;
    QString EndSec;
    QString Distance;     ///< in 0.1 km
    QString Engin;        ///< engine revolutions
    QString Acceleration; ///< number of sudden accelerations
    QString Brack;        ///< number of sudden brakings
    QString LKEngin;      ///< number of long over-speeds
    QString engine_running_time;
    QString UnderDrive;
    QString over_revving_count;
    QString SysSerialNumber; ///< of the pack
    QString SysMachineNum;   ///< of the recorder
    QString day_shift_driver;
    QString night_shift_driver;

    // The sudden events, D_D2.
    QString braking_records;
    QString Brack_Buffer_Data; ///< the braking traces
    QString Brack_Time_Data;   ///< their times
    QString acceleration_records;

    // The samples, D_D3, D_D7 and D_D8.
    QString long_over_speed_slots;
    QString under_drive_data;
    QString speed_bands;
    QString Sec_Data;          ///< per-minute speeds
    QString Sec_Distance_Data; ///< per-minute distances; a loaded day has them in the pack's form
    QString Sec_RPM_Data;      ///< per-minute engine speeds

    // Set by loading. Saving computes its own.
    int speed_limit = 0;      ///< of the day's car, km/h
    int OverSpeed_Count = 0;  ///< over-speed minutes
    double Average_Value = 0; ///< the evaluation mark

    DayKey key() const { return {CarCode, DriveCode, StartDay}; }
    /// What the day is scored on, given its over-speed minutes. A distance that is no number leaves it without one.
    DayFigures figures(int over_speed_minutes) const;
    /// The day's mark by its present counts, its OverSpeed_Count among them, and the criteria in force. A day that
    /// holds no distance is scored as one of 0 km, unscaled, as the re-scorings and the daily list score it; nothing
    /// when its distance is no number.
    std::optional<int> CAL_AVG(const Criteria& criteria) const;
    /// "day shift/night shift"; empty when the day has neither name.
    QString shift_drivers() const;
    /// Whether the day ends on the date after its start, so that its end time lies past midnight. Any other end date,
    /// one far off or one before the start, says nothing of the day's length.
    bool ends_next_day() const;
};

/// The hour before a stop, a row of D_S1.
struct SecondRecord {
    QString CarCode;
    QString DriveCode;
    QString Sec_EndDay;   ///< YYMMDD
    QString Sec_EndTime;  ///< hhmmss
    QString Sec_Sec_Data; ///< per-second speeds; empty when no record is loaded
};

/// A pack's system page.
struct PackSystem {
    QString SysCarCode;
    QString SysDriveCode;
    QString SysSerialNumber = "00000000";
    QString SysMachineNum;
    QString SysPackInsert;    ///< first use, YYMMDDhhmm
    QString SysPackLastWrite; ///< last record
    QString SysDBWriteDate;   ///< last read into the database
    QString SysTotalDistance; ///< in 0.1 km
    QString SysTotalEngin;
    QString SysCheckPack1; ///< check byte 1
};

} // namespace fenro
