/*
 * Stores days whose counts are damaged text and checks that the windows show, score and sort them
 * by the same numbers. A day is first saved whole, then its count columns are overwritten in D_D1.
 * Some windows also write marks back, so the damaged text is restored between steps; otherwise a
 * later window would read figures that an earlier one had already repaired.
 */
#include "evaluation/frm_car_condition.h"
#include "evaluation/frm_register_average.h"
#include "shell/damaged_day.h"
#include "statistics/frm_report_reference.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "views/frm_daydrive.h"
#include "views/frm_daystatus.h"
#include "views/frm_report_day_avg.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/selected_day.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct DamagedCounts : ProgramTest {
    DamagedCounts() { show_area(); }

    /// The day with 5 km in each minute that it drives: its 400 km leave the deductions as they are.
    void add_day(const QString& key, const SqlFields& counts)
    {
        DayRecord day = ten_minutes_over_the_limit(key);
        MinuteValues distances{};
        // Distances are in tenths of a kilometre: 80 driving minutes of 50 make 4000, the same 400
        // km as the summary in day.Distance. Standing minutes stay 0.
        std::ranges::transform(minute_speeds(day.Sec_Data), distances.begin(),
                               [](int speed) { return speed > 0 ? 50 : 0; });
        day.Distance = "004000";
        day.Sec_Distance_Data = decimal_groups(distances, 2);
        // The update below must come after this save, so that the damaged counts are what stays in
        // the row.
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
        SqlFields fields = counts;
        fields.insert(fields.begin(), {"D_F1", key});
        database.update("D_D1", fields);
    }

    QString stored_score(const QString& key)
    {
        return database.rows("SELECT D_F15, D_F16 FROM D_D1 WHERE D_F1 = ?", {key}).at(0).join('/');
    }

    frm_CarCondition& ranking_of_march()
    {
        // The month is only chosen here. The list is filled when the caller clicks SSCommand1,
        // which lets a test set Check1 first.
        auto& window = open<frm_CarCondition>();
        choose(window, "Combo4", "2024/03");
        return window;
    }
};

// Each count as it is stored, then as it is read: "2 1" is 21, " 7" is 7, "1e1" is 1 and "1 0" is 10.
// The mark by the standard criteria: 1000 - (10 x 1 + 21 x 3 + 7 x 5 + 1 x 3) = 889.
TEST_F(DamagedCounts, ADayIsShownAndScoredAlikeInEveryWindow)
{
    const QString key = "00010011240305";
    // The stored mark 500 differs from the computed 889, so each check shows whether a window used
    // the stored mark or worked it out.
    add_day(key, {{"D_F10", "2 1"}, {"D_F11", " 7"}, {"D_F12", "1e1"}, {"D_F15", "1 0"}, {"D_F16", "500"}});

    click(open<frmRegister_Average>(), "Command3");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess));
    EXPECT_EQ(stored_score(key), "10/889");
    // The re-scoring stored a plain 10, so the damaged text is put back before the next windows
    // read it.
    database.execute("UPDATE D_D1 SET D_F15 = '1 0', D_F16 = '500'");

    app.Obj_Report = selection_of(database, "0001", "0011", "20240305");
    ASSERT_TRUE(open_daily_report(app));
    EXPECT_THAT(filled_lines(app.windows().load<frmReport_DriveDay1>(), "VSFlexGrid4").mid(0, 5),
                ElementsAre("Evaluation marks|889", "Overspeed Freq.|10", "Quick speed-up Freq.|21",
                            "Quick brake Freq.|7", "Long-term overspeed |1"));

    auto& daily_list = open<Frm_daydrive>();
    type(daily_list, "TDBDate1", "03052024");
    click(daily_list, "SSCommand1");
    // Over-speed minutes, brakings, accelerations, long over-speeds, mark, km.
    EXPECT_THAT(filled_lines(daily_list),
                ElementsAre("1|0001|0011|08 : 00|10 : 00|10|7|21|1|889|400|Seeing operation graph"));
    click_cell(control<TextGrid>(daily_list, "VSFlexGrid1"), 0, 11);
    const QStringList graph = app.windows().load<frmReport_Operation>().values();
    // Over-speed minutes, accelerations, long over-speeds, brakings, and the mark.
    EXPECT_EQ(QStringList({graph.value(7), graph.value(8), graph.value(9), graph.value(10), graph.value(13)}).join(' '),
              "10 21 1 7 889");

    auto& ranking = ranking_of_march();
    // With Check1 off, the ranking shows the stored 500. With it on, further down, it scores the
    // day again and stores 10 and 889.
    click(ranking, "SSCommand1");
    EXPECT_THAT(filled_lines(ranking),
                ElementsAre("1|0001|10|21|7|1|0|500|Daily Data view ", "Averge||10.0|21.0|7.0|1.0|0|500.0|"));
    click_cell(control<TextGrid>(ranking, "VSFlexGrid1"), 0, 8);
    EXPECT_THAT(filled_lines(*app.windows().find<frm_daystatus>()), ElementsAre("24-03-05|0011|10|21|7|1|0|500"));
    click(ranking, "Check1");
    click(ranking, "SSCommand1");
    EXPECT_EQ(stored_score(key), "10/889");
    EXPECT_EQ(filled_lines(ranking).last(), "Averge||10.0|21.0|7.0|1.0|0|889.0|");

    database.execute("UPDATE D_D1 SET D_F15 = '1 0', D_F16 = '500'");
    app.Obj_Report = {.Driver_Code = "0011", .Start_Date = "20240301", .End_Date = "20240310"};
    ASSERT_TRUE(open_daily_marks_graph(app));
    EXPECT_EQ(app.windows().load<frmReport_DayAVG>().values().value(2), "889.0");
    // The marks graph stores only the mark: the count keeps its damaged text 1 0, unlike after the
    // other two re-scorings.
    EXPECT_EQ(stored_score(key), "1 0/889");

    build_driver_days_of_march(app);
    // Over-speed minutes, accelerations, brakings, long over-speeds, over-revving and the mark.
    EXPECT_THAT(database.column("SELECT D_F10 || ' ' || D_F11 || ' ' || D_F12 || ' ' || D_F13 || ' ' || D_F14 || ' ' "
                                "|| D_F15 FROM D_D5"),
                ElementsAre("10 21 7 1 0 889"));
    // The success message was already taken by the earlier check, so an empty list means that no
    // window since then has complained.
    EXPECT_THAT(messages(), ElementsAre());
}

// A sound day of car 0002 between counts that SQL would read otherwise.
TEST_F(DamagedCounts, TheListsAreSortedByTheCountsThatTheyShow)
{
    // Car 0001 shows 21 accelerations, 1 braking, 7 long over-speeds and 10 over-speed minutes,
    // against 15, 5, 6 and 3 for car 0002. A numeric reading of the leading part would give 2, 10,
    // 0 and 1, which turns each of the four orders round.
    add_day("00010011240305", {{"D_F10", "2 1"}, {"D_F11", "1e1"}, {"D_F12", "0 7"}, {"D_F15", "1 0"}});
    add_day("00020012240305", {{"D_F10", "15"}, {"D_F11", "5"}, {"D_F12", "6"}, {"D_F15", "3"}});

    auto& daily_list = open<Frm_daydrive>();
    type(daily_list, "TDBDate1", "03052024");
    auto& ranking = ranking_of_march();
    const struct {
        TextId basis;
        const char* cars;
    } cases[] = {{Text::OverspeedCount, "0001 0002"},
                 {Text::QuickAccelerationCount, "0001 0002"},
                 {Text::QuickBrakeCount, "0002 0001"},
                 {Text::LongOverspeedCount, "0001 0002"}};
    for (const auto& c : cases) {
        for (QWidget* window : {static_cast<QWidget*>(&daily_list), static_cast<QWidget*>(&ranking)}) {
            choose(*window, "Combo2", c.basis);
            click(*window, "SSCommand1");
            QStringList cars;
            // The car is the second field in both windows. The ranking's closing average line has
            // that field empty, which leaves a trailing blank for trimmed() to remove.
            for (const QString& line : filled_lines(*window))
                cars << line.section('|', 1, 1);
            EXPECT_EQ(cars.join(' ').trimmed(), c.cars) << c.basis.str() << ' ' << window->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace fenro
