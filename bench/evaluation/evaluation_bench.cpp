/*
 * Times the evaluations of stored days on the shared large program. Rescoring is held against a
 * bare SQLite loop of reads and updates, while the rankings and the over-speed analysis have a
 * fixed target. The marks are raised in local copies of the criteria, so the program's own stay as
 * they are.
 */
#include "evaluation/over_speed.h"
#include "evaluation/ranking.h"
#include "evaluation/rescoring.h"
#include "harness/bench_program.h"
#include "tripdb/fleet.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace fenro {
namespace {

const Month june{"2023/06"};

/// Reads each speed string and updates each summary. SQLite skips a write that changes nothing, hence `mark`.
void bare_loop(const QString& path, int mark)
{
    SQLite::Database sqlite(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    // One transaction for all updates; otherwise SQLite would commit each row by itself.
    SQLite::Transaction transaction(sqlite);
    SQLite::Statement days(sqlite, "SELECT D_F1, D_F5 FROM D_D3");
    SQLite::Statement update(sqlite, "UPDATE D_D1 SET D_F15 = ?, D_F16 = ? WHERE D_F1 = ?");
    while (days.executeStep()) {
        update.bind(1, days.getColumn(1).getText()[1440] % 16);
        update.bind(2, mark);
        update.bind(3, days.getColumn(0).getText());
        update.exec();
        // A statement that has run must be reset before new values can be bound to it.
        update.reset();
    }
    transaction.commit();
}

void rescoring_73000_days(benchmark::State& state)
{
    Program& app = large_program().app;
    // Each run changes every mark, so that none of its writes is skipped.
    Criteria criteria = app.criteria();
    time_against_floor(
        state, {"bare SQLite", 1.5}, [&] { return seconds_of([&] { bare_loop(app.database().path(), 500); }); },
        [&] {
            ++criteria.standard_marks;
            return seconds_of([&] { rescore_days(app.database(), criteria); });
        });
}

// The ranking is not given the criteria: the raised marks count only with `rescore`, and then both
// steps share the 500 ms.
void month_ranking_200_cars(benchmark::State& state, Ranked ranked, bool rescore)
{
    set_target(state, 500ms);
    Program& app = large_program().app;
    Criteria criteria = app.criteria();
    for (auto _ : state) {
        ++criteria.standard_marks;
        if (rescore)
            rescore_month(app.database(), criteria, june, all_routes);
        state.counters["rows"] = rank_month(app.database(), {june, all_routes, ranked}).rows.size();
    }
}

void month_over_speed_200_cars(benchmark::State& state)
{
    set_target(state, 500ms);
    Database& database = large_program().app.database();
    // Read once, outside the measured loop.
    const QStringList cars = database.column("SELECT D_F1 FROM S_D1");
    for (auto _ : state)
        state.counters["rows"] = analyse_over_speed(database, cars, june, 80).rows.size();
}

// Manual, since time_against_floor sets each iteration's time itself and leaves the floor's share
// out of it.
BENCHMARK(rescoring_73000_days)->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(month_ranking_200_cars, cars, Ranked::Cars, false)->Iterations(10)->UseRealTime();
BENCHMARK_CAPTURE(month_ranking_200_cars, drivers, Ranked::Drivers, false)->Iterations(10)->UseRealTime();
BENCHMARK_CAPTURE(month_ranking_200_cars, rescored_first, Ranked::Cars, true)->Iterations(10)->UseRealTime();
BENCHMARK(month_over_speed_200_cars)->Iterations(10)->UseRealTime();

} // namespace
} // namespace fenro
