/*
 * Turns a report selection into the key of a day, loads that day, and builds selections from
 * codes. Loading has two ways to fail, an unknown speed limit and a day without distances; both
 * inform the user and return no graph.
 */
#include "views/selected_day.h"

#include "graph/graph_search.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

namespace fenro {

DayKey selected_day(const Cls_Report& selection)
{
    // Keeps the last six digits of the date: 20090301 becomes 090301, and six digits stay as they
    // are.
    return {selection.car_code, selection.Driver_Code, selection.Start_Date.right(6)};
}

bool load_by_known_limit(Program& app, int location, const std::function<void()>& load, std::source_location caller)
{
    // Passes the caller on, so that the place reported is not this wrapper.
    return app.attempt_only<UnknownSpeedLimit>(location, load, Text::WrongCarAndDriver, caller);
}

std::optional<DayGraph> load_selected_day(Program& app, int location)
{
    DayGraph graph;
    if (!load_by_known_limit(app, location, [&] { graph = DB_Search_Data(app, selected_day(app.Obj_Report)); }))
        return std::nullopt;
    if (!graph.day.Sec_Distance_Data.isEmpty())
        return graph;
    app.dialogs().inform(Text::NoData);
    return std::nullopt;
}

Cls_Report selection_of(Database& database, const QString& car, const QString& driver, const QString& start)
{
    // A code missing from the register gives the name or number of a default Driver or Car.
    return {.car_code = car,
            .Driver_Code = driver,
            .Driver_Name = find_driver(database, driver).value_or(Driver()).name,
            .Car_Government = find_car(database, car).value_or(Car()).management_number,
            .Start_Date = start};
}

} // namespace fenro
