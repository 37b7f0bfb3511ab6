/*
 * Covers the way daily marks travel from the database to the drawn graph. The MarksSearch tests
 * fill D_D1 with days and, where marks are to be worked out afresh, D_D3 with speeds, then compare
 * the MarksTrend that a search returns. DB_Search_DayAVG looks at one driver and may rewrite
 * stored marks, while DB_Search_AvgDay averages the stored marks of all drivers by date. The
 * MarksGraph tests need no database: they pass trends made by hand to the two Picture functions
 * and check the coordinates, pens and texts left on a Surface.
 */
#include "graph/marks_graph.h"
#include "support/drawn_texts.h"
#include "support/program_test.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

struct MarksSearch : ProgramTest {
    /// A day of 400 km, so that deductions count as they stand.
    void add_day(const QString& key, const SqlValue& mark, int brakings = 0, const QString& end = {})
    {
        // The key is four characters of car, four of driver and six of date: 00010007090301 is car
        // 0001, driver 0007, 1 March 2009. The end date falls back to the start date.
        database.insert("D_D1", {{"D_F1", key},
                                 {"D_F2", key.left(4)},
                                 {"D_F3", key.mid(4, 4)},
                                 {"D_F4", key.right(6)},
                                 {"D_F6", end.isEmpty() ? key.right(6) : end},
                                 {"D_F8", 4000},
                                 {"D_F11", brakings},
                                 {"D_F16", mark},
                                 {"D_F24", "P" + key.left(4)}});
    }

    /// Two minutes at 90 km/h, and one without a reading.
    void add_speeds(const QString& key) { database.insert("D_D3", {{"D_F1", key}, {"D_F5", "5A5AFF"}}); }

    QStringList stored_marks() { return database.column("SELECT D_F16 FROM D_D1 ORDER BY D_F1"); }
};

TEST_F(MarksSearch, ScoresEachDayUnderItsOwnKeyAndItsOwnCarsLimit)
{
    // Only car 0002 gets a limit of 100, so two minutes at 90 cost it nothing: its day without
    // brakings scores 1000.
    database.insert("S_D1", {{"D_F1", "0002"}, {"D_F23", 100}});
    add_day("00010007090301", "1", 1);
    add_day("00010008090301", "1");
    add_day("00020007090301", "1", 2);
    add_day("00020007090303", "1", 0, "090304");
    // The last key has speeds but no row in D_D1, and must add neither a mark nor a day.
    for (const char* key : {"00010007090301", "00010008090301", "00020007090301", "00020007090303", "00030007090302"})
        add_speeds(key);

    const MarksTrend trend = DB_Search_DayAVG(database, app.criteria(), "090301", "090303", "0007");
    // In key order. The day of driver 0008 keeps its "1" although it has speeds too, because only
    // the driver asked for is scored.
    EXPECT_THAT(stored_marks(), ElementsAre("993", "1", "990", "1000"));
    // (993 + 990 + 1000) / 3, rounded to two decimals. Both days of 1 March count here and in
    // Date_Count, though the marks below hold one entry for that date, the 993 of car 0001.
    EXPECT_DOUBLE_EQ(trend.Total_AVG, 994.33);
    EXPECT_EQ(trend.Date_Count, 3);
    EXPECT_EQ(trend.PackSerial, "P0001");
    EXPECT_THAT(trend.marks, ElementsAre(Pair(QDate(2009, 3, 1), 993), Pair(QDate(2009, 3, 3), 1000)));
}

TEST_F(MarksSearch, AveragesTheStoredMarksOfAllDriversPassingOverBlanks)
{
    add_day("00010001240301", "1000");
    add_day("00020002240301", "085");
    add_day("00030003240301", " ");
    add_day("00010001240302", "900");
    add_day("00010001240303", std::nullopt);

    const MarksTrend trend = DB_Search_AvgDay(database, "240301", "240305");
    // 1 March is (1000 + 85) / 2: "085" reads as 85 and the blank is left out of the divisor. The
    // date whose mark is null gets no entry.
    EXPECT_THAT(trend.marks, ElementsAre(Pair(QDate(2024, 3, 1), 542.5), Pair(QDate(2024, 3, 2), 900)));
    // The mean of the three marks, 1985 / 3, and not of the two daily averages, which would be
    // 721.25.
    EXPECT_DOUBLE_EQ(trend.Total_AVG, 661.67);
    EXPECT_EQ(trend.Date_Count, 3);
    EXPECT_EQ(DB_Search_AvgDay(database, "240306", "240309").Date_Count, 0);
}

// Days without speeds, which keep their stored marks: only " 850" is a mark, but every day is a working day.
TEST_F(MarksSearch, AStoredMarkThatIsNoNumberIsNeitherAveragedNorDrawn)
{
    add_day("00010001240301", "700x");
    add_day("00010001240302", " 850");
    add_day("00010001240303", "8e2");
    const std::map<QDate, double> drawn = {{QDate(2024, 3, 2), 850}};

    const MarksTrend all = DB_Search_AvgDay(database, "240301", "240303");
    EXPECT_EQ(all.marks, drawn);
    EXPECT_DOUBLE_EQ(all.Total_AVG, 850);
    EXPECT_EQ(all.Date_Count, 3);
    const MarksTrend driver = DB_Search_DayAVG(database, app.criteria(), "240301", "240303", "0001");
    EXPECT_EQ(driver.marks, drawn);
    EXPECT_EQ(driver.Date_Count, 3);
}

TEST_F(MarksSearch, ADayThatCrossesTheEndOfAPeriodBelongsToThePeriodInWhichItStarts)
{
    add_day("00010001240229", "800", 0, "240301");
    add_day("00010001240331", "900", 0, "240401");

    struct Case {
        const char* first;
        const char* last;
        std::map<QDate, double> marks;
    };
    // The day from 31 March to 1 April counts in March and leaves April empty; the one from 29
    // February to 1 March counts in February.
    const Case cases[] = {
        {"240301", "240331", {{QDate(2024, 3, 31), 900}}},
        {"240401", "240430", {}},
        {"240201", "240229", {{QDate(2024, 2, 29), 800}}},
    };
    for (const auto& [first, last, marks] : cases) {
        const MarksTrend all = DB_Search_AvgDay(database, first, last);
        EXPECT_EQ(all.marks, marks) << first;
        EXPECT_EQ(all.Date_Count, std::ssize(marks)) << first;
        const MarksTrend driver = DB_Search_DayAVG(database, app.criteria(), first, last, "0001");
        EXPECT_EQ(driver.marks, marks) << first;
        EXPECT_EQ(driver.Date_Count, std::ssize(marks)) << first;
    }
}

/// On this surface the plot spans 500 to 9900 and 30 to 900.
constexpr QSizeF scale(10000, 1000);
// With these criteria a mark lies (1000 - mark) * 2.9 below the top of the plot at 30, so 900 is
// drawn at 320 and 850 at 465.
constexpr QSizeF points(600, 400);
constexpr Criteria criteria{.standard_marks = 1000, .lowest_graph_mark = 700};
const MarksTrend four_days{
    {2024, 3, 30}, {2024, 4, 2}, {{{2024, 3, 30}, 900}, {{2024, 4, 1}, 850}, {{2024, 4, 2}, 5}}, 900};

TEST(MarksGraph, TheLineDropsToTheBottomOnADateWithoutADay)
{
    Surface surface(scale, points);
    Picture_Day_AVG_Base(four_days, surface, criteria);
    // Dates are 9400 / 5 = 1880 apart. 31 March has no mark and goes to the bottom at 900; the 5
    // of 2 April lies under the lowest mark of 700 and is held at the same height.
    EXPECT_EQ(surface.drawn<DrawnPolyline>().at(0).points,
              QPolygonF({{500, 320}, {2380, 900}, {4260, 465}, {6140, 900}}));
    // The average is written as 900.0, and no plain 900 stands beside it on the axis.
    EXPECT_THAT(texts_of(surface), ElementsAre("03 / 30", "31", "4/01", "2", "3", "4", "900.0", "1000", "700", "800"));
    EXPECT_TRUE(std::ranges::none_of(surface.drawn<DrawnBox>(), [](const DrawnBox& box) {
        return box.fill.style != FillStyle::None;
    })) << "no dot at a scored date";
}

TEST(MarksGraph, APeriodWithoutAScoredDayHasItsFrameAndNoLine)
{
    Surface surface(scale, points);
    Picture_Day_AVG_Base({{2024, 3, 30}, {2024, 4, 2}, {}, 0}, surface, criteria);
    EXPECT_THAT(surface.drawn<DrawnPolyline>(), IsEmpty());
    EXPECT_THAT(surface.drawn<DrawnBox>(), SizeIs(1)) << "the frame";
}

TEST(MarksGraph, BarsBelowTheAverageAreRed)
{
    Surface surface(scale, points);
    Picture_Avg_Day_Base(four_days, surface, criteria, Out_Direction::InsidePage);
    std::vector<DrawnLine> bars = surface.drawn<DrawnLine>();
    // The width of 3 tells the bars from the other lines. Three remain, as 31 March has none.
    std::erase_if(bars, [](const DrawnLine& line) { return line.pen.width != 3; });
    ASSERT_EQ(bars.size(), 3);
    // A mark equal to the average of 900 is not below it and keeps the ordinary colour. Colours
    // have blue in the high byte, so 0x0000FF in the next check is red.
    EXPECT_EQ(bars[0].pen.colour, 0x800000);
    EXPECT_EQ(bars[1], (DrawnLine{{4260, 800}, {4260, 460}, {0x0000FF, 3}}));
}

TEST(MarksGraph, ALongPeriodIsLabelledEveryTenDaysEvenWithoutASpanOfMarks)
{
    Surface surface(scale, points);
    // Equal highest and lowest marks leave a span of zero, by which no height can be divided; the
    // dates must still be labelled and the mark axis stays empty.
    Picture_Day_AVG_Base({{2024, 3, 1}, {2024, 3, 31}}, surface, {.standard_marks = 100, .lowest_graph_mark = 100});
    EXPECT_THAT(texts_of(surface), ElementsAre("03 / 01", "10", "20", "30", "4/01"));
}

TEST(MarksGraph, TheMarkAxisHasALineEveryHundredMarksAndTheBottomIsLabelledOnlyOnAWholeHundred)
{
    const struct {
        int lowest;
        QStringList labels;
        std::vector<int> lines;
    } cases[] = {
        {850, {}, {}},
        {840, {"1000", "900"}, {900}},
        {800, {"1000", "900"}, {900}},
        {750, {"1000", "900", "800"}, {900, 800}},
        {700, {"1000", "900", "700", "800"}, {900, 800}},
        {650, {"1000", "900", "800"}, {900, 800}},
        {0,
         {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "0", "100"},
         {900, 800, 700, 600, 500, 400, 300, 200, 100}},
    };
    for (const auto& c : cases) {
        Surface surface(scale, points);
        Picture_Day_AVG_Base({{2024, 3, 1}, {2024, 3, 3}}, surface,
                             {.standard_marks = 1000, .lowest_graph_mark = c.lowest});
        QStringList labels;
        // Mark labels are anchored at their middle right, which keeps the dates out of the list.
        for (const DrawnText& text : surface.drawn<DrawnText>())
            if (text.anchor == anchor::middle_right)
                labels << text.text;
        EXPECT_EQ(labels, c.labels) << c.lowest;

        std::vector<double> lines;
        for (const DrawnLine& line : surface.drawn<DrawnLine>())
            if (line.pen == Pen{.style = LineStyle::Dotted})
                lines.push_back(line.from.y());
        std::vector<double> expected;
        // The plot is 870 high from 30 down: with a lowest mark of 750, the line for 900 lies at
        // 30 + 100 * 870 / 250 = 378.
        for (const int mark : c.lines)
            expected.push_back(30 + (1000 - mark) * 870.0 / (1000 - c.lowest));
        EXPECT_THAT(lines, testing::Pointwise(testing::DoubleNear(0.01), expected)) << c.lowest;
    }
}

} // namespace
} // namespace fenro
