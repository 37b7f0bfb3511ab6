/*
 * Loads a record through Obj_DB, then analyses what the load left there, so the load has to come
 * first. Only analyse_anew works without a load, on a day its caller hands over.
 */
#include "graph/graph_search.h"

#include "tripdb/fleet.h"

namespace fenro {

DayGraph DB_Search_Data(Program& app, const DayKey& key)
{
    Obj_DB(app).load_day(key);
    return analyse_day(Obj_DB(app).day, app.Obj_Config);
}

DayGraph DB_Search_Data_Move_Date(Program& app, const DayKey& from, Cls_DB::Direction direction)
{
    Obj_DB(app).load_nearest_day(from, direction);
    return analyse_day(Obj_DB(app).day, app.Obj_Config);
}

DayGraph analyse_anew(Program& app, DayRecord day, const QString& car)
{
    // Set before the analysis, which would otherwise run with the limit stored in the day.
    day.speed_limit = view_speed_limit(app.database(), car, app.criteria());
    return analyse_day(std::move(day), app.Obj_Config);
}

SecondGraph DB_Search_SecData(Program& app, const QString& car, const QString& driver, const QString& stop)
{
    Obj_DB(app).load_second_record(car, driver, stop);
    return {Obj_DB(app).second_record, view_speed_limit(app.database(), car, app.criteria())};
}

std::vector<StopKey> list_stops(Database& database, const QString& date)
{
    std::vector<StopKey> stops;
    // substr counts from 1, so its 9 is the 8 of key.mid(8), where the stop begins.
    for (const QString& key : database.column("SELECT D_F1 FROM D_S1 WHERE substr(D_F1,9,6) = ? ORDER BY D_F1", {date}))
        stops.push_back({key.left(4), key.mid(4, 4), key.mid(8)});
    return stops;
}

} // namespace fenro
