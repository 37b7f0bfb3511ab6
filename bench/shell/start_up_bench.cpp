#include "harness/bench_program.h"
#include "shell/frm_splash.h"
#include "shell/start_up.h"

#include <QCoreApplication>

namespace fenro {
namespace {

/// From reading the program folder to the painted login window; loading the executable comes on top.
void start_up(benchmark::State& state, const sample::Fleet& fleet)
{
    BenchProgram bench(fleet);
    for (auto _ : state) {
        const std::unique_ptr<Program> app = Main_Start(bench.app.folder(), bench.dialogs);
        frm_Splash login(*app);
        login.show();
        QCoreApplication::processEvents();
    }
}

BENCHMARK_CAPTURE(start_up, 100_days, small_fleet)->Iterations(20)->UseRealTime();
BENCHMARK_CAPTURE(start_up, 73000_days, large_fleet)->Iterations(20)->UseRealTime();

} // namespace
} // namespace fenro
