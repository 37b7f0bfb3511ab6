#include "harness/bench_program.h"
#include "statistics/frm_report_reference.h"

#include <QApplication>

namespace fenro {
namespace {

/// Sets the window up, and then times the way from the click on Preview to the painted page or the saved workbook.
double time_totals(Program& app, StatisticsKind kind, const char* output, int days)
{
    const QWidget& window = show_selection_window<frmReport_Reference>(app, kind);
    window.findChild<QComboBox*>("Combo1")->setCurrentText(output);
    for (const auto& [box, days_back] : {std::pair("TDBDate1_1", 0), std::pair("TDBDate1_0", days - 1)})
        window.findChild<DateBox*>(box)->set_date(large_fleet.last_day.addDays(-days_back));

    return seconds_of([&] {
        window.findChild<QAbstractButton*>("Command1_2")->click();
        QApplication::processEvents();
    });
}

/// The slowest of the drivers' and the cars' totals, as a page and as a workbook.
void slowest_totals_of_200_cars(benchmark::State& state, int days, std::chrono::milliseconds target)
{
    set_target(state, target);
    Program& app = large_program().app;
    for (auto _ : state) {
        double slowest = 0;
        for (const StatisticsKind kind : {ST_DRIVER_TOTAL, ST_CAR_TOTAL})
            for (const char* output : {"Crystal Report", "Excel"}) {
                slowest = std::max(slowest, time_totals(app, kind, output, days));
                app.windows().close("ReportWindow");
            }
        state.SetIterationTime(slowest);
    }
    large_program().expect_no_message(state);
}

BENCHMARK_CAPTURE(slowest_totals_of_200_cars, month, 31, 1s)->Iterations(2)->UseManualTime();
BENCHMARK_CAPTURE(slowest_totals_of_200_cars, year, 365, 5s)->Iterations(1)->UseManualTime();

} // namespace
} // namespace fenro
