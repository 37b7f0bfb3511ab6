#include "evaluation/rescoring.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/marks.h"
#include "tripdb/samples.h"

namespace fenro {
namespace {

/// A day is its key's car's, whatever car its summary names.
constexpr const char* key_car = "substr(day.D_F1, 1, 4)";

constexpr const char* days_with_speeds = R"(
    SELECT day.rowid, day.D_F1, substr(day.D_F1, 1, 4), day.D_F8, day.D_F10, day.D_F11, day.D_F12,
           day.D_F15, day.D_F16, minutes.rowid, minutes.D_F5
    FROM D_D1 AS day LEFT JOIN D_D3 AS minutes ON minutes.D_F1 = day.D_F1 )";

enum Column { Row, Key, CarCode, Distance, Accelerations, Brakings, LongOverSpeeds, Minutes, Mark, SpeedRow, Speeds };

/// A day without a speeds row keeps its stored minutes; one whose speeds are empty has none, whatever its car's limit.
int over_speed_of(const Recordset& day, const SpeedLimits& limits)
{
    if (day.is_null(SpeedRow))
        return whole_count_of(day.bytes(Minutes));
    const std::string_view speeds = day.bytes(Speeds);
    return speeds.empty() ? 0 : over_speed_minutes(speeds, limits.for_report(day.text(CarCode)));
}

DayFigures figures_of(const Recordset& day, const SpeedLimits& limits)
{
    return {.over_speed_minutes = over_speed_of(day, limits),
            .sudden_accelerations = whole_count_of(day.bytes(Accelerations)),
            .sudden_brakings = whole_count_of(day.bytes(Brakings)),
            .long_over_speeds = whole_count_of(day.bytes(LongOverSpeeds)),
            .distance_tenths_km = day_tenths_km(day.bytes(Distance))};
}

/// A day whose distance is no number cannot be scored: it keeps its stored figures, the log names it, and the others
/// are scored.
void store_score(Database& database, const Recordset& day, const DayFigures& figures, const Criteria& criteria,
                 std::source_location run = std::source_location::current())
{
    const std::optional<int> mark = evaluation_mark(figures, criteria);
    if (!mark) {
        Error_Location(unnumbered_location, "D_D1.D_F8 of " + day.text(Key) + " is no number; the day keeps its score",
                       run);
        return;
    }
    database.execute(QStringLiteral("UPDATE D_D1 SET D_F15 = ?, D_F16 = ? WHERE rowid = ?"),
                     {figures.over_speed_minutes, mark_text(*mark), day.integer(Row)});
}

} // namespace

int rescore_days(Database& database, const Criteria& criteria, const std::function<void()>& after_each_day)
{
    const SpeedLimits limits(database, criteria);
    Transaction transaction(database);
    int count = 0;
    for (Recordset day = database.query(days_with_speeds); day.next(); ++count) {
        DayFigures figures = figures_of(day, limits);
        if (!day_mark(day.text(Mark)))
            figures.distance_tenths_km = summed_tenths_km(database, day.text(Key)).value_or(0);
        store_score(database, day, figures, criteria);
        if (after_each_day)
            after_each_day();
    }
    transaction.commit();
    return count;
}

void rescore_month(Database& database, const Criteria& criteria, const Month& month, const QString& route)
{
    const QString sql = QString(days_with_speeds) +
                        "WHERE substr(day.D_F1,-6) BETWEEN ? AND ? AND minutes.D_F5 <> '' AND " + car_on_route(key_car);
    const SqlValues values = {month.first_day(), month.last_day(), route};

    const SpeedLimits limits(database, criteria);
    Transaction transaction(database);
    for (Recordset day = database.query(sql, values); day.next();)
        store_score(database, day, figures_of(day, limits), criteria);
    transaction.commit();
}

} // namespace fenro
