#include "analysis/frm_report_main.h"
#include "harness/bench_program.h"
#include "sample/sample_day.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>

namespace fenro {
namespace {

const std::pair<std::string, AnalysisKind> analyses[] = {{"brake", RT_QUICK_BRAKE},
                                                         {"over_speed", RT_OVER_SPEED},
                                                         {"long_over", RT_LONG_OVER},
                                                         {"bands", RT_SPEED_RATE},
                                                         {"accel", RT_QUICK_ACCEL}};
const std::pair<std::string, const char*> outputs[] = {{"page", "Crystal Report"}, {"workbook", "Excel"}};

/// From the click on Preview to the painted first page, or to the saved workbook.
double preview_milliseconds(Program& app, AnalysisKind kind, const char* output, int car)
{
    frmReport_Main& window = show_selection_window<frmReport_Main>(app, kind);
    window.findChild<DateBox*>("TDBDate1_1")->set_date(large_fleet.last_day);
    window.findChild<DateBox*>("TDBDate1_0")->set_date(large_fleet.last_day.addDays(1 - large_fleet.days));
    window.findChild<QComboBox*>("Combo1")->setCurrentText(output);
    window.findChild<QLineEdit*>("tdbtext1")->setText(sample::car_code(car));
    window.findChild<QLineEdit*>("tdbtext2")->setText(sample::driver_code(car));

    QElapsedTimer timer;
    timer.start();
    window.findChild<QAbstractButton*>("Command1_0")->click();
    QApplication::processEvents();
    const double milliseconds = timer.elapsed();
    app.windows().close("ReportWindow");
    return milliseconds;
}

/// One copy of the large fleet serves all ten outputs; the counters hold the slowest round of each.
void analyses_of_one_car_over_a_year(benchmark::State& state)
{
    BenchProgram program;
    program.app.windows().area()->resize(1130, 600);
    program.app.windows().area()->show();

    for (int pack_car = 0; [[maybe_unused]] auto round : state) {
        for (const auto& [analysis, kind] : analyses) {
            for (const auto& [result, output] : outputs) {
                const int car = kind == RT_QUICK_ACCEL ? pack_car + 4 : pack_car;
                double& slowest = state.counters[analysis + '_' + result + "_ms"].value;
                slowest = std::max(slowest, preview_milliseconds(program.app, kind, output, car));
                pack_car += 5; // a car whose days have not been read yet
            }
        }
    }
    if (!program.dialogs.messages.isEmpty())
        state.SkipWithError(qPrintable(program.dialogs.messages.first()));
}
BENCHMARK(analyses_of_one_car_over_a_year)->Iterations(3)->UseRealTime();

} // namespace
} // namespace fenro
