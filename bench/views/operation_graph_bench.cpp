#include "common/child_windows.h"
#include "harness/bench_program.h"
#include "views/frm_report_operation.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>

namespace fenro {
namespace {

/// Runs `step` on the graph window of the first of the last ten days, and paints the outcome each time.
void measure(benchmark::State& state, const sample::Fleet& fleet, auto step)
{
    BenchProgram program(fleet);
    Program& app = program.app;
    app.Obj_Config.C_RPM = true;
    app.Obj_Report = {.car_code = "0101", .Driver_Code = "0501", .Start_Date = "20231222"};
    app.windows().area()->resize(1130, 600);
    app.windows().area()->show();
    open_operation_graph(app);
    QCoreApplication::processEvents();

    auto& window = app.windows().load<frmReport_Operation>();
    for (int round = 0; [[maybe_unused]] auto _ : state) {
        step(app, window, round++);
        QCoreApplication::processEvents();
    }
    if (!program.dialogs.messages.isEmpty())
        state.SkipWithError("a day was not found");
}

void load_and_paint_a_day(benchmark::State& state, const sample::Fleet& fleet)
{
    measure(state, fleet, [](Program& app, QWidget&, int round) {
        app.Obj_Report.Start_Date = QString::number(20231222 + round % 10);
        open_operation_graph(app);
    });
}

void page_to_the_next_day(benchmark::State& state, const sample::Fleet& fleet)
{
    measure(state, fleet, [](Program&, QWidget& window, int round) {
        QKeyEvent key(QEvent::KeyPress, round / 9 % 2 == 0 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &key);
    });
}

void in_real_milliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(load_and_paint_a_day, of_100_days, small_fleet)->Apply(in_real_milliseconds);
BENCHMARK_CAPTURE(load_and_paint_a_day, of_73000_days, large_fleet)->Apply(in_real_milliseconds);
BENCHMARK_CAPTURE(page_to_the_next_day, of_100_days, small_fleet)->Apply(in_real_milliseconds);
BENCHMARK_CAPTURE(page_to_the_next_day, of_73000_days, large_fleet)->Apply(in_real_milliseconds);

} // namespace
} // namespace fenro
