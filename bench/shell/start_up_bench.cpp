#include "harness/bench_program.h"
#include "shell/frm_splash.h"
#include "shell/start_up.h"

#include <QCoreApplication>

namespace fenro {
namespace {

/// From reading the program folder to the painted login window; loading the executable and its fonts comes on top.
double time_start_up(BenchProgram& bench)
{
    return seconds_of([&] {
        const std::unique_ptr<Program> app = Main_Start(bench.app.folder(), bench.dialogs);
        frm_Splash login(*app);
        login.show();
        QCoreApplication::processEvents();
    });
}

void start_up_to_the_login_window(benchmark::State& state)
{
    BenchProgram small(small_fleet);
    time_start_up(small);
    time_against_floor(
        state, {"100 stored days", 1.5}, [&] { return time_start_up(small); },
        [] { return time_start_up(large_program()); });
}

BENCHMARK(start_up_to_the_login_window)->Iterations(50)->UseManualTime();

} // namespace
} // namespace fenro
