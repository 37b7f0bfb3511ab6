#pragma once

#include "common/program.h"
#include "tripdb/records.h"

namespace fenro {

/// The trip database as the windows see it: the generic query, and the records that were loaded last.
class Cls_DB {
public:
    enum class Direction { Later, Earlier };

    explicit Cls_DB(Program& app) : app_(app) {}

    DayRecord day;
    SecondRecord second_record;
    PackSystem pack;

    /// A failure is reported and passed on.
    Recordset DB_RSet_D_D(const QString& sql, const SqlValues& values = {});

    // The loaders leave an empty record when there is none, and also when they fail and throw.

    /// Loads `day`. When it has shift drivers, their names become the driver name of the report selection.
    void load_day(const DayKey& key);
    /// Loads the first day of that car and driver from `from.date` on, or the last up to it; false when none.
    bool load_nearest_day(const DayKey& from, Direction direction);
    /// Loads `second_record`; `stop` is YYMMDDhhmmss.
    void load_second_record(const QString& car, const QString& driver, const QString& stop);

    /// The minutes of a per-minute speed text that lie above the limit of the loaded day's car.
    int CAL_OVERSPEED_CNT(const QString& speeds) const;

private:
    Program& app_;
};

inline Cls_DB& Obj_DB(Program& app)
{
    return app.service<Cls_DB>();
}

} // namespace fenro
