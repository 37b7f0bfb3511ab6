#include "fuel/frm_dayfuel_input.h"
#include "fuel/frm_fuelexcell.h"
#include "fuel/fuel_sheet.h"
#include "fuel/fuel_test.h"
#include "platform/files.h"
#include "support/xls.h"
#include "texts/fuel.h"
#include "texts/standard.h"

#include <functional>

namespace fenro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct DailyRefuelling : FuelTest {
    DailyRefuelling()
    {
        add_day("00010501240305", 1234);
        add_day("00010502240305", 2000, {{"D_F30", "30"}});
        add_day("00020501240305", 1250);
        type(window, "TDBDate1", "03052024");
    }

    void enter(const QString& car, const QString& litres)
    {
        type(window, "Text1", car);
        type(window, "Text2", litres + '\n');
    }

    Frm_dayfuel_input& window = open<Frm_dayfuel_input>();
};

TEST_F(DailyRefuelling, EachEntryGoesToItsOwnDay)
{
    click(window, "Command2");
    EXPECT_EQ(stored_fuel(), Rows({{"00010502240305", "30", "6.67"}}));

    enter("0001", "50");
    enter("0002", "0");
    click(window, "Command2");
    EXPECT_EQ(stored_fuel(),
              Rows({{"00010501240305", "50", "2.47"}, {"00010502240305", "30", "6.67"}, {"00020501240305", "0", ""}}));
    EXPECT_THAT(messages(), ElementsAre(Text::Saved.str(), Text::Saved.str()));
    EXPECT_THAT(reference_mileages(), ElementsAre("3", "", "4"));
}

TEST_F(DailyRefuelling, RefusesIncompleteEntriesAndNamesThoseWithoutADay)
{
    enter("", "5");
    enter("0002", "");
    enter("0002", "abc");
    EXPECT_THAT(messages(), ElementsAre("Input car code", "injection ! There is no input value."));
    EXPECT_EQ(text_of(window, "Text2"), "");

    for (int car = 100; car < 130; ++car)
        enter(QString::number(car), "5");
    click(window, "Command2");
    EXPECT_THAT(told(), AllOf(HasSubstr("\n100  24-03-05  5\n"), EndsWith("and 10 more")));
}

TEST_F(DailyRefuelling, ADayWhoseDistanceIsNoNumberIsNamedAndKeptAsStored)
{
    add_day("00030501240305", 0, {{"D_F8", "12a4"}});
    enter("0003", "10");
    click(window, "Command2");
    EXPECT_THAT(told(),
                AllOf(HasSubstr(Text::RefuellingsSkipped.str().toStdString()), HasSubstr("\n0003  24-03-05  10")));
    EXPECT_EQ(stored_fuel(), Rows({{"00010502240305", "30", "6.67"}}));
}

TEST_F(DailyRefuelling, EditsAndDeletesTheChosenEntry)
{
    click_cell(grid_of(window), 0, 0);
    EXPECT_EQ(text_of(window, "Text2"), "30");
    click(window, "SSCommand2");
    EXPECT_FALSE(control(window, "SSCommand1").isEnabled());
    enter("0002", "10");
    EXPECT_EQ(listed(window), Rows({{"0002", "10"}}));
    click(window, "Command2");
    const Rows saved = {{"00010502240305", "30", ""}, {"00020501240305", "10", "12.5"}};
    EXPECT_EQ(stored_fuel(), saved);

    click(window, "SSCommand3");
    click(window, "Command2");
    EXPECT_EQ(listed(window), Rows({{"", ""}}));
    EXPECT_EQ(stored_fuel(), saved);

    click(window, "SSCommand2");
    type(window, "TDBDate1", "03062024");
    EXPECT_EQ(text_of(window, "SSCommand3"), "Delete");
    EXPECT_THAT(listed(window), IsEmpty());
}

// Delete only takes an entry out of the list: the day keeps its litres, so the save must not claim to have saved it.
TEST_F(DailyRefuelling, SaveNamesTheEntriesThatWereEmptiedAndClaimsNoSuccess)
{
    add_day("00030501240305", 1000, {{"D_F30", "20"}});
    type(window, "TDBDate1", "03062024");
    type(window, "TDBDate1", "03052024");
    ASSERT_EQ(listed(window), Rows({{"0001", "30"}, {"0003", "20"}}));

    click_cell(grid_of(window), 0, 0);
    click(window, "SSCommand3");
    enter("0002", "12");
    edit_cell(grid_of(window), 2, 1, "");
    enter("0001", "50");
    click_cell(grid_of(window), 3, 0);
    click(window, "SSCommand3");
    ASSERT_EQ(listed(window), Rows({{"", ""}, {"0003", "20"}, {"0002", ""}, {"", ""}}));

    click(window, "Command2");
    const std::string told_now = told();
    EXPECT_THAT(told_now,
                HasSubstr(Text::ChangedEntriesPassedOver.str().toStdString() + "\n0001  24-03-05  30\n0002  24-03-05"));
    EXPECT_THAT(told_now, Not(HasSubstr(Text::Saved.str().toStdString())));
    for (const char* unnamed : {"0003", "50"})
        EXPECT_THAT(told_now, Not(HasSubstr(unnamed))) << unnamed;
    EXPECT_EQ(stored_fuel(), Rows({{"00010502240305", "30", ""}, {"00030501240305", "20", "5"}}));
}

// The warning names a deleted entry only while its day still holds the litres that the list showed: not when an entry
// of the same save wrote the day anew, and also when the day got them from an earlier save of the same list.
TEST_F(DailyRefuelling, SaveNamesADeletedEntryOnlyWhileItsDayKeepsItsLitres)
{
    add_day("00030501240305", 1000, {{"D_F30", "20"}});
    const QString saved = Text::Saved.str();
    const QString warning = Text::ChangedEntriesPassedOver.str();
    const auto choose_row = [&](int row) { click_cell(grid_of(window), row, 0); };
    const auto remove = [&](int row) {
        choose_row(row);
        click(window, "SSCommand3");
    };
    const auto save = [&] { click(window, "Command2"); };
    const struct {
        const char* sequence;
        std::function<void()> steps;
        QStringList told;
        Rows stored;
    } cases[] = {
        {"deleted, registered again, saved",
         [&] {
             remove(1);
             enter("0003", "25");
             save();
         },
         {saved},
         {{"00010502240305", "30", "6.67"}, {"00030501240305", "25", "4"}}},
        {"registered, saved, deleted, registered again, saved",
         [&] {
             enter("0002", "20");
             save();
             remove(2);
             enter("0002", "25");
             save();
         },
         {saved, saved},
         {{"00010502240305", "30", "6.67"}, {"00020501240305", "25", "5"}, {"00030501240305", "20", "5"}}},
        {"registered, saved, deleted, saved",
         [&] {
             enter("0002", "20");
             save();
             remove(2);
             save();
         },
         {saved, warning + "\n0002  24-03-05  20"},
         {{"00010502240305", "30", "6.67"}, {"00020501240305", "20", "6.25"}, {"00030501240305", "20", "5"}}},
        {"deleted, another car registered, saved",
         [&] {
             remove(1);
             enter("0002", "25");
             save();
         },
         {warning + "\n0003  24-03-05  20"},
         {{"00010502240305", "30", "6.67"}, {"00020501240305", "25", "5"}, {"00030501240305", "20", ""}}},
        {"edited, saved",
         [&] {
             choose_row(1);
             click(window, "SSCommand2");
             enter("0003", "25");
             save();
         },
         {saved},
         {{"00010502240305", "30", "6.67"}, {"00030501240305", "25", "4"}}},
    };
    for (const auto& c : cases) {
        database.execute("UPDATE D_D1 SET D_F30 = NULL, D_F31 = NULL WHERE D_F2 = '0002'");
        database.execute("UPDATE D_D1 SET D_F30 = '20', D_F31 = NULL WHERE D_F2 = '0003'");
        type(window, "TDBDate1", "03062024");
        type(window, "TDBDate1", "03052024");
        ASSERT_EQ(listed(window), Rows({{"0001", "30"}, {"0003", "20"}})) << c.sequence;

        c.steps();
        EXPECT_EQ(messages(), c.told) << c.sequence;
        EXPECT_EQ(stored_fuel(), c.stored) << c.sequence;
    }
}

struct FuelSheetImport : FuelTest {
    void read()
    {
        dialogs.chosen_paths = {path};
        click(window, "Command2");
        click(window, "Command4");
    }

    QString path = app.folder().path("fuelxls/주유.xls");
    frm_fuelexcell& window = open<frm_fuelexcell>();
};

TEST_F(FuelSheetImport, KnowsTheMonthInEveryUsualForm)
{
    const char* const cases[][2] = {{"'2004/05'", "0405"},    {"2024.10", "2410"},         {"2024.01", "2401"},
                                    {"202412", "2412"},       {"2024.13", "none"},         {"2012", "none"},
                                    {"'2024-05-03'", "none"}, {"date(2024, 5, 3)", "2405"}};
    for (const auto& [cell, month] : cases) {
        write_xls(path, QString("[['연월', %1]]").arg(cell));
        EXPECT_EQ(fuel_sheet_month(XlsSheet(path)).value_or("none"), month) << cell;
    }
}

TEST_F(FuelSheetImport, SavesTheDaysAndEachCarsOwnReference)
{
    add_day("00010501241003", 1000);
    add_day("00010502241003", 9000);
    add_day("00010501241031", 2000);
    add_day("00020501241003", 1500);
    add_day("00030501241003", 1500);
    write_xls(path, R"([["연월", 2024.10], ["차량", 3] + [None] * 29 + [31, 1], ["0001", 20] + [None] * 29 + [30, 99],
                        [2, 10], ["0003", 0], [], ["0001", 77]])");
    read();
    EXPECT_EQ(listed(window), Rows({{"0001", "24-10-03", "20"},
                                    {"0001", "24-10-31", "30"},
                                    {"0002", "24-10-03", "10"},
                                    {"0003", "24-10-03", "0"}}));

    click(window, "Command1");
    EXPECT_THAT(messages(), ElementsAre("엑셀 파일 읽기 완료", Text::Saved.str()));
    EXPECT_EQ(stored_fuel(), Rows({{"00010501241003", "20", "5"},
                                   {"00010501241031", "30", "6.67"},
                                   {"00020501241003", "10", "15"},
                                   {"00030501241003", "0", ""}}));
    EXPECT_THAT(reference_mileages(), ElementsAre("6.00", "15.00", "4"));

    // A cell emptied in the list leaves its day as stored, and the save says so.
    edit_cell(grid_of(window), 1, 2, "");
    edit_cell(grid_of(window), 2, 2, "12");
    click(window, "Command1");
    EXPECT_THAT(messages(), ElementsAre(Text::ChangedEntriesPassedOver.str() + "\n0001  24-10-31"));
    EXPECT_EQ(stored_fuel().at(1), QStringList({"00010501241031", "30", "6.67"}));
    EXPECT_EQ(stored_fuel().at(2), QStringList({"00020501241003", "12", "12.5"}));

    // So does a line emptied whole after the save that wrote it.
    for (int column = 0; column < 3; ++column)
        edit_cell(grid_of(window), 3, column, "");
    click(window, "Command1");
    EXPECT_THAT(messages(), ElementsAre(Text::ChangedEntriesPassedOver.str() + "\n0001  24-10-31\n0003  24-10-03  0"));
    EXPECT_EQ(stored_fuel().at(3), QStringList({"00030501241003", "0", ""}));
}

TEST_F(FuelSheetImport, NamesBadFilesAndCellsAndStoresNoneOfThem)
{
    add_day("00010501240505", 1000);
    write_file(path, "no workbook");
    read();
    EXPECT_THAT(told(), HasSubstr("주유.xls"));
    write_xls(path, "[[None, '2024/13'], [None, 5], ['0001', 20]]");
    read();
    EXPECT_THAT(told(), AllOf(HasSubstr("주유.xls"), HasSubstr("B1")));
    EXPECT_THAT(listed(window), IsEmpty());

    write_xls(path, "[[None, '2024/05'], [None, 5], ['0001', '가득'] + [None] * 24 + [20]]");
    read();
    EXPECT_THAT(told(), AllOf(HasSubstr("주유.xls"), EndsWith("\nB3\nAA3")));
    click(window, "Command1");
    EXPECT_THAT(told(), EndsWith("\n0001  24-05-05  가득"));
    EXPECT_THAT(stored_fuel(), IsEmpty());
}

} // namespace
} // namespace fenro
