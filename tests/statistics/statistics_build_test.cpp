#include "analysis/print_table.h"
#include "common/numbers.h"
#include "platform/failure.h"
#include "statistics/statistics_build.h"
#include "statistics/statistics_sheets.h"
#include "support/program_test.h"
#include "support/xlsx.h"

namespace fenro {
namespace {

/// What one build leaves: the print table, the log, and the table and sheet of the report.
struct Built {
    std::vector<QStringList> print_table;
    QStringList log;
    std::vector<ReportRow> lines;
    std::vector<QStringList> sheet;

    bool operator==(const Built&) const = default;
};

struct StatisticsBuild : ProgramTest {
    StatisticsBuild()
    {
        add_sample_fleet();
        // One day whose end is no time, and one filed under another car than its key's.
        const QString first = database.value("SELECT min(D_F1) FROM D_D1 WHERE substr(D_F1,-6) = '240304'").value();
        const QString last = database.value("SELECT max(D_F1) FROM D_D1 WHERE substr(D_F1,-6) = '240307'").value();
        database.update("D_D1", {{"D_F1", first}, {"D_F7", "12ab"}});
        misfiled = last;
        driver = first.mid(4, 4);
        car = first.left(4);
    }

    StatisticsRequest request_of(StatisticsKind kind) const
    {
        return {kind,
                {.car = {is_total(kind) || kind == ST_DRIVER_DAY ? QString() : car},
                 .driver = {is_total(kind) ? QString() : driver},
                 .period = {{2024, 3, 1}, {2024, 3, 10}}}};
    }

    /// The window's own road, with the given number of workers or, without one, as many as it takes.
    Built build(StatisticsKind kind, std::optional<int> workers)
    {
        const StatisticsRequest request = request_of(kind);
        LoggedWarnings log;
        std::optional<RecordRows> rows;
        if (workers)
            EXPECT_TRUE(rebuild_statistics_table(
                database, request, app.Obj_Config, [] {}, rows, *workers));
        else
            EXPECT_TRUE(rebuild_statistics_table(
                database, request, app.Obj_Config, [] {}, rows));

        Built built{database.rows("SELECT * FROM D_D5 ORDER BY rowid"), log.take()};
        // The rows that the tables take are those of the print table, in its order, with the figures that it shows.
        const auto row_text = [](const QString& car, const QString& driver, const QString& end, const QString& minutes,
                                 const QString& km) {
            return QStringList{car, driver, end, minutes, km}.join(' ');
        };
        const auto figures_text = [&](const QString& car, const QString& driver, const QString& end,
                                      const RecordFigures& figures) {
            return row_text(car, driver, end, QString::number(figures.total_minutes),
                            number_text(figures.tenths_km / 10.0));
        };
        QStringList stored, kept;
        for (const PrintRow& row : read_print_table(database))
            stored << row_text(row.car, row.driver, row.text(RF_END), row.text(RF_TOTAL_MINUTES), row.text(RF_KM));
        rows->totals()(
            [&](const RowFigures& row) { kept << figures_text(row.car, row.driver, row.dated_end, row.figures); });
        for (const auto& [row, figures] : rows->days())
            kept << figures_text(row.car, row.driver, row.text(RF_END), figures);
        EXPECT_EQ(kept, stored) << kind;

        StatisticsTable table;
        Workbook (*sheet)(const ReportScope&, const StatisticsTable&) = nullptr;
        switch (kind) {
        case ST_DRIVER_TOTAL:
            table = driver_total_table(database, rows->totals(), std::nullopt);
            sheet = Excel_Driver_Total;
            break;
        case ST_CAR_TOTAL:
            table = car_total_table(rows->totals());
            sheet = Excel_Car_Total;
            break;
        case ST_DRIVER_DAY:
            table = driver_day_table(rows->days());
            sheet = Excel_Driver_Day;
            break;
        default:
            table = car_day_table(rows->days());
            sheet = Excel_Car_Day;
        }
        built.lines = table.data.rows;
        sheet(request.scope, table).save(scratch.filePath("sheet.xlsx"));
        const XlsxSheet saved(scratch.filePath("sheet.xlsx"));
        for (int row = 1; row <= saved.last_row(); ++row)
            built.sheet.push_back(saved.row(row));

        // The rows lie in the order that the sorting of a print table gives them.
        sort_print_table_by_codes(database);
        EXPECT_EQ(database.rows("SELECT * FROM D_D5 ORDER BY rowid"), built.print_table);
        return built;
    }

    QString car;
    QString driver;
    QString misfiled;
};

TEST_F(StatisticsBuild, GivesTheSameRowsTablesAndSheetsFromOneWorkerAsFromSeveral)
{
    for (const bool filed_under_the_first_car : {false, true}) {
        database.update("D_D1", {{"D_F1", misfiled}, {"D_F2", (filed_under_the_first_car ? car : misfiled).left(4)}});
        for (const StatisticsKind kind : {ST_DRIVER_DAY, ST_DRIVER_TOTAL, ST_CAR_DAY, ST_CAR_TOTAL}) {
            const Built alone = build(kind, 1);
            EXPECT_GT(alone.print_table.size(), is_total(kind) ? 50u : 5u) << kind;
            EXPECT_EQ(alone.log.size(), 1) << kind;
            for (const std::optional<int> workers :
                 {std::optional(1), std::optional(3), std::optional(16), std::optional<int>()})
                EXPECT_TRUE(build(kind, workers) == alone)
                    << kind << " on " << (workers ? QString::number(*workers) : "the window's workers")
                    << (filed_under_the_first_car ? " with a day filed under the first car" : "");
        }
    }
}

// A build keeps the pages of its print table in memory only while its workers read, so a later long transaction of
// this connection can let them go into the file again.
TEST_F(StatisticsBuild, AFailedBuildLeavesTheLastReportsRowsAndLetsPagesSpillAgain)
{
    const auto spills = [&] { return database.value("PRAGMA cache_spill").value_or("0") != "0"; };
    const Built last = build(ST_CAR_DAY, std::nullopt);
    ASSERT_TRUE(spills());

    // While the workers read, and once the band rows are being stored.
    for (const auto& [kind, failing_call] : {std::pair(ST_CAR_TOTAL, 1), std::pair(ST_CAR_SPEED_RATE, 5)}) {
        std::optional<RecordRows> rows;
        int calls = 0;
        const auto fail = [&] {
            if (++calls == failing_call)
                throw Failure("stopped");
        };
        const LoggedWarnings log;
        EXPECT_THROW(rebuild_statistics_table(database, request_of(kind), app.Obj_Config, fail, rows, 2), Failure);
        EXPECT_EQ(calls, failing_call) << kind;
        EXPECT_TRUE(spills()) << kind;
        EXPECT_EQ(database.rows("SELECT * FROM D_D5 ORDER BY rowid"), last.print_table) << kind;
    }
}

} // namespace
} // namespace fenro
