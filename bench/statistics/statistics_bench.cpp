#include "common/digit_texts.h"
#include "harness/bench_program.h"
#include "statistics/frm_report_reference.h"

#include <QApplication>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstring>

namespace fenro {
namespace {

/// Reads the texts of the days that the totals are made of, as the totals select them, and nothing more.
double bare_read(const QString& path, int days)
{
    return seconds_of([&] {
        SQLite::Database sqlite(path.toStdString(), SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        SQLite::Statement rows(sqlite, R"(
            SELECT speeds.D_F1, day.D_F2, day.D_F3, day.D_F4, day.D_F5, day.D_F6, day.D_F7, day.D_F8, day.D_F10,
                   day.D_F11, day.D_F12, day.D_F24, day.D_F25, speeds.D_F4, speeds.D_F5
            FROM D_D3 speeds CROSS JOIN D_D1 day ON day.D_F1 = speeds.D_F1
            WHERE substr(speeds.D_F1,-6) BETWEEN ? AND ? AND day.D_F3 IN (SELECT D_F1 FROM S_D2)
            ORDER BY substr(speeds.D_F1,-6))");
        rows.bind(1, ymd6(large_fleet.last_day.addDays(1 - days)).toStdString());
        rows.bind(2, ymd6(large_fleet.last_day).toStdString());
        std::size_t characters = 0;
        while (rows.executeStep())
            for (int column = 0; column < rows.getColumnCount(); ++column)
                characters += std::strlen(rows.getColumn(column).getText());
        benchmark::DoNotOptimize(characters);
    });
}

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
double slowest_totals(Program& app, int days)
{
    double slowest = 0;
    for (const StatisticsKind kind : {ST_DRIVER_TOTAL, ST_CAR_TOTAL})
        for (const char* output : {"Crystal Report", "Excel"}) {
            slowest = std::max(slowest, time_totals(app, kind, output, days));
            app.windows().close("ReportWindow");
        }
    return slowest;
}

void slowest_totals_of_200_cars_for_a_month(benchmark::State& state)
{
    set_target(state, 1s);
    Program& app = large_program().app;
    for (auto _ : state)
        state.SetIterationTime(slowest_totals(app, 31));
    large_program().expect_no_message(state);
}

void slowest_totals_of_200_cars_for_a_year(benchmark::State& state)
{
    Program& app = large_program().app;
    time_against_floor(
        state, {"bare SQLite", 2}, [&] { return bare_read(app.database().path(), 365); },
        [&] { return slowest_totals(app, 365); });
    large_program().expect_no_message(state);
}

BENCHMARK(slowest_totals_of_200_cars_for_a_month)
    ->Name("slowest_totals_of_200_cars/month")
    ->Iterations(2)
    ->UseManualTime();
BENCHMARK(slowest_totals_of_200_cars_for_a_year)
    ->Name("slowest_totals_of_200_cars/year")
    ->Iterations(3)
    ->UseManualTime();

} // namespace
} // namespace fenro
