/*
 * Draws the printed graph pages from one sample day and reads back the texts and lines on them.
 * The fixture holds the page, the configuration and the data; a test changes these first and then
 * calls a page function, which draws afresh from their current state. Some tests compare table
 * rows with the expected labels and values, others look for texts that overlap or are crossed by a
 * rule.
 */
#include "page_checks.h"
#include "print/graph_boxes.h"
#include "print/graph_reports.h"
#include "sample/sample_day.h"
#include "support/program_test.h"

#include <algorithm>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GraphReports : ProgramTest {
    GraphReports()
    {
        config.U_Name = "Riverside and District Coach Lines Ltd";
        // Box n holds the text vn, so an expected row shows which box a label was paired with:
        // "Operating distance|v14" means box 14.
        for (int box = 0; box < 16; ++box)
            page.values << QString("v%1").arg(box);
    }

    /// The texts of a table's row, which has its top at `y` of the page.
    static QString row_at(const Printout& printout, double y)
    {
        // Cells stand in the order in which they were drawn, not sorted from left to right, and a
        // row without texts gives an empty string. A text belongs to the row when its top is less
        // than one surface unit away.
        QStringList cells;
        for (const DrawnText& text : printout.page(0).surface.drawn<DrawnText>())
            if (std::abs(text.at.y() - y * printout.page(0).surface.scale_height()) < 1)
                cells << text.text;
        return cells.join('|');
    }

    Printout operation() const { return operation_page(page, analyse_day(day, config), whole_day, config); }
    Printout second() const { return second_page(page, {sample::last_hour(0, date), 80}, whole_hour, config); }

    const QDate date{2024, 3, 5};
    const DayRecord day = sample::pack_day(0, date);
    // Four days counted with both ends, 5 to 8 March, and two marks with the mean (990 + 934.5) /
    // 2 = 962.25, which the pages print as 962.3.
    const MarksTrend trend{date, date.addDays(3), {{date, 990}, {date.addDays(2), 934.5}}, 962.25, 2};
    // A reference to the program's configuration, not a copy, so a change made here lasts for the
    // rest of the test.
    Cls_Config& config = app.Obj_Config;
    GraphPage page{{13215, 5235},
                   {"0101", "0501", "Alexandra Brown/Thomas Lee", "70-1234", "20240305", "", "20240308"}};
};

TEST_F(GraphReports, TablesPairEachLabelWithItsBox)
{
    const auto rows = [](const Printout& printout, int count, double spacing) {
        QStringList texts;
        // Rows count from 1: with a spacing of 0.025 the first lies at 0.875 of the page height
        // and the fourth at 0.95.
        for (int row = 1; row <= count; ++row)
            texts << row_at(printout, 0.85 + row * spacing);
        return texts;
    };

    EXPECT_THAT(rows(operation(), 4, 0.025),
                ElementsAre("Car Code|v0|Operation time|v2|Speed(Km/h)|v3|Operating distance|v14",
                            "Driver Code|v1|beginning time|v4|ending time|v5|Total Operating distance|v6",
                            "Overspeed Freq.|v7|Quick speed-up Freq.|v8|Long-term overspeed |v9|Quick brake Freq.|v10",
                            "Engine over-rotation|v11|Under drive Freq|v12|Marks|v13"));
    EXPECT_THAT(rows(second(), 2, 0.025), ElementsAre("Car Code|v0|Operation time|v2|Speed(Km/h)|v3",
                                                      "Driver Code|v1| 기록시작시각|v4| 기록종료시각|v5"));
    EXPECT_THAT(rows(braking_page(page, day, 1, config), 3, 0.03),
                ElementsAre("Car Code|v0|Driver Code|v3", "Pack Serial No.|v7|Machine Serial No.|v8",
                            "Brake time|v4|Speed before brake|v5 Km/h|Speed after brake|v6 Km/h"));
    // A second without a reading leaves its speed box empty, and the unit stands alone.
    GraphPage unread = page;
    unread.values[5] = "";
    EXPECT_EQ(row_at(braking_page(unread, day, 1, config), 0.85 + 3 * 0.03),
              "Brake time|v4|Speed before brake| Km/h|Speed after brake|v6 Km/h");
    EXPECT_THAT(
        rows(average_marks_page(page, trend, config), 2, 0.03),
        ElementsAre("Driver Code|0501|Total average marks|962.3", "Number of search days|4|Number of working days|2"));
    EXPECT_THAT(rows(daily_marks_page(page, trend, config), 2, 0.03),
                ElementsAre("Total average marks|962.3|Average marks|962.3|Number of working days|2", ""));

    // Switched on last, since the expectations above need the layout without R.P.M. With it the
    // car code leaves the operation page's row at 0.875, and the second page puts car and driver
    // together at 0.9.
    config.C_RPM = true;
    EXPECT_EQ(row_at(operation(), 0.875), "Operation time|v2|Speed(Km/h)|v3|R.P.M|v15|Operating distance|v14");
    EXPECT_EQ(row_at(second(), 0.9), "Car Code|v0|Driver Code|v1| 기록시작시각|v4| 기록종료시각|v5");
}

TEST_F(GraphReports, ATextRunsOnAsFarAsTheNextTextOfItsRow)
{
    // Row 4: over-rotation, under-drive, an empty pair, the mark. A value wider than its column gives way only where
    // the next text follows it at once. Outside Korean a value's column is a third of its label's.
    const QString wide = "12 (of 30 stops)";
    page.values[OperationBox::OverRevving] = page.values[OperationBox::UnderDrive] = wide;
    for (const Language language : {Language::Chinese, Language::English}) {
        install_language(language);
        const Surface sheet = operation().page(0).surface;
        std::vector<double> sizes;
        for (const DrawnText& text : sheet.drawn<DrawnText>())
            if (text.text == wide)
                sizes.push_back(text.font.points);
        // Ends the test on a wrong count, because the next lines index both sizes. They come in
        // drawing order: over-rotation, shrunk by the label after it, then under-drive, which
        // keeps 8 points beside the empty pair.
        ASSERT_EQ(sizes.size(), 2);
        EXPECT_LT(sizes[0], 8);
        EXPECT_EQ(sizes[1], 8);
        EXPECT_THAT(colliding_texts(sheet), IsEmpty());
    }
}

TEST_F(GraphReports, TheWindowsCursorIsMarked)
{
    page.Line_Base = 5003;
    // Exactly one match is expected, so 5003 has to be an x at which no other line of these pages
    // starts.
    for (const Printout& printout : {operation(), second(), braking_page(page, day, 1, config)})
        EXPECT_EQ(std::ranges::count(printout.page(0).surface.drawn<DrawnLine>(), 5003,
                                     [](const DrawnLine& line) { return line.from.x(); }),
                  1)
            << printout.title();
}

TEST_F(GraphReports, NoTextLiesOverAnother)
{
    page.values.fill("06 : 30 : 15");
    in_every_language([&] {
        for (const Printout& printout :
             {operation(), second(), braking_page(page, day, 1, config), average_marks_page(page, trend, config),
              daily_marks_page(page, trend, config)}) {
            EXPECT_THAT(colliding_texts(printout.page(0).surface), IsEmpty()) << printout.title();
            EXPECT_THAT(struck_texts(printout.page(0).surface), IsEmpty()) << printout.title();
        }
    });
}

} // namespace
} // namespace fenro
