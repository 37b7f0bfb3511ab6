/*
 * Checks what saving, loading and upgrading do to the trip database, by its stored rows, totals
 * and marks. The fixture saves one record with the program's own inspection object and criteria,
 * and the tests change the record or the stored rows between saves. A car's total is in tenths of
 * a kilometre and grows by what a read adds to the distance that its day has already booked. Other
 * tests open older, damaged or foreign files with open_trip_database.
 */
#include "platform/failure.h"
#include "platform/files.h"
#include "support/program_test.h"
#include "tripdb/cls_db.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

using testing::ElementsAre;

// 0x55 is 85, above the limit of 80, and FF fills the other 1430 minutes as no reading, so ten
// minutes count as too fast. Distance is in tenths: 002000 is 200.0 km.
struct DayStore : ProgramTest {
    void save() { save_pack_day(database, day, app.Obj_Inspection, app.criteria()); }
    QStringList row(const QString& sql) { return database.rows(sql).at(0); }

    /// 200 km, with ten minutes at 85 km/h.
    DayRecord day{.CarCode = "0101",
                  .DriveCode = "0201",
                  .StartDay = "240301",
                  .Distance = "002000",
                  .Acceleration = "0002",
                  .Brack = "01",
                  .SysSerialNumber = "12345678",
                  .Sec_Data = QString("55").repeated(10).leftJustified(2880, 'F'),
                  .Sec_Distance_Data = QString(2880, '0')};
};

TEST_F(DayStore, ANewDayIsScoredAndRegistersItsCarAndDriver)
{
    save();
    // The key is car, driver and date joined. Ten fast minutes, two accelerations and one braking
    // cost 10 + 2 x 3 + 5 = 21, doubled because 200 km is half of the standard 400 km: 1000 - 42 =
    // 958.
    EXPECT_THAT(row("SELECT D_F1, D_F15, D_F16 FROM D_D1"), ElementsAre("01010201240301", "10", "958"));
    EXPECT_THAT(row("SELECT D_F10, D_F11, D_F15, D_F21, D_F23, D_F24 FROM S_D1"),
                ElementsAre("3", "7000", "25000", "160000", "80", "2000"));
    // The 200 km come off the new car's 7000 and 160000.
    EXPECT_THAT(row("SELECT D_F2, D_F12 FROM S_D13"), ElementsAre("6800", "159800"));
    EXPECT_EQ(find_driver(database, "0201").value().name, "0201");
    EXPECT_THAT(row("SELECT * FROM S_D16"), ElementsAre("2403", "1"));
}

TEST_F(DayStore, SavingAgainBooksOnlyTheNewDistanceAndKeepsWhatTheRecordLacks)
{
    // Without D_F26 this row is no pack day, so its 500 have booked nothing: the first save books
    // all 2000 and the second adds nothing.
    database.execute("INSERT INTO D_D1 (D_F1, D_F8, D_F28, D_F30) VALUES ('01010201240301', 500, 'Kim', 40)");
    save();
    save();
    EXPECT_EQ(find_car(database, "0101")->total_distance, "2000");

    // Only 2500 - 2000 = 500 is added. The serial number and the distance string, emptied next,
    // must not wipe out the stored ones.
    day.Distance = "002500";
    day.SysSerialNumber = day.Sec_Distance_Data = "";
    save();
    EXPECT_EQ(find_car(database, "0101")->total_distance, "2500");
    EXPECT_THAT(row("SELECT D_F8, D_F24, D_F28, D_F30 FROM D_D1"), ElementsAre("002500", "12345678", "Kim", "40"));
    EXPECT_EQ(database.value("SELECT length(D_F2) FROM D_D7"), "2880");
}

TEST_F(DayStore, AStoredPackDayWhoseDistanceIsNoNumberHasBookedNothing)
{
    // D_F26 makes this a pack day, but its unreadable distance counts as 0, so all 2000 are
    // booked.
    database.execute("INSERT INTO D_D1 (D_F1, D_F8, D_F26) VALUES ('01010201240301', '12a4', '00')");
    save();
    EXPECT_EQ(find_car(database, "0101")->total_distance, "2000");
}

TEST_F(DayStore, ACarsTotalIsBookedOnAsTheWindowsReadItAndOneThatIsNoNumberStaysAsItIs)
{
    // A missing or blank total counts as 0 and a fraction is rounded: 1234.6 gives 1235 + 2000 =
    // 3235. A negative one is carried on, while 12a4 and 1e3 stay untouched and are logged.
    const struct {
        SqlValue stored;
        const char* booked;
        bool is_no_number = false;
    } cases[] = {
        {std::nullopt, "2000"}, {"  ", "2000"},         {" 1234 ", "3234"},   {"1234.6", "3235"}, // shown as 123.5 km
        {"-50", "1950"},        {"12a4", "12a4", true}, {"1e3", "1e3", true},
    };
    for (const auto& c : cases) {
        // S_D17 holds what each pack day has booked; left in place, it would make the next save
        // add nothing.
        database.execute_script("DELETE FROM S_D1; DELETE FROM S_D13; DELETE FROM S_D17; DELETE FROM D_D1");
        database.insert("S_D1", {{"D_F1", "0101"}, {"D_F24", c.stored}});
        database.insert("S_D13", {{"D_F1", "0101"}, {"D_F2", "7000"}, {"D_F3", "8O000"}});
        LoggedWarnings log;
        save();

        EXPECT_EQ(database.value("SELECT D_F24 FROM S_D1"), QString(c.booked));
        EXPECT_THAT(row("SELECT D_F2, D_F3 FROM S_D13"), ElementsAre("6800", "8O000"));
        const QStringList logged = log.take();
        EXPECT_EQ(logged.filter("S_D1.D_F24 of car 0101 is no number").size(), c.is_no_number ? 1 : 0);
        EXPECT_EQ(logged.filter("S_D13.D_F3 of car 0101 is no number (\"8O000\")").size(), 1);
    }
}

TEST_F(DayStore, AnOlderDatabaseIsBroughtUpToDateAndKeepsWhatItsDaysBooked)
{
    // The total is then set to 3500, the 2000 of 1 March and the 1500 of the deleted 2 March. The
    // unreadable 3 March and the card day of the 4th are not in it.
    save();
    // As version 3 left them: it kept what a pack day had booked only once the day was deleted, as its summary held
    // it, and took the stored distance for it before.
    database.execute_script(R"(
        DELETE FROM S_D17;
        INSERT INTO S_D17 VALUES ('01010201240302', '001500');
        INSERT INTO D_D1 (D_F1, D_F8, D_F26) VALUES ('01010201240303', '12a4', '00');
        INSERT INTO D_D1 (D_F1, D_F8) VALUES ('01010201240304', '300');
        INSERT INTO D_D1 (D_F1, D_F8, D_F26) VALUES ('09990201240301', '001000', '00');
        UPDATE S_D1 SET D_F24 = '3500';
        PRAGMA user_version = 3;
    )");

    const std::unique_ptr<Database> older = open_trip_database(database.path());
    EXPECT_EQ(older->value("PRAGMA user_version"), QString::number(schema_version));
    // Read again, each day books only what it adds: nothing, nothing, 100.0 km and, for a card day, 30.0 km.
    for (const auto& [date, distance] :
         {std::pair{"240301", "002000"}, {"240302", "001500"}, {"240303", "001000"}, {"240304", "000300"}}) {
        day.StartDay = date;
        day.Distance = distance;
        save_pack_day(*older, day, app.Obj_Inspection, app.criteria());
    }
    // 3500 + 1000 + 300: the first two days added nothing.
    EXPECT_EQ(find_car(*older, "0101")->total_distance, "4800");
    // A day of a car that is not registered has booked nothing, and counts on its car once a read registers it.
    const DayRecord unregistered = {.CarCode = "0999", .DriveCode = "0201", .StartDay = "240301", .Distance = "001000"};
    save_pack_day(*older, unregistered, app.Obj_Inspection, app.criteria());
    EXPECT_EQ(find_car(*older, "0999")->total_distance, "1000");

    // `day` still holds 4 March with its 300. It is stored as a pack day by now, so an upgrade
    // without S_D17 has to take it as booked.
    older->execute_script("DROP TABLE S_D17; PRAGMA user_version = 1");
    const std::unique_ptr<Database> oldest = open_trip_database(database.path());
    save_pack_day(*oldest, day, app.Obj_Inspection, app.criteria());
    EXPECT_EQ(find_car(*oldest, "0101")->total_distance, "4800");
}

TEST_F(ProgramTest, AnOlderPrintTableKeepsItsRowsAndHoldsItsRowNumbersAsNumbers)
{
    // As a file of version 2 stored them.
    database.execute_script(R"(
        DROP TABLE D_D5;
        CREATE TABLE D_D5 (D_F0 TEXT, D_F1 TEXT, D_F2 TEXT, D_F3 TEXT, D_F4 TEXT, D_F5 TEXT, D_F6 TEXT, D_F7 TEXT,
            D_F8 TEXT, D_F9 TEXT, D_F10 TEXT, D_F11 TEXT, D_F12 TEXT, D_F13 TEXT, D_F14 TEXT, D_F15 TEXT, D_F16 TEXT,
            D_F17 TEXT, D_F18 TEXT);
        INSERT INTO D_D5 (D_F0, D_F1, D_F4) VALUES (6, '0002', '07:35'), (0, '0001', '');
        PRAGMA user_version = 2;
    )");
    const std::unique_ptr<Database> older = open_trip_database(database.path());
    EXPECT_EQ(older->value("PRAGMA user_version"), QString::number(schema_version));
    // The old TEXT column had turned 6 into '6'. quote() shows that an empty text has not become
    // NULL.
    EXPECT_THAT(older->column("SELECT typeof(D_F0) || ' ' || D_F0 || ' ' || D_F1 || ' ' || quote(D_F4) FROM D_D5"),
                ElementsAre("integer 6 0002 '07:35'", "integer 0 0001 ''"));
    EXPECT_EQ(older->value("SELECT count(*) FROM sqlite_schema WHERE name LIKE 'D_D5%'"), "1");
}

TEST_F(DayStore, AFailedSaveLeavesNothingOfTheDay)
{
    break_writes_to("D_D7");
    EXPECT_THROW(save(), Failure);
    // One table that refuses its write has to undo the rows of all the others.
    for (const QString table : {"D_D1", "D_D3", "S_D1", "S_D2", "S_D13", "S_D16"})
        EXPECT_FALSE(database.exists("SELECT * FROM " + table)) << table;
}

TEST_F(DayStore, ALoadedDayIsScoredAnewOnlyWhenTheSettingSaysSo)
{
    save();
    // At a limit of 90 the minutes at 85 no longer count, which leaves a deduction of (2 x 3 + 5)
    // x 2 = 22. The stored mark stands until C_VAL asks for a new one.
    database.execute("UPDATE S_D1 SET D_F23 = 90");
    EXPECT_EQ(load_day(database, day.key(), app.Obj_Config).Average_Value, 958);

    app.Obj_Config.C_VAL = true;
    const DayRecord loaded = load_day(database, day.key(), app.Obj_Config);
    EXPECT_EQ(loaded.OverSpeed_Count, 0);
    EXPECT_EQ(loaded.Average_Value, 978);
}

TEST_F(DayStore, TheLoadedDayIsCountedByItsCarsLimitAndMarkedByTheCriteriaInForce)
{
    save();
    database.execute("UPDATE S_D1 SET D_F23 = 90");
    Obj_DB(app).load_day(day.key());
    // The readings are 85, 90, 91 and none; only 91 is above the car's 90.
    EXPECT_EQ(Obj_DB(app).CAL_OVERSPEED_CNT("555A5BFF"), 1);
    app.Obj_Config.B_Val2 = 900;
    // The stored count of ten minutes still applies, so the same 42 come off the new 900.
    EXPECT_EQ(Obj_DB(app).day.CAL_AVG(app.criteria()), 858);
}

TEST_F(DayStore, PagingFindsTheNearestDayAndLeavesNothingOfTheLastOne)
{
    save();
    day.StartDay = "240305";
    day.night_shift_driver = "Lee";
    save();
    Cls_DB& trips = Obj_DB(app);
    app.Obj_Report.Driver_Name = "Kim";

    // Stored are 1 and 5 March. The first names no driver, so the report keeps its name; the
    // second has one for the night shift only, which follows a slash.
    ASSERT_TRUE(trips.load_nearest_day({"0101", "0201", "240304"}, Cls_DB::Direction::Earlier));
    EXPECT_EQ(trips.day.StartDay, "240301");
    EXPECT_EQ(app.Obj_Report.Driver_Name, "Kim");

    ASSERT_TRUE(trips.load_nearest_day({"0101", "0201", "240302"}, Cls_DB::Direction::Later));
    EXPECT_EQ(app.Obj_Report.Driver_Name, "/Lee");

    // With no later day to load, the record is emptied all the same.
    EXPECT_FALSE(trips.load_nearest_day({"0101", "0201", "240306"}, Cls_DB::Direction::Later));
    EXPECT_EQ(trips.day.Sec_Data, "");
}

TEST(SpeedLimit, IsTheCarsOwnOnlyWhenThatIsANumberAboveZeroThatALimitCanBe)
{
    // Halves go to the even number, 90.5 to 90 and 91.5 to 92. The rounded value has to lie
    // between 1 and 32767, so 0.4 and 32767.5 fall back to 80.
    const Criteria criteria{.standard_speed = 80};
    for (const auto& [own, limit] : {std::pair(" 90", 90), {"90.5", 90}, {"91.5", 92}, {"32767", 32767}})
        EXPECT_EQ(speed_limit(own, criteria), limit) << own;
    for (const QString own : {"", " ", "0", "-5", "0.4", "90x", "abc", "1e2", "40000", "32767.5"})
        EXPECT_EQ(speed_limit(own, criteria), 80) << own;
}

TEST_F(ProgramTest, RoutesAreListedOnceInTheOrderOfTheirFirstCars)
{
    add_sample_fleet();
    database.execute("INSERT INTO S_D1 (D_F1, D_F22) VALUES ('0001', ''), ('0002', NULL)");
    // Cars without a route add no choice. The order is not that of the texts, in which "101" would
    // come before "7".
    EXPECT_THAT(route_choices(database), ElementsAre("ALL", "7", "101", "360"));
    EXPECT_EQ(list_cars(database, "101").back().code, "0105");
}

TEST_F(ProgramTest, AFileThatIsNoSoundTripDatabaseIsRefusedAndLeftAlone)
{
    const QByteArray sound = read_file(database.path());
    // `sound` is read before this line, so its half fails for being cut and not for its version.
    database.execute("PRAGMA user_version = 99");
    const QString path = scratch.filePath("other.mdb");
    create_period_database(path);
    // This temporary connection closes at the end of the statement, before the bytes are read.
    Database(path).execute("PRAGMA user_version = 1"); // as old as the first trip databases
    const QByteArray period = read_file(path);
    for (const QByteArray& content :
         {QByteArray(), QByteArray(5000, 'x'), sound.left(sound.size() / 2), read_file(database.path()), period}) {
        write_file(path, content);
        EXPECT_THROW(open_trip_database(path), Failure) << content.size();
        EXPECT_TRUE(read_file(path) == content);
    }
}

} // namespace
} // namespace fenro
