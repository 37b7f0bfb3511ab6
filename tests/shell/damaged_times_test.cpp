#include "exchange/monthly_file.h"
#include "platform/files.h"
#include "print/graph_boxes.h"
#include "registers/frm_data_day.h"
#include "shell/damaged_day.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "tripdb/day_store.h"
#include "views/frm_daydrive.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/selected_day.h"

namespace fenro {
namespace {

using testing::ElementsAre;

// Four days of car 0001 and driver 0011 from 08:00 to 10:00, each with one time stored otherwise: on the 5th the end
// "12ab", on the 6th the start "06000" and on the 7th the end "2575", which are no times, and on the 8th the start
// " 830", which is 08:30. A window that shows a time shows that reading of it, and nothing where it gives none.
struct DamagedTimes : ProgramTest {
    struct Day {
        const char* date;
        const char* column;
        const char* time;
        /// How the windows show the start and the end, as the daily list spaces them.
        const char* start;
        const char* end;
    };
    static constexpr Day days[] = {{"240305", "D_F7", "12ab", "08 : 00", ""},
                                   {"240306", "D_F5", "06000", "", "10 : 00"},
                                   {"240307", "D_F7", "2575", "08 : 00", ""},
                                   {"240308", "D_F5", " 830", "08 : 30", "10 : 00"}};

    DamagedTimes()
    {
        show_area();
        for (const Day& day : days) {
            const QString key = QString("00010011") + day.date;
            DayRecord record = ten_minutes_over_the_limit(key);
            record.Distance = "004000";
            record.Sec_Distance_Data = decimal_groups(MinuteValues{}, 2);
            save_pack_day(database, record, app.Obj_Inspection, app.criteria());
            database.update("D_D1", {{"D_F1", key}, {day.column, day.time}});
        }
    }

    static QString typed_date(const Day& day) { return QString(day.date).mid(2, 4) + "20" + QString(day.date).left(2); }
};

TEST_F(DamagedTimes, ADayIsShownAlikeInEveryWindowAndATimeThatIsNoTimeGivesNoRowOrLine)
{
    LoggedWarnings log;
    const QStringList no_times = {"D_D1.D_F7 of 00010011240305 is no time", "D_D1.D_F5 of 00010011240306 is no time",
                                  "D_D1.D_F7 of 00010011240307 is no time"};

    // The statistics make a row of the 8th only, from 08:30 to 10:00, and name the others in the log.
    build_driver_days_of_march(app);
    EXPECT_THAT(database.column("SELECT D_F3 || ' ' || D_F4 || ' ' || D_F7 FROM D_D5"),
                ElementsAre("03/08 08:30 03/08 10:00 91"));
    QStringList failures;
    for (const QString& warning : log.take().filter("error 1064 in Tmp_DB_Save: "))
        failures << warning.section(": ", 1);
    EXPECT_EQ(failures, no_times);

    auto& daily_list = open<Frm_daydrive>();
    for (const Day& day : days) {
        const QString times = QString(day.start) + '|' + day.end;
        type(daily_list, "TDBDate1", typed_date(day));
        click(daily_list, "SSCommand1");
        EXPECT_EQ(filled_lines(daily_list).value(0).section('|', 3, 4), times) << day.date;
        if (QString(day.date) == "240305")
            screenshot(daily_list, "daily_list_end_no_time");

        // The graph window shows the seconds too, and the daily report window the same as it.
        click_cell(control<TextGrid>(daily_list, "VSFlexGrid1"), 0, 11);
        const QStringList boxes = app.windows().load<frmReport_Operation>().values();
        const QString start = boxes.value(OperationBox::StartTime), end = boxes.value(OperationBox::EndTime);
        if (QString(day.date) == "240306")
            screenshot(app.windows().load<frmReport_Operation>(), "frmReport_Operation_start_no_time");
        EXPECT_EQ(start.left(7) + '|' + end.left(7), times) << day.date;
        app.Obj_Report = selection_of(database, "0001", "0011", QString("20") + day.date);
        ASSERT_TRUE(open_daily_report(app));
        const QStringList work = filled_lines(app.windows().load<frmReport_DriveDay1>(), "VSFlexGrid2");
        EXPECT_EQ(work.value(2).section('|', 2, 3), start + '|' + end) << day.date;
    }
    // Each analysis of a day whose time is no time names it.
    QStringList analysed;
    for (const QString& warning : log.take().filter("error 1097 in "))
        analysed << warning.section(": ", 1);
    analysed.removeDuplicates();
    EXPECT_EQ(analysed, no_times);

    auto& entries = open<frmData_Day>();
    for (const Day& day : days) {
        type(entries, "TDBDate_Dri", typed_date(day));
        const QStringList row = control<TextGrid>(entries, "TDBGrid1").row_texts(0);
        EXPECT_EQ(QString(row.value(2) + '|' + row.value(3)).remove(':'),
                  QString(day.start).remove(" : ") + '|' + QString(day.end).remove(" : "))
            << day.date;
    }

    // The monthly upload file has a line of the 8th only.
    app.Obj_Config.S_CompanyCode = "01020304";
    const QString file = DB_To_File(app, "2403");
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(read_file(file).count("\r\n"), 1);
    failures.clear();
    for (const QString& warning : log.take().filter("error 1108"))
        failures << "D_D1." + warning.section(": ", 1);
    EXPECT_EQ(failures, no_times);
    EXPECT_THAT(messages(), ElementsAre());
}

} // namespace
} // namespace fenro
