#include "analysis/selection_window.h"
#include "cardio/card_store.h"
#include "evaluation/frm_car_condition.h"
#include "evaluation/frm_register_average.h"
#include "evaluation/rescoring.h"
#include "evaluation_test.h"
#include "sample/sample_fleet.h"
#include "statistics/frm_report_reference.h"
#include "texts/evaluation.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/samples.h"
#include "views/frm_report_drive_day1.h"
#include "views/selected_day.h"

#include <thread>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using CriteriaRegister = EvaluationTest;
using Rescoring = EvaluationTest;

TEST_F(CriteriaRegister, TheNewestRowComesIntoForceAtExit)
{
    add_day("00010001240301", {"10", "0", "0", "0", "990", "4000"});
    auto& window = open<frmRegister_Average>();
    for (const auto& [date, marks] : {std::pair{"03152004", "500"}, {"01012003", "700"}}) {
        click(window, "Command1_0");
        type(window, "TDBDate1", date);
        type(window, "TDBNum_Car_0", marks);
        click(window, "Command1_1");
    }
    screenshot(window, "frmRegister_Average");
    EXPECT_EQ(database.rows("SELECT * FROM S_D10 WHERE D_F1 = '20040315'").at(0).join(' '),
              "20040315 500 400 80 0 3 5 3 1 1 0 0 0 10 100");

    click(window, "Command3");
    EXPECT_EQ(score_of("00010001240301"), "10/990");
    EXPECT_THAT(messages(), ElementsAre(Text::Saved, Text::Saved, Text::OperationSuccess));

    click(window, "Command1_4");
    EXPECT_EQ(app.Obj_Config.B_Val1, "20040315");
    click(open<frmRegister_Average>(), "Command3");
    EXPECT_EQ(score_of("00010001240301"), "10/490");
}

// The deduction per sudden braking and the standard speed of the row in force, as they are stored and as they are
// read at Exit: a figure that is no number, or one that the window could not take, reads as that of a new row, and the
// standard speed as none. The day has one braking over 400 km, so its mark is 1000 less one deduction.
TEST_F(CriteriaRegister, EveryFigureOfTheRowInForceIsReadByOneRule)
{
    add_day("00010001240301", {"0", "0", "1", "0", "1000", "4000"});
    const struct {
        std::optional<QString> stored;
        const char* mark;
        std::optional<int> standard_speed;
        bool logged;
    } cases[] = {
        {"4e2", "995", {}, true},    {"12a", "995", {}, true},          {"abc", "995", {}, true},
        {"100000", "995", {}, true}, {"-5", "995", -5, true},           {"40000", "0", {}, false},
        {" 12 ", "988", 12, false},  {"12.5", "988", 12, false},        {"13.5", "986", 14, false},
        {"", "1000", {}, false},     {std::nullopt, "1000", {}, false},
    };
    for (const auto& c : cases) {
        const std::string name = c.stored ? '"' + c.stored->toStdString() + '"' : "NULL";
        database.execute("UPDATE S_D10 SET D_F4 = ?1, D_F7 = ?1", {c.stored});
        auto& window = open<frmRegister_Average>();
        LoggedWarnings log;
        click(window, "Command1_4");
        const QString logged = log.take().join('\n');
        EXPECT_EQ(app.criteria().standard_speed, c.standard_speed) << name;
        EXPECT_EQ(logged.contains(QString("S_D10.D_F7 \"%1\"").arg(c.stored.value_or(""))), c.logged) << name;

        click(open<frmRegister_Average>(), "Command3");
        EXPECT_EQ(score_of("00010001240301"), QString("0/") + c.mark) << name;
    }
}

TEST_F(Rescoring, ScoresEachDayByItsOwnLimitAndDistance)
{
    const QString ten_above_80 = QString("51").repeated(10) + "50FF";
    const struct {
        const char* car;
        StoredDay day;
        std::optional<QString> speeds, distances;
        const char* score;
    } cases[] = {
        {"0001", {"0", "0002", "01", "00", "1000", "002000"}, ten_above_80, "85", "10/958"},
        {"0002", {"7", "2", "1", "0", "0", "2000"}, ten_above_80, {}, "0/978"},  // its own limit of 81
        {"0003", {"0", "0", "0", "0", "0", "4000"}, ten_above_80, {}, "10/990"}, // a limit of 0 is none
        {"0004", {"955", "0", "0", "0", "0", "4000"}, {}, {}, "955/045"},        // no speeds
        {"0005", {"0", "0", "0", "9", "0", "10"}, {}, {}, "0/0"},
        // Without a mark: 200 minutes of 0.5 km from a pack, 1440 of 250 m from a card, and no distances at all.
        {"0006", {"9", "0", "0", "0", "", "4000"}, {}, QString("85").repeated(200), "9/964"},
        {"0007", {"9", "0", "0", "0", {}, "4000"}, {}, QString("0250").repeated(1440), "9/990"},
        {"0008", {"9", "0", "0", "0", {}, "100"}, {}, {}, "9/991"},
        {"0009", {.tenths_km = "1200"}, {}, {}, "0/1000"}, // typed in
    };
    add_car("0002", "", "81");
    add_car("0003", "", "0");
    for (const auto& c : cases) {
        const QString key = c.car + QString("0001240301");
        add_day(key, c.day);
        if (c.speeds)
            add_speeds(key, *c.speeds);
        if (c.distances)
            add_distances(key, *c.distances);
    }

    EXPECT_EQ(rescore_days(database, app.criteria()), std::ssize(cases));
    for (const auto& c : cases)
        EXPECT_EQ(score_of(c.car + QString("0001240301")), c.score) << c.car;
}

TEST_F(Rescoring, GivesTheScoresThatSavingGave)
{
    add_sample_fleet();
    const auto scores = [&] { return database.rows("SELECT D_F1, D_F15, D_F16 FROM D_D1"); };
    const auto saved = scores();
    database.execute("UPDATE D_D1 SET D_F15 = 0, D_F16 = 0");
    rescore_days(database, app.criteria());
    EXPECT_EQ(scores(), saved);
}

// A day's over-speed minutes are each reading above the limit: a still one too when a damaged standard speed lies
// below 0, and never the minute without a reading. Every road that counts them counts alike.
TEST_F(Rescoring, EveryRoadCountsTheOverSpeedMinutesOfADayAlike)
{
    show_area();
    // An hour at 80 km/h from 08:00 and a minute without a reading; the rest of the day stands still.
    MinuteValues speeds{};
    std::fill_n(&speeds[480], 60, 80);
    speeds[700] = 255;
    MinuteValues tenths_km{};
    std::fill_n(&tenths_km[480], 60, 10);
    const DayRecord pack_day{.CarCode = "0001",
                             .DriveCode = "0007",
                             .StartDay = "240305",
                             .StartTime = "0800",
                             .EndDay = "240305",
                             .EndTime = "0859",
                             .Distance = "000600",
                             .Sec_Data = hex_pairs(speeds),
                             .Sec_Distance_Data = decimal_groups(tenths_km, 2)};
    save_pack_day(database, pack_day, app.Obj_Inspection, app.criteria()); // registers the car and the driver
    database.execute("UPDATE S_D1 SET D_F23 = ''");
    const DayKey card_day{"0002", "0007", "240305"};
    database.insert("S_D1", {{"D_F1", card_day.car}, {"D_F6", "USB"}, {"D_F23", ""}});
    add_speeds(card_day.text(), hex_pairs(speeds));

    auto& criteria = open<frmRegister_Average>();
    auto& ranking = open<frm_CarCondition>();
    choose(ranking, "Combo4", "2024/03");
    click(ranking, "Check1");
    const auto stored = [&] { return database.column("SELECT D_F15 FROM D_D1 ORDER BY D_F1"); };
    const auto forget = [&] { database.execute("UPDATE D_D1 SET D_F15 = NULL"); };

    const struct {
        const char* standard_speed;
        const char* minutes;
    } cases[] = {{"-5", "1439"}, {"0", "60"}, {"79", "60"}, {"80", "0"}};
    for (const auto& [standard_speed, minutes] : cases) {
        database.execute("UPDATE S_D10 SET D_F4 = ?", {standard_speed});
        app.Obj_Config.load_criteria(database);

        save_pack_day(database, pack_day, app.Obj_Inspection, app.criteria());
        dd1_File_Read(database, card_day, app.criteria());
        EXPECT_THAT(stored(), ElementsAre(minutes, minutes)) << "saved under " << standard_speed;

        forget();
        click(criteria, "Command3");
        EXPECT_THAT(stored(), ElementsAre(minutes, minutes)) << "re-scored under " << standard_speed;

        forget();
        click(ranking, "SSCommand1");
        EXPECT_THAT(stored(), ElementsAre(minutes, minutes)) << "ranked under " << standard_speed;
        EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess)) << standard_speed;

        auto& statistics = show_selection_window<frmReport_Reference>(app, ST_CAR_TOTAL);
        type(statistics, "TDBDate1_0", "03012024");
        type(statistics, "TDBDate1_1", "03312024");
        click(statistics, "Command1_2");
        app.windows().close("ReportWindow");
        EXPECT_THAT(database.column("SELECT D_F10 FROM D_D5 ORDER BY D_F1"), ElementsAre(minutes, minutes))
            << "statistics under " << standard_speed;

        app.Obj_Report = selection_of(database, "0001", "0007", "20240305");
        ASSERT_TRUE(open_daily_report(app));
        const auto& report = app.windows().load<frmReport_DriveDay1>();
        EXPECT_EQ(control<TextGrid>(report, "VSFlexGrid4").row_texts(1).value(1), minutes) << standard_speed;
        app.windows().close("frmReport_DriveDay1");
    }
}

// The figures that a run stores do not depend on how many workers worked them out, nor on the order in which they
// finished.
TEST_F(Rescoring, StoresTheSameFiguresWhateverTheNumberOfWorkers)
{
    // Days enough for several stretches of them.
    sample::fill_fleet(database, {.cars = 12, .days = 40, .last_day = {2024, 3, 31}});
    // Damaged and missing figures among them, and a standard speed that counts the still minutes too.
    database.execute("UPDATE D_D1 SET D_F16 = NULL WHERE rowid % 7 = 0");
    database.execute("UPDATE D_D1 SET D_F8 = 'x' WHERE rowid % 11 = 0");
    database.execute("DELETE FROM D_D3 WHERE rowid % 13 = 0");
    database.execute("UPDATE D_D3 SET D_F5 = '' WHERE rowid % 17 = 0");
    Criteria criteria = app.criteria();
    criteria.standard_speed = -5;
    const auto scores = [&] { return database.rows("SELECT D_F1, D_F15, D_F16 FROM D_D1 ORDER BY D_F1"); };
    const auto unscored = [&] {
        database.execute("UPDATE D_D1 SET D_F15 = 'none', D_F16 = CASE WHEN rowid % 7 = 0 THEN NULL ELSE '999' END");
    };

    unscored();
    LoggedWarnings log;
    const int days = rescore_days(database, criteria, {}, 1);
    const auto alone = scores();
    const QStringList logged = log.take();
    ASSERT_EQ(days, 480);
    EXPECT_FALSE(logged.isEmpty());
    for (const int workers : {2, 5, 16}) {
        unscored();
        EXPECT_EQ(rescore_days(database, criteria, {}, workers), days) << workers;
        EXPECT_TRUE(scores() == alone) << workers;
        EXPECT_EQ(log.take(), logged) << workers;
    }

    const Month month{"2024/03"};
    unscored();
    rescore_month(database, criteria, month, all_routes, {}, 1);
    const auto month_alone = scores();
    for (const int workers : {3, 16}) {
        unscored();
        rescore_month(database, criteria, month, all_routes, {}, workers);
        EXPECT_TRUE(scores() == month_alone) << workers;
    }

    // A car of the last stretch whose limit is not known: none of the days that the workers scored before is stored.
    unscored();
    const auto before = scores();
    const QString last_car = database.value("SELECT substr(D_F1, 1, 4) FROM D_D1 ORDER BY rowid DESC").value();
    database.execute("UPDATE S_D1 SET D_F23 = '' WHERE D_F1 = ?", {last_car});
    criteria.standard_speed = std::nullopt;
    for (const int workers : {1, 5}) {
        EXPECT_THROW(rescore_days(database, criteria, {}, workers), UnknownSpeedLimit) << workers;
        EXPECT_THROW(rescore_month(database, criteria, month, all_routes, {}, workers), UnknownSpeedLimit) << workers;
        EXPECT_TRUE(scores() == before) << workers;
    }
}

TEST_F(Rescoring, ClaimsNoSuccessWithoutDaysOrAfterAFailure)
{
    auto& window = open<frmRegister_Average>();
    click(window, "Command3");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData));

    add_day("00010001240301", {.minutes = "5", .mark = "123"});
    add_day("00010001240302");
    database.execute_script("CREATE TRIGGER refuse BEFORE UPDATE ON D_D1 WHEN old.D_F4 = '240302' "
                            "BEGIN SELECT raise(ABORT, 'disk full'); END");
    click(window, "Command3");
    const QStringList told = messages();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("disk full"));
    EXPECT_EQ(score_of("00010001240301"), "5/123");
}

TEST_F(Rescoring, AStandardSpeedThatCannotBeReadRescoresNothing)
{
    add_car("0001", "7", "90");
    add_car("0002", "7", "0"); // none of its own
    add_day("00010001240301", {"0", "0", "0", "0", "1000", "4000"});
    add_day("00020001240302", {"0", "0", "0", "0", "1000", "4000"});
    add_speeds("00010001240301", QString("5B").repeated(10));
    add_speeds("00020001240302", QString("51").repeated(10));
    const auto scores = [&] { return database.column("SELECT D_F15 || '/' || D_F16 FROM D_D1 ORDER BY D_F1"); };
    auto& criteria = open<frmRegister_Average>();
    auto& ranking = open<frm_CarCondition>();
    choose(ranking, "Combo4", "2024/03");
    click(ranking, "Check1");
    LoggedWarnings log;

    for (const SqlValue& standard_speed : {SqlValue(std::nullopt), SqlValue(""), SqlValue("abc")}) {
        database.execute("UPDATE S_D10 SET D_F4 = ?", {standard_speed});
        app.Obj_Config.load_criteria(database);
        click(criteria, "Command3");
        click(ranking, "SSCommand1");
        EXPECT_THAT(messages(), ElementsAre(Text::NothingRescored, Text::NothingRescored));
        EXPECT_THAT(scores(), ElementsAre("0/1000", "0/1000"));
        EXPECT_THAT(lines_of(ranking), IsEmpty());
        EXPECT_THAT(log.take().filter("0002 has no speed limit"), SizeIs(2));
    }

    // Without the option the ranking reads the stored figures.
    click(ranking, "Check1");
    click(ranking, "SSCommand1");
    EXPECT_THAT(messages(), ElementsAre());
    EXPECT_THAT(lines_of(ranking), SizeIs(3));

    // A day without speeds needs no limit, and a car with a limit of its own is scored by it.
    const auto without_speeds = {"UPDATE D_D3 SET D_F5 = '' WHERE D_F1 = '00020001240302'",
                                 "UPDATE D_D3 SET D_F5 = NULL WHERE D_F1 = '00020001240302'",
                                 "DELETE FROM D_D3 WHERE D_F1 = '00020001240302'"};
    for (const char* sql : without_speeds) {
        database.execute(sql);
        click(criteria, "Command3");
        EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess)) << sql;
        EXPECT_THAT(scores(), ElementsAre("10/990", "0/1000")) << sql;
    }
}

// A day belongs to the car of its key, whatever car its summary names.
TEST_F(Rescoring, ScoresADayByTheCarOfItsKey)
{
    add_car("0061", "R2", "50");
    add_car("0054", "R9", "90");
    const QString key = "00610001240301";
    add_day(key, {"0", "0", "0", "0", "1000", "4000"});
    add_speeds(key, QString("3C").repeated(10)); // 60 km/h
    database.execute("UPDATE D_D1 SET D_F2 = '0054'");
    auto& criteria = open<frmRegister_Average>();
    auto& ranking = open<frm_CarCondition>();
    choose(ranking, "Combo4", "2024/03");
    click(ranking, "Check1");

    click(criteria, "Command3");
    EXPECT_EQ(score_of(key), "10/990");

    // A month's re-scoring by route: the route of the summary's car passes over the day.
    const struct {
        const char* route;
        const char* score;
    } cases[] = {{"R2", "10/990"}, {"ALL", "10/990"}, {"R9", "5/500"}};
    for (const auto& c : cases) {
        database.execute("UPDATE D_D1 SET D_F15 = '5', D_F16 = '500'");
        type(ranking, "Combo3", c.route);
        click(ranking, "SSCommand1");
        EXPECT_EQ(score_of(key), c.score) << c.route;
    }
}

} // namespace
} // namespace fenro
