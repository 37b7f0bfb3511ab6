#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

// What a benchmark says about its time, for the table that scripts/bench prints.
namespace fenro {

using namespace std::chrono_literals;

/// What the work is compared with, and how many times as long it may take.
struct Floor {
    const char* name;
    double most_times;
};

double seconds_of(const std::function<void()>& work);

void set_target(benchmark::State& state, std::chrono::milliseconds target);
void set_floor(benchmark::State& state, const Floor& floor, double seconds);

/// Runs the iterations, with the floor and the work in turns so that both meet the same machine. Each gives its time
/// in seconds; the benchmark is registered with UseManualTime.
void time_against_floor(benchmark::State& state, const Floor& floor, const std::function<double()>& time_floor,
                        const std::function<double()>& time_work);

/// Prints a line of the table for each benchmark.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool all_met() const { return all_met_; }

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override;

private:
    bool all_met_ = true;
};

} // namespace fenro
