/*
 * Times the reading of 31 days from a simulated reader that is set to the line speed, and compares
 * it with the time that the bytes alone need.
 */
#include "harness/bench_program.h"
#include "pack/pack_commands.h"
#include "pack/reader_protocol.h"
#include "reader/reader_simulator.h"
#include "sample/sample_pack.h"

namespace fenro {
namespace {

void read_31_days_at_line_speed(benchmark::State& state)
{
    BenchProgram program(no_fleet);
    ReaderBehaviour at_line_speed;
    at_line_speed.baud = reader_baud;
    ReaderSimulator reader(sample::pack(0, 31, {2024, 3, 31}), at_line_speed);
    name_only_port(program.app.folder(), reader.device());
    SSCommand9_Click(program.app);

    for (auto _ : state)
        Pack_Select(program.app, PackCommand::ReadNewDays);

    // Ten bits for each byte: 11,520 bytes at 115,200 baud would take 1 s. The floor is calculated
    // from the run's bytes, so it fits the average time only with one iteration.
    set_floor(state, {"bytes on the line", 1.15}, reader.bytes_on_line() * 10.0 / reader_baud);
    if (program.app.database().column("SELECT D_F1 FROM D_D8").size() != 31)
        state.SkipWithError("the days were not read");
}
BENCHMARK(read_31_days_at_line_speed)->Iterations(1)->UseRealTime();

} // namespace
} // namespace fenro
