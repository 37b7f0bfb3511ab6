#include "evaluation/rescoring.h"

#include "common/errors.h"
#include "common/numbers.h"
#include "platform/side_by_side.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/marks.h"
#include "tripdb/samples.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace fenro {
namespace {

/// A day is its key's car's, whatever car its summary names.
constexpr const char* key_car = "substr(day.D_F1, 1, 4)";

constexpr const char* days_with_speeds = R"(
    SELECT day.rowid, day.D_F1, substr(day.D_F1, 1, 4), day.D_F8, day.D_F10, day.D_F11, day.D_F12,
           day.D_F15, day.D_F16, minutes.rowid, minutes.D_F5
    FROM D_D1 AS day LEFT JOIN D_D3 AS minutes ON minutes.D_F1 = day.D_F1
    WHERE day.rowid BETWEEN ? AND ? )";

enum Column { Row, Key, CarCode, Distance, Accelerations, Brakings, LongOverSpeeds, Minutes, Mark, SpeedRow, Speeds };

/// The days of a run, with what sets their distance.
struct Choice {
    /// Picks the days of a stretch of `days_with_speeds`, with its values after the two row numbers.
    QString condition;
    SqlValues values;
    /// The row numbers of the summaries `day` that the condition may pick, with the same values, in any order.
    QString rows = "SELECT rowid FROM D_D1 AS day";
    /// Whether a day without a mark takes its distance from its per-minute distances, not from its summary.
    bool distance_of_unmarked_from_minutes = false;
};

/// A day's new figures; a mark below 0 stands for none, when the day's distance is no number: it keeps its stored
/// figures. A year of a large fleet takes a megabyte of them.
struct Score {
    std::int64_t row = 0;
    int over_speed_minutes = 0;
    int mark = 0;
};

/// The days of a stretch of row numbers, in their order, the keys of those that cannot be scored, and what ended
/// their scoring early.
struct Stretch {
    std::int64_t first = 0;
    std::int64_t last = 0;
    std::vector<Score> scores;
    QStringList unscored;
    std::exception_ptr error;
};

/// The days of a stretch are scored side by side with those of the others; it holds at most this many of them.
constexpr std::size_t days_per_stretch = 128;

/// Stretches of row numbers that together hold every chosen day, in their order.
std::vector<Stretch> stretches_of(Database& database, const Choice& choice)
{
    std::vector<Stretch> stretches;
    std::vector<std::int64_t> rows;
    for (Recordset day = database.query(choice.rows, choice.values); day.next();)
        rows.push_back(day.integer(0));
    std::ranges::sort(rows);
    for (std::size_t at = 0; at < rows.size(); at += days_per_stretch)
        stretches.push_back({.first = rows[at], .last = rows[std::min(at + days_per_stretch, rows.size()) - 1]});
    return stretches;
}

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

void score_stretch(Database& reader, Stretch& stretch, const Choice& choice, const SpeedLimits& limits,
                   const Criteria& criteria)
{
    SqlValues values = {stretch.first, stretch.last};
    values.insert(values.end(), choice.values.begin(), choice.values.end());
    for (Recordset day = reader.query(QString(days_with_speeds) + choice.condition, values); day.next();) {
        DayFigures figures = figures_of(day, limits);
        if (choice.distance_of_unmarked_from_minutes && !day_mark(day.text(Mark)))
            figures.distance_tenths_km = summed_tenths_km(reader, day.text(Key)).value_or(0);
        const std::optional<int> mark = evaluation_mark(figures, criteria);
        stretch.scores.push_back({day.integer(Row), figures.over_speed_minutes, mark.value_or(-1)});
        if (!mark)
            stretch.unscored << day.text(Key);
    }
}

/// Works the figures of every stretch out on `workers` threads; `waiting` is called now and then until all are done.
void score_stretches(Database& database, std::vector<Stretch>& stretches, const Choice& choice,
                     const Criteria& criteria, int workers, const std::function<void()>& waiting)
{
    const SpeedLimits limits(database, criteria);
    SideBySideReads reads(database.path(), stretches.size(), workers, [&](Database& reader, std::size_t stretch) {
        score_stretch(reader, stretches[stretch], choice, limits, criteria);
    });
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
        while (!reads.wait_for(stretch, std::chrono::milliseconds(20)))
            if (waiting)
                waiting();
        stretches[stretch].error = reads.failure(stretch);
    }
}

/// Scores the chosen days side by side, and then stores their figures in their order: all or nothing. Gives the
/// number of days. The figures are stored once the workers are done, so that the pages written may go into the file
/// before the commit, whatever their number. `working` is called now and then while the workers go on, and after each
/// day.
int rescore(Database& database, const Criteria& criteria, const Choice& choice, int workers,
            const std::function<void()>& working, std::source_location run = std::source_location::current())
{
    expect_no_open_transaction(database, "re-scoring");
    Transaction transaction(database);
    std::vector<Stretch> stretches = stretches_of(database, choice);
    score_stretches(database, stretches, choice, criteria, workers, working);

    int count = 0;
    RepeatedStatement update = database.repeated("UPDATE D_D1 SET D_F15 = ?, D_F16 = ? WHERE rowid = ?");
    for (const Stretch& stretch : stretches) {
        if (stretch.error)
            std::rethrow_exception(stretch.error);
        for (const QString& key : stretch.unscored)
            Error_Location(unnumbered_location, "D_D1.D_F8 of " + key + " is no number; the day keeps its score", run);
        for (const Score& score : stretch.scores) {
            if (score.mark >= 0) {
                const QByteArray mark = mark_text(score.mark).toUtf8();
                update.bind(1, std::int64_t{score.over_speed_minutes});
                update.bind(2, std::string_view(mark.constData(), mark.size()));
                update.bind(3, score.row);
                update.run();
            }
            ++count;
            if (working)
                working();
        }
    }
    transaction.commit();
    return count;
}

} // namespace

int rescore_days(Database& database, const Criteria& criteria, const std::function<void()>& after_each_day, int workers)
{
    return rescore(database, criteria, {.distance_of_unmarked_from_minutes = true}, workers, after_each_day);
}

void rescore_month(Database& database, const Criteria& criteria, const Month& month, const QString& route,
                   const std::function<void()>& working, int workers)
{
    // Within a stretch the row numbers pick the days, and the date and the route pass over the others.
    const QString month_and_route = "substr(day.D_F1,-6) BETWEEN ? AND ? AND " + car_on_route(key_car);
    const Choice choice{.condition = "AND +" + month_and_route + " AND minutes.D_F5 <> ''",
                        .values = {month.first_day(), month.last_day(), route},
                        .rows = "SELECT rowid FROM D_D1 AS day WHERE " + month_and_route};
    rescore(database, criteria, choice, workers, working);
}

} // namespace fenro
