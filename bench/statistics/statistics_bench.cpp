#include "harness/bench_program.h"
#include "statistics/frm_report_reference.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>

namespace fenro {
namespace {

const std::pair<std::string, int> periods[] = {{"month", 31}, {"quarter", 92}, {"year", 365}};

/// Sets the window up, and then times the way from the click on Preview to the painted page or the saved workbook.
qint64 time_totals(Program& app, StatisticsKind kind, const char* output, int days)
{
    const QWidget& window = show_selection_window<frmReport_Reference>(app, kind);
    window.findChild<QComboBox*>("Combo1")->setCurrentText(output);
    for (const auto& [box, days_back] : {std::pair("TDBDate1_1", 0), std::pair("TDBDate1_0", days - 1)})
        window.findChild<DateBox*>(box)->set_date(large_fleet.last_day.addDays(-days_back));

    QElapsedTimer timer;
    timer.start();
    window.findChild<QAbstractButton*>("Command1_2")->click();
    QApplication::processEvents();
    return timer.elapsed();
}

/// The counters hold the slowest of the drivers' and the cars' totals, as a page and as a workbook.
void totals_of_200_cars(benchmark::State& state)
{
    BenchProgram program;
    program.app.windows().area()->show();

    for ([[maybe_unused]] auto round : state) {
        for (const auto& [period, days] : periods) {
            double& slowest = state.counters[period + "_ms"].value;
            for (const StatisticsKind kind : {ST_DRIVER_TOTAL, ST_CAR_TOTAL}) {
                for (const char* output : {"Crystal Report", "Excel"}) {
                    slowest = std::max<double>(slowest, time_totals(program.app, kind, output, days));
                    program.app.windows().close("ReportWindow");
                }
            }
        }
    }
    if (!program.dialogs.messages.isEmpty())
        state.SkipWithError(qPrintable(program.dialogs.messages.first()));
}
BENCHMARK(totals_of_200_cars)->Iterations(1)->UseRealTime();

} // namespace
} // namespace fenro
