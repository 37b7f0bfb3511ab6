#include "common/digit_texts.h"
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

// Six days of car 0001 and driver 0011 from 08:00 to 10:00, each with one time stored otherwise: on the 4th the start
// "0860", on the 5th the end "12ab", on the 6th the start "06000" and on the 7th the end "2575", which are no times,
// on the 8th the start " 830", which is 08:30, and on the 9th the end "2400", the end of the day. A window that shows
// a time shows that reading of it, and nothing where it gives none.
struct DamagedTimes : ProgramTest {
    struct Day {
        const char* date;
        const char* column;
        const char* time;
        /// How the windows show the start and the end, as the daily list spaces them.
        const char* start;
        const char* end;
    };
    static constexpr Day days[] = {
        {"240304", "D_F5", "0860", "", "10 : 00"},        {"240305", "D_F7", "12ab", "08 : 00", ""},
        {"240306", "D_F5", "06000", "", "10 : 00"},       {"240307", "D_F7", "2575", "08 : 00", ""},
        {"240308", "D_F5", " 830", "08 : 30", "10 : 00"}, {"240309", "D_F7", "2400", "08 : 00", "24 : 00"}};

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

    /// The stored digits of a line's start and end times, which follow its date.
    static QString line_times(const QByteArray& line)
    {
        QString digits;
        for (const char scrambled : QByteArray::fromHex(line.mid(6, 8)))
            digits += zero_filled(static_cast<unsigned char>(scrambled) - 100, 2);
        return digits;
    }
};

TEST_F(DamagedTimes, ADayIsShownAlikeInEveryWindowAndATimeThatIsNoTimeGivesNoRowOrLine)
{
    LoggedWarnings log;
    const QStringList no_times = {"D_D1.D_F5 of 00010011240304 is no time", "D_D1.D_F7 of 00010011240305 is no time",
                                  "D_D1.D_F5 of 00010011240306 is no time", "D_D1.D_F7 of 00010011240307 is no time"};

    // The statistics make rows of the 8th, from 08:30 to 10:00, and of the 9th, from 08:00 to the end of the day, and
    // name the others in the log.
    build_driver_days_of_march(app);
    EXPECT_THAT(database.column("SELECT D_F3 || ' ' || D_F4 || ' ' || D_F7 FROM D_D5"),
                ElementsAre("03/08 08:30 03/08 10:00 91", "03/09 08:00 03/09 24:00 961"));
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
        if (QString(day.date) == "240309") {
            screenshot(app.windows().load<frmReport_Operation>(), "frmReport_Operation_end_of_day");
            EXPECT_EQ(end, "24 : 00 : 00"); // no second lies beyond it
        }
        EXPECT_EQ(start.left(7) + '|' + end.left(7), times) << day.date;
        app.Obj_Report = selection_of(database, "0001", "0011", QString("20") + day.date);
        ASSERT_TRUE(open_daily_report(app));
        const QStringList work = filled_lines(app.windows().load<frmReport_DriveDay1>(), "VSFlexGrid2");
        EXPECT_EQ(work.value(2).section('|', 2, 3), start + '|' + end) << day.date;
        if (QString(day.date) == "240309")
            screenshot(app.windows().load<frmReport_DriveDay1>(), "frmReport_DriveDay1_end_of_day");
    }
    // Each analysis of a day whose time is no time names it.
    QStringList analysed;
    for (const QString& warning : log.take().filter("error 1097 in "))
        analysed << warning.section(": ", 1);
    analysed.removeDuplicates();
    EXPECT_EQ(analysed, no_times);

    // The hand-entry list shows the times so, and a click on the day puts them into its boxes, with their seconds.
    auto& entries = open<frmData_Day>();
    for (const Day& day : days) {
        type(entries, "TDBDate_Dri", typed_date(day));
        auto& list = control<TextGrid>(entries, "TDBGrid1");
        const QStringList row = list.row_texts(0);
        EXPECT_EQ(QString(row.value(2) + '|' + row.value(3)).remove(':'),
                  QString(day.start).remove(" : ") + '|' + QString(day.end).remove(" : "))
            << day.date;
        click_cell(list, 0, 2);
        const auto boxed = [](const char* time) { return *time ? QString(time).remove(' ') + ":00" : QString(); };
        EXPECT_EQ(text_of(entries, "TDBTime1") + '|' + text_of(entries, "TDBTime2"),
                  boxed(day.start) + '|' + boxed(day.end))
            << day.date;
        if (QString(day.date) == "240309")
            screenshot(entries, "frmData_Day_end_of_day");
    }

    // The monthly upload file has a line of each day whose times are digits, clock times or not, and these carry the
    // digits as they are stored; only a time that holds a letter or a fifth digit keeps its day out.
    app.Obj_Config.S_CompanyCode = "01020304";
    const QString file = DB_To_File(app, "2403");
    ASSERT_FALSE(file.isEmpty());
    QStringList times;
    for (const QByteArray& line : read_file(file).split('\n'))
        if (!line.isEmpty())
            times << line_times(line);
    EXPECT_THAT(times, ElementsAre("08601000", "08002575", "08301000", "08002400"));
    failures.clear();
    for (const QString& warning : log.take().filter("error 1108"))
        failures << warning.section(": ", 1);
    EXPECT_THAT(failures, ElementsAre("D_F7 of 00010011240305 is no time of four digits",
                                      "D_F5 of 00010011240306 is no time of four digits"));
    EXPECT_THAT(messages(), ElementsAre());
}

} // namespace
} // namespace fenro
