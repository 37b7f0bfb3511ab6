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

SecondGraph DB_Search_SecData(Program& app, const QString& car, const QString& driver, const QString& stop)
{
    Obj_DB(app).load_second_record(car, driver, stop);
    return {Obj_DB(app).second_record, speed_limit(app.database(), car, app.criteria())};
}

} // namespace fenro
