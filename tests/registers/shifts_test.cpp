/*
 * Stores days in D_D1, names their day and night shifts through the grid of the window, and reads
 * the names back from D_F28 and D_F29. Grid rows come either from listing a month or from adding a
 * span of dates, and nothing reaches D_D1 until Command1 is pressed. Command2 empties the grid
 * without touching the stored names.
 */
#include "common/digit_texts.h"
#include "register_test.h"
#include "registers/frm_drivername.h"
#include "texts/registers.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Shifts : RegisterTest {
    Shifts()
    {
        database.execute("INSERT INTO S_D1 (D_F1) VALUES ('0001'), ('0002')");
        start<Frm_drivername>();
    }

    // The key is split by position: 00011001240301 gives car 0001 from its first four digits and
    // start day 240301 from its last six. The end day is passed apart, since a day may end after
    // midnight.
    void add_day(const QString& key, const QString& end, const QString& day_shift = {})
    {
        database.insert("D_D1", {{"D_F1", key},
                                 {"D_F2", key.left(4)},
                                 {"D_F4", key.right(6)},
                                 {"D_F6", end},
                                 {"D_F28", day_shift},
                                 {"D_F29", ""}});
    }

    void list_march()
    {
        // Year and month are set before the car, because choosing the car is the last step and no
        // button follows to fill the grid.
        enter({{"Combo2", "24"}, {"Combo1", "3"}});
        choose(*window, "TDBCombo4", "0001");
    }

    QStringList add_row(const QString& first, const QString& last, const QString& day, const QString& night)
    {
        enter(
            {{"TDBCombo4", "0001"}, {"TDBDate1", first}, {"TDBDate2", last}, {"TDBCombo1", day}, {"TDBCombo2", night}});
        return press("SSCommand1");
    }

    TextGrid& grid() { return list("VSFlexGrid1"); }
    QStringList names() { return stored("SELECT D_F28, D_F29 FROM D_D1 ORDER BY rowid"); }
};

TEST_F(Shifts, ARowNamesTheDaysThatLieWithinItAndTheLaterRowDecides)
{
    add_day("00011001240301", "240302");
    add_day("00011001240302", "240302");
    add_day("00011002240303", "240303");
    add_day("00011001240304", "240305");
    add_day("00021001240303", "240303");

    EXPECT_THAT(press("Command1"), IsEmpty());
    EXPECT_EQ(add_row("", "03042024", "all", "all"), said(Text::InvalidDateOrTime));
    add_row("03022024", "03042024", "Kim", "O'Neil");
    add_row("03032024", "03032024", "Lee", "");
    EXPECT_EQ(press("Command1"), said(Text::OperationSuccess));
    // The first day starts on the 1st, before the span, and stays blank although it ends within
    // it. The fourth starts on the 4th and is named although it ends on the 5th. On the 3rd the
    // later row wins, and its empty night name erases O'Neil.
    EXPECT_THAT(names(), ElementsAre("|", "Kim|O'Neil", "Lee|", "Kim|O'Neil", "|"));

    break_writes_to("D_D1");
    EXPECT_EQ(press("Command1"), said(Text::SaveFailed));
}

TEST_F(Shifts, AListedRowWritesOnlyItsOwnDay)
{
    add_day("00011001240305", "240305", "Kim");
    add_day("00011002240305", "240305", "Lee");
    add_day("00011001240401", "240401", "April");
    list_march();
    ASSERT_EQ(grid().row_count(), 2);
    EXPECT_EQ(shown("TDBDate1"), "03/05/2024");

    // Both rows have the same car and date but different keys, so Park must reach only the second
    // one.
    edit_cell(grid(), 1, 4, "Park");
    press("Command1");
    EXPECT_THAT(names(), ElementsAre("Kim|", "Lee|Park", "April|"));
}

TEST_F(Shifts, ADayThatCrossesAMonthsEndIsListedAndNamedWhereItStarts)
{
    add_day("00011001240229", "240301");
    add_day("00011001240331", "240401");
    list_march();
    ASSERT_EQ(grid().row_count(), 1);
    EXPECT_THAT(grid().row_texts(0), ElementsAre("0001", "240331", "240401", "", ""));
    edit_cell(grid(), 0, 3, "Kim");
    press("Command1");
    EXPECT_THAT(names(), ElementsAre("|", "Kim|"));

    // Each case gives the first and last date of a row, then the names expected for the February
    // day and for the March day.
    const QStringList cases[] = {
        {"03012024", "03312024", "|", "Lee|Park"},
        {"03312024", "03312024", "|", "Lee|Park"},
        {"04012024", "04302024", "|", "|"},
        {"02292024", "02292024", "Lee|Park", "|"},
    };
    for (const QStringList& c : cases) {
        database.execute("UPDATE D_D1 SET D_F28 = '', D_F29 = ''");
        // Without emptying the grid, rows of the earlier cases would be saved again.
        press("Command2");
        add_row(c[0], c[1], "Lee", "Park");
        press("Command1");
        EXPECT_THAT(names(), ElementsAre(c[2], c[3])) << c[0] + " - " + c[1];
    }
}

TEST_F(Shifts, ClearedRowsAreNotSavedAndClearedNamesErase)
{
    add_day("00011001240305", "240305", "Kim");
    add_row("03012024", "03312024", "Lee", "Park");
    press("Command2");
    EXPECT_THAT(press("Command1"), IsEmpty());
    EXPECT_THAT(names(), ElementsAre("Kim|"));

    // The row added now has no names but still covers the 5th, so saving it erases Kim.
    press("SSCommand2");
    press("SSCommand1");
    press("Command1");
    EXPECT_THAT(names(), ElementsAre("|"));
}

TEST_F(Shifts, ARowIsRemovedFromAFullMonth)
{
    for (int day = 1; day <= 31; ++day)
        add_day("000110012403" + zero_filled(day, 2), "2403" + zero_filled(day, 2), QString::number(day));
    list_march();
    const QStringList before = names();
    // No row has been clicked yet, so there is nothing to remove.
    press("SSCommand3");
    ASSERT_EQ(grid().row_count(), 31);

    click_cell(grid(), 20, 0);
    press("SSCommand3");
    EXPECT_EQ(grid().row_count(), 30);
    EXPECT_THAT(grid().row_texts(20), ElementsAre("0001", "240322", "240322", "22", ""));
    press("Command1");
    // Taking the 21st out of the grid leaves its stored name alone.
    EXPECT_EQ(names(), before);
}

} // namespace
} // namespace fenro
