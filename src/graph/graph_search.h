#pragma once

#include "graph/day_graph.h"
#include "graph/second_graph.h"
#include "tripdb/cls_db.h"

// The searches load a record into Obj_DB and give its graph, which the caller keeps and draws as often as it likes with
// DB_1440_DB or DB_3600_DB. The graph of a record that does not exist has empty texts. A graph is drawn by the limit of
// its car: when that is not known, they throw UnknownSpeedLimit.
namespace fenro {

DayGraph DB_Search_Data(Program& app, const DayKey& key);

/// The first day of that car and driver from `from.date` on, or the last up to it.
DayGraph DB_Search_Data_Move_Date(Program& app, const DayKey& from, Cls_DB::Direction direction);

/// The graph of a day that was loaded earlier, by the settings and the car's limit as they are now. A day without
/// a summary does not name its car.
DayGraph analyse_anew(Program& app, DayRecord day, const QString& car);

/// `stop` is YYMMDDhhmmss.
SecondGraph DB_Search_SecData(Program& app, const QString& car, const QString& driver, const QString& stop);

/// What names the hour before a stop.
struct StopKey {
    QString car;
    QString driver;
    QString stop;
};

/// The stops of a date (YYMMDD) that have such an hour, by car, driver and time.
std::vector<StopKey> list_stops(Database& database, const QString& date);

} // namespace fenro
