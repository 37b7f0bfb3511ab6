#include "analysis/print_table.h"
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

/// The window's own road, with as many workers as it takes.
constexpr int default_workers = 0;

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

    /// The rows stored once they are all worked out, or as they are, as the window stores them.
    enum class Storing { AtTheEnd, AsWorkedOut };

    Built build(StatisticsKind kind, int workers, Storing storing)
    {
        ReportScope scope{.car = {is_total(kind) || kind == ST_DRIVER_DAY ? QString() : car},
                          .driver = {is_total(kind) ? QString() : driver},
                          .period = {{2024, 3, 1}, {2024, 3, 10}}};
        const StatisticsRequest request{kind, scope};
        LoggedWarnings log;
        std::optional<RecordRows> rows;
        if (storing == Storing::AtTheEnd) {
            rows.emplace(
                database, request, app.Obj_Config, [] {}, nullptr, workers);
            EXPECT_TRUE(
                rebuild_print_table(database, [&] { Tmp_DB_Save(database, request, app.Obj_Config, *rows, [] {}); }));
        } else if (workers == default_workers) {
            EXPECT_TRUE(rebuild_statistics_table(
                database, request, app.Obj_Config, [] {}, rows));
        } else {
            EXPECT_TRUE(rebuild_print_table(database, [&] {
                rows.emplace(
                    database, request, app.Obj_Config, [] {}, &database, workers);
                Tmp_DB_Save(database, request, app.Obj_Config, *rows, [] {});
            }));
        }

        Built built{database.rows("SELECT * FROM D_D5 ORDER BY rowid"), log.take()};
        StatisticsTable table;
        Workbook (*sheet)(const ReportScope&, const StatisticsTable&) = nullptr;
        switch (kind) {
        case ST_DRIVER_TOTAL:
            table = driver_total_table(database, rows->totals(), std::nullopt);
            EXPECT_EQ(table.data.rows, driver_total_table(database, std::nullopt, [] {}).data.rows);
            sheet = Excel_Driver_Total;
            break;
        case ST_CAR_TOTAL:
            table = car_total_table(rows->totals());
            EXPECT_EQ(table.data.rows, car_total_table(database, [] {}).data.rows);
            sheet = Excel_Car_Total;
            break;
        case ST_DRIVER_DAY:
            table = driver_day_table(read_print_table(database));
            sheet = Excel_Driver_Day;
            break;
        default:
            table = car_day_table(read_print_table(database));
            sheet = Excel_Car_Day;
        }
        built.lines = table.data.rows;
        sheet(scope, table).save(scratch.filePath("sheet.xlsx"));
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
            const Built alone = build(kind, 1, Storing::AtTheEnd);
            EXPECT_GT(alone.print_table.size(), is_total(kind) ? 50u : 5u) << kind;
            EXPECT_EQ(alone.log.size(), 1) << kind;
            for (const Storing storing : {Storing::AtTheEnd, Storing::AsWorkedOut})
                for (const int workers : {1, 3, 16, default_workers})
                    EXPECT_TRUE(build(kind, workers, storing) == alone)
                        << kind << " on " << workers << (storing == Storing::AsWorkedOut ? " as worked out" : "")
                        << (filed_under_the_first_car ? " with a day filed under the first car" : "");
        }
    }
}

} // namespace
} // namespace fenro
