/*
 * Times the five period analyses by working their selection window as a user would: fill in the
 * boxes, press the button, let the events run. An iteration goes through all five on the shared
 * large program and reports only the slowest, in seconds handed to the benchmark library.
 */
#include "analysis/frm_report_main.h"
#include "harness/bench_program.h"
#include "sample/sample_day.h"

#include <QApplication>

namespace fenro {
namespace {

/// From the click on Preview to the painted first page, or to the saved workbook.
double time_preview(Program& app, AnalysisKind kind, const char* output, int car)
{
    frmReport_Main& window = show_selection_window<frmReport_Main>(app, kind);
    window.findChild<DateBox*>("TDBDate1_1")->set_date(large_fleet.last_day);
    // Both ends count: 365 days give 1 - 365 = -364, so the period starts on 1 January 2023.
    window.findChild<DateBox*>("TDBDate1_0")->set_date(large_fleet.last_day.addDays(1 - large_fleet.days));
    window.findChild<QComboBox*>("Combo1")->setCurrentText(output);
    window.findChild<QLineEdit*>("tdbtext1")->setText(sample::car_code(car));
    window.findChild<QLineEdit*>("tdbtext2")->setText(sample::driver_code(car));

    return seconds_of([&] {
        window.findChild<QAbstractButton*>("Command1_0")->click();
        QApplication::processEvents();
    });
}

/// The slowest of the five analyses.
void slowest_analysis_of_a_cars_year(benchmark::State& state, const char* output)
{
    set_target(state, 1s);
    Program& app = large_program().app;
    for (int pack_car = 0; [[maybe_unused]] auto _ : state) {
        double slowest = 0;
        for (const AnalysisKind kind : {RT_QUICK_BRAKE, RT_OVER_SPEED, RT_LONG_OVER, RT_SPEED_RATE, RT_QUICK_ACCEL}) {
            const int car = kind == RT_QUICK_ACCEL ? pack_car + 4 : pack_car; // only cards record accelerations
            slowest = std::max(slowest, time_preview(app, kind, output, car));
            app.windows().close("ReportWindow");
            // Moves on after each analysis, so no car comes twice in a run: the first iteration
            // takes cars 0, 5, 10, 15 and 24, and the next starts at 25.
            pack_car += 5;
        }
        state.SetIterationTime(slowest);
    }
    large_program().expect_no_message(state);
}

BENCHMARK_CAPTURE(slowest_analysis_of_a_cars_year, first_page, "Crystal Report")->Iterations(3)->UseManualTime();
BENCHMARK_CAPTURE(slowest_analysis_of_a_cars_year, workbook, "Excel")->Iterations(3)->UseManualTime();

} // namespace
} // namespace fenro
