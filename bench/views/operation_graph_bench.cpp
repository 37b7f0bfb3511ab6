/*
 * Times single steps in the day graph window, on the small and the large fleet in turns, so that a
 * step that slows down with the number of stored days shows up. Each program has a window and a
 * round counter of its own, and both take the same steps.
 */
#include "common/child_windows.h"
#include "harness/bench_program.h"
#include "views/frm_report_operation.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace fenro {
namespace {

using Step = void (*)(Program&, int round);

void load_and_paint(Program& app, int round)
{
    // Goes from 20231222 to 20231231, the ten days that the small fleet covers too.
    app.Obj_Report = {.car_code = "0101", .Driver_Code = "0501", .Start_Date = QString::number(20231222 + round % 10)};
    open_operation_graph(app);
}

/// Back and forth through the last ten days.
void page_to_the_next(Program& app, int round)
{
    // Rounds 0 to 8 press PageUp and rounds 9 to 17 PageDown, as ten days have nine steps between
    // them.
    QKeyEvent key(QEvent::KeyPress, round / 9 % 2 == 0 ? Qt::Key_PageUp : Qt::Key_PageDown, Qt::NoModifier);
    // Delivered before sendEvent returns, so the event can live on the stack.
    QCoreApplication::sendEvent(app.windows().find<frmReport_Operation>(), &key);
}

/// Opens the graph window, and gives a function that times one step there with the painting of its outcome.
std::function<double()> timed_steps(Program& app, Step step)
{
    load_and_paint(app, 0);
    QCoreApplication::processEvents();
    return [&app, step, round = 0]() mutable {
        return seconds_of([&] {
            step(app, round++);
            QCoreApplication::processEvents();
        });
    };
}

void day_graph(benchmark::State& state, Step step)
{
    set_target(state, 16ms);
    BenchProgram small(small_fleet);
    small.show_area();
    time_against_floor(state, {"100 stored days", 1.5}, timed_steps(small.app, step),
                       timed_steps(large_program().app, step));
    small.expect_no_message(state);
    large_program().expect_no_message(state);
}

BENCHMARK_CAPTURE(day_graph, load_and_paint, load_and_paint)->Iterations(200)->UseManualTime();
BENCHMARK_CAPTURE(day_graph, page_to_the_next, page_to_the_next)->Iterations(200)->UseManualTime();

} // namespace
} // namespace fenro
