/*
 * Runs the daily windows against a test database: the daily report, the daily list, the period
 * list and the graph. The fixture stores one known day. Most tests then change single columns by
 * SQL, open a window, and read its grids, messages, workbook or printed PDF as text. Much of what
 * is expected is worked out from that day's 90 minutes and 90 km, so a change to it shifts figures
 * in many tests. The selection in app.Obj_Report chooses the day to open. Several tests clear or
 * change it afterwards to prove that an open window keeps to its own day.
 */
#include "common/digit_texts.h"
#include "support/controls.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "support/xlsx.h"
#include "texts/standard.h"
#include "texts/views.h"
#include "tripdb/day_store.h"
#include "tripdb/maintenance_log.h"
#include "views/day_grids.h"
#include "views/day_periods.h"
#include "views/frm_360.h"
#include "views/frm_daydrive.h"
#include "views/frm_dayreport.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/frm_report_sec_operation.h"
#include "views/selected_day.h"

#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Takes one column from the filled rows of a grid, whose cells are joined by '|'. Rows without
// content do not appear, so a position in the result is a grid row only as long as no empty row
// comes before it.
QStringList column_of(const QWidget& window, const QString& name, int column)
{
    QStringList cells;
    for (const QString& line : filled_lines(window, name))
        cells << line.section('|', column, column);
    return cells;
}

// Windows, messages, printouts and opened documents are gathered in the fixture, so a test that
// prints or exports repeatedly has to empty the lists between its steps.
struct DailyViews : ProgramTest {
    DailyViews() { show_area(); }

    /// An hour at 80 km/h from 08:00, a stop of 30 minutes, and half an hour at 81 km/h; 1 km in each minute driven.
    /// The stop has idle periods of two and of three minutes.
    void add_day(const QString& date = "240305")
    {
        MinuteValues speeds{};
        MinuteValues distances{};
        // Indexes are minutes of the day: 480 is 08:00 and 570 is 09:30. The two speeds lie on
        // either side of the limit in force, so only the 30 minutes at 81 km/h count as overspeed
        // until a test lowers the limit.
        std::fill_n(&speeds[480], 60, 80);
        std::fill_n(&speeds[570], 30, 81);
        // Distances are in tenths of a kilometre, so 10 is the 1 km of a driven minute.
        std::ranges::transform(speeds, distances.begin(), [](int speed) { return speed > 0 ? 10 : 0; });
        // A value of 80 in a still minute stands for idling and adds no distance: the row of the
        // stop still shows 0.0 km.
        std::fill_n(&distances[542], 2, 80);
        std::fill_n(&distances[550], 3, 80);
        // 255 is a minute without a reading. It must not be taken for a speed, or the top speed
        // would be 255 instead of 81 km/h and one more minute would be over the limit.
        speeds[700] = 255;
        // The counts and the distance are stored as texts with leading zeros, and 000900 means
        // 90.0 km. The mark is stored with the day too, by the criteria in force at this moment,
        // so later changes to the car's limit leave it alone.
        save_pack_day(database,
                      {.CarCode = "0001",
                       .DriveCode = "0007",
                       .StartDay = date,
                       .StartTime = "0800",
                       .StartSec = "12",
                       .EndDay = date,
                       .EndTime = "1000",
                       .EndSec = "30",
                       .Distance = "000900",
                       .Acceleration = "0003",
                       .Brack = "02",
                       .LKEngin = "01",
                       .Sec_Data = hex_pairs(speeds),
                       .Sec_Distance_Data = decimal_groups(distances, 2)},
                      app.Obj_Inspection, app.criteria());
        // The car's own figures are set after the day is saved: 4 km per litre, which gives 22.5 L
        // for 90 km, and a counter of 90000 tenths, which is 9000 km.
        database.execute_script("UPDATE S_D1 SET D_F2 = 'B-1', D_F10 = 4, D_F24 = 90000; UPDATE S_D2 SET D_F2 = 'Kim'");
    }

    // The date has the six digit form of the day records, and next_due_km is in whole kilometres,
    // unlike the car's counter.
    void log_work(int item, const QString& date, const QString& next_due_km)
    {
        save_maintenance(database, {"0001", item, "품목" + QString::number(item), date, "1", next_due_km, "Done"});
    }

    // Selects the day and opens it through the same call as the program. The window is reused by
    // later calls, so references to it and to its controls stay valid, but their contents are
    // replaced by those of the new day.
    frmReport_DriveDay1& open_report(const QString& date = "20240305")
    {
        app.Obj_Report = selection_of(database, "0001", "0007", date);
        // The check is an EXPECT because an ASSERT returns without a value and cannot be used in a
        // function that returns a reference.
        EXPECT_TRUE(open_daily_report(app));
        return app.windows().load<frmReport_DriveDay1>();
    }

    // Dates are typed as month, day and year: 03052024 is 5 March 2024.
    static void query(Frm_daydrive& window, const QString& date)
    {
        type(window, "TDBDate1", date);
        click(window, "SSCommand1");
    }

    XlsxSheet exported(const QWidget& window)
    {
        // The list of opened documents is emptied on reading, so that each call gets the workbook
        // it has just made and a later check for no documents starts from nothing.
        click(window, "Command5");
        return XlsxSheet(std::exchange(dialogs.opened_documents, {}).value(0));
    }
};

TEST_F(DailyViews, TheReportShowsTheDaysPeriodsTotalsAndMark)
{
    add_day();
    auto& window = open_report();
    EXPECT_EQ(text_of(window, "TDBText3") + text_of(window, "TDBText4"), "B-1Kim");
    EXPECT_EQ(window.focusWidget(), &control<TextGrid>(window, "VSFlexGrid1"));
    // The idle period of two minutes is left out and the one of three is listed. The idle row lies
    // within the stop, so it is not added: 59, 30 and 31 minutes make the 02:00 of the daily
    // total.
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"),
                ElementsAre("|09:09|09:12|Idle|00:03||||", "|08:00|08:59|Operation|00:59|||60.0|",
                            "|09:00|09:29|Non-Operation|00:30|||0.0|", "|09:30|10:00|Operation|00:31|||30.0|"));
    EXPECT_THAT(filled_lines(window, "VSFlexGrid7"), ElementsAre("Daily total|02:00|||90.0|"));
    // Operating time is the two drives together, 59 + 31 = 90 minutes, and the stop supplies the
    // other 30.
    EXPECT_THAT(column_of(window, "VSFlexGrid2", 1), ElementsAre("", "01:30", "00:30", "02:00"));
    // The clock times carry the seconds of the record, 12 and 30, which the period list drops.
    EXPECT_THAT(filled_lines(window, "VSFlexGrid2").mid(2),
                ElementsAre("Non-operating hours|00:30|08 : 00 : 12|10 : 00 : 30|90.0Km|81Km",
                            "Total|02:00|연료소모량|22.5 L||"));
    // 1000 - (30 + 3 x 3 + 2 x 5 + 3) x 400 / 90
    EXPECT_THAT(column_of(window, "VSFlexGrid4", 1), ElementsAre("769", "30", "3", "2", "1", "0", "0", "Good"));

    // With a limit of 79 the minutes at 80 km/h are over it as well: 1000 - (90 + 3 x 3 + 2 x 5 +
    // 3) x 400 / 90 = 502. The window has to be shown again to count anew, and the RPM setting
    // adds the last line.
    database.execute("UPDATE S_D1 SET D_F23 = 79");
    app.Obj_Config.C_RPM = true;
    app.windows().Child_Show(window);
    EXPECT_THAT(column_of(window, "VSFlexGrid4", 1), ElementsAre("502", "90", "3", "2", "1", "0", "0", "Good", "Bad"));
}

TEST_F(DailyViews, TheCountsSkipTheirBlanksAsThePrintedFormDoes)
{
    add_day();
    // Blanks are removed before the number is read, so '0 3' is 3 and '2 1' is 21, and reading
    // stops at the first character that is no digit, so ' 1x' is 1.
    database.execute("UPDATE D_D1 SET D_F10 = '0 3', D_F11 = '2 1', D_F12 = ' 1x'");
    EXPECT_THAT(column_of(open_report(), "VSFlexGrid4", 1).mid(2, 3), ElementsAre("3", "21", "1"));
}

TEST_F(DailyViews, ConsumablesAreMatchedByItemAndFiveWorksOfTheDayAreListed)
{
    add_day();
    // Six works on the day itself, one more than the list has room for: the sixth is dropped from
    // the list, but still counts for its consumable.
    for (int item = 0; item < 6; ++item)
        log_work(item, "240305", QString::number(10000 * (item + 1)));
    // Works of an earlier date do not appear in the day's list, yet they supply the due distance
    // of their consumables.
    log_work(7, "240101", "6000");
    log_work(8, "240101", "0");
    auto& window = open_report();
    EXPECT_THAT(column_of(window, "VSFlexGrid6", 0), ElementsAre("품목0", "품목1", "품목2", "품목3", "품목4"));
    // What is left is 1 - driven / due, with 9000 km driven. Item 7, due at 6000 km, gives -50%
    // for the engine oil; item 0, due at 10000 km, gives 10% for the oil filter; item 3, due at
    // 40000 km, gives 77.5%, shown as 78%. A due distance of 0 leaves the cell empty instead of
    // dividing by it, and a consumable without any work shows 0%.
    EXPECT_THAT(filled_lines(window, "VSFlexGrid5"),
                ElementsAre("Engine oil|-50%", "Transmission oil|82%", "Brake oil|", "Clutch oil|0%", "Oil filter|10%",
                            "light oil Filter|55%", "TR Filter|70%", "Air Filter|78%", "Differential Oil|85%",
                            "Handle Oil|0%", "Tire|0%"));

    // Without a counter no share can be worked out, and every line falls back to 0%, even the
    // brake oil that was empty before.
    database.execute("UPDATE S_D1 SET D_F24 = NULL");
    EXPECT_THAT(column_of(open_report(), "VSFlexGrid5", 1), testing::Each(QString("0%")));
}

TEST_F(DailyViews, AFigureThatCannotBeComputedLeavesOnlyItsOwnCellEmpty)
{
    add_day();
    // A rate of zero or an empty text gives no fuel figure, while a rate of NULL is replaced by 3
    // km per litre: 90 km / 3 = 30.0 L. The mark does not depend on the rate and stays at 769
    // throughout.
    const std::pair<SqlValue, QString> cases[] = {{"0", ""}, {"", ""}, {std::nullopt, "30.0 L"}};
    for (const auto& [rate, fuel] : cases) {
        database.execute("UPDATE S_D1 SET D_F10 = ?", {rate});
        auto& window = open_report();
        EXPECT_EQ(column_of(window, "VSFlexGrid2", 3).value(3), fuel);
        EXPECT_EQ(column_of(window, "VSFlexGrid4", 1).value(0), "769");
    }

    // A day without a distance is scored as one of 0 km: its 52 marks off count unscaled.
    database.execute_script("DELETE FROM D_D3; UPDATE D_D1 SET D_F8 = NULL");
    // The counts come from the day record and survive without the minutes, but the lists and the
    // total have nothing to show. This is no error, so no message may appear.
    auto& window = open_report();
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"), ElementsAre());
    EXPECT_THAT(filled_lines(window, "VSFlexGrid7"), ElementsAre("Daily total|||||"));
    EXPECT_THAT(column_of(window, "VSFlexGrid4", 1), ElementsAre("948", "30", "3", "2", "1", "0", "0", "Good"));
    EXPECT_THAT(messages(), ElementsAre());

    // A date without any record is different from a day without minutes: the report refuses to
    // open and says so.
    app.Obj_Report.Start_Date = "20240309";
    EXPECT_FALSE(open_daily_report(app));
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
}

TEST_F(DailyViews, EachDayHasItsOwnRemark)
{
    add_day("240305");
    add_day("240306");
    auto& window = open_report("20240305");
    auto& remark = control<QPlainTextEdit>(window, "Text2");
    remark.setPlainText("Driver's\nnote");
    // With the selection cleared, the remark can only be saved under the right key if the window
    // remembers the day it shows.
    app.Obj_Report = {};
    app.windows().Child_Show(window);
    click(window, "Command2");

    open_report("20240306");
    // The reused window must drop the text of the other day, or saving would copy that remark to
    // this day.
    EXPECT_EQ(remark.toPlainText(), "");
    click(window, "Command2");
    // The key is car, driver and date in one text. Saving an empty remark writes a record too, so
    // both days appear.
    EXPECT_THAT(database.column("SELECT D_F1 || D_F6 FROM D_D4 ORDER BY 1"),
                ElementsAre("00010007240305Driver's\nnote", "00010007240306"));
    open_report("20240305");
    EXPECT_EQ(remark.toPlainText(), "Driver's\nnote");

    // A failing write has to end in exactly one message to the user, not in silence or an
    // exception.
    break_writes_to("D_D4");
    click(window, "Command2");
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(DailyViews, TheReportIsPrintedAsTheUserLeftIt)
{
    add_day();
    log_work(0, "240305", "10000");
    database.execute("INSERT INTO S_D9E VALUES ('01', 'Meal')");
    auto& window = open_report();
    auto& list = control<TextGrid>(window, "VSFlexGrid1");
    // Rows count from 0, so row 1 is the first drive and row 2 the stop; row 0 is the idle period.
    edit_cell(list, 1, TripColumn::Via, "Depot");
    edit_cell(list, 2, TripColumn::Details, "Meal");
    edit_cell(list, 2, TripColumn::Remarks, "Late");
    control<QPlainTextEdit>(window, "Text2").setPlainText("Unsaved");
    database.execute("UPDATE S_D1 SET D_F23 = 79"); // the stored mark stays 769
    // Showing the window again recalculates the marks by the new limit, but must keep the typed
    // cells and the unsaved remark. The print then has to carry both, 502 and not the stored 769.
    app.windows().Child_Show(window);
    click(window, "Command1_3");

    const std::vector<PdfPage> pages = read_pdf(dialogs.printouts.value(0));
    ASSERT_EQ(pages.size(), 1);
    for (const char* text :
         {"Kim/0007", "B-1", "Depot 08:00 08:59 Operation 00:59 60.0", "Meal 00:30 0.0 Late", "240305", "Done",
          "90.0Km", "Daily total 02:00 90.0", "Unsaved", "Evaluation marks= 502", "Overspeed Freq.= 90"})
        EXPECT_THAT(pages[0].text.toStdString(), HasSubstr(text));
}

TEST_F(DailyViews, EntriesStayWithTheirRowsUntilAnotherDayIsShown)
{
    add_day("240305");
    add_day("240306");
    auto& window = open_report();
    auto& list = control<TextGrid>(window, "VSFlexGrid1");
    edit_cell(list, 1, TripColumn::Via, "Depot");
    edit_cell(list, 2, TripColumn::Via, "Canteen");
    // Opening the same day again rebuilds the list, and the typed entries have to be put back
    // beside their own rows.
    EXPECT_THAT(column_of(open_report(), "VSFlexGrid1", TripColumn::Via), ElementsAre("", "Depot", "Canteen", ""));

    // A stop of 30 minutes no longer divides the drive when 45 are required, so the list shrinks
    // to the idle row and one operation. The entry of the vanished stop is hidden but kept: it
    // returns with the old setting.
    const int setting = std::exchange(app.Obj_Config.NonDrive_Minutes, 45);
    EXPECT_THAT(column_of(open_report(), "VSFlexGrid1", TripColumn::Via), ElementsAre("", "Depot"));
    app.Obj_Config.NonDrive_Minutes = setting;
    EXPECT_THAT(column_of(open_report(), "VSFlexGrid1", TripColumn::Via), ElementsAre("", "Depot", "Canteen", ""));

    // The other day has the same periods, so entries matched by their times alone would wrongly
    // show up here.
    EXPECT_THAT(column_of(open_report("20240306"), "VSFlexGrid1", TripColumn::Via), ElementsAre("", "", "", ""));
}

TEST_F(DailyViews, TheTotalsStayUnderTheirColumnsWhenTheListIsScrolled)
{
    add_day();
    auto& window = open_report();
    auto& list = control<TextGrid>(window, "VSFlexGrid1");
    // The long text widens the column until the list can scroll. The column is fitted later, in
    // the event loop, hence the wait for a range beyond the 50 pixels used below.
    edit_cell(list, 1, TripColumn::Via, QString("Depot ").repeated(10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.horizontalScrollBar()->maximum() > 50; }));
    list.horizontalScrollBar()->setValue(50);
    EXPECT_EQ(control<TextGrid>(window, "VSFlexGrid7").columnViewportPosition(TotalColumn::Km),
              list.columnViewportPosition(TripColumn::Km));
}

TEST_F(DailyViews, ADayDrivenFromMidnightToMidnightLasts24Hours)
{
    add_day();
    // The record ends at 23:59, the last minute that exists, but that minute was driven to its
    // end, so the day lasts 24:00 and not 23:59.
    database.execute("UPDATE D_D1 SET D_F5 = '0000', D_F7 = '2359'");
    // 3C is 60 in hexadecimal, one pair for every minute of the day.
    database.execute("UPDATE D_D3 SET D_F5 = ?", {QString("3C").repeated(minutes_per_day)});
    auto& window = open_report();
    EXPECT_EQ(column_of(window, "VSFlexGrid1", TripColumn::Duration).back(), "24:00");
    EXPECT_THAT(column_of(window, "VSFlexGrid2", 1), ElementsAre("", "24:00", "00:00", "24:00"));

    click(window, "Command1_3");
    // The row, the daily total, the operating time and the total of the working hours.
    EXPECT_EQ(read_pdf(dialogs.printouts.value(0)).at(0).text.count("24:00"), 4);
}

TEST_F(DailyViews, AShortStopNearTheEndOfTheDayKeepsTheLastMinuteInTheOperation)
{
    add_day();
    MinuteValues speeds{};
    // The drive runs to 09:48 and resumes for the last two minutes, 09:58 and 09:59. The stop
    // between them has nine minutes and is too short to divide the operation, which therefore has
    // to run on to 10:00 and last the full two hours.
    std::fill(&speeds[480], &speeds[588] + 1, 30);
    std::fill(&speeds[598], &speeds[599] + 1, 30);
    database.execute("UPDATE D_D3 SET D_F5 = ?", {hex_pairs(speeds)});
    auto& window = open_report();
    EXPECT_THAT(column_of(window, "VSFlexGrid1", TripColumn::End).mid(1), ElementsAre("10:00"));
    EXPECT_THAT(column_of(window, "VSFlexGrid1", TripColumn::Duration).mid(1), ElementsAre("02:00"));
    EXPECT_THAT(filled_lines(window, "VSFlexGrid7"), ElementsAre("Daily total|02:00|||90.0|"));
    EXPECT_THAT(column_of(window, "VSFlexGrid2", 1), ElementsAre("", "02:00", "00:00", "02:00"));
}

TEST_F(DailyViews, EachRowIsPrintedAsLongAsItIsListedAndTheRowsAddUpToTheTotal)
{
    // Each case is a day of its own, chosen for a boundary at which the listed and the printed
    // durations could differ by a minute.
    struct Case {
        const char* start;
        std::vector<std::pair<int, int>> driven; // the first and the last minute of each drive at 60 km/h
        int lasting_stop;
    };
    const Case cases[] = {
        {"0800", {{480, 539}, {570, 599}}, 10},   // a later segment starts at its first minute
        {"0800", {{480, 539}, {541, 600}}, 0},    // a segment of one minute
        {"0800", {{480, 539}, {1380, 1439}}, 10}, // driven until midnight
        {"0000", {{0, 1439}}, 10},                // the whole day
    };
    for (const auto& [start, driven, lasting_stop] : cases) {
        // The same car, driver and date are saved in every case, so the record of the case before
        // has to go first.
        database.execute_script("DELETE FROM D_D1; DELETE FROM D_D3");
        MinuteValues speeds{};
        // The end is formed from the last element and not by indexing one further, because a drive
        // may end in minute 1439, the last of the day.
        for (const auto& [first, last] : driven)
            std::fill(&speeds[first], &speeds[last] + 1, 60);
        MinuteValues distances{};
        // At 60 km/h this gives 10 tenths, the 1 km covered in each minute.
        std::ranges::transform(speeds, distances.begin(), [](int speed) { return speed / 6; });
        save_pack_day(database,
                      {.CarCode = "0001",
                       .DriveCode = "0007",
                       .StartDay = "240305",
                       .StartTime = start,
                       .EndDay = "240305",
                       .EndTime = "2359",
                       .Sec_Data = hex_pairs(speeds),
                       .Sec_Distance_Data = decimal_groups(distances, 2)},
                      app.Obj_Inspection, app.criteria());
        app.Obj_Config.NonDrive_Minutes = lasting_stop;
        auto& window = open_report();
        click(window, "Command1_3");
        // Taking the printouts out of the list makes the first one that of the current case on
        // every pass.
        const QString page = read_pdf(std::exchange(dialogs.printouts, {}).value(0)).at(0).text;

        // The times of the printed list, in order, and the total under it.
        QStringList printed;
        // The page is cut at the heading of the working hours, so the times printed from there on
        // do not mix with those of the list.
        for (const QRegularExpressionMatch& time :
             QRegularExpression(R"(\d\d:\d\d)").globalMatch(page.section(Text::WorkingHours.str(), 0, 0)))
            printed << time.captured();
        QStringList listed;
        int listed_minutes = 0;
        for (const QString& line : filled_lines(window, "VSFlexGrid1")) {
            const QStringList cells = line.split('|');
            listed << cells[TripColumn::Start] << cells[TripColumn::End] << cells[TripColumn::Duration];
            // A duration has the form of a clock time and is read as minutes since midnight. The
            // sum is compared with the printed total, so a minute lost or counted twice in any row
            // shows up.
            listed_minutes += minute_of_day(cells[TripColumn::Duration]);
        }
        EXPECT_EQ(printed, listed) << start;
        EXPECT_THAT(page.toStdString(), HasSubstr("Daily total " + duration_text(listed_minutes).toStdString()))
            << start;
    }
}

TEST(PrintRows, ARowWithoutAListedDurationLastsFromItsStartToItsEnd)
{
    // A listed duration wins over the difference of the times: 09:30 to 10:00 stays 00:31.
    // Otherwise an end before the start belongs to the next day, so 23:10 to 00:20 is 01:10. Equal
    // times are ambiguous, and the distance decides: with 900 km they mean a whole day, with none
    // no time at all.
    const char* cases[][5] = {
        // start, end, km, the listed duration, the printed one
        {"09:30", "10:00", "30.0", "00:31", "00:31"}, {"08:05", "09:10", "", "", "01:05"},
        {"23:10", "00:00", "", "", "00:50"},          {"23:10", "00:20", "", "", "01:10"},
        {"00:00", "00:00", "900.0", "", "24:00"},     {"00:00", "00:00", "0.0", "", "00:00"},
    };
    for (const auto& [start, end, km, listed, printed] : cases)
        EXPECT_EQ(print_rows({{"", start, end, "", listed, "", "", km, ""}}).at(0).Seg_Time_Text, printed) << start;

    // One blank element follows the rows.
    const std::vector<Segment_Record> printed = print_rows(QList<QStringList>(12, QStringList(9, "")));
    ASSERT_EQ(printed.size(), 13);
    EXPECT_EQ(printed.back().Seg_Start_Text, "");

    // Without both of its times a typed row keeps its texts and the time it has, and tells no duration.
    for (const auto& [start, end] : {std::pair{"10:30", ""}, {"", "11:15"}, {"", ""}}) {
        const Segment_Record row = print_rows({{"Depot", start, end, "Idle", "", "", "", "", "Late"}}).at(0);
        EXPECT_EQ(QStringList({row.Seg_Via1, row.Seg_Start_Text, row.Seg_End_Text, row.Seg_Status, row.Seg_Time_Text,
                               row.Seg_Remark}),
                  QStringList({"Depot", start, end, "Idle", "", "Late"}))
            << start << end;
    }
}

TEST_F(DailyViews, TheUserFillsInAnEmptyRowAndItIsPrintedFromItsStartToItsEnd)
{
    add_day();
    auto& window = open_report();
    auto& list = control<TextGrid>(window, "VSFlexGrid1");
    // The times of a calculated row are not editable, whereas those of the empty rows below are.
    // The calculated rows are 0 to 3.
    EXPECT_THROW(edit_cell(list, 1, TripColumn::Start, "07:00"), std::runtime_error);
    EXPECT_THROW(edit_cell(list, 1, TripColumn::End, "07:00"), std::runtime_error);
    edit_cell(list, 5, TripColumn::Start, "10:30");
    // Four digits without a colon are accepted and shown as 11:15. The two entries 25:00 and 12:0
    // are no clock times: each brings a message and leaves the cell as it was, so row 5 keeps
    // 10:30 and row 6 stays empty.
    edit_cell(list, 5, TripColumn::End, "1115");
    edit_cell(list, 5, TripColumn::Remarks, "Depot");
    edit_cell(list, 5, TripColumn::Start, "25:00");
    edit_cell(list, 6, TripColumn::End, "12:0");
    edit_cell(list, 7, TripColumn::Via, "Mill");
    edit_cell(list, 7, TripColumn::Start, "13:20");
    edit_cell(list, 7, TripColumn::Remarks, "Lunch");
    // The messages come up from the event loop, not during the edit, so they have to be waited for
    // before they are counted.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs.messages.size() == 2; }));
    EXPECT_THAT(messages(), ElementsAre(Text::EnterClockTime.str(), Text::EnterClockTime.str()));

    app.windows().Child_Show(window);
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1").mid(4),
                ElementsAre("|10:30|11:15||||||Depot", "Mill|13:20|||||||Lunch"));
    screenshot(window, "frmReport_DriveDay1_typed");
    click(window, "Command1_3");
    const std::string page = read_pdf(dialogs.printouts.value(0)).at(0).text.toStdString();
    // A typed row is measured from start to end, 45 minutes here. The row without an end is
    // printed with the time it has and no duration.
    EXPECT_THAT(page, HasSubstr("10:30 11:15 00:45 Depot"));
    EXPECT_THAT(page, HasSubstr("Mill 13:20 Lunch"));
}

TEST_F(DailyViews, TheGraphWindowLeadsToTheReportOfItsOwnDayAndBack)
{
    add_day("240305");
    add_day("240306");
    database.execute("UPDATE D_D1 SET D_F28 = 'Lee', D_F29 = 'Park' WHERE D_F4 = '240306'");
    app.Obj_Report = selection_of(database, "0001", "0007", "240305");
    ASSERT_TRUE(open_operation_graph(app));
    ChildWindow* graph = app.windows().active();
    // Page Up moves the graph on to 6 March while the selection still names the 5th. Clearing the
    // selection then leaves the graph's own day as the only source for the report.
    QTest::keyClick(graph, Qt::Key_PageUp);
    app.Obj_Report = {};
    click(*graph, "Command1_0");

    ChildWindow& report = *app.windows().active();
    EXPECT_EQ(text_of(report, "TDBText4"), "Lee/Park");
    click(report, "Command1_1");
    EXPECT_EQ(app.windows().active()->objectName(), "frmReport_QuickBrake");
    app.windows().Child_Show(report);
    // The way back leads to the window the report was opened from, even after another window has
    // been visited in between.
    click(report, "Command1_4");
    EXPECT_EQ(app.windows().active(), graph);
}

TEST_F(DailyViews, TheDailyListSortsAsNumbersAndFiltersByRoute)
{
    // The texts are chosen so that sorting them as text fails: '9' would come before '10'. Car
    // 0003 has no car record and mostly NULL figures, and must still be listed. Routes 7 and 70
    // show that the filter compares the whole number.
    database.execute_script(R"(
        INSERT INTO S_D1 (D_F1, D_F22) VALUES ('0001', '7'), ('0002', '70');
        INSERT INTO D_D1 (D_F1, D_F2, D_F3, D_F5, D_F7, D_F8, D_F15, D_F10, D_F11, D_F12, D_F16) VALUES
            ('00010011240305', '0001', '0011', '0630', '1805', '001230', '9', '0010', '01', '2', '1000'),
            ('00020012240305', '0002', '0012', '0700', '1900', '4005', '10', '9', '00', '10', '948'),
            ('00030013240305', '0003', '0013', '0800', '0900', NULL, NULL, NULL, '3', NULL, NULL),
            ('00010011240306', '0001', '0011', '0630', '1805', '1', '99', '0', '0', '0', '0');)");
    auto& window = open<Frm_daydrive>();
    query(window, "03052024");
    // The marks are calculated from the counts, not read from the stored column: 1000 - (9 + 10 x
    // 3 + 1 x 5 + 2 x 3) x 400 / 123 = 837 for car 0001, where 1000 is stored. Car 0003 has no
    // distance, so its 15 marks off count unscaled and give 985.
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"),
                ElementsAre("1|0002|0012|07 : 00|19 : 00|10|0|9|10|933|400.5|Seeing operation graph",
                            "2|0001|0011|06 : 30|18 : 05|9|1|10|2|837|123|Seeing operation graph",
                            "3|0003|0013|08 : 00|09 : 00|0|3|0|0|985||Seeing operation graph"));

    const struct {
        TextId order;
        const char* route;
        const char* cars;
    } cases[] = {{Text::QuickAccelerationCount, "ALL", "0001 0002 0003"},
                 {Text::QuickBrakeCount, "ALL", "0003 0001 0002"},
                 {Text::LongOverspeedCount, "ALL", "0002 0001 0003"},
                 {Text::AverageMarks, "ALL", "0002 0001 0003"},
                 {Text::AverageMarks, "7", "0001"}};
    for (const auto& c : cases) {
        choose(window, "Combo2", c.order);
        choose(window, "Combo3", c.route);
        click(window, "SSCommand1");
        EXPECT_EQ(column_of(window, "VSFlexGrid1", 1).join(' '), c.cars) << c.order.str();
    }

    query(window, "03072024");
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"), ElementsAre());
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
}

TEST_F(DailyViews, AMissingDistanceComesFromTheDaysOwnMinutes)
{
    // The length of the text tells its form: 2880 digits are two for each minute, in tenths of a
    // kilometre, and 5760 are four, in metres. In the short form 80 is taken off an idling minute,
    // so 15, 85 and 80 make 15 + 5 + 0 tenths, or 2.0 km.
    for (const auto& [driver, minutes] :
         {std::pair<QString, QString>{"0011", QString("158580").leftJustified(2880, '0')},
          {"0012", QString("15001500").leftJustified(5760, '0')},
          // A card's text that has been cut keeps the card's form.
          {"0013", QString("0150").repeated(1440).first(5759)},
          {"0014", QString("0150").repeated(1000)}}) {
        const QString key = "0001" + driver + "240305";
        // 00FF is not a decimal number, so the stored distance counts as missing and the minutes
        // are added up instead.
        database.insert("D_D1", {{"D_F1", key}, {"D_F2", "0001"}, {"D_F3", driver}, {"D_F8", "00FF"}, {"D_F15", 1}});
        database.insert("D_D7", {{"D_F1", key}, {"D_F2", minutes}});
    }
    auto& window = open<Frm_daydrive>();
    query(window, "03052024");
    EXPECT_THAT(column_of(window, "VSFlexGrid1", 10), ElementsAre("2.0", "3.0", "215.9", "150.0"));
    // The distance found this way also scales the mark: one overspeed minute on 2.0 km costs 400 /
    // 2 = 200 marks.
    EXPECT_THAT(column_of(window, "VSFlexGrid1", 9), ElementsAre("800", "867", "998", "997"));
}

TEST_F(DailyViews, ADistanceBeyondThirtyTwoBitsIsShownAsItIs)
{
    // The second value is 2 to the power of 32, which would become 0 if it were cut to 32 bits.
    for (const auto& [driver, tenths_km] : {std::pair{"0011", "12345678901"}, {"0012", "4294967296"}}) {
        const QString key = QString("0001") + driver + "240305";
        database.insert("D_D1", {{"D_F1", key}, {"D_F2", "0001"}, {"D_F3", driver}, {"D_F8", tenths_km}});
    }
    auto& window = open<Frm_daydrive>();
    query(window, "03052024");
    EXPECT_THAT(column_of(window, "VSFlexGrid1", 10), ElementsAre("1234567890.1", "429496729.6"));
}

TEST_F(DailyViews, ARowAndTheWorkbookFollowTheDateThatWasQueried)
{
    add_day("240305");
    add_day("240306");
    // Names left over from another selection must be replaced when a row is opened, not carried
    // into the graph.
    app.Obj_Report = {.Driver_Name = "Another", .Car_Government = "Z-9"};
    auto& window = open<Frm_daydrive>();
    query(window, "03052024");
    // The new date is typed but not queried, so the rows still belong to 5 March, and so must the
    // workbook and the graph.
    type(window, "TDBDate1", "03062024");

    const XlsxSheet sheet = exported(window);
    EXPECT_THAT(sheet.row(3), ElementsAre("Date", "2024-03-05"));
    // The list has twelve columns, and the last one, which opens the graph, is not exported.
    EXPECT_EQ(sheet.row(4).size(), 11);
    EXPECT_THAT(sheet.row(5), ElementsAre("1", "0001", "0007", "08:00", "10:00", "30", "2", "3", "1", "769", "90"));
    EXPECT_EQ(sheet.type("D5") + sheet.type("K5"), "timenumber");
    EXPECT_EQ(sheet.active_cell(), "A5");

    auto& grid = control<TextGrid>(window, "VSFlexGrid1");
    // Only column 11 is a link; a click on the distance beside it must leave the list in front.
    click_cell(grid, 0, 10);
    EXPECT_EQ(app.windows().active(), &window);
    click_cell(grid, 0, 11);
    auto& graph = dynamic_cast<frmReport_Operation&>(*app.windows().active());
    EXPECT_EQ(graph.graph().day.StartDay, "240305");
    EXPECT_EQ(graph.selection().Driver_Name + graph.selection().Car_Government, "KimB-1");
    click(graph, "Command1_4");
    EXPECT_EQ(app.windows().active(), &window);
}

TEST_F(DailyViews, NoDayOfACarWithoutALimitIsShownWhileTheStandardSpeedIsNoNumber)
{
    add_day("240305");
    add_day("240306");
    // The second record gives the stop window a row to click, so that all three ways of opening a
    // day can be tried.
    save_second_record(database, {"0001", "0007", "240305", "100030", QString("5A").repeated(3600)});
    auto& drives = open<Frm_daydrive>();
    query(drives, "03052024");
    auto& stops = open<Frm_360>();
    type(stops, "TDBDate1", "03052024");
    const auto shown_days = [&] {
        return app.windows().find<frmReport_Operation>() || app.windows().find<frmReport_DriveDay1>() ||
               app.windows().find<frmReport_SecOperation>();
    };
    // Empties the messages and marks those that are not critical, so that a wrong kind of message
    // fails the comparison instead of passing unnoticed.
    const auto critical_messages = [&] {
        QStringList texts;
        for (const Message& message : std::exchange(dialogs.messages, {}))
            texts << (message.icon == MessageIcon::Critical ? message.text : "not critical: " + message.text);
        return texts;
    };
    const QString refused = Text::WrongCarAndDriver.str();
    // Throws away the messages left by the preparation, so that the loop sees its own.
    critical_messages();
    LoggedWarnings log;

    // A limit of 0 means that the car has none and the standard speed applies, which the loop then
    // makes unusable in three ways.
    database.execute("UPDATE S_D1 SET D_F23 = '0'"); // none of its own
    for (const SqlValue& standard_speed : {SqlValue(std::nullopt), SqlValue(""), SqlValue("abc")}) {
        database.execute("UPDATE S_D10 SET D_F4 = ?", {standard_speed});
        app.Obj_Config.load_criteria(database);
        click_cell(control<TextGrid>(drives, "VSFlexGrid1"), 0, 11);
        app.Obj_Report = selection_of(database, "0001", "0007", "20240305");
        EXPECT_FALSE(open_daily_report(app));
        click_cell(control<TextGrid>(stops, "VSFlexGrid1"), 0, 4);
        EXPECT_THAT(critical_messages(), ElementsAre(refused, refused, refused));
        EXPECT_FALSE(shown_days());
        const QStringList logged = log.take();
        // Each refused window logs its own warning, and taking the log empties it for the next
        // standard speed.
        EXPECT_EQ(logged.filter("standard speed").size(), 3) << logged.join('\n').toStdString();
    }
    screenshot(drives, "Frm_daydrive_without_a_standard_speed");

    // A car with a limit of its own has no need of the standard speed.
    database.execute("UPDATE S_D1 SET D_F23 = '70'");
    click_cell(control<TextGrid>(drives, "VSFlexGrid1"), 0, 11);
    auto* graph = app.windows().find<frmReport_Operation>();
    ASSERT_NE(graph, nullptr) << critical_messages().join('|').toStdString();
    EXPECT_EQ(graph->graph().day.speed_limit, 70);
    EXPECT_EQ(graph->values().value(7), "90"); // every minute driven, at 80 and 81 km/h
    EXPECT_TRUE(open_daily_report(app));
    click_cell(control<TextGrid>(stops, "VSFlexGrid1"), 0, 4);
    EXPECT_THAT(critical_messages(), ElementsAre());

    // Once the car loses its limit, a window that would show its day anew closes instead of showing it by none.
    database.execute("UPDATE S_D1 SET D_F23 = ''");
    app.windows().Child_Show(*graph);
    EXPECT_THAT(critical_messages(), ElementsAre(refused));
    EXPECT_EQ(app.windows().find<frmReport_Operation>(), nullptr);
    app.windows().Child_Show(*app.windows().find<frmReport_DriveDay1>());
    EXPECT_THAT(critical_messages(), ElementsAre(refused));
    EXPECT_EQ(app.windows().find<frmReport_DriveDay1>(), nullptr);

    database.execute("UPDATE S_D1 SET D_F23 = '70'");
    click_cell(control<TextGrid>(drives, "VSFlexGrid1"), 0, 11);
    // The earlier window has closed, so the old pointer must not be used, and the new window is
    // looked up again.
    graph = app.windows().find<frmReport_Operation>();
    ASSERT_NE(graph, nullptr);
    database.execute("UPDATE S_D1 SET D_F23 = ''");
    // Moving to the next day reads the limit again, so this path has to refuse and close the
    // window as well.
    QTest::keyClick(graph, Qt::Key_PageUp);
    EXPECT_THAT(critical_messages(), ElementsAre(refused));
    EXPECT_EQ(app.windows().find<frmReport_Operation>(), nullptr);
    // One warning for each of the three windows that closed; the openings with a limit of 70 in
    // between logged none.
    EXPECT_THAT(log.take().filter("standard speed"), testing::SizeIs(3));
}

TEST_F(DailyViews, EveryReadingAboveALimitBelowZeroIsOverItButNoneWithoutAReading)
{
    add_day();
    database.execute("UPDATE S_D1 SET D_F23 = '0'");
    database.execute("UPDATE S_D10 SET D_F4 = '-5'");
    app.Obj_Config.load_criteria(database);

    // The still minutes are over the limit too, and only the minute without a reading is not, in the report and in the
    // graph alike.
    auto& report = open_report();
    screenshot(report, "frmReport_DriveDay1-limit-below-0");
    // A still minute has the speed 0, which is above -5. Of the 1440 minutes only the one without
    // a reading is left out.
    EXPECT_EQ(column_of(report, "VSFlexGrid4", 1).value(1), "1439");
    auto& drives = open<Frm_daydrive>();
    query(drives, "03052024");
    click_cell(control<TextGrid>(drives, "VSFlexGrid1"), 0, 11);
    const auto* graph = app.windows().find<frmReport_Operation>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->values().value(7), "1439");
}

TEST_F(DailyViews, ThePeriodListIsFilteredAndExported)
{
    add_day();
    // The period list shows the result of this search, so the search has to run before the window
    // is opened.
    DB_Search_Data2(app, {"0001", "0007", "240305"});
    auto& window = open<frm_dayreport>();
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"),
                ElementsAre("08:00|08:59|00:59|60.0|운행", "09:00|09:29|00:30||비운행", "09:30|10:00|00:31|30.0|운행"));
    click(window, "SSCommand1");
    EXPECT_THAT(column_of(window, "VSFlexGrid1", 0), ElementsAre("09:00"));
    click(window, "SSCommand2");
    type(window, "Text1", "0001");
    type(window, "Text2", "2024-03-05");

    const XlsxSheet sheet = exported(window);
    EXPECT_THAT(sheet.row(2), ElementsAre("Operation Date", "2024-03-05", "Car Code", "0001"));
    EXPECT_THAT(sheet.row(3), ElementsAre("Route number", "ALL"));
    // Data begins in row 5, so this is the second operation: the export follows the filter and
    // leaves out the stop between the two.
    EXPECT_THAT(sheet.row(6), ElementsAre("09:30", "10:00", "0:31", "30", "운행"));
    EXPECT_EQ(sheet.active_cell(), "A5");

    // After a search without a result the list is empty, and the export must not open a document.
    DB_Search_Data2(app, {"0001", "0007", "240309"});
    click(window, "SSCommand3");
    click(window, "Command5");
    EXPECT_THAT(filled_lines(window, "VSFlexGrid1"), ElementsAre());
    EXPECT_THAT(dialogs.opened_documents, ElementsAre());
}

TEST_F(DailyViews, TheWindowsFitTheScreenInEveryLanguage)
{
    add_sample_fleet();
    app.Obj_Config.load_settings(database);
    for (const Language language : {Language::Korean, Language::Chinese, Language::English}) {
        install_language(language);
        const auto check = [&](ChildWindow& window) {
            // The new language changes the lengths of the texts. The pending layout requests are
            // handled first, or the size hints would still be those from before.
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            screenshot(window, window.objectName() + QString::number(static_cast<int>(language)));
            // The limits apply to the smallest size a window can take, since one with a larger
            // minimum could not be shrunk to fit the screen.
            EXPECT_LE(window.minimumSizeHint().width(), 1130) << window.objectName();
            EXPECT_LE(window.minimumSizeHint().height(), 570) << window.objectName();
            for (const TextGrid* grid : window.findChildren<TextGrid*>()) {
                // The columns are fitted some turns of the event loop after the window is shown.
                const auto fits = [=] { return grid->horizontalHeader()->length() <= grid->viewport()->width(); };
                EXPECT_TRUE(QTest::qWaitFor(fits)) << grid->objectName();
            }
            // Closing the window lets the next language start with one built from its own texts.
            window.close();
        };
        app.Obj_Report = selection_of(database, "0101", "0501", "240310");
        ASSERT_TRUE(open_daily_report(app));
        check(*app.windows().active());
        query(open<Frm_daydrive>(), "03102024");
        check(*app.windows().active());
        DB_Search_Data2(app, {"0101", "0501", "240310"});
        check(open<frm_dayreport>());
    }
}

} // namespace
} // namespace fenro
