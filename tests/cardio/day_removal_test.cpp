/*
 * Checks the two windows that remove recorded days: one by period and car, the other by keys that
 * carry no date. The tests store bare keys or a pack day, work a window through its controls and
 * compare the messages and the rows that are left. They also cover what must outlast a removal:
 * the distance booked on a car, and the rows of all day tables when a write fails.
 */
#include "cardio/frm_pack_delete.h"
#include "cardio/frm_pack_read2.h"
#include "platform/widgets/progress.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/cardio.h"
#include "texts/platform.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct DayRemoval : ProgramTest {
    // Remembers the keys in added, which expect_left reads; a second call would replace that list,
    // not extend it.
    void add_rows(const QStringList& keys)
    {
        Transaction transaction(database);
        for (const QString& key : keys) {
            for (const char* table : day_tables)
                database.insert(table, {{"D_F1", key}, {"D_F2", key.left(4)}});
            for (const char* table : {"D_D4", "D_S1"})
                database.insert(table, {{"D_F1", key}});
        }
        transaction.commit();
        added = keys;
    }

    // Rows are compared in rowid order, so keys must be listed as they were added. D_D4 and D_S1
    // must keep all of them, whatever the day tables lose.
    void expect_left(const QStringList& keys)
    {
        const auto keys_of = [&](const QString& table) {
            return database.column("SELECT D_F1 FROM " + table + " ORDER BY rowid");
        };
        for (const char* table : day_tables)
            EXPECT_EQ(keys_of(table), keys) << table;
        EXPECT_EQ(keys_of("D_D4"), added);
        EXPECT_EQ(keys_of("D_S1"), added);
    }

    // Dates are typed as month, day and four-digit year, and an empty car means all cars. The
    // answer must be queued before the click that raises the question.
    QStringList delete_days(const QString& first, const QString& last, const QString& car, bool confirmed = true)
    {
        auto& window = open<frmPack_delete>();
        type(window, "TDBDate1_0", first);
        type(window, "TDBDate1_1", last);
        type(window, "TDBText1", car);
        dialogs.confirmations = {confirmed};
        click(window, "Cmd_delete");
        return messages();
    }

    QStringList added;
};

TEST_F(DayRemoval, APeriodGoesWithBothItsEndsForOneCarOrAll)
{
    add_rows({"01010501091230", "01010501091231", "01010502100101", "01010501100102", "01020501091231"});

    // A key is car, driver and yymmdd. The period takes 091231 and 100101 of car 0101, for both
    // drivers, and leaves 091230, 100102 and car 0102.
    EXPECT_THAT(delete_days("12312009", "01012010", "0101"), ElementsAre(Text::ConfirmDelete, Text::Deleted));
    expect_left({"01010501091230", "01010501100102", "01020501091231"});
    screenshot(open<frmPack_delete>(), "frmPack_delete");

    delete_days("12302009", "12312009", "");
    expect_left({"01010501100102"});
}

TEST_F(DayRemoval, NothingGoesUnlessItIsAskedForAndConfirmed)
{
    add_rows({"01010501240301"});
    EXPECT_EQ(text_of(open<frmPack_delete>(), "TDBDate1_0"), QDate::currentDate().toString("MM/dd/yyyy"));

    EXPECT_THAT(delete_days("03012024", "03012024", "", false), ElementsAre(Text::ConfirmDelete));
    EXPECT_THAT(delete_days("03022024", "03012024", ""), ElementsAre(Text::ReadEndTooLate));
    for (const char* first : {"", "02302024", "01011924"})
        EXPECT_THAT(delete_days(first, "03012024", ""), ElementsAre(Text::EnterBothDates)) << first;
    // The car is compared whole and as plain text: part of a code, a wildcard or a quote matches
    // no row, though the deletion is still reported.
    for (const char* car : {" ", "010", "%", "' OR ''='"})
        EXPECT_THAT(delete_days("03012024", "03012024", car), ElementsAre(Text::ConfirmDelete, Text::Deleted)) << car;
    expect_left(added);
}

TEST_F(DayRemoval, TheCheckRemovesTheKeysThatEndInNoDate)
{
    // The last six characters decide: 241332 stays although its month is 13, and so does a bare
    // 240301. Zeros, a letter, a blank, five characters and an empty key go, five keys in all.
    add_rows({"01010501240301", "01010501241332", "240301", "01010501000000", "010105012403A1", "0101050124030 ",
              "40301", ""});
    auto& window = open<frmPack_Read2>();
    click(window, "Cmd_Save");

    EXPECT_THAT(messages(), ElementsAre("완료되었읍니다"));
    EXPECT_EQ(control<ProgressBar>(window, "ProgressBar1").value(), 5);
    expect_left({"01010501240301", "01010501241332", "240301"});
    screenshot(window, "frmPack_Read2");
}

TEST_F(DayRemoval, ADayThatIsDeletedAndReadAgainIsBookedOnItsCarOnce)
{
    DayRecord day = {.CarCode = "0101", .DriveCode = "0201", .StartDay = "240301", .Sec_Distance_Data = "12"};
    const auto read_pack = [&](const QString& distance) {
        day.Distance = distance;
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    };
    const auto booked = [&] {
        return database.rows("SELECT S_D1.D_F24, S_D13.D_F2, S_D13.D_F12 FROM S_D1, S_D13").at(0);
    };

    read_pack("002000");
    // This removes the day but not its booking: the 200.0 km stay on the car and stay deducted in
    // S_D13, so reading the day again must not deduct them twice.
    delete_days("03012024", "03012024", "0101");
    ASSERT_FALSE(database.exists("SELECT * FROM D_D1"));
    EXPECT_THAT(booked(), ElementsAre("2000", "6800", "159800"));

    read_pack("002000");
    EXPECT_THAT(booked(), ElementsAre("2000", "6800", "159800"));

    delete_days("02292024", "03012024", "");
    read_pack("002500");
    // 250.0 km replace the 200.0 km booked before, so 6800 falls by 50 to 6750, not by 250.
    EXPECT_THAT(booked(), ElementsAre("2500", "6750", "159750"));
}

TEST_F(DayRemoval, AFailureIsToldAndLeavesEveryTableWhole)
{
    // One key for each window: the period covers 240301, the check picks 000000.
    add_rows({"01010501240301", "01010501000000"});
    break_writes_to("D_D8");

    EXPECT_TRUE(delete_days("03012024", "03012024", "").last().startsWith(Text::NotCompleted.str()));
    click(open<frmPack_Read2>(), "Cmd_Save");
    EXPECT_TRUE(messages().last().startsWith(Text::NotCompleted.str()));
    expect_left(added);
}

} // namespace
} // namespace fenro
