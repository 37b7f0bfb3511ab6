/*
 * Times the reading of a card's files together with their import, into an empty database and into
 * one that holds the large fleet. The day rows are counted before and after the loop, which shows
 * how many a round stored.
 */
#include "cardio/card_import.h"
#include "harness/bench_program.h"
#include "sample/sample_card.h"

namespace fenro {
namespace {

/// From the card's files to the commit. Each round brings the card of another car, so all 224 days are new.
void import_full_card(benchmark::State& state, const sample::Fleet& fleet)
{
    set_target(state, 1s);
    BenchProgram program(fleet);
    Program& app = program.app;
    const QString folder = program.scratch.filePath("card");
    const auto stored_days = [&] { return app.database().value("SELECT count(*) FROM D_D1")->toInt(); };
    const int days_before = stored_days();

    // Cars count from 0, so a fleet of 200 ends at 199 and the first new card is that of car 200.
    int car = fleet.cars;
    for (auto _ : state) {
        state.PauseTiming();
        sample::full_card(car++, fleet.last_day).write(folder);
        state.ResumeTiming();

        const Card card = read_card(folder);
        const CardPeriod period = card.outline.recorded.value();
        import_card(app.database(), card, {period, period}, app.Obj_Inspection, app.criteria(), [](int) {});
        state.counters["events"] = card.events.size();
    }
    state.counters["days"] = benchmark::Counter(stored_days() - days_before, benchmark::Counter::kAvgIterations);
}

// One iteration, as the database is empty only for the first.
BENCHMARK_CAPTURE(import_full_card, into_empty_database, no_fleet)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(import_full_card, into_73000_days, large_fleet)->Iterations(5)->UseRealTime();

} // namespace
} // namespace fenro
