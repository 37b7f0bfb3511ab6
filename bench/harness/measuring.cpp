/*
 * Takes times, attaches what they are judged by, and prints the verdicts. Targets and floors
 * travel as counters of the benchmark state, under names that ReportRuns looks up again, so both
 * sides must spell them alike. One missed line makes all_met false for good, and main turns that
 * into its exit code.
 */
#include "harness/measuring.h"

#include "common/numbers.h"
#include "platform/files.h"

#include <QFile>
#include <QRegularExpression>

#include <malloc.h>

#include <cstdio>

namespace fenro {
namespace {

constexpr double most_megabytes = 200;

/// Of the whole process, since the last call.
double peak_megabytes()
{
    // Read before the reset below, which lowers the peak to the memory in use at that moment. The
    // heap is trimmed before the reset too, so that memory already freed weighs less on the next
    // benchmark.
    const QString status = read_file("/proc/self/status");
    malloc_trim(0);
    if (QFile reset("/proc/self/clear_refs"); reset.open(QIODevice::WriteOnly))
        reset.write("5");
    // The kernel gives kB: 153600 becomes 150 MB.
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

QString time_text(double milliseconds)
{
    if (milliseconds >= 1000)
        return format_number(milliseconds / 1000, "0.##") + " s";
    return format_number(milliseconds, milliseconds < 10 ? "0.0" : "0") + " ms";
}

} // namespace

double seconds_of(const std::function<void()>& work)
{
    // steady_clock does not jump when the system time is set.
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void set_target(benchmark::State& state, std::chrono::milliseconds target)
{
    state.counters["target_ms"] = target.count();
}

void set_floor(benchmark::State& state, const Floor& floor, double seconds)
{
    state.SetLabel(floor.name);
    state.counters["floor_ms"] = 1000 * seconds;
    state.counters["most_times_floor"] = floor.most_times;
}

void time_against_floor(benchmark::State& state, const Floor& floor, const std::function<double()>& time_floor,
                        const std::function<double()>& time_work)
{
    double floor_seconds = 0;
    for (auto _ : state) {
        // Only summed up here, for the average below; the library is given the time of the work
        // alone.
        floor_seconds += time_floor();
        state.SetIterationTime(time_work());
    }
    set_floor(state, floor, floor_seconds / state.iterations());
}

void TableReporter::ReportRuns(const std::vector<Run>& runs)
{
    const double peak = peak_megabytes();
    for (const Run& run : runs) {
        // The average of an iteration, in the run's own unit. main sets milliseconds as the
        // default, and the comparisons with the _ms counters rely on that.
        const double time = run.GetAdjustedRealTime();
        bool met = !run.error_occurred && peak < most_megabytes;
        QStringList targets;
        QString floor;
        if (run.counters.contains("target_ms")) {
            targets << time_text(run.counters.at("target_ms"));
            met = met && time < run.counters.at("target_ms");
        }
        if (run.counters.contains("floor_ms")) {
            // 30 ms over a floor of 20 ms gives 1.5, which still meets a limit of 1.5, whereas a
            // time equal to its target misses it.
            const double times = time / run.counters.at("floor_ms");
            floor = QString("%1 x %2 (%3)")
                        .arg(format_number(times, "0.00"), time_text(run.counters.at("floor_ms")),
                             run.report_label.c_str());
            targets << number_text(run.counters.at("most_times_floor")) + " x";
            met = met && times <= run.counters.at("most_times_floor");
        }
        all_met_ = all_met_ && met;
        std::printf("%-46s %9s  %-36s %-13s %4.0f MB  %s %s\n", run.run_name.function_name.c_str(),
                    qPrintable(time_text(time)), qPrintable(floor), qPrintable(targets.join(", ")), peak,
                    met ? "ok" : "MISSED", run.error_message.c_str());
    }
    std::fflush(stdout);
}

} // namespace fenro
