#include "cardio/card_store.h"
#include "graph/day_graph.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "views/frm_report_drive_day1.h"
#include "views/selected_day.h"

#include <numeric>

namespace fenro {
namespace {

using testing::ElementsAre;

struct CardStore : ProgramTest {
    const DayKey day = {"1234", "5678", "240301"};

    void store(int hour, Hour_Record::Minutes speeds, Hour_Record::Minutes metres = {},
               Hour_Record::Minutes engine_speeds = {})
    {
        usb_File_Read(database, day, std::array{Hour_Record{{2024, 3, 1}, hour, speeds, engine_speeds, metres}});
    }

    QStringList summary(const QString& columns)
    {
        dd1_File_Read(database, day, app.criteria());
        return database.rows("SELECT " + columns + " FROM D_D1").at(0);
    }

    /// A pack day of the fixture's key from 00:00:00 to 15:00:59, at 30 km/h from 10:00, with the pack's distances.
    static DayRecord pack_day(const DayKey& day, const QString& distances)
    {
        MinuteValues speeds{};
        std::fill_n(&speeds[600], 300, 30);
        return {.CarCode = day.car,
                .DriveCode = day.driver,
                .StartDay = day.date,
                .StartTime = "0000",
                .StartSec = "00",
                .EndDay = day.date,
                .EndTime = "1500",
                .EndSec = "59",
                .Distance = "001500",
                .Sec_Data = hex_pairs(speeds),
                .Sec_Distance_Data = distances};
    }
};

TEST_F(CardStore, OnlyTheEmptyMinutesOfAPackDayAreFilled)
{
    database.insert("D_D3", {{"D_F1", day.text()}, {"D_F5", QString("FF0028").leftJustified(2880, 'F')}});
    database.insert("D_D7", {{"D_F1", day.text()}, {"D_F2", QString("008087").leftJustified(2878, '0') + "12"}});
    database.insert("D_D8", {{"D_F1", day.text()}, {"D_F2", "FF000C"}});

    store(0, {1, 2, 3}, {150, 22, 33}, {4, 5, 6});

    EXPECT_EQ(database.value("SELECT D_F5 FROM D_D3"), QString("010228").leftJustified(120, '0') + QString(2760, 'F'));
    // The distances keep the pack's form: 150 m is 0.2 km, halves to even, and the idle minute keeps its flag.
    EXPECT_EQ(database.value("SELECT D_F2 FROM D_D7"), QString("028087").leftJustified(2878, '0') + "12");
    EXPECT_EQ(database.value("SELECT D_F2 FROM D_D8"), QString("FF050C").leftJustified(2880, '0'));
}

TEST_F(CardStore, ACardHourInAPackDayFillsItsEmptyMinutesInThePacksForm)
{
    // Ten idle hours and five at 30 km/h, each minute in operation, then nothing.
    const QString pack = QString("80").repeated(600) + QString("85").repeated(300) + QString("00").repeated(540);
    save_pack_day(database, pack_day(day, pack), app.Obj_Inspection, app.criteria());
    Hour_Record::Minutes card_speeds;
    Hour_Record::Minutes metres;
    card_speeds.fill(30);
    metres.fill(500);
    store(20, card_speeds, metres);
    // A second store of the same hour finds nothing empty in it.
    metres.fill(900);
    store(20, card_speeds, metres);

    const QString stored = database.value("SELECT D_F2 FROM D_D7").value();
    EXPECT_EQ(stored, pack.first(2400) + QString("05").repeated(60) + QString("00").repeated(180));
    EXPECT_EQ(operation_flags(stored).count(), 900);
    EXPECT_THAT(summary("D_F5, D_F7, D_F8"), ElementsAre("0000", "2059", "1800"));

    show_area();
    app.Obj_Report = selection_of(database, day.car, day.driver, "20240301");
    ASSERT_TRUE(open_daily_report(app));
    const auto& grid = control<TextGrid>(app.windows().load<frmReport_DriveDay1>(), "VSFlexGrid1");
    EXPECT_THAT(grid.row_texts(0).mid(1, 4), ElementsAre("00:00", "09:59", "Idle", "10:00"));
}

TEST_F(CardStore, APackDaysDistanceTakesTheCardsHoursOnTopAndGivesWayOnlyToMoreMinutesOrToNoNumber)
{
    // The pack's minutes hold 150.0 km; the card adds 30.0 km from 20:00.
    const struct {
        QString recorded;
        QString distance;
    } cases[] = {{"009000", "9300"}, {"001000", "1800"}, {"", "1800"}, {"12a4", "1800"}};
    Hour_Record::Minutes card_speeds;
    Hour_Record::Minutes metres;
    card_speeds.fill(30);
    metres.fill(500);
    for (const auto& c : cases) {
        for (const char* table : {"D_D1", "D_D3", "D_D7", "S_D1", "S_D13", "S_D17"})
            database.execute(QString("DELETE FROM %1").arg(table));
        DayRecord pack = pack_day(day, QString("80").repeated(600) + QString("85").repeated(300));
        pack.Distance = c.recorded;
        save_pack_day(database, pack, app.Obj_Inspection, app.criteria());
        store(20, card_speeds, metres);
        EXPECT_THAT(summary("D_F8"), ElementsAre(c.distance)) << c.recorded;
        EXPECT_EQ(find_car(database, day.car)->total_distance, c.distance) << c.recorded;
    }
}

TEST_F(CardStore, APackDayThatGetsACardHourKeepsWhatItsPackRecorded)
{
    // Idle from 00:00, then driving from 10:00, with the pack's counts and engine counter; the card drives from 20:00.
    // A day that ends on the next date keeps its end.
    const struct {
        QString end_day;
        QString end_time;
        QStringList summary;
    } cases[] = {
        {"240301", "1500", {"240301", "0000", "240301", "2059", "0000123456", "0003", "3", "01"}},
        {"240302", "0200", {"240301", "0000", "240302", "0200", "0000123456", "0003", "3", "01"}},
    };
    MinuteValues engine_speeds{};
    std::fill_n(&engine_speeds[0], 900, 8);
    Hour_Record::Minutes card_speeds;
    card_speeds.fill(30);
    for (const auto& c : cases) {
        for (const char* table : {"D_D1", "D_D2", "D_D3", "D_D7", "D_D8"})
            database.execute(QString("DELETE FROM %1").arg(table));
        DayRecord pack = pack_day(day, QString("80").repeated(600) + QString("85").repeated(300));
        pack.EndDay = c.end_day;
        pack.EndTime = c.end_time;
        pack.Engin = "0000123456";
        pack.Acceleration = "0003";
        pack.Brack = "02";
        pack.LKEngin = "01";
        pack.Sec_RPM_Data = hex_pairs(engine_speeds);
        save_pack_day(database, pack, app.Obj_Inspection, app.criteria());
        store(20, card_speeds);
        // One quick speed-up and three brakings on the card: more brakings than the pack's, fewer speed-ups.
        DB_Save_UD_D2(database, day, EventKind::Acceleration, std::vector<SuddenEvent>{{"200500", 10, 40}});
        DB_Save_UD_D2(database, day, EventKind::Braking,
                      std::vector<SuddenEvent>{{"201000", 50, 10}, {"202000", 50, 10}, {"203000", 50, 10}});

        EXPECT_EQ(summary("D_F4, D_F5, D_F6, D_F7, D_F9, D_F10, D_F11, D_F12"), c.summary) << c.end_day;
        const QStringList rebuilt = database.rows("SELECT * FROM D_D1").at(0);
        EXPECT_EQ(summary("*"), rebuilt) << "a second rebuild changes nothing";
        // The day graph draws the pack's idle engine speeds from the day's start.
        EXPECT_EQ(analyse_day(load_day(database, day, app.Obj_Config), app.Obj_Config).start_minute, 0);
    }
}

TEST_F(CardStore, ACutPackTextIsCompletedInThePacksForm)
{
    // A lone last digit is the first of its pair, so 8 is an idle minute; a lone blank is half of an empty pair, and
    // so is a pair of blanks.
    const struct {
        QString stored;
        QString filled;
    } cases[] = {
        {"85  8", "850180"},
        {"8500 ", "850101"},
        {"85  ", "8501"},
    };
    Hour_Record::Minutes metres;
    metres.fill(100);
    for (const auto& c : cases) {
        database.execute("DELETE FROM D_D7");
        database.insert("D_D7", {{"D_F1", day.text()}, {"D_F2", c.stored}});
        store(0, {}, metres);
        const qsizetype rest_of_hour = 60 - c.filled.size() / 2;
        EXPECT_EQ(database.value("SELECT D_F2 FROM D_D7"),
                  c.filled + QString("01").repeated(rest_of_hour) + QString("00").repeated(1380))
            << c.stored;
    }
}

TEST_F(CardStore, AnEventIsADuplicateOnlyOfARecordWithItsTime)
{
    const auto save = [&](EventKind kind, const std::vector<SuddenEvent>& events) {
        DB_Save_UD_D2(database, day, kind, events);
    };
    save(EventKind::Braking, {{"081530", 0x40, 0x20}});
    // 153040 occurs in the stored text, though not as a time.
    save(EventKind::Braking, {{"081530", 90, 10}, {"153040", 300, 0x10}});
    save(EventKind::Acceleration, {{"081530", 0x10, 0x20}});

    EXPECT_THAT(database.rows("SELECT D_F2, D_F5 FROM D_D2").at(0), ElementsAre("0815304020153040FF10", "0815301020"));
}

TEST_F(CardStore, ACutLastPairOrRecordIsStoredWhole)
{
    database.insert("D_D3", {{"D_F1", day.text()}, {"D_F5", "3C5"}});
    database.insert("D_D2", {{"D_F1", day.text()},
                             {"D_F2", "0715304020"
                                      "0830153C2"}});
    store(0, {0, 0, 9});
    DB_Save_UD_D2(database, day, EventKind::Braking, std::vector<SuddenEvent>{{"091500", 50, 10}});

    EXPECT_EQ(database.value("SELECT D_F5 FROM D_D3"), QString("3C0509").leftJustified(2880, '0'));
    EXPECT_EQ(database.value("SELECT D_F2 FROM D_D2"), "0715304020"
                                                       "0830153C02"
                                                       "091500320A");
}

TEST_F(CardStore, AStoredGroupThatIsNoNumberStaysAsItIsAndCountsForNothing)
{
    database.insert("D_D3", {{"D_F1", day.text()}, {"D_F5", QString("3Z 5  00").leftJustified(2880, '0')}});
    database.insert("D_D7", {{"D_F1", day.text()}, {"D_F2", QString("12A4 150    -0100000").leftJustified(5760, '0')}});
    database.insert("D_D2", {{"D_F1", day.text()},
                             {"D_F2", "0715304020"
                                      "0830153C2"},
                             {"D_F5", "0830153C2"}});
    store(0, {1, 2, 3, 4}, {11, 22, 33, 44, 100});

    const QStringList stored = database.rows("SELECT D_D3.D_F5, D_D7.D_F2 FROM D_D3, D_D7").at(0);
    EXPECT_EQ(stored[0].left(10), "3Z 5030400");
    EXPECT_EQ(stored[1].left(24), "12A4 1500033-01001000000");
    EXPECT_EQ(stored[0].size() + stored[1].size(), 2880 + 5760);
    // 150 + 33 + 100 metres; a group that is no number adds nothing, and one below 0 counts 0.
    EXPECT_THAT(summary("D_F8, D_F10, D_F11"), ElementsAre("3", "0", "1"));
}

TEST_F(CardStore, ACutCardDistanceTextKeepsItsFormAndItsGroups)
{
    // 1439 x 150 m and the cut last group's 15 m: 215.865 km. 1000 x 150 m and twenty minutes of 200 m: 154 km.
    // 720 x 150 m, a cut last group of 0 m and the hour's sixty minutes of 200 m: 120 km. A text longer than a day
    // keeps what lies beyond minute 1439.
    const struct {
        qsizetype length;
        int hour;
        QString stored;
        const char* tenths_km;
    } cases[] = {
        {5759, 23, QString("0150").repeated(1439) + "0015", "2159"},
        {4000, 16, QString("0150").repeated(1000) + QString("0200").repeated(20) + QString(1680, '0'), "1540"},
        {2881, 23, QString("0150").repeated(720) + QString(2640, '0') + QString("0200").repeated(60), "1200"},
        {5762, 23, QString("0150").repeated(1440) + "01", "2160"},
    };
    for (const auto& c : cases) {
        database.execute("DELETE FROM D_D7");
        database.insert("D_D7", {{"D_F1", day.text()}, {"D_F2", QString("0150").repeated(1441).first(c.length)}});
        Hour_Record::Minutes metres;
        metres.fill(200);
        store(c.hour, {}, metres);

        EXPECT_EQ(database.value("SELECT D_F2 FROM D_D7"), c.stored) << c.length;
        EXPECT_THAT(summary("D_F8"), ElementsAre(c.tenths_km)) << c.length;
    }
}

TEST_F(CardStore, ACardDistanceGroupIsADecimalNumberInWholeMetres)
{
    // Each group fills all 1440 minutes; a fraction of a metre goes to the even neighbour.
    const struct {
        const char* group;
        const char* tenths_km;
    } cases[] = {
        {" 1.5", "29"}, {"2.5 ", "29"}, {"3.5 ", "58"}, {"+150", "2160"}, {"150.", "2160"},
        {"-1.5", "0"},  {"1e3 ", "0"},  {"1,50", "0"},  {" 1 5", "0"},    {".   ", "0"},
    };
    database.insert("D_D3", {{"D_F1", day.text()}, {"D_F5", QString(2880, '0')}});
    for (const auto& c : cases) {
        database.execute("DELETE FROM D_D7");
        database.insert("D_D7", {{"D_F1", day.text()}, {"D_F2", QString(c.group).repeated(1440)}});
        EXPECT_THAT(summary("D_F8"), ElementsAre(c.tenths_km)) << c.group;
    }
}

TEST_F(CardStore, TheSummaryFollowsTheStoredMinutesAndEvents)
{
    database.insert("S_D1", {{"D_F1", day.car}, {"D_F23", 90}});
    database.insert("D_D1", {{"D_F1", day.text()}, {"D_F16", "001"}, {"D_F28", "Kim"}, {"D_F30", 40}});
    // A pack leaves FF in the minutes without a reading, and zeros in the unused event records.
    database.insert("D_D3", {{"D_F1", day.text()}, {"D_F5", QString(2880, 'F')}});
    database.insert("D_D2", {{"D_F1", day.text()}, {"D_F2", QString("0715304020").leftJustified(100, '0')}});
    DB_Save_UD_D2(database, day, EventKind::Acceleration, std::vector<SuddenEvent>{{"071600", 0, 9}, {"071700", 0, 9}});

    Hour_Record::Minutes metres;
    metres.fill(1500);
    store(7, {0, 0, 85, 91, 90, 91, 92, 93}, metres);
    Hour_Record::Minutes last_hour{};
    last_hour[58] = last_hour[59] = 100;
    store(23, last_hour, {9999, 51});

    // 100.05 km; 1000 - (2 x 3 + 5 + 2 x 3 + 6) x 400 / 100.0
    EXPECT_THAT(summary("D_F2, D_F3, D_F4, D_F5, D_F6, D_F7, D_F8, D_F9"),
                ElementsAre("1234", "5678", "240301", "0702", "240301", "2359", "1000", "0"));
    EXPECT_THAT(summary("D_F10, D_F11, D_F12, D_F15, D_F16, D_F28, D_F30"),
                ElementsAre("2", "1", "2", "6", "908", "Kim", "40"));
}

TEST_F(CardStore, ACarsTotalFollowsItsPackDaysOnly)
{
    const DayRecord from_pack = {.CarCode = day.car,
                                 .DriveCode = day.driver,
                                 .StartDay = day.date,
                                 .Distance = "000012",
                                 .Sec_Distance_Data = QString("12").leftJustified(2880, '0')};
    const auto read_pack = [&] { save_pack_day(database, from_pack, app.Obj_Inspection, app.criteria()); };
    const auto booked = [&] { return database.rows("SELECT S_D1.D_F24, S_D13.D_F2 FROM S_D1, S_D13").at(0); };

    read_pack();
    store(8, {50}, {800});
    EXPECT_THAT(summary("D_F8"), ElementsAre("20"));
    EXPECT_THAT(booked(), ElementsAre("20", "6998"));
    read_pack();
    EXPECT_THAT(booked(), ElementsAre("12", "6998.8"));

    database.execute("DELETE FROM D_D1");
    store(9, {50}, {800});
    EXPECT_THAT(summary("D_F8"), ElementsAre("20"));
    EXPECT_THAT(booked(), ElementsAre("12", "6998.8"));
}

TEST_F(CardStore, ADayNeedsSpeedsForASummary)
{
    dd1_File_Read(database, day, app.criteria());
    EXPECT_FALSE(database.exists("SELECT * FROM D_D1"));

    store(5, {});
    EXPECT_THAT(summary("D_F5, D_F7, D_F8, D_F16"), ElementsAre("0000", "2359", "0", "1000"));
}

TEST_F(CardStore, TheLoadedMinutesAddUpToTheSummarysDistance)
{
    // Each step ends on half a tenth: 50, 150, 250 and 10,250 metres.
    const struct {
        Hour_Record::Minutes metres;
        int tenths_km;
    } steps[] = {{{20, 30}, 0}, {{49, 51}, 2}, {{33, 33, 34}, 2}, {{9999, 1}, 102}};
    for (int hour = 0; const auto& step : steps) {
        store(hour++, {}, step.metres);
        EXPECT_EQ(summary("D_F8")[0].toInt(), step.tenths_km);
        const MinuteValues loaded = minute_metres(load_day(database, day, app.Obj_Config).Sec_Distance_Data);
        EXPECT_EQ(std::reduce(loaded.begin(), loaded.end()), step.tenths_km * 100);
    }
}

} // namespace
} // namespace fenro
