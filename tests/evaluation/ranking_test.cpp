/*
 * Checks the monthly ranking of cars and drivers: which days enter the averages, how each basis
 * orders them, when days are scored again, and how a rank leads to its day list and to the
 * exported sheets. MonthlyRanking seeds a small set of days around March 2024, and open_on_march()
 * opens the window without running a query. SSCommand1 runs it, so a test can change the lists
 * afterwards and see whether a later step follows the grid or the lists.
 */
#include "common/digit_texts.h"
#include "evaluation/frm_car_condition.h"
#include "evaluation/frm_register_average.h"
#include "evaluation_test.h"
#include "platform/text.h"
#include "platform/widgets/progress.h"
#include "support/xlsx.h"
#include "texts/evaluation.h"
#include "texts/platform.h"
#include "texts/standard.h"
#include "views/frm_daystatus.h"

#include <QTest>
#include <QTimer>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct MonthlyRanking : EvaluationTest {
    // Each row stands for a case: a day with blank figures (15 March), one with none at all (car
    // 0000), one outside the month (1 April), and cars 0000 and 0003, which have days but no entry
    // among the cars. The tests' expected averages are worked out from these numbers, so changing
    // one shifts several results.
    MonthlyRanking()
    {
        add_car("0001", "7");
        add_car("0002", "9");
        add_day("00010011240331", {"2", "0003", "01", "00", "1000", "4000"});
        add_day("00010012240301", {"3", "0004", "01", "00", "948", "4000"});
        add_day("00010011240315", {" ", "", {}, {}, ""});
        add_day("00010011240401", {"99", "99", "99", "99", "0", "4000"});
        add_day("00020011240302", {"10", "1", "0", "2", "045", "4000"});
        add_day("00000013240303");
        add_day("00030011240303", {"9", "0", "4", "1", "1000", "4000"});
        // A night that ends in April belongs to March, in which it starts.
        database.execute("UPDATE D_D1 SET D_F6 = '240401' WHERE D_F1 = '00010011240331'");
    }

    frm_CarCondition& open_on_march()
    {
        auto& window = open<frm_CarCondition>();
        choose(window, "Combo4", "2024/03");
        return window;
    }

    // Runs the query and joins the code column. The closing average row has no code and leaves
    // only a blank at the end, which trimmed() removes.
    static QString ranked_codes(frm_CarCondition& window)
    {
        click(window, "SSCommand1");
        QStringList codes;
        for (const QString& line : lines_of(window))
            codes << line.section('|', 1, 1);
        return codes.join(' ').trimmed();
    }

    static TextGrid& grid(const QWidget& window) { return control<TextGrid>(window, "VSFlexGrid1"); }
};

TEST_F(MonthlyRanking, ListsEachSoundMonthOnce)
{
    // Month 00, month 13 and letters are no months. 250101 is well formed but lies in a year after
    // the given date's and is dropped, while the later months of 2024 stay. March has several days
    // and still appears once, and the newest month comes first.
    for (const QString date : {"240001", "241301", "24AB01", "250101", "231231"})
        add_day("00010011" + date);
    EXPECT_THAT(recorded_months(database, {2024, 1, 1}), ElementsAre("2024/04", "2024/03", "2023/12"));
}

TEST_F(MonthlyRanking, AveragesTheDaysThatHaveFigures)
{
    auto& window = open_on_march();
    click(window, "SSCommand1");
    screenshot(window, "frm_CarCondition");
    // Car 0001 averages two days, not three, because the blank one is left out of the divisor:
    // (1000 + 948) / 2 = 974. Halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4.
    // The last row averages these rounded figures over the three cars that have any: (10 + 9 + 2)
    // / 3 = 7.0, where 2.5 would have given 7.2.
    EXPECT_THAT(lines_of(window),
                ElementsAre("1|0002|10|1|0|2|0|45|Daily Data view ", "2|0003|9|0|4|1|0|1000|Daily Data view ",
                            "3|0001|2|4|1|0|0|974|Daily Data view ", // 2.5 and 3.5
                            "4|0000|||||0||Daily Data view ", "Averge||7.0|1.7|1.7|1.0|0|673.0|"));

    // The rank count shortens the list only; the average still covers every ranked car.
    type(window, "Combo1", "1");
    EXPECT_EQ(ranked_codes(window), "0002");
    EXPECT_EQ(lines_of(window).last(), "Averge||7.0|1.7|1.7|1.0|0|673.0|");
}

TEST_F(MonthlyRanking, PutsTheWorstFirstByEveryBasis)
{
    // The counts rank from the highest down, the marks from the lowest up: 45, 974, 1000. A car
    // without figures comes last either way. The route with quotes in it is compared as plain text
    // and matches nothing. For drivers the route does not filter: 0012 drove only a car of route 7
    // and is still listed under route 9.
    const struct {
        TextId basis, ranked;
        const char* route;
        const char* codes;
    } cases[] = {
        {Text::QuickAccelerationCount, Text::Car, "ALL", "0001 0002 0003 0000"},
        {Text::QuickBrakeCount, Text::Car, "ALL", "0003 0001 0002 0000"},
        {Text::LongOverspeedCount, Text::Car, "ALL", "0002 0003 0001 0000"},
        {Text::AverageMarks, Text::Car, "ALL", "0002 0001 0003 0000"},
        {Text::AverageMarks, Text::Car, "7", "0001"},
        {Text::AverageMarks, Text::Car, "7' OR ''='", ""},
        {Text::AverageMarks, Text::Driver, "9", "0011 0012 0013"},
    };
    auto& window = open_on_march();
    for (const auto& c : cases) {
        choose(window, "Combo2", c.basis);
        choose(window, "Combo5", c.ranked);
        type(window, "Combo3", c.route);
        EXPECT_EQ(ranked_codes(window), c.codes) << c.basis.str() << ' ' << c.route;
    }
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(MonthlyRanking, AnUnusableChoiceIsRefusedAndEmptiesTheGrid)
{
    auto& window = open_on_march();
    click(window, "SSCommand1");
    // The bad texts pile up, since none is put right before the next. The messages therefore also
    // fix the order of the checks: the operation status is looked at first, then the month, then
    // the rank count.
    for (const auto& [list, text] : {std::pair{"Combo1", "some"}, {"Combo4", ""}, {"Combo2", "speed"}}) {
        type(window, list, text);
        click(window, "SSCommand1");
        EXPECT_THAT(lines_of(window), IsEmpty());
    }
    EXPECT_THAT(messages(), ElementsAre(Text::EnterRankCount, Text::ChooseYearMonth, Text::ChooseOperationStatus));
}

TEST_F(MonthlyRanking, RescoresOnlyTheMonthsDaysOfTheRouteThatHaveSpeeds)
{
    // Twenty minutes at 100 km/h (hex 64) for days that differ in one respect each: the one to be
    // scored again, one in April, one of a car on route 9, and one that has speeds but no summary.
    // The empty text below stands for a day whose speeds hold nothing.
    for (const char* key : {"00010011240331", "00010011240401", "00020011240302", "00010099240305"})
        add_speeds(key, QString("64").repeated(20));
    add_speeds("00010012240301", "");
    auto& window = open_on_march();
    choose(window, "Combo3", "7");
    click(window, "SSCommand1");
    // Without the check box a query only reads, so the stored score is still the seeded one.
    EXPECT_EQ(score_of("00010011240331"), "2/1000");

    // The windows are kept painted meanwhile.
    click(window, "Check1");
    // Stays empty unless the event loop runs during the click, so the later comparison with true
    // proves both that events were handled meanwhile and that the work was marked as busy.
    std::optional<bool> was_busy;
    QTimer::singleShot(0, &window, [&] { was_busy = Busy::active(); });
    click(window, "SSCommand1");
    EXPECT_EQ(was_busy, true);
    EXPECT_EQ(score_of("00010011240331"), "20/966");
    EXPECT_EQ(score_of("00010012240301"), "3/948");
    EXPECT_EQ(score_of("00010011240401"), "99/0");
    EXPECT_EQ(score_of("00020011240302"), "10/045");
    // The ranking is made after the re-scoring: (966 + 948) / 2 = 957, where the old mark would
    // give 974.
    EXPECT_EQ(grid(window).text(0, 7), "957");
}

// Their workers read only what is committed, so inside a transaction they would pass over the speeds written in it.
TEST_F(MonthlyRanking, NeitherRescoringStartsInsideAnOpenTransaction)
{
    auto& window = open_on_march();
    click(window, "Check1");
    // Stays open to the end of the test, so both windows meet it. Each refusal must be shown and
    // logged, and neither a list nor a changed score may result.
    const Transaction unfinished(database);
    add_speeds("00010011240331", QString("64").repeated(20));
    LoggedWarnings log;
    click(window, "SSCommand1");
    click(open<frmRegister_Average>(), "Command3");

    const QString refusal =
        "re-scoring: cannot start inside an open transaction, since its readers see only what is committed";
    EXPECT_THAT(messages(),
                ElementsAre(Text::NotCompleted.str() + '\n' + refusal, Text::NotCompleted.str() + '\n' + refusal));
    EXPECT_EQ(log.take().filter(refusal).size(), 2);
    EXPECT_THAT(lines_of(window), IsEmpty());
    EXPECT_EQ(score_of("00010011240331"), "2/1000");
}

TEST_F(MonthlyRanking, ARankLeadsToItsDays)
{
    auto& window = open_on_march();
    click(window, "SSCommand1");
    // Only the last column leads on, and the average row has no code to lead to, so neither click
    // may open the day list.
    click_cell(grid(window), 2, 1);
    click_cell(grid(window), 4, 8);
    EXPECT_EQ(app.windows().find<frm_daystatus>(), nullptr);

    choose(window, "Combo5", Text::Driver); // the grid still ranks cars
    // The code is taken as what the grid was ranked by, a car, and not as what the list says now.
    // The blank day of 15 March, which the averages skip, is listed here.
    click_cell(grid(window), 2, 8);
    const auto* days = app.windows().find<frm_daystatus>();
    ASSERT_EQ(app.windows().active(), days);
    EXPECT_THAT(lines_of(*days),
                ElementsAre("24-03-01|0012|3|4|1|0|0|948", "24-03-15|0011|||||0|", "24-03-31|0011|2|3|1|0|0|1000"));
    click(*days, "Command5");
    const XlsxSheet sheet(dialogs.opened_documents.at(0));
    EXPECT_EQ(sheet.value("H7") + ' ' + sheet.number_format("H7"), "1000 0"); // not 1,000
    EXPECT_EQ(sheet.active_cell(), "A5");

    click(window, "SSCommand1");
    // Return on the current row does the same as a click on its last column. The day list that is
    // already open is filled anew, so the pointer taken above remains usable.
    grid(window).set_current_row(0);
    QTest::keyClick(&grid(window), Qt::Key_Return);
    EXPECT_EQ(text_of(*days, "Label1") + text_of(*days, "Text1") + text_of(*days, "Text2"), "Driver Code00112024/03");
    EXPECT_EQ(grid(*days).headings()[1], "Car Code");
    EXPECT_EQ(lines_of(*days).first(), "24-03-02|0002|10|1|0|2|0|45");

    // The month, unlike the kind of code, is read from the list as it stands: driver 0012 has a
    // day in March but none in April. With nothing to show, the day list keeps its former content.
    choose(window, "Combo4", "2024/04");
    click_cell(grid(window), 1, 8);
    EXPECT_THAT(messages(), ElementsAre(Text::NoData));
    EXPECT_EQ(text_of(*days, "Text1"), "0011");
}

TEST_F(MonthlyRanking, TheDayListExportsEveryRow)
{
    // Forty days join the one of 2 March. The rows begin at row 5 of the sheet, so 41 of them end
    // at row 45. Their high minutes also put car 0002 at the top of the ranking, which the click
    // on row 0 relies on.
    for (int driver = 100; driver < 140; ++driver)
        add_day("0002" + zero_filled(driver, 4) + "240310", {"50", "1", "2", "3", "085"});
    auto& window = open_on_march();
    click(window, "SSCommand1");
    click_cell(grid(window), 0, 8);
    screenshot(*app.windows().active(), "frm_daystatus");
    click(*app.windows().active(), "Command5");

    const XlsxSheet sheet(dialogs.opened_documents.at(0));
    EXPECT_THAT(sheet.row(3), ElementsAre("Car Code", "0002", "OperationPeriod", "2024/03"));
    EXPECT_EQ(sheet.last_row(), 45);
    EXPECT_EQ(sheet.row(45).join('|'), "2024-03-10|0139|50|1|2|3|0|85");
    EXPECT_EQ(sheet.row_types(45).join(' '), "date text number number number number number number");
}

TEST_F(MonthlyRanking, TheSheetIsHeadedByTheQueryThatItHolds)
{
    auto& window = open_on_march();
    // Every list is changed again after the query, so any heading taken from the lists instead of
    // the answered query would show.
    choose(window, "Combo3", "7");
    click(window, "SSCommand1");
    choose(window, "Combo4", "2024/04");
    choose(window, "Combo3", "9");
    choose(window, "Combo5", Text::Driver);
    choose(window, "Combo2", Text::AverageMarks);
    click(window, "Command5");

    const XlsxSheet sheet(dialogs.opened_documents.at(0));
    EXPECT_EQ(sheet.value("A1"), "Operation status of car");
    EXPECT_EQ(sheet.row(3).join('|'), "Year/month:|2024/03|Bad operation:|Overspeed Freq.basis||Route number:|7");
    EXPECT_EQ(sheet.value("B4"), "Car Code");
    EXPECT_EQ(sheet.row(5).join('|'), "1|0001|2|4|1|0|0|974");
    EXPECT_EQ(sheet.row(6).join('|'), "Averge||2|4|1|0|0|974");
    // The averages are stored as numbers and get their decimal from the format, which is why the
    // row above reads 2 and not 2.0.
    EXPECT_EQ(sheet.number_format("H6"), "0.0");
    EXPECT_EQ(sheet.active_cell(), "A5");
    EXPECT_EQ(sheet.last_row(), 6);
}

// Before a query the sheet takes the lists' texts as they stand: the month read as the query reads it, the sort list's
// text, typed or chosen, followed directly by the word of the sheet's language.
TEST_F(MonthlyRanking, TheSheetBeforeAnyQueryIsHeadedByTheListsAsTheyStand)
{
    // An empty month leaves the bare "20/", and 202403 is read as 2024/03. For the other languages
    // the row holds only cell D3, where the basis and its word meet.
    const struct {
        Language language;
        const char* month;
        std::optional<QString> basis; ///< as it is typed; without it, the list shows its first choice
        QString row;
    } cases[] = {
        {Language::English, "", {}, "Year/month:|20/|Bad operation:|Overspeed Freq.basis||Route number:|ALL"},
        {Language::English, "2024/03", "xyz", "Year/month:|2024/03|Bad operation:|xyzbasis||Route number:|ALL"},
        {Language::English, "202403", "", "Year/month:|2024/03|Bad operation:|basis||Route number:|ALL"},
        {Language::English, "2024/03", Text::AverageMarks.str(),
         "Year/month:|2024/03|Bad operation:|Average marksbasis||Route number:|ALL"},
        {Language::Korean, "2024/03", "xyz", "xyz 기준"},
        {Language::Chinese, "2024/03", "xyz", "xyz为准"},
    };
    for (const auto& c : cases) {
        install_language(c.language);
        auto& window = open<frm_CarCondition>();
        type(window, "Combo4", c.month);
        if (c.basis)
            type(window, "Combo2", *c.basis);
        click(window, "Command5");
        const XlsxSheet sheet(dialogs.opened_documents.takeLast());
        EXPECT_EQ(c.language == Language::English ? sheet.row(3).join('|') : sheet.value("D3"), c.row) << c.month;
        // Nothing was queried, so the sheet ends with its column headings.
        EXPECT_EQ(sheet.last_row(), 4);
        click(window, "Command3");
    }
}

} // namespace
} // namespace fenro
