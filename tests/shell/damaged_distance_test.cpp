#include "evaluation/frm_car_condition.h"
#include "evaluation/frm_register_average.h"
#include "fuel/frm_fuel.h"
#include "maintenance/frm_equipment.h"
#include "print/graph_boxes.h"
#include "shell/damaged_day.h"
#include "statistics/frm_report_reference.h"
#include "support/controls.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "views/frm_daydrive.h"
#include "views/frm_report_day_avg.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/selected_day.h"

#include <QComboBox>
#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two days of car 0001 and driver 0011, each with 10 minutes over the limit, 2 sudden accelerations and 1 sudden
// braking: 21 marks off by the standard criteria. Their minutes hold speeds but no distance, so that every window
// reads the summary's distance: on the 5th "12a4", which is no number, and on the 6th " 2000 ", which is 200.0 km
// and scores 1000 - 21 x 400 / 200 = 958. Both stored their 10 over-speed minutes and the mark 500.
struct DamagedDistance : ProgramTest {
    static constexpr const char* damaged = "00010011240305";
    static constexpr const char* padded = "00010011240306";

    DamagedDistance()
    {
        show_area();
        add_day(damaged, "12a4");
        add_day(padded, " 2000 ");
    }

    void add_day(const QString& key, const QString& distance)
    {
        DayRecord day = ten_minutes_over_the_limit(key);
        day.Distance = distance;
        day.Acceleration = "2";
        day.Brack = "1";
        day.LKEngin = "0";
        day.Sec_Distance_Data = decimal_groups(MinuteValues{}, 2);
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
        database.update("D_D1", {{"D_F1", key}, {"D_F16", "500"}, {"D_F30", "40.00"}});
    }

    void reset_scores() { database.execute("UPDATE D_D1 SET D_F16 = '500'"); }

    QStringList stored_scores() { return database.column("SELECT D_F15 || '/' || D_F16 FROM D_D1 ORDER BY D_F1"); }
};

TEST_F(DamagedDistance, ADayIsShownAndScoredAlikeInEveryWindow)
{
    LoggedWarnings log;
    const QStringList one_rescored = {"10/500", "10/958"};

    // The daily report: its daily total, its operating distance and fuel, and its mark.
    const struct {
        const char* date;
        const char* total;
        const char* work;
        const char* mark;
    } reports[] = {{"20240305", "Daily total|01:20|||", "00:00|08 : 00 : 00|10 : 00 : 00||90Km", "Evaluation marks|"},
                   {"20240306", "Daily total|01:20|||200.0", "00:00|08 : 00 : 00|10 : 00 : 00|200.0Km|90Km",
                    "Evaluation marks|958"}};
    for (const auto& report : reports) {
        app.Obj_Report = selection_of(database, "0001", "0011", report.date);
        ASSERT_TRUE(open_daily_report(app));
        auto& window = app.windows().load<frmReport_DriveDay1>();
        const QStringList total = filled_lines(window, "VSFlexGrid7");
        EXPECT_EQ(total.value(0).section('|', 0, 4), report.total) << report.date;
        EXPECT_EQ(filled_lines(window, "VSFlexGrid2").value(2).section('|', 1, 5), report.work) << report.date;
        EXPECT_EQ(filled_lines(window, "VSFlexGrid4").value(0), report.mark) << report.date;
    }

    // The daily list scales the damaged day by its minutes, which drove nothing; the operation window opened from it
    // shows no distance, at its cursor neither, and no mark.
    const struct {
        const char* date;
        const char* listed;
        const char* distance_mark_cursor;
    } drives[] = {{"03052024", "1|0001|0011|08 : 00|10 : 00|10|1|2|0|979|0.0|Seeing operation graph", "  "},
                  {"03062024", "1|0001|0011|08 : 00|10 : 00|10|1|2|0|958|200|Seeing operation graph", "200 958 200"}};
    auto& daily_list = open<Frm_daydrive>();
    for (const auto& drive : drives) {
        type(daily_list, "TDBDate1", drive.date);
        click(daily_list, "SSCommand1");
        EXPECT_THAT(filled_lines(daily_list), ElementsAre(drive.listed));
        click_cell(control<TextGrid>(daily_list, "VSFlexGrid1"), 0, 11);
        auto& graph = app.windows().load<frmReport_Operation>();
        auto& picture = control<PictureBox>(graph, "Picture2");
        // Noon, after the day's end, in a day of 7 units a minute from 1850 on.
        QTest::mouseClick(&picture, Qt::LeftButton, {}, picture.to_widget({1850 + 720 * 7 + 2, 3000}).toPoint());
        const QStringList boxes = graph.values();
        EXPECT_EQ(QStringList({boxes.value(OperationBox::Distance), boxes.value(OperationBox::Mark),
                               boxes.value(OperationBox::CursorDistance)})
                      .join(' '),
                  drive.distance_mark_cursor)
            << drive.date;
        if (QString(drive.date) == "03052024")
            screenshot(graph, "frmReport_Operation_distance_no_number");
    }

    // Each re-scoring leaves the damaged day as it stored, and names it in the log.
    click(open<frmRegister_Average>(), "Command3");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess));
    EXPECT_EQ(stored_scores(), one_rescored);

    reset_scores();
    auto& ranking = open<frm_CarCondition>();
    choose(ranking, "Combo4", "2024/03");
    click(ranking, "Check1");
    click(ranking, "SSCommand1");
    EXPECT_EQ(stored_scores(), one_rescored);

    reset_scores();
    app.Obj_Report = {.Driver_Code = "0011", .Start_Date = "20240301", .End_Date = "20240310"};
    ASSERT_TRUE(open_daily_marks_graph(app));
    EXPECT_EQ(app.windows().load<frmReport_DayAVG>().values().value(2), "958.0");
    EXPECT_EQ(stored_scores(), one_rescored);
    EXPECT_EQ(log.take().filter(QString(damaged) + " is no number").size(), 3);

    // The statistics have no row of the damaged day.
    build_driver_days_of_march(app);
    // The start, km, over-speed minutes, accelerations, brakings, long over-speeds and the mark.
    EXPECT_THAT(database.column("SELECT D_F3 || ' ' || D_F8 || ' ' || D_F10 || ' ' || D_F11 || ' ' || D_F12 || ' ' "
                                "|| D_F13 || ' ' || D_F15 FROM D_D5"),
                ElementsAre("03/06 08:00 200 10 2 1 0 958"));
    const QStringList failures = log.take().filter("error 1064");
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures.value(0).endsWith(QString("D_D1.D_F8 of ") + damaged + " is no number")) << failures.value(0);

    // The month's fuel sheet and the car's distance of the period.
    auto& fuel = open<Frm_fuel>();
    control<QComboBox>(fuel, "Combo2").setEditText("24");
    choose(fuel, "Combo1", "03");
    choose(fuel, "TDBCombo4", "0001");
    EXPECT_THAT(filled_lines(fuel), ElementsAre("0001|24-03-05||40.00|", "0001|24-03-06|200|40.00|5"));

    auto& maintenance = open<frm_Equipment>();
    choose(maintenance, "TDBCombo4", "0001");
    type(maintenance, "TDBDate2", "03012024");
    type(maintenance, "TDBDate3", "03312024");
    click(maintenance, "Command4");
    EXPECT_EQ(text_of(maintenance, "TDBText2"), "200");
    EXPECT_THAT(messages(), IsEmpty());
}

// A day that holds no distance is a day of 0 km: 1000 - 21 = 979, unscaled, in the windows that show it as in the
// re-scorings and the marks search that store it.
TEST_F(DamagedDistance, ADayWithoutADistanceHasTheSameMarkInEveryWindow)
{
    LoggedWarnings log;
    const QString blank = "00010011240307";
    add_day(blank, "");
    const auto stored_mark = [&] { return database.value("SELECT D_F16 FROM D_D1 WHERE D_F1 = ?", {blank}); };

    app.Obj_Report = selection_of(database, "0001", "0011", "20240307");
    ASSERT_TRUE(open_daily_report(app));
    auto& report = app.windows().load<frmReport_DriveDay1>();
    EXPECT_EQ(filled_lines(report, "VSFlexGrid7").value(0).section('|', 4, 4), "0");
    EXPECT_EQ(filled_lines(report, "VSFlexGrid4").value(0), "Evaluation marks|979");
    click(report, "Command1_3");
    ASSERT_EQ(dialogs.printouts.size(), 1);
    EXPECT_TRUE(read_pdf(dialogs.printouts.at(0)).at(0).text.contains("Evaluation marks= 979"));

    auto& daily_list = open<Frm_daydrive>();
    type(daily_list, "TDBDate1", "03072024");
    click(daily_list, "SSCommand1");
    EXPECT_THAT(filled_lines(daily_list),
                ElementsAre("1|0001|0011|08 : 00|10 : 00|10|1|2|0|979|0.0|Seeing operation graph"));
    click_cell(control<TextGrid>(daily_list, "VSFlexGrid1"), 0, 11);
    const QStringList boxes = app.windows().load<frmReport_Operation>().values();
    EXPECT_EQ(boxes.value(OperationBox::Distance) + ' ' + boxes.value(OperationBox::Mark), "0 979");

    click(open<frmRegister_Average>(), "Command3");
    EXPECT_EQ(stored_mark(), "979");
    reset_scores();
    app.Obj_Report = {.Driver_Code = "0011", .Start_Date = "20240307", .End_Date = "20240307"};
    ASSERT_TRUE(open_daily_marks_graph(app));
    EXPECT_EQ(stored_mark(), "979");
    EXPECT_THAT(log.take().filter(blank), IsEmpty());
}

} // namespace
} // namespace fenro
