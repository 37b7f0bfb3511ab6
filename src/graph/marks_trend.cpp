#include "graph/marks_trend.h"

#include "common/digit_texts.h"
#include "common/errors.h"
#include "common/numbers.h"
#include "tripdb/fleet.h"
#include "tripdb/marks.h"
#include "tripdb/samples.h"

namespace fenro {
namespace {

/// The days that start within the period, as those that are scored: one that ends after its last date is counted too.
constexpr const char* within_period = "D_F4 BETWEEN ?1 AND ?2";

/// The new mark of each of the driver's days that has both a summary and speeds, by day key. A day whose distance is no
/// number gets none and keeps its stored mark, and the log names it.
std::map<QString, int> score_days(Database& database, const Criteria& criteria, const SqlValues& period_and_driver,
                                  std::source_location search = std::source_location::current())
{
    const SpeedLimits limits(database, criteria);
    Recordset days = database.query("SELECT day.D_F1, speeds.D_F5, day.D_F10, day.D_F11, day.D_F12, day.D_F8 "
                                    "FROM D_D3 speeds JOIN D_D1 day ON day.D_F1 = speeds.D_F1 "
                                    "WHERE substr(speeds.D_F1,5,4) = ?3 AND substr(speeds.D_F1,-6) BETWEEN ?1 AND ?2",
                                    period_and_driver);

    std::map<QString, int> marks;
    while (days.next()) {
        const QString key = days.text(0);
        const int minutes = over_speed_minutes(days.bytes(1), limits.for_report(key.left(4)));
        const DayFigures figures = {.over_speed_minutes = minutes,
                                    .sudden_accelerations = whole_count_of(days.text(2)),
                                    .sudden_brakings = whole_count_of(days.text(3)),
                                    .long_over_speeds = whole_count_of(days.text(4)),
                                    .distance_tenths_km = day_tenths_km(days.bytes(5))};
        if (const std::optional<int> mark = evaluation_mark(figures, criteria))
            marks[key] = *mark;
        else
            Error_Location(unnumbered_location, "D_D1.D_F8 of " + key + " is no number; the day keeps its mark",
                           search);
    }
    return marks;
}

/// Stores the marks and gives their average.
double store_marks(Database& database, const std::map<QString, int>& marks)
{
    double sum = 0;
    Transaction transaction(database);
    for (const auto& [key, mark] : marks) {
        database.execute("UPDATE D_D1 SET D_F16 = ?1 WHERE D_F1 = ?2 AND D_F16 IS NOT ?1", {mark_text(mark), key});
        sum += mark;
    }
    transaction.commit();
    return marks.empty() ? 0 : sum / std::ssize(marks);
}

} // namespace

MarksTrend DB_Search_DayAVG(Database& database, const Criteria& criteria, const QString& first, const QString& last,
                            const QString& driver)
{
    MarksTrend trend{Text_To_Date(first), Text_To_Date(last)};
    const SqlValues values{first, last, driver};
    trend.Total_AVG = round_half_away(store_marks(database, score_days(database, criteria, values)), 2);

    const QString sql = "SELECT D_F4, D_F16, D_F24, D_F25 FROM D_D1 WHERE D_F3 = ?3 AND %1 ORDER BY D_F1";
    for (Recordset days = database.query(sql.arg(within_period), values); days.next();) {
        if (++trend.Date_Count == 1) {
            trend.PackSerial = days.text("D_F24");
            trend.MachineSerial = days.text("D_F25");
        }
        if (const std::optional<double> mark = day_mark(days.text("D_F16")))
            trend.marks.emplace(Text_To_Date(days.text("D_F4")), *mark);
    }
    return trend;
}

MarksTrend DB_Search_AvgDay(Database& database, const QString& first, const QString& last)
{
    // The marks are summed as every window reads them; a date whose days have none still counts as a working day.
    struct Marks {
        double sum = 0;
        int days = 0;
    };
    std::map<QString, Marks> dates;
    const QString sql = "SELECT D_F4, D_F16 FROM D_D1 WHERE %1";
    for (Recordset days = database.query(sql.arg(within_period), {first, last}); days.next();) {
        Marks& date = dates[days.text(0)];
        if (const std::optional<double> mark = day_mark(days.text(1))) {
            date.sum += *mark;
            ++date.days;
        }
    }

    MarksTrend trend{Text_To_Date(first), Text_To_Date(last)};
    trend.Date_Count = static_cast<int>(dates.size());
    Marks all;
    for (const auto& [date, marks] : dates) {
        if (marks.days > 0)
            trend.marks[Text_To_Date(date)] = marks.sum / marks.days;
        all.sum += marks.sum;
        all.days += marks.days;
    }
    if (all.days > 0)
        trend.Total_AVG = round_half_away(all.sum / all.days, 2);
    return trend;
}

} // namespace fenro
