/*
 * Times the export of a period to a compressed file and the merging of such a file into a program.
 * The files are written from the large program itself, so a merge back into it meets days that it
 * already holds, unless they are deleted first. Merging is measured against plain SQL copies of
 * the same tables, and the year's round trip ends in a second, empty program.
 */
#include "cardio/period_export.h"
#include "exchange/merge.h"
#include "harness/bench_program.h"
#include "platform/zip.h"

namespace fenro {
namespace {

const PeriodSelection december{"231201", "231231"};
const PeriodSelection year{"230101", "231231"};

QString period_file(Program& app, const PeriodSelection& period)
{
    Template_Clear(app.folder());
    return write_period_file(app.database(), app.folder(), period);
}

/// Runs a statement for each table, with its name for %1, while the file is attached as "period".
void with_each_table(Database& database, const QString& file, const QString& statement)
{
    database.execute("ATTACH ? AS period", {file});
    Transaction transaction(database);
    for (const char* table : merged_tables)
        database.execute(statement.arg(table));
    transaction.commit();
    // Only after the commit: SQLite refuses to detach a database that an open transaction is
    // using.
    database.execute("DETACH period");
}

void export_month_of_200_cars(benchmark::State& state)
{
    set_target(state, 3s);
    Program& app = large_program().app;
    for (auto _ : state)
        compress_period_file(app.folder(), period_file(app, december));
}

void merge_month_of_200_cars(benchmark::State& state, bool new_days)
{
    Database& database = large_program().app.database();
    const QString file = period_file(large_program().app, december);
    const auto timed = [&](const std::function<void()>& work) {
        // Done before the clock starts, and for the floor and the merge alike, so that both begin
        // without these days.
        if (new_days)
            with_each_table(database, file, "DELETE FROM main.%1 WHERE D_F1 IN (SELECT D_F1 FROM period.%1)");
        return seconds_of(work);
    };
    const auto bare_copy = [&] {
        with_each_table(database, file, "INSERT OR REPLACE INTO main.%1 SELECT * FROM period.%1");
    };
    time_against_floor(
        state, {"bare SQLite", 2}, [&] { return timed(bare_copy); },
        [&] { return timed([&] { merge_database(database, file); }); });
}

/// It is here for its peak of memory.
void export_unpack_and_merge_a_year(benchmark::State& state)
{
    Program& app = large_program().app;
    BenchProgram receiver(no_fleet);
    for (auto _ : state) {
        const QString archive = compress_period_file(app.folder(), period_file(app, year));
        merge_database(receiver.app.database(), extract_zip(archive, receiver.scratch.path()).front());
    }
}

BENCHMARK(export_month_of_200_cars)->Iterations(3)->UseRealTime();
BENCHMARK_CAPTURE(merge_month_of_200_cars, new_days, true)->Iterations(5)->UseManualTime();
BENCHMARK_CAPTURE(merge_month_of_200_cars, stored_days, false)->Iterations(5)->UseManualTime();
// One iteration, because the receiver is empty only once. With neither target nor floor, the table
// judges it by errors and the memory limit alone.
BENCHMARK(export_unpack_and_merge_a_year)->Iterations(1)->UseRealTime();

} // namespace
} // namespace fenro
