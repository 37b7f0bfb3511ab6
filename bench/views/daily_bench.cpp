/*
 * Times how long the daily window takes to fill its list for the large fleet, and checks in each
 * round that the list has as many rows as there are cars.
 */
#include "common/child_windows.h"
#include "harness/bench_program.h"
#include "platform/widgets/date_boxes.h"
#include "platform/widgets/text_grid.h"
#include "views/frm_daydrive.h"

#include <QCoreApplication>

namespace fenro {
namespace {

/// From the click to the painted list, on another date each time.
void fill_the_daily_list_of_200_cars(benchmark::State& state)
{
    set_target(state, 200ms);
    auto& window = large_program().app.windows().show<Frm_daydrive>();
    QCoreApplication::processEvents();

    for (int round = 0; [[maybe_unused]] auto _ : state) {
        // A week further back each round: the 50th is 343 days back, on 22 January 2023, still
        // within the fleet's year.
        window.findChild<DateBox*>("TDBDate1")->set_date(large_fleet.last_day.addDays(-7 * round++));
        window.findChild<QAbstractButton*>("SSCommand1")->click();
        QCoreApplication::processEvents();
        if (window.findChild<TextGrid*>("VSFlexGrid1")->row_count() != large_fleet.cars) {
            state.SkipWithError("the list is not whole");
            // SkipWithError does not leave the loop by itself.
            break;
        }
    }
}

BENCHMARK(fill_the_daily_list_of_200_cars)->Iterations(50)->UseRealTime();

} // namespace
} // namespace fenro
