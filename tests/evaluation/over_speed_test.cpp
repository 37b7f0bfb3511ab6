/*
 * Checks how minutes above a standard speed are sorted into bands and summed per car, first
 * through the window and its exported sheet, then by calling analyse_over_speed() directly. The
 * fixture writes speeds as two hex digits a minute; query_march() opens the window, picks the
 * month and runs the query. Later steps of a test reuse that window, so what was typed before
 * stays in force until it is changed.
 */
#include "evaluation/frm_overspeed.h"
#include "evaluation/over_speed.h"
#include "evaluation_test.h"
#include "support/xlsx.h"
#include "texts/standard.h"
#include "tripdb/samples.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The speeds have no day summary beside them except on one day, yet all of March counts, so the
// analysis rests on the speed rows.
struct OverSpeedWindow : EvaluationTest {
    OverSpeedWindow()
    {
        add_car("0001", "7");
        add_car("0002", "7"); // no days
        add_car("0003", "9");
        add_day("00010011240301");
        // With the standard at 100, the minute at 100 is not above it. 101 and 110 have exact
        // bands, 111 and 139 share the last band, and 140 and 255 are left out. The other driver
        // adds one minute at 101 and, on 31 March, two at 102 (hex 66), which makes the 7 minutes
        // of first_car. The day in April must not add an eighth.
        add_speeds("00010011240301", hex_pairs(std::array{100, 101, 110, 111, 139, 140, 255}));
        add_distances("00010011240301", "119305F5FF1111");
        // Another driver on the same date, and a day without distances.
        add_speeds("00010012240301", "65");
        add_distances("00010012240301", "01");
        add_speeds("00010012240331", "6666");
        add_speeds("00010011240401", "65");
        // A full day of 1440 minutes at 101 plus an hour on the next day gives 25:00, which must
        // not wrap at 24 hours. The distance is 1440 times 1.701 km, or 2449.44 km; the hour
        // without distances adds time only.
        add_speeds("00030011240305", QString("65").repeated(1440));
        add_distances("00030011240305", QString("1701").repeated(1440));
        add_speeds("00030011240306", QString("65").repeated(60));
    }

    frm_overspeed& query_march()
    {
        auto& window = open<frm_overspeed>();
        choose(window, "Combo4", "2024/03");
        click(window, "SSCommand1");
        return window;
    }

    // Kept without the sequence number, since a car's place depends on the query: car 0003 is
    // second among all cars but first on route 9.
    const QString first_car = "0001|0:02|0:02|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:01|0:02|0:07|2.4km";
    const QString third_car = "0003|25:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|25:00|2449.4km";
};

TEST_F(OverSpeedWindow, SortsTheMinutesIntoBandsAndSumsThem)
{
    auto& window = query_march();
    screenshot(window, "frm_overspeed");
    EXPECT_THAT(lines_of(window), ElementsAre("1|" + first_car, "2|" + third_car));
    EXPECT_THAT(lines_of(window, "VSFlexGrid2"),
                ElementsAre("Sub total|25:02|0:02|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:01|0:02|25:07|2451.8km"));

    type(window, "Text1", "130"); // the exact bands reach 140, and nothing lies above them
    click(window, "SSCommand1");
    // Only the minutes at 139 and 140 are left of car 0001. Car 0003 has speeds in the month but
    // none above 130, so it keeps a row of zeros instead of vanishing.
    EXPECT_THAT(lines_of(window),
                ElementsAre("1|0001|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:01|0:01|0:00|0:02|1.1km",
                            "2|0003|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0km"));
    EXPECT_EQ(control<TextGrid>(window, "VSFlexGrid1").headings().join('|'),
              "Sequence|Car Code|131km/h|132|133|134|135|136|137|138|139|140|140More|Sub total|Driving distance");
}

TEST_F(OverSpeedWindow, TheCarBoxOverrulesTheRoute)
{
    auto& window = query_march();
    choose(window, "TDBCombo4", "0001");
    choose(window, "Combo3", "9");
    click(window, "SSCommand1");
    EXPECT_THAT(lines_of(window), ElementsAre("1|" + first_car));

    type(window, "TDBCombo4", "");
    click(window, "SSCommand1");
    EXPECT_THAT(lines_of(window), ElementsAre("1|" + third_car));

    // A part of a code is no match, although both cars begin with it.
    type(window, "TDBCombo4", "000");
    click(window, "SSCommand1");
    EXPECT_THAT(lines_of(window), IsEmpty());
}

TEST_F(OverSpeedWindow, TheSheetHoldsTheLastAnsweredQuery)
{
    click(open<frm_overspeed>(), "Command5");
    EXPECT_THAT(dialogs.opened_documents, IsEmpty());

    auto& window = query_march();
    // The boxes are emptied one after the other and stay empty, so the second query lacks both
    // values: the month is asked for before the speed. Neither refusal may disturb the answer that
    // the sheet is made from.
    for (const char* box : {"Text1", "Combo4"}) {
        type(window, box, "");
        click(window, "SSCommand1");
    }
    EXPECT_THAT(messages(), ElementsAre(Text::EnterStandardSpeed, Text::ChooseYearMonth));
    click(window, "Command5");

    const XlsxSheet sheet(dialogs.opened_documents.at(0));
    EXPECT_THAT(sheet.row(2), ElementsAre("Year/month", "2024/03"));
    EXPECT_EQ(sheet.value("C3"), "101km/h");
    EXPECT_EQ(sheet.value("B4"), "0001");
    EXPECT_EQ(sheet.type("C5") + ' ' + sheet.value("C5"), "duration 25:00");
    // The cell holds the bare number and the unit comes from its format, so the distances can
    // still be calculated with.
    EXPECT_EQ(sheet.value("O4") + ' ' + sheet.number_format("O4"), R"(2.4 0.0"km")");
    EXPECT_THAT(sheet.row(6), IsEmpty());
    EXPECT_EQ(sheet.value("A7") + ' ' + sheet.value("N7") + ' ' + sheet.value("O7"), "Sub total 25:07 2451.8");
    EXPECT_EQ(sheet.number_format("O7"), R"(0.0"km")"); // as the strip shows 2451.8km
}

using OverSpeedBelowZero = EvaluationTest;

TEST_F(OverSpeedBelowZero, AStillMinuteCountsAtItsSpeedAndOneWithoutAReadingNever)
{
    // The window takes no sign, but the analysis counts as every over-speed count does.
    for (const char* car : {"0004", "0005", "0006"})
        add_car(car, "7");
    // An hour at 5 km/h, a minute without a reading that the recorder still gave a distance, and the rest of the day
    // still.
    add_speeds("00040011240501", QString("05").repeated(60) + "FF" + QString("00").repeated(1379));
    add_distances("00040011240501", QString("01").repeated(60) + "10" + QString("00").repeated(1379));
    add_speeds("00050011240501", "05FF"); // the 1438 minutes that the text lacks read 0
    add_speeds("00060011240501", "");

    // A standard of -1 makes 0 km/h the first band and 5 km/h the sixth. Car 0004 has 1379 still
    // minutes (22:59) and 60 at 5 km/h; the FF minute is missing from the 23:59, and its distance
    // from the 6 km. An empty speed text, as for car 0006, counts no minute at all, while a short
    // one is filled up with zeros.
    const OverSpeedAnalysis analysis = analyse_over_speed(database, {"0004", "0005", "0006"}, {"2024/05"}, -1);
    QStringList lines;
    for (const QStringList& row : analysis.rows)
        lines << row.join('|');
    EXPECT_THAT(lines, ElementsAre("1|0004|22:59|0:00|0:00|0:00|0:00|1:00|0:00|0:00|0:00|0:00|0:00|23:59|6km",
                                   "2|0005|23:58|0:00|0:00|0:00|0:00|0:01|0:00|0:00|0:00|0:00|0:00|23:59|0km",
                                   "3|0006|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0:00|0km"));
    EXPECT_EQ(analysis.total.texts().join('|'), "46:57|0:00|0:00|0:00|0:00|1:01|0:00|0:00|0:00|0:00|0:00|47:58|6km");
}

} // namespace
} // namespace fenro
