#include "cardio/period_export.h"
#include "exchange/merge.h"
#include "harness/bench_program.h"
#include "platform/files.h"
#include "platform/zip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>

namespace fenro {
namespace {

const PeriodSelection december{"231201", "231231"};
const PeriodSelection year{"230101", "231231"};

/// One copy of the large fleet serves all benchmarks; each leaves its rows as they were.
Program& large_program()
{
    static std::optional<BenchProgram> program;
    if (!program) {
        program.emplace();
        qAddPostRoutine([] { program.reset(); }); // its windows must go before the application
    }
    return program->app;
}

QString period_file(Program& app, const PeriodSelection& period)
{
    Template_Clear(app.folder());
    return write_period_file(app.database(), app.folder(), period);
}

double seconds_of(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e9;
}

/// Of the whole process, since the last call.
double peak_megabytes()
{
    const QString status = read_file("/proc/self/status");
    if (QFile reset("/proc/self/clear_refs"); reset.open(QIODevice::WriteOnly))
        reset.write("5");
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

/// Runs a statement for each table, with its name for %1, while the file is attached as "period".
void with_each_table(Database& database, const QString& file, const QString& statement)
{
    database.execute("ATTACH ? AS period", {file});
    Transaction transaction(database);
    for (const char* table : merged_tables)
        database.execute(statement.arg(table));
    transaction.commit();
    database.execute("DETACH period");
}

void ExportMonthOf200Cars(benchmark::State& state)
{
    Program& app = large_program();
    for (auto _ : state)
        compress_period_file(app.folder(), period_file(app, december));
}
BENCHMARK(ExportMonthOf200Cars)->Iterations(3)->UseRealTime();

/// With the argument 1 the month is new to the database; with 0 it is written over itself.
void MergeMonthOf200CarsAgainstBareCopy(benchmark::State& state)
{
    Database& database = large_program().database();
    const QString file = period_file(large_program(), december);
    const auto timed = [&](const std::function<void()>& work) {
        if (state.range(0))
            with_each_table(database, file, "DELETE FROM main.%1 WHERE D_F1 IN (SELECT D_F1 FROM period.%1)");
        return seconds_of(work);
    };

    double bare = 0, merged = 0;
    for (auto _ : state) {
        bare +=
            timed([&] { with_each_table(database, file, "INSERT OR REPLACE INTO main.%1 SELECT * FROM period.%1"); });
        const double seconds = timed([&] { merge_database(database, file); });
        state.SetIterationTime(seconds);
        merged += seconds;
    }
    state.counters["bare_copy_ms"] = 1000 * bare / state.iterations();
    state.counters["ratio"] = merged / bare;
}
BENCHMARK(MergeMonthOf200CarsAgainstBareCopy)->ArgName("new")->Arg(1)->Arg(0)->Iterations(5)->UseManualTime();

void MemoryOfExportingUnpackingAndMergingAYear(benchmark::State& state)
{
    Program& app = large_program();
    BenchProgram receiver(no_fleet);
    peak_megabytes();
    for (auto _ : state) {
        const QString archive = compress_period_file(app.folder(), period_file(app, year));
        merge_database(receiver.app.database(), extract_zip(archive, receiver.scratch.path()).front());
    }
    state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(MemoryOfExportingUnpackingAndMergingAYear)->Iterations(1)->UseRealTime();

} // namespace
} // namespace fenro
