#pragma once

#include "analysis/print_table.h"
#include "common/config.h"
#include "statistics/statistics_request.h"
#include "tripdb/records.h"
#include "tripdb/samples.h"

// The row that one day gives the daily and the total reports.
namespace fenro {

/// The numbers of its fields in the print table.
enum RecordField {
    /// Like the start in D_F3: "MM/DD hh:mm" for a daily report, "YYMMDDhh:mm" for a total one.
    RF_END = 4,
    RF_DRIVING_MINUTES,
    RF_STOPPED_MINUTES,
    RF_TOTAL_MINUTES,
    RF_KM,
    /// The car's own fuel mileage, in a daily report as "1,234.50"; empty for a car without one.
    RF_KM_PER_LITRE,
    RF_OVER_SPEED_MINUTES,
    RF_ACCELERATIONS,
    RF_BRAKINGS,
    RF_LONG_OVER_SPEEDS,
    /// Always 0.
    RF_OVER_REVVING,
    RF_MARK,
    RF_PACK_SERIAL,
    RF_MACHINE_NUMBER,
    /// In the totals of the cars only.
    RF_PERIOD_DAYS,
};

/// The minutes of the moving runs that are longer than `non_drive_minutes`. The day graph cuts a day differently.
int driving_minutes(const MinuteValues& speeds, int non_drive_minutes);

/// A field of a day's summary that keeps it from having a row, and what it is not: "D_D1.D_F5" and "no time".
struct UnreadField {
    const char* field;
    const char* reading;
};

/// The first field of the day that gives it no row: a start or end time that is no time by `day_time`, or a distance
/// that is no number. Nothing for a day whose row can be made.
std::optional<UnreadField> unread_field(const DayRecord& day);

/// The figures of a day's row as numbers, made with its texts. The sums, the means and a sheet's number cells take
/// these, never the texts, which show them.
struct RecordFigures {
    int driving_minutes = 0;
    int stopped_minutes = 0;
    int total_minutes = 0;
    qint64 tenths_km = 0;
    /// The car's own rate as `fuel_rate` reads it. Nothing for a car without one, or one whose rate the register holds
    /// as no number ("1,234", "1e3"): its row shows the text as stored, and no sum or mean counts it.
    std::optional<double> km_per_litre;
    int over_speed_minutes = 0;
    int accelerations = 0;
    int brakings = 0;
    int long_over_speeds = 0;
    int over_revving = 0;
    int mark = 0;
    /// In the totals of the cars only; 0 elsewhere.
    int period_days = 0;

    /// That of a field from RF_DRIVING_MINUTES to RF_MARK, the distance in km; nothing where the row holds no figure.
    std::optional<double> of(RecordField field) const;
};

/// A day's row of the print table and its figures.
struct RecordRow {
    PrintRow texts;
    RecordFigures figures;
};

/// Counts the over-speed minutes and works out the mark anew, by the limit of the day's car. Throws a Failure when that
/// limit is not known, so that the report has no output. A day that has an `unread_field` has no row.
std::optional<RecordRow> CAL_RECORD_DATA(const DayRecord& day, const Car& car, const StatisticsRequest& request,
                                         const Cls_Config& config);

} // namespace fenro
