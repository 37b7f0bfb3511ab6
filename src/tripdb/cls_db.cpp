/*
 * Puts the loaders of the day store behind an object that keeps their last result. Each loader
 * empties its member before it reads, because a throw skips the assignment and would otherwise
 * leave the previous record in place. load_nearest_day only looks up a date and leaves the rest to
 * load_day.
 */
#include "tripdb/cls_db.h"

#include "platform/failure.h"
#include "tripdb/day_store.h"
#include "tripdb/samples.h"

namespace fenro {

Recordset Cls_DB::DB_RSet_D_D(const QString& sql, const SqlValues& values)
{
    try {
        return app_.database().query(sql, values);
    } catch (const Failure& failure) {
        Error_Location(1089, failure.what());
        throw;
    }
}

void Cls_DB::load_day(const DayKey& key)
{
    day = {};
    day = fenro::load_day(app_.database(), key, app_.Obj_Config);
    if (const QString names = day.shift_drivers(); !names.isEmpty())
        app_.Obj_Report.Driver_Name = names;
}

bool Cls_DB::load_nearest_day(const DayKey& from, Direction direction)
{
    day = {};
    // The sorting makes the first row the nearest day: from 240104, with days on 240103 and
    // 240107, Later finds 240107 and Earlier 240103. A day on the date itself matches both ways.
    const QString side = direction == Direction::Later ? ">= ? ORDER BY D_F4" : "<= ? ORDER BY D_F4 DESC";
    Recordset days = DB_RSet_D_D("SELECT D_F4 FROM D_D1 WHERE D_F2 = ? AND D_F3 = ? AND D_F4 " + side,
                                 {from.car, from.driver, from.date});
    if (!days.next())
        return false;
    load_day({from.car, from.driver, days.text(0)});
    return true;
}

void Cls_DB::load_second_record(const QString& car, const QString& driver, const QString& stop)
{
    second_record = {};
    second_record = fenro::load_second_record(app_.database(), car, driver, stop).value_or(SecondRecord());
}

int Cls_DB::CAL_OVERSPEED_CNT(const QString& speeds) const
{
    return over_speed_minutes(speeds, day.speed_limit);
}

} // namespace fenro
