#pragma once

#include "platform/database.h"
#include "print/daily_report.h"

#include <optional>
#include <vector>

// What the daily report window shows of a day, and what it reads and stores for it.
namespace fenro {

/// The columns of the operation list.
namespace TripColumn {
enum { Via, Start, End, Details, Duration, EmptyKm, LoadedKm, Km, Remarks };
}

/// The idle periods of three minutes or more, then the segments.
QList<QStringList> operation_rows(const DayGraph& graph);

/// What each of those rows is known by, even when a changed setting cuts the day differently: its start and its kind.
/// A blank row has only its position.
QStringList operation_keys(const QList<QStringList>& rows);

/// The rows of the operation list as they are printed, each with the duration that the list shows. A row without one,
/// which the user typed, lasts from its start to its end; when that end is at or after midnight, into the next day.
/// A typed row without both times keeps its texts and tells no duration. One blank element follows the last row, and
/// counts towards the rows of the printed list.
std::vector<Segment_Record> print_rows(const QList<QStringList>& rows);

/// All texts are empty for a day without segments.
struct DayTotals {
    // As hh:mm. The span reaches from the first segment to the last.
    QString driving_time;
    QString non_driving_time;
    QString span;
    QString distance;
    WorkSummary work;
    /// Empty without a fuel rate.
    QString fuel;
    /// The km of the driving segments, and of the others.
    double Empty_Distance = 0;
    double Loaded_Distance = 0;
};

DayTotals day_totals(const DayGraph& graph, double km_per_litre);

/// Caption and value of the mark, of each count and of the two sensors.
QList<QStringList> mark_rows(const DayRecord& day, const Cls_Config& config);

/// Name and remaining life of the eleven consumables, in the order of the printed form: 0% for an item that the log
/// lacks, and none for one whose next due distance is 0 or no number, as the due list reads it.
QList<QStringList> consumable_rows(Database& database, const QString& car_code);

/// Item, date and work done of what the car had done on that date.
QList<QStringList> maintenance_rows(Database& database, const DayKey& day);

/// The car's km per litre: the usual rate when it was never given one, 0 when it has none that can be used.
double Car_Fuel_Rate(Database& database, const QString& car_code);

/// "Operation" and the names of the non-operation codes; nothing when there are no codes.
QStringList status_choices(Database& database);

QString load_remark(Database& database, const DayKey& day);
void save_remark(Database& database, const DayKey& day, const QString& remark);

} // namespace fenro
