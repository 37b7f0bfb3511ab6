/*
 * Times the mileage list over a year and the trip figures of a month. The first goes through the
 * window's buttons and ends with the repainted list; the second stores its own trips and then
 * calls measure_trips without a window.
 */
#include "common/child_windows.h"
#include "common/digit_texts.h"
#include "fuel/frm_fuel_search.h"
#include "fuel/trip_figures.h"
#include "harness/bench_program.h"
#include "sample/sample_day.h"

#include <QCoreApplication>

namespace fenro {
namespace {

/// From the click to the painted list.
void mileage_of_a_year(benchmark::State& state, const char* button)
{
    set_target(state, 1s);
    auto& window = large_program().app.windows().show<Frm_fuel_search>();
    window.findChild<DateBox*>("TDBDate1")->set_date(QDate(2023, 1, 1));
    window.findChild<DateBox*>("TDBDate2")->set_date(QDate(2023, 12, 31));
    for (auto _ : state) {
        window.findChild<QAbstractButton*>(button)->click();
        QCoreApplication::processEvents();
        // Paints at once, within the measured time, and not when the event loop next gets to it.
        window.repaint();
    }
    state.counters["rows"] = window.findChild<TextGrid*>()->row_count();
}

void trip_figures_of_a_month(benchmark::State& state)
{
    Program& app = large_program().app;
    // Adds 200 cars x 31 days = 6,200 trips before the loop, so that storing them is not measured.
    // They stay in the database that the large program's benchmarks share.
    Transaction transaction(app.database());
    for (int car = 0; car < large_fleet.cars; ++car)
        for (QDate day(2023, 10, 1); day.month() == 10; day = day.addDays(1))
            store_trip(app.database(),
                       {ymd6(day), "7", sample::car_code(car), "1", QDateTime(day, {6, 0}), QDateTime(day, {22, 0})});
    transaction.commit();
    for (auto _ : state)
        state.counters["trips"] = measure_trips(app.database(), app.criteria(), [](qint64, qint64) {}).size();
}

BENCHMARK_CAPTURE(mileage_of_a_year, day_by_day, "SSCommand1")->Iterations(5)->UseRealTime();
BENCHMARK_CAPTURE(mileage_of_a_year, totals, "SSCommand4")->Iterations(5)->UseRealTime();
BENCHMARK(trip_figures_of_a_month)->Iterations(3)->UseRealTime();

} // namespace
} // namespace fenro
