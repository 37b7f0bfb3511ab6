#include "fuel/frm_fuel.h"
#include "fuel/frm_fuel_search.h"
#include "fuel/fuel_test.h"
#include "texts/fuel.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct MonthSheet : FuelTest {
    MonthSheet()
    {
        add_day("00010501240501", 2000, {{"D_F30", "40.00"}});
        add_day("00010502240501", 3000, {{"D_F31", "9.00"}});
        add_day("00010501240502", 1234, {{"D_F30", "0"}});
        add_day("00010501240503", 1040, {{"D_F30", "20"}, {"D_F31", "5.20"}, {"D_F6", std::nullopt}});
        add_day("00010501240531", 1000, {{"D_F6", "240601"}});
        add_day("00010501240430", 1000, {{"D_F6", "240501"}});
        add_day("00020501240601", 1000);
        control<QComboBox>(window, "Combo2").setEditText("24");
        choose(window, "Combo1", "05");
        choose(window, "TDBCombo4", "0001");
    }

    Frm_fuel& window = open<Frm_fuel>();
    TextGrid& sheet = grid_of(window);
};

TEST_F(MonthSheet, ListsTheDaysThatStartWithinTheMonth)
{
    EXPECT_EQ(listed(window), Rows({{"0001", "24-05-01", "200", "40.00", "5"},
                                    {"0001", "24-05-01", "300", "", ""},
                                    {"0001", "24-05-02", "123.4", "0", ""},
                                    {"0001", "24-05-03", "104", "20", "5.20"},
                                    {"0001", "24-05-31", "100", "", ""}}));
    EXPECT_EQ(text_of(window, "Text4"), "3");
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MonthSheet, MileageFollowsTheTypedLitres)
{
    const QStringList cases[] = {{"45", "45", "6.67"}, {"abc", "", "6.67"}, {"0", "0", "6.67"}};
    for (const QStringList& c : cases) {
        edit_cell(sheet, 1, MileageLine::Litres, c[0]);
        EXPECT_EQ(sheet.row_texts(1).mid(3), c.mid(1));
    }
}

TEST_F(MonthSheet, SavesAndExportsWhatItListsWhateverIsChosenSince)
{
    edit_cell(sheet, 1, MileageLine::Litres, "50");
    click(window, "SSCommand1");
    EXPECT_EQ(text_of(window, "Text1"), "110");
    EXPECT_EQ(text_of(window, "Text2"), "5.4");

    choose(window, "Combo1", "06");
    control<ColumnCombo>(window, "TDBCombo4").set_text("0002");
    click(window, "Command2");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess.str()));
    EXPECT_EQ(stored_fuel(), Rows({{"00010501240501", "40.00", "5.00"},
                                   {"00010501240502", "0", ""},
                                   {"00010501240503", "20.00", "5.20"},
                                   {"00010502240501", "50.00", "6.00"}}));
    EXPECT_THAT(reference_mileages(), ElementsAre("5.4", "", "4"));

    click(window, "Cmd_Save");
    const XlsxSheet book = exported();
    EXPECT_THAT(book.row(3), ElementsAre("Car Code", "0001", "Year/month", "24 - 05"));
    EXPECT_THAT(book.row(6), ElementsAre("2024-05-01", "300", "50", "6"));
    EXPECT_THAT(book.row(10), IsEmpty());
    EXPECT_THAT(book.row(11), ElementsAre("Total", "827.4", "110", "16.2"));
    for (const char* sum : {"B11", "C11", "D11"})
        EXPECT_EQ(book.number_format(sum), "0.00") << sum; // 827.40, without a group of thousands
}

TEST_F(MonthSheet, ZeroLitresOverAStoredRefuellingKeepItsMileageAndAreSaved)
{
    add_day("00030501240510", 3000, {{"D_F30", "50.00"}, {"D_F31", "6.00"}});
    choose(window, "TDBCombo4", "0003");
    edit_cell(sheet, 0, MileageLine::Litres, "0");
    EXPECT_EQ(sheet.row_texts(0), QStringList({"0003", "24-05-10", "300", "0", "6.00"}));
    click(window, "SSCommand1");
    EXPECT_EQ(text_of(window, "Text1") + ' ' + text_of(window, "Text2"), "0 0");

    click(window, "Command2");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess.str()));
    EXPECT_THAT(stored_fuel(), testing::Contains(QStringList({"00030501240510", "0.00", "6.00"})));
    EXPECT_THAT(reference_mileages(), ElementsAre("3", "", "4"));
}

TEST_F(MonthSheet, SaveNamesTheChangedRowsThatItPassesOverAndClaimsNoSuccess)
{
    const MileageSearch may{.first_day = {2024, 5, 1}, .last_day = {2024, 5, 31}};
    const QStringList total = {"0001", "", "427.4", "60", " 7.12"};
    ASSERT_EQ(mileage_totals(database, may).at(0).cells, total);

    edit_cell(sheet, 0, MileageLine::Litres, "abc"); // the litres of a refuelling cleared
    edit_cell(sheet, 1, MileageLine::Litres, "0");   // 0 litres over none leave no km per litre
    EXPECT_EQ(sheet.row_texts(1).mid(3), QStringList({"0", ""}));
    click(window, "SSCommand1");
    EXPECT_EQ(text_of(window, "Text1") + ' ' + text_of(window, "Text2"), "20 5.2");

    click(window, "Command2");
    const std::string told_now = told();
    EXPECT_THAT(told_now,
                HasSubstr(Text::ChangedRowsPassedOver.str().toStdString() + "\n0001  24-05-01\n0001  24-05-01  0"));
    EXPECT_THAT(told_now, Not(HasSubstr(Text::OperationSuccess.str().toStdString())));
    for (const char* unchanged : {"24-05-02", "24-05-03", "24-05-31"})
        EXPECT_THAT(told_now, Not(HasSubstr(unchanged))) << unchanged;
    EXPECT_EQ(
        stored_fuel(),
        Rows({{"00010501240501", "40.00", ""}, {"00010501240502", "0", ""}, {"00010501240503", "20.00", "5.20"}}));
    EXPECT_EQ(mileage_totals(database, may).at(0).cells, total);
}

TEST_F(MonthSheet, ALineThatWasSavedAndThenEmptiedIsNamedWhileItsDayKeepsItsLitres)
{
    const int empty_day = 4; // 24-05-31, listed without litres or km per litre
    edit_cell(sheet, empty_day, MileageLine::Litres, "25");
    click(window, "Command2");
    EXPECT_THAT(told(), HasSubstr(Text::OperationSuccess.str().toStdString()));

    edit_cell(sheet, empty_day, MileageLine::Litres, "");
    edit_cell(sheet, empty_day, MileageLine::KmPerLitre, "");
    click(window, "Command2");
    const std::string told_now = told();
    EXPECT_THAT(told_now, HasSubstr(Text::ChangedRowsPassedOver.str().toStdString() + "\n0001  24-05-31"));
    EXPECT_THAT(told_now, Not(HasSubstr(Text::OperationSuccess.str().toStdString())));
    EXPECT_THAT(stored_fuel(), testing::Contains(QStringList({"00010501240531", "25.00", "4.00"})));
}

TEST_F(MonthSheet, ADayWhoseDistanceIsNoNumberShowsNoFigureAndKeepsWhatIsStored)
{
    add_day("00010501240510", 0, {{"D_F8", "12a4"}, {"D_F30", "10.00"}});
    add_day("00010502240510", 0, {{"D_F8", "12a4"}, {"D_F30", "10.00"}, {"D_F31", "7.00"}});
    const Rows damaged = {{"00010501240510", "10.00", ""}, {"00010502240510", "10.00", "7.00"}};
    const auto stored_damaged = [&] { return Rows({stored_fuel().at(3), stored_fuel().at(4)}); };
    click(window, "SSCommand4");
    EXPECT_EQ(Rows({sheet.row_texts(4), sheet.row_texts(5)}),
              Rows({{"0001", "24-05-10", "", "10.00", ""}, {"0001", "24-05-10", "", "10.00", ""}}));

    click(window, "Command2");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess.str()));
    EXPECT_EQ(stored_damaged(), damaged);

    edit_cell(sheet, 4, MileageLine::Litres, "20");
    EXPECT_EQ(sheet.text(4, MileageLine::KmPerLitre), "");
    click(window, "Command2");
    EXPECT_THAT(told(), HasSubstr("0001  24-05-10  20"));
    EXPECT_EQ(stored_damaged(), damaged);

    auto& search = open<Frm_fuel_search>();
    type(search, "TDBDate1", "05012024");
    type(search, "TDBDate2", "05312024");
    click(search, "SSCommand1");
    EXPECT_THAT(listed(search), testing::Contains(QStringList({"0001", "24-05-10", "", "10.00", ""})));
    click(search, "SSCommand4");
    EXPECT_EQ(listed(search).at(0), QStringList({"0001", "", "427.4", "60", " 7.12"}));
}

TEST_F(MonthSheet, LitresShowGroupedWithoutTrailingZerosAndCentred)
{
    edit_cell(sheet, 1, MileageLine::Litres, "1234.5");
    screenshot(window, "Frm_fuel_litres");
    const QAbstractItemModel& cells = *sheet.model();
    QStringList shown;
    for (int row = 0; row < 4; ++row)
        shown << cells.index(row, MileageLine::Litres).data().toString();
    EXPECT_THAT(shown, ElementsAre("40", "1,234.5", "0", "20"));
    EXPECT_EQ(sheet.text(1, MileageLine::Litres), "1234.5");
    EXPECT_EQ(sheet.text(1, MileageLine::KmPerLitre), "0.24");
    const int alignment = cells.index(0, MileageLine::Litres).data(Qt::TextAlignmentRole).toInt();
    EXPECT_EQ(alignment & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// Grouped digits are no amount of litres: the sums leave them out, and the sheets write them as the text they are, so
// that the numbers above the total add up to it.
TEST_F(MonthSheet, ExportsLitresThatAreNoNumberAsTheirText)
{
    database.update("D_D1", {{"D_F1", "00010501240502"}, {"D_F30", "1,234"}});
    click(window, "SSCommand4");
    click(window, "Cmd_Save");
    const XlsxSheet book = exported();
    EXPECT_EQ(book.type("C7") + ' ' + book.value("C7"), "text 1,234");
    EXPECT_THAT(book.row(11), ElementsAre("Total", "827.4", "60", "10.2"));
    for (const QString column : {"B", "C", "D"}) {
        double sum = 0;
        for (int row = 5; row <= 9; ++row)
            if (book.type(column + QString::number(row)) == "number")
                sum += book.value(column + QString::number(row)).toDouble();
        EXPECT_NEAR(sum, book.value(column + "11").toDouble(), 1e-9) << column.toStdString();
    }

    auto& search = open<Frm_fuel_search>();
    type(search, "TDBDate1", "05012024");
    type(search, "TDBDate2", "05312024");
    click(search, "SSCommand1");
    click(search, "Command2");
    const XlsxSheet listed = exported();
    EXPECT_THAT(listed.row(6), ElementsAre("3", "0001", "2024-05-02", "123.4", "1,234"));
    EXPECT_EQ(listed.type("E6"), "text");
}

TEST_F(MonthSheet, ADayThatCrossesAMonthsEndIsListedTotalledAndSavedInTheMonthItStarts)
{
    const char* const cases[][2] = {{"04", "24-04-30"}, {"05", "24-05-31"}};
    for (const auto& [month, last_date] : cases) {
        choose(window, "Combo1", month);
        click(window, "SSCommand4");
        ASSERT_GT(sheet.row_count(), 0) << month;
        EXPECT_EQ(sheet.text(sheet.row_count() - 1, MileageLine::Date), last_date) << month;
    }
    choose(window, "Combo1", "06");
    click(window, "SSCommand4");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));

    choose(window, "Combo1", "05");
    click(window, "SSCommand4");
    edit_cell(sheet, 4, MileageLine::Litres, "25");
    click(window, "SSCommand1");
    EXPECT_EQ(text_of(window, "Text1"), "85");
    EXPECT_EQ(text_of(window, "Text2"), "4.73");
    click(window, "Command2");
    EXPECT_EQ(stored_fuel().back(), QStringList({"00010501240531", "25.00", "4.00"}));

    click(window, "Cmd_Save");
    EXPECT_THAT(exported().row(11), ElementsAre("Total", "827.4", "85", "14.2"));
}

TEST_F(MonthSheet, NoFigureReachesAnotherCarAndZeroIsNoReference)
{
    click(window, "SSCommand1");
    choose(window, "TDBCombo4", "0002");
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    for (const char* box : {"Text1", "Text2", "Text4"})
        EXPECT_EQ(text_of(window, box), "") << box;

    choose(window, "Combo1", "06");
    click(window, "SSCommand4");
    click(window, "SSCommand1");
    EXPECT_EQ(text_of(window, "Text2"), "0");
    click(window, "Command2");
    EXPECT_THAT(reference_mileages(), ElementsAre("3", "", "4"));
}

TEST_F(MonthSheet, AFailedSaveStoresNothingAndADeletedDayIsNamed)
{
    click(window, "SSCommand1");
    database.execute("DELETE FROM D_D1 WHERE D_F4 = '240503'");
    click(window, "Command2");
    EXPECT_THAT(told(), HasSubstr("0001  24-05-03"));

    type(window, "Text2", "7");
    break_writes_to("D_D1");
    click(window, "Command2");
    EXPECT_THAT(told(), HasSubstr("could not be completed"));
    EXPECT_THAT(reference_mileages(), ElementsAre("5.1", "", "4"));
}

struct MileageSearchWindow : FuelTest {
    MileageSearchWindow()
    {
        add_day("00030501240101", 1200, {{"D_F30", "30"}, {"D_F31", "4"}});
        add_day("00020501240102", 0);
        add_day("00010501240103", 1000, {{"D_F30", "20"}, {"D_F31", "5.00"}});
        add_day("00010501240131", 2005, {{"D_F6", "240201"}});
        add_day("00010501240201", 1000, {{"D_F30", "20"}});
        type(window, "TDBDate1", "01012024");
        type(window, "TDBDate2", "01312024");
    }

    QStringList found_days()
    {
        click(window, "SSCommand1");
        QStringList days;
        for (const QStringList& row : listed(window))
            days << row[0] + ' ' + row[1].right(2);
        return days;
    }

    Frm_fuel_search& window = open<Frm_fuel_search>();
};

TEST_F(MileageSearchWindow, ACarOverrulesARouteAndARouteGoesCarByCar)
{
    EXPECT_EQ(control<ColumnCombo>(window, "TDBCombo1").count(), 3);
    EXPECT_THAT(found_days(), ElementsAre("0003 01", "0002 02", "0001 03", "0001 31"));
    choose(window, "Combo3", "7");
    EXPECT_EQ(control<ColumnCombo>(window, "TDBCombo1").count(), 2);
    EXPECT_THAT(found_days(), ElementsAre("0001 03", "0001 31", "0003 01"));
    type(window, "TDBCombo1", "0002");
    EXPECT_THAT(found_days(), ElementsAre("0002 02"));

    type(window, "TDBDate1", "12311999");
    EXPECT_THAT(found_days(), testing::Contains("0002 02")) << "a period may begin in another century";

    type(window, "TDBDate1", "02012024");
    EXPECT_THAT(found_days(), ElementsAre("0002 02"));
    EXPECT_THAT(messages(), ElementsAre(Text::StartAfterEnd.str()));
}

TEST_F(MileageSearchWindow, TotalsCountOnlyRefuelledDays)
{
    click(window, "SSCommand4");
    EXPECT_EQ(
        listed(window),
        Rows({{"0001", "", "100", "20", " 5.00"}, {"0002", "", "0", "0", ""}, {"0003", "", "120", "30", " 4.00"}}));
}

TEST_F(MileageSearchWindow, ExportIsHeadedWithTheChoicesOfItsList)
{
    click(window, "Command2");
    EXPECT_THAT(dialogs.opened_documents, IsEmpty());

    click(window, "SSCommand1");
    choose(window, "Combo3", "9");
    type(window, "TDBDate2", "12312024");
    click(window, "Command2");
    const XlsxSheet book = exported();
    EXPECT_THAT(book.row(2), ElementsAre("Route number", "ALL", "Year/month", "24 / 01 / 01 - 24 / 01 / 31"));
    EXPECT_THAT(book.row(7), ElementsAre("4", "0001", "2024-01-31", "200.5"));
    EXPECT_THAT(book.row(8), ElementsAre("총계", "", "", "220", "50", "9"));
    EXPECT_THAT(book.row(9), ElementsAre("일평균", "", "", "110", "25", "4.5"));
}

TEST_F(FuelTest, TheMonthSheetAsksForACarAndOpensTheOtherWindows)
{
    auto& window = open<Frm_fuel>();
    click(window, "SSCommand4");
    EXPECT_THAT(messages(), ElementsAre(Text::ChooseCar.str()));

    const char* const cases[][2] = {{"SSCommand2", "Frm_fuel_search"},
                                    {"SSCommand3", "Frm_dayfuel_input"},
                                    {"SSCommand5", "frm_fuelexcell"},
                                    {"SSCommand6", "Frm_consume"}};
    for (const auto& [button, name] : cases) {
        click(window, button);
        EXPECT_EQ(app.windows().active()->objectName(), name);
    }
}

} // namespace
} // namespace fenro
