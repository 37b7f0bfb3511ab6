/*
 * Drives the trip window from end to end: a click on Command4 imports the workbooks in qdx into
 * the table S_M, and a click on Command6 measures the stored trips from the recorded minutes,
 * writes the figures back to S_M and saves a workbook in report. The tests check table, files and
 * messages together, because a failed step must keep the earlier state and claim no success.
 * Reading the messages also empties them, so a test reads them once before a click whose own
 * messages it wants.
 */
#include "fuel/frm_fuelexcell2.h"
#include "fuel/fuel_test.h"
#include "platform/files.h"
#include "support/xls.h"
#include "texts/standard.h"

#include <QDir>
#include <QPushButton>
#include <QTimer>

namespace fenro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Trips : FuelTest {
    /// `trips` are the cells B to H of each row: date, route, vehicle, start, end, driver, minutes.
    void put_sheet(const QString& name, const QString& trips)
    {
        // The header is row 1 and every trip gets a 1 in front as its cell A, so the second trip's
        // minutes are cell H3.
        write_xls(app.folder().path("qdx/" + name), "[['번호', '일자']] + [[1] + trip for trip in [" + trips + "]]");
    }

    QStringList files_in(const QString& folder) { return QDir(app.folder().path(folder)).entryList(QDir::Files); }

    Rows stored() { return database.rows("SELECT D_F1, D_F2, D_F3, D_F5, D_F6, D_F7 FROM S_M ORDER BY D_F1"); }

    /// A per-minute string that holds `pairs` from `minute` on.
    static QString minutes(int minute, const QString& pairs)
    {
        // Two characters stand for one minute: for minute 369 the pairs start at character 738,
        // and the padding fills the day up to 1440 * 2 = 2880.
        return (QString(2 * minute, '0') + pairs).leftJustified(2880, '0');
    }

    // The end lies before the start, so it counts as the next day's, 2024-03-06 00:20. Vehicle 1
    // becomes 0001 and the absent minutes become 0; the key is 0001 + 240305 + A.
    const QString good_trip = "['2024-03-05', 7, 1, time(23, 30), time(0, 20), 'A', None]";
    frm_fuelexcell2& window = open<frm_fuelexcell2>();
};

TEST_F(Trips, ImportMergesTheRowsOfAKeyAcrossSheets)
{
    database.insert("S_M", {{"D_F1", "earlier import"}});
    put_sheet("a.xls", R"([date(2024, 3, 5), "104번", "서울70사1234", datetime(2024, 3, 5, 6, 10),
                           datetime(2024, 3, 5, 8, 40), 5678901, 120], [None], ["below the end"])");
    // The first row shares its key with the first row of a.xls: 1234 from the end of the vehicle,
    // 240305, and 5678 from the start of the driver. The merged trip has the earlier start, the
    // later end and 120 + 100.5 = 220.5 minutes.
    put_sheet("b.XLS",
              R"(["2024-03-05", "가", "1234", "2024-03-05 05:50", "2024-03-05 08:20", "5678", 100.5],)" + good_trip);
    put_sheet("c.Xls", good_trip);

    // The single pair of messages below shows that this click starts no second import.
    QTimer::singleShot(0, &window, [&] { control<QPushButton>(window, "Command4").click(); }); // during the run
    click(window, "Command4");
    EXPECT_EQ(stored(),
              Rows({{"0001240305A", "7", "0001", "2024-03-05 23:30:00", "2024-03-06 00:20:00", "0"},
                    {"12342403055678", "104", "서울70사1234", "2024-03-05 05:50:00", "2024-03-05 08:40:00", "220.5"}}));
    EXPECT_THAT(files_in("qdx"), ElementsAre("c.Xls"));
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound.str(), "엑셀 파일 읽기 완료"));
}

TEST_F(Trips, ABadSheetStaysIsNamedAndChangesNothing)
{
    click(window, "Command4");
    EXPECT_THAT(told(), HasSubstr(app.folder().path("qdx").toStdString()));

    database.insert("S_M", {{"D_F1", "earlier import"}});
    write_file(app.folder().path("qdx/a.xls"), "no workbook");
    // The first row is good, but text in the second row's minutes keeps the whole sheet out.
    put_sheet("b.xls", good_trip + ", ['2024-03-05', 7, '0002', '06:00', '07:00', 'A', '한 시간']");
    click(window, "Command4");
    EXPECT_THAT(told(), AllOf(HasSubstr("a.xls"), HasSubstr("엑셀 읽기 실패2\n"), HasSubstr("b.xls: Cell H3"),
                              Not(HasSubstr("완료"))));
    EXPECT_THAT(database.column("SELECT D_F1 FROM S_M"), ElementsAre("earlier import"));

    // One good sheet is enough to replace the table, while the two bad ones stay in the folder.
    put_sheet("c.xls", good_trip);
    click(window, "Command4");
    EXPECT_THAT(database.column("SELECT D_F1 FROM S_M"), ElementsAre("0001240305A"));
    EXPECT_THAT(files_in("qdx"), ElementsAre("a.xls", "b.xls"));

    put_sheet("c.xls", good_trip);
    // The failed write must leave c.xls in place, or its trips would be in neither the folder nor
    // the table.
    break_writes_to("S_M");
    click(window, "Command4");
    EXPECT_THAT(files_in("qdx"), ElementsAre("a.xls", "b.xls", "c.xls"));
}

TEST_F(Trips, ReportTakesItsFiguresFromTheRecordedMinutes)
{
    // Car 0001, limit 80: 06:10 to 06:15 on 31 March, and 23:58 to 00:01 on 1 April. Its 5 accelerations are stored
    // with a blank, and are read past it.
    add_day("00010501240331", 0, {{"D_F10", "0 5"}});
    add_day("00010502240331", 0, {{"D_F10", 99}});
    const auto put = [&](const char* table, const char* field, const char* key, const QString& text) {
        database.insert(table, {{"D_F1", key}, {field, text}});
    };
    // Distances from minute 369 on, in tenths of a km; above 80 only the excess counts. Trip A
    // covers 370 to 375, so 85, 12 and 03 give 0.5 + 1.2 + 0.3 = 2 km. The two 10s are 23:58 and
    // 23:59, for trip B.
    put("D_D7", "D_F2", "00010501240331", minutes(369, "1185120000000311").replace(2876, 4, "1010"));
    // Speeds in hex: 51 is 81 and over the limit, 50 is 80 and is not, and FF does not count. Trip
    // A has three such minutes, 370, 371 and 373; the 60s at 369 and 376 lie outside it.
    put("D_D3", "D_F5", "00010501240331", minutes(369, "6051515051FF5060").replace(2876, 4, "6060"));
    put("D_D3", "D_F5", "00010502240331", minutes(369, "6060606060606060")); // a higher key, which is not read
    // Each braking takes ten digits, led by hour, minute and second. 06:09:59 comes before trip A,
    // but 06:15:30 is still within its last minute.
    put("D_D2", "D_F2", "00010501240331", "06095940100615304010235900401000000000000000000000");
    // This day has four digits a minute, in metres: 250 + 250 add 0.5 km to trip B, and the 900 of
    // 00:02 comes too late.
    put("D_D7", "D_F2", "00010501240401", QString("025002500900").leftJustified(5760, '0'));
    put("D_D3", "D_F5", "00010501240401", minutes(0, "606060"));
    put("D_D2", "D_F2", "00010501240401", "000100401000020040100000000000");
    // Car 0002 has a limit of its own.
    database.execute("UPDATE S_D1 SET D_F23 = 90 WHERE D_F1 = '0002'");
    put("D_D3", "D_F5", "00020501240301", minutes(370, "5A5B"));

    put_sheet("a.xls", R"(["2024-03-31", 10, "사0001", "2024-03-31 06:10", "2024-03-31 06:15", "A", 220],
                          ["2024-03-31", 10, "사0001", "2024-03-31 23:58", "2024-04-01 00:01", "B", 1500],
                          ["2024-03-01", 9, "사0002", "2024-03-01 06:10", "2024-03-01 06:15", "C", 5])");
    click(window, "Command4");
    // The name joins the dates of the first and the last trip in the report, which need not be the
    // earliest and the latest.
    const QString report = app.folder().path("report/240331_240301.xlsx");
    write_file(report, "an old report");
    messages();
    click(window, "Command6");
    EXPECT_THAT(messages(), ElementsAre("운행관리 Excell 파일이 report 폴더에 생성되었읍니다"));

    EXPECT_EQ(database.rows("SELECT D_F9, D_F10, D_F11, D_F12, D_F13 FROM S_M ORDER BY D_F4"),
              Rows({{"2", "3", "2", "1", "1"}, {"2.5", "4", "2", "2", "2"}, {"0", "1", "0", "0", "0"}}));
    const XlsxSheet book(report);
    // 1500 minutes are written as 25:00, with hours that run on past 24.
    EXPECT_THAT(book.row(6), ElementsAre("2024-03-31", "10", "사0001", "B", "2024-03-31 23:58", "2024-04-01 00:01",
                                         "25:00", "2.5", "4", "2", "2", "2"));
    EXPECT_EQ(book.last_row(), 7);
    EXPECT_EQ(book.active_cell(), "A3");
}

TEST_F(Trips, ATripIsMeasuredByItsKeyAndALostRowFailsTheWhole)
{
    // Trip A's other fields name car 0003, 1 March and driver Z; its key says car 0001 and 31 March, as does trip B's.
    const auto put_trip = [&](const char* key, const char* vehicle, const char* date, const char* driver) {
        database.insert("S_M", {{"D_F1", key},
                                {"D_F2", "10"},
                                {"D_F3", vehicle},
                                {"D_F4", driver},
                                {"D_F5", "2024-03-31 06:10:00"},
                                {"D_F6", "2024-03-31 06:11:00"},
                                {"D_F7", 60},
                                {"D_F8", date}});
    };
    put_trip("0001240331A", "사0003", "240301", "Z");
    put_trip("0001240331B", "사0001", "240331", "B");
    put_trip("0002240331C", "사0002", "240331", "C"); // no recorded day at all
    add_day("00010501240331", 0, {{"D_F10", 4}});
    database.insert("D_D7", {{"D_F1", "00010501240331"}, {"D_F2", minutes(370, "1505")}});
    database.insert("D_D3", {{"D_F1", "00010501240331"}, {"D_F5", minutes(370, "6060")}});
    database.insert("D_D2", {{"D_F1", "00010501240331"}, {"D_F2", "0610304010"}});
    add_day("00030501240301", 0, {{"D_F10", 9}});
    // This day would give trip A other figures if its vehicle and date fields chose the day
    // instead of its key.
    database.insert("D_D7", {{"D_F1", "00030501240301"}, {"D_F2", minutes(370, "9999")}});

    click(window, "Command6");
    EXPECT_THAT(messages(), ElementsAre("운행관리 Excell 파일이 report 폴더에 생성되었읍니다"));
    const Rows measured = {{"2", "2", "2", "1", "1"}, {"2", "2", "2", "1", "1"}, {"0", "0", "0", "0", "0"}};
    const auto figures = [&] {
        return database.rows("SELECT D_F9, D_F10, D_F11, D_F12, D_F13 FROM S_M ORDER BY D_F1");
    };
    EXPECT_EQ(figures(), measured);

    // Trip B's row is deleted once trip A's figures are written.
    remove_file(app.folder().path("report/240301_240331.xlsx"));
    // With D_F9 emptied, the check below can tell whether trip A's new figure was undone.
    database.execute("UPDATE S_M SET D_F9 = NULL");
    database.execute("CREATE TRIGGER lose AFTER UPDATE OF D_F9 ON S_M WHEN new.D_F1 = '0001240331A' "
                     "BEGIN DELETE FROM S_M WHERE D_F1 = '0001240331B'; END");
    click(window, "Command6");
    EXPECT_THAT(told(), AllOf(HasSubstr("데이터 생성 실패 \n"), HasSubstr("0001240331B"), Not(HasSubstr("생성되었"))));
    screenshot(window, "frm_fuelexcell2");
    // Three rows without a figure: trip A's update and the deletion of trip B were rolled back
    // together.
    EXPECT_THAT(database.column("SELECT D_F9 FROM S_M ORDER BY D_F1"), ElementsAre("", "", ""));
    EXPECT_THAT(files_in("report"), IsEmpty());
}

TEST_F(Trips, NoReportIsClaimedThatWasNotWritten)
{
    click(window, "Command6");
    EXPECT_THAT(messages(), ElementsAre("분석할 데이터가 없습니다"));

    put_sheet("a.xls", good_trip);
    click(window, "Command4");
    messages();
    // A folder under the report's name makes saving fail. It does not disturb the last check,
    // since files_in lists files only.
    make_folder(app.folder().path("report/240305_240305.xlsx"));
    click(window, "Command6");
    EXPECT_THAT(told(), AllOf(HasSubstr("could not be completed"), Not(HasSubstr("생성되었"))));

    break_writes_to("S_M");
    click(window, "Command6");
    EXPECT_THAT(told(), AllOf(HasSubstr("데이터 생성 실패 \n"), Not(HasSubstr("생성되었"))));
    EXPECT_THAT(files_in("report"), IsEmpty());
}

TEST_F(Trips, AStandardSpeedThatCannotBeReadMeasuresNoTripOfACarWithoutALimit)
{
    database.insert("S_M", {{"D_F1", "0001240331A"},
                            {"D_F2", "10"},
                            {"D_F3", "사0001"},
                            {"D_F4", "A"},
                            {"D_F5", "2024-03-31 06:10:00"},
                            {"D_F6", "2024-03-31 06:11:00"},
                            {"D_F7", 60},
                            {"D_F8", "240331"}});
    add_day("00010501240331", 0);
    database.insert("D_D3", {{"D_F1", "00010501240331"}, {"D_F5", minutes(370, "6060")}});
    for (const SqlValue& standard_speed : {SqlValue(std::nullopt), SqlValue(""), SqlValue("abc")}) {
        database.execute("UPDATE S_D10 SET D_F4 = ?", {standard_speed});
        // The window works with the criteria held in Obj_Config, so the changed row has to be
        // loaded again before the click.
        app.Obj_Config.load_criteria(database);
        click(window, "Command6");
        EXPECT_THAT(told(), AllOf(HasSubstr("데이터 생성 실패 \n"), HasSubstr("0001"), Not(HasSubstr("생성되었"))));
        // quote() tells NULL from an empty text, which otherwise both read as empty.
        EXPECT_THAT(database.column("SELECT quote(D_F10) FROM S_M"), ElementsAre("NULL"));
        EXPECT_THAT(files_in("report"), IsEmpty());
    }

    // Two minutes at 96 km/h are over a limit of the car's own of 95.
    database.execute("UPDATE S_D1 SET D_F23 = '95' WHERE D_F1 = '0001'");
    click(window, "Command6");
    EXPECT_THAT(messages(), ElementsAre("운행관리 Excell 파일이 report 폴더에 생성되었읍니다"));
    EXPECT_THAT(database.column("SELECT D_F10 FROM S_M"), ElementsAre("2"));
}

} // namespace
} // namespace fenro
