/*
 * Drives the graph windows with keys and clicks and compares what they then show. Two tests call
 * the layout arithmetic directly; the others work through a fixture that opens windows on prepared
 * records and reads back values(), zoom() or the shapes recorded in Picture2. Clicks are given in
 * the picture's own units, not in pixels, so expected positions follow from the layout: the day
 * plot starts at 1850 and a whole day takes 7 units a minute. Windows stay loaded between
 * openings, so the order in which selections, settings and windows change matters in many tests.
 */
#include "support/controls.h"
#include "support/drawn_texts.h"
#include "support/pdf.h"
#include "support/program_test.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/samples.h"
#include "views/frm_360.h"
#include "views/frm_report_avg_day.h"
#include "views/frm_report_day_avg.h"
#include "views/frm_report_drive_day1.h"
#include "views/frm_report_operation.h"
#include "views/frm_report_quick_brake.h"
#include "views/frm_report_sec_operation.h"

#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;

// A choice with only a span starts at the pointer's hour when the whole day is shown. When a short
// zoom is shown it moves by an hour instead: in {1, 8, 9}, minute 509 (08:29) lies in the first
// half and gives start 7, while 510 gives 9. The result is kept inside the day, so minute 1440
// starts at 23 and minute 10 at 0.
TEST(GraphNavigation, ARightClickChoosesTheZoomAroundThePointer)
{
    const struct {
        bool day;
        Zoom shown;
        // A minute of the day if `day` is set, else a second of the hour.
        int sample;
        // Span, lead before the pointer, and two bounds. Up to the first bound the zoom starts at
        // 0; from the second it ends with the full range. For {15, 2, 5, 52}, minute 5 gives 0,
        // minute 6 gives 6 - 2 = 4, minute 51 gives 49 and minute 52 gives 60 - 15 = 45.
        ZoomChoice choice;
        int start;
    } cases[] = {
        {true, {1, 0, 1}, 10, {1}, 0},
        {true, {1, 8, 9}, 509, {1}, 7},
        {true, {1, 8, 9}, 510, {1}, 9},
        {true, {1, 8, 9}, 540, {1}, 9},
        {true, whole_day, 381, {1}, 6},
        {true, whole_day, 1440, {1}, 23},
        {true, {2, 8, 10}, 490, {2}, 7},
        {true, {2, 8, 10}, 550, {2}, 9},
        {true, whole_day, 1400, {2}, 22},
        {true, whole_day, 600, {6, 2, 2, 21}, 8},
        {true, {6, 6, 12}, 600, {12, 5, 5, 18}, 5},
        {true, {6, 6, 12}, 600, {24}, 0},
        {true, whole_day, 1250, {6, 2, 2, 21}, 18},
        {true, whole_day, 1070, {12, 5, 5, 18}, 12},
        {false, whole_hour, 300, {15, 2, 5, 52}, 0},
        {false, whole_hour, 360, {15, 2, 5, 52}, 4},
        {false, whole_hour, 3060, {15, 2, 5, 52}, 49},
        {false, whole_hour, 3120, {15, 2, 5, 52}, 45},
        {false, whole_hour, 960, {30, 5, 15, 45}, 11},
        {false, whole_hour, 2640, {30, 5, 15, 45}, 39},
        {false, whole_hour, 2700, {30, 5, 15, 45}, 30},
    };
    for (const auto& c : cases) {
        // The layout must have the zoom that is on show, because the same sample has another x at
        // each zoom and zoom_at() has to turn that x back into a time.
        const GraphLayout layout = (c.day ? Graph_Init : Graph_Init_360)({13215, 5235}, {}, {.zoom = c.shown});
        EXPECT_EQ(zoom_at(layout, layout.Make_X(c.sample), c.choice),
                  (Zoom{c.choice.span, c.start, c.start + c.choice.span}))
            << c.sample << " to " << c.choice.span;
    }
}

// One step is a minute, 7 units wide. The last minute starts at 1850 + 1439 x 7 = 11923. Going
// right, the cursor still stops on the edge at 11930 before it returns to 1850; going left from
// 1850 it lands on 11923.
TEST(GraphNavigation, TheCursorGoesRoundAtTheEdges)
{
    const GraphLayout layout = Graph_Init({13215, 5235}, {});
    // An x between two minutes counts as the minute it falls in: 1860 belongs to the one at 1857,
    // so the next is 1864. An x outside the plot enters at the end that the direction comes from.
    const std::array<int, 3> cases[] = {{1850, -1, 11923}, {11923, 1, 11930}, {11930, 1, 1850},
                                        {1860, 1, 1864},   {-60, 1, 1850},    {-60, -1, 11923}};
    for (const auto& [x, direction, expected] : cases)
        EXPECT_EQ(stepped_cursor(layout, x, direction), expected) << x;
}

// An empty window under the name that the Exit test looks up, so that the test can tell whether it
// was opened.
class frmReport_Main : public ChildWindow {
public:
    explicit frmReport_Main(Program& app) : ChildWindow(app, "frmReport_Main", {}) {}
};

// Shared ground for the window tests. Windows take their selection from app.Obj_Report when they
// are opened, and the helpers set that up, so a test that changes app.Obj_Report afterwards checks
// that an open window keeps its own.
struct GraphWindows : ProgramTest {
    GraphWindows() { show_area(); }

    /// From 08:00 to 10:00 at `speed`, with 1.5 km and 1200 RPM in each minute.
    DayRecord day_of(const QString& date, int speed = 90)
    {
        // Fills minutes 480 to 599, that is 08:00 to 09:59. The others stay 0, so the minute 10:00
        // has no speed.
        const auto samples = [](int value) {
            MinuteValues values{};
            std::fill_n(&values[480], 120, value);
            return values;
        };
        // Speeds are hex pairs, distances two decimal digits in tenths of a kilometre (15 is 1.5
        // km) and RPM hex pairs in hundreds. The braking buffer holds two events of 60 seconds: 59
        // at 60 km/h and one at 10, then 60 at 40 km/h. Brack_Time_Data gives each event ten
        // digits, month to second, for its last second. Tests rely on these numbers, so a change
        // here moves many expectations.
        return {.CarCode = "0001",
                .DriveCode = "0007",
                .StartDay = date,
                .StartTime = "0800",
                .StartSec = "12",
                .EndDay = date,
                .EndTime = "1000",
                .EndSec = "30",
                .Distance = "000100",
                .Acceleration = "0003",
                .Brack = "02",
                .LKEngin = "01",
                .SysSerialNumber = "11112222",
                .SysMachineNum = "33334444",
                .Brack_Buffer_Data = QString("3C").repeated(59) + "0A" + QString("28").repeated(60),
                .Brack_Time_Data = "03051422050305000010",
                .Sec_Data = hex_pairs(samples(speed)),
                .Sec_Distance_Data = decimal_groups(samples(15), 2),
                .Sec_RPM_Data = hex_pairs(samples(12))};
    }

    // Uses the inspection and criteria current at the time of the call, so settings that should
    // affect the stored summary have to be changed first.
    void save(const DayRecord& day) { save_pack_day(database, day, app.Obj_Inspection, app.criteria()); }

    // Returns the window that load() holds under this type. A later call gives the same object, so
    // references from earlier calls then show the new day.
    frmReport_Operation& open_day(const QString& date, OpenedFrom origin = OpenedFrom::Analysis)
    {
        app.Obj_Report = {.car_code = "0001", .Driver_Code = "0007", .Driver_Name = "Kim", .Start_Date = date};
        EXPECT_TRUE(open_operation_graph(app, origin));
        return app.windows().load<frmReport_Operation>();
    }

    // `at` is in picture units; to_widget() converts it, so the expected x values don't depend on
    // the window's size on screen.
    static void click_at(GraphWindow& window, QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        auto& picture = control<PictureBox>(window, "Picture2");
        QTest::mouseClick(&picture, button, {}, picture.to_widget(at).toPoint());
    }

    /// Into a zoom option or a button, which would otherwise use the key themselves.
    static void press(GraphWindow& window, int key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(window.findChild<QAbstractButton*>(), Qt::Key(key), modifiers);
    }
};

TEST_F(GraphWindows, ADayShowsItsFiguresAndTheValuesAtTheCursor)
{
    // Set before the window opens; the last of the 16 values below is the RPM.
    app.Obj_Config.C_RPM = true;
    save(day_of("240305"));
    auto& window = open_day("20240305");
    // 120 + 3 x 3 + 2 x 5 + 3 = 142 marks off, over 180 km of a standard 400.
    EXPECT_THAT(window.values(), ElementsAre("0001", "0007", "08 : 01", "90", "08 : 00 : 12", "10 : 00 : 30", "180",
                                             "120", "3", "1", "2", "0", "0", "684", "3.0", "1200"));

    // The arrow and the keypad 4 each step one minute left, from 08:01 over 08:00 to 07:59, where
    // no distance has been driven yet. At 08:01 it was 3.0 km: two minutes of 1.5.
    press(window, Qt::Key_Left);
    press(window, Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(window.values()[2], "07 : 59");
    EXPECT_EQ(window.values()[14], "0");

    click_at(window, {5000, 400}); // the status strip
    EXPECT_EQ(window.values()[2], "07 : 59");

    click(window, "Option1_1");
    EXPECT_EQ(window.zoom(), (Zoom{2, 7, 9}));
    // In a two-hour zoom a minute is 84 wide. The extra 40 stays inside minute 90, so the cursor
    // settles on that minute's left side: 07:00 plus 90 minutes.
    click_at(window, {1850 + 84 * 90 + 40, 3000});
    EXPECT_EQ(window.Line_Base(), 1850 + 84 * 90);
    EXPECT_EQ(window.values()[2], "08 : 30");
    // The pointer is in the second half, so the zoom moves on an hour. The cursor line stays 90
    // minutes into the picture and therefore reads 09:30 now.
    click_at(window, {9000, 3000}, Qt::RightButton);
    EXPECT_EQ(window.zoom(), (Zoom{2, 8, 10}));
    EXPECT_EQ(window.values()[2], "09 : 30");

    EXPECT_EQ(open_day("240305").zoom(), (Zoom{2, 8, 10})) << "a second opening keeps the zoom";

    // The window has to be left and shown again before it takes up the new limit; 90 km/h isn't
    // above a limit of 90, so the 120 minutes drop to 0.
    database.execute("UPDATE S_D1 SET D_F23 = 90");
    app.windows().show<Frm_360>();
    app.windows().Child_Show(window);
    EXPECT_EQ(window.values()[7], "0") << "the over-speed minutes by the car's new limit";
}

// Opened from the analysis, the window keeps its zoom, its chosen option and its object, and only
// the day changes. Opened from the daily drive list, it goes back to the whole day.
TEST_F(GraphWindows, ASecondOpeningDrawsTheNewDayAtTheZoomChosenLast)
{
    save(day_of("240305"));
    save(day_of("240306", 55));
    auto& window = open_day("240305");
    click(window, "Option1_1");
    ASSERT_EQ(window.zoom(), (Zoom{2, 8, 10}));

    EXPECT_EQ(&open_day("240306"), &window);
    EXPECT_EQ(window.zoom(), (Zoom{2, 8, 10}));
    EXPECT_TRUE(control<QAbstractButton>(window, "Option1_1").isChecked());
    EXPECT_THAT(window.values().first(4), ElementsAre("0001", "0007", "08 : 01", "55"));
    const auto curve = window.Picture2().picture().drawn<DrawnPolyline>();
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front().points.back().x(), 11930) << "the curve runs to 10:00, the right edge";
    screenshot(window, "frmReport_Operation_opened_again");

    open_day("240305", OpenedFrom::DailyDriveList);
    EXPECT_EQ(window.zoom(), whole_day);
    EXPECT_EQ(window.values()[3], "90");
}

TEST_F(GraphWindows, AStoredSpeedAxisTopOf62IsRuledDownTo12InTheGraphAndItsDailyReport)
{
    database.execute("UPDATE S_D14 SET D_F17 = '62'");
    // The settings are read from the database here, so this has to follow the UPDATE and come
    // before the window is opened.
    app.Obj_Config.load_settings(database);
    save(day_of("240305", 40));
    auto& graph = open_day("240305");
    click(graph, "Command1_0");
    const GraphWindow* windows[] = {&graph, &app.windows().load<frmReport_DriveDay1>()};
    for (const GraphWindow* window : windows) {
        const Surface& picture = window->Picture2().picture();
        // The layout is rebuilt from each picture's own scale, because the graph and the report
        // needn't be equally large. The rulings run down from the top in tens: 62 - 10 = 52, then
        // 42, 32, 22 and 12.
        const GraphLayout at = Graph_Init(picture.scale(), app.Obj_Config);
        EXPECT_EQ(rulings_between(picture, at.Graph_Left, at.Graph_Speed_Top, at.Graph_Speed_Base).size(), 5)
            << window->objectName();
        EXPECT_THAT(numbers_between(picture, at.Graph_Left, at.Graph_Speed_Top, at.Graph_Speed_Base),
                    ElementsAre("52", "42", "32", "22", "12"))
            << window->objectName();
    }
}

TEST_F(GraphWindows, ADayWithoutASummaryKeepsTheLimitOfItsCar)
{
    save(day_of("240305"));
    // With the summary row gone, the over-speed minutes must be worked out from the day itself,
    // against the limit in the car's row.
    database.execute_script("DELETE FROM D_D1; UPDATE S_D1 SET D_F23 = 90");
    EXPECT_EQ(open_day("240305").values()[7], "0") << "90 km/h is above the standard speed only";
}

TEST_F(GraphWindows, TheCursorStaysOnItsTimeThroughEveryZoomChosenByKeyboard)
{
    save(day_of("240305"));
    auto& window = open_day("240305");
    // These follow from the cursor at 08:01 and the zoom before. {2, 7, 9} starts at 7 because
    // 08:01 is in the first half of {1, 8, 9}; chosen from the whole day, the same option gives
    // {2, 8, 10}.
    for (const Zoom& zoom : {Zoom{1, 8, 9}, {2, 7, 9}, {6, 6, 12}, {12, 3, 15}, whole_day}) {
        QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
        // The second press chooses the option that is already on and must change nothing. Worked
        // out afresh from 08:01, {1, 8, 9} would slide to {1, 7, 8}.
        for (int presses = 0; presses < 2; ++presses) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Space);
            EXPECT_EQ(window.zoom(), zoom);
            EXPECT_TRUE(window.focusWidget()->property("checked").toBool());
            EXPECT_EQ(window.values()[2], "08 : 01");
        }
    }
    EXPECT_FALSE(control<QAbstractButton>(window, "Option1_3").isChecked());
}

// A day without any speed has no cursor, so a zoom has no time to go by and starts at 0. The
// recordings are compared because the zoom value could change without the picture being drawn
// again.
TEST_F(GraphWindows, AZoomRedrawsAlsoWithoutACursor)
{
    save(day_of("240305", 0));
    auto& window = open_day("240305");
    EXPECT_EQ(window.Line_Base(), std::nullopt);
    EXPECT_EQ(window.values()[2], "08 : 00");
    EXPECT_FALSE(control(window, "TDBText1_15").isVisible());

    const auto before = window.Picture2().picture().recording();
    click(window, "Option1_2");
    EXPECT_EQ(window.zoom(), (Zoom{6, 0, 6}));
    EXPECT_FALSE(window.Picture2().picture().recording() == before);
}

TEST_F(GraphWindows, PagingKeepsToTheWindowsOwnCarAndDriver)
{
    // The shift driver belongs to this day alone: its name reads "Lee/" here, and paging to the
    // next stored day brings back "Kim" from the selection.
    DayRecord shifts = day_of("240228");
    shifts.day_shift_driver = "Lee";
    save(shifts);
    save(day_of("240302", 55));
    auto& window = open_day("240228");
    EXPECT_EQ(window.selection().Driver_Name, "Lee/");

    // A failed opening for another car replaces app.Obj_Report but must leave the open window's
    // selection alone, or the next Page Up would search for car 0009.
    app.Obj_Report = {.car_code = "0009", .Driver_Code = "0009", .Start_Date = "20200101"};
    EXPECT_FALSE(open_operation_graph(app));
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));

    // Paging skips days without a record: from 28 February straight to 2 March.
    press(window, Qt::Key_PageUp);
    EXPECT_EQ(window.values()[3], "55");
    EXPECT_EQ(window.selection().Start_Date, "20240302");
    EXPECT_EQ(window.selection().Driver_Name, "Kim");

    // With no later record the window moves on one calendar day and shows it empty, with a
    // message. Page Down then finds the stored day again.
    press(window, Qt::Key_PageUp);
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    EXPECT_THAT(window.values(), ElementsAre("0001", "0007", "2024-03-03", "0", "", "", "0", "0", "0", "0", "0", "0",
                                             "0", "0", "0", "0"));
    EXPECT_TRUE(window.Picture2().picture().drawn<DrawnPolyline>().empty());
    click(window, "Command1_1");
    EXPECT_THAT(messages(), ElementsAre(Text::NoQuickBrakeData.str()));

    press(window, Qt::Key_PageDown);
    EXPECT_EQ(window.graph().day.StartDay, "240302");
}

TEST_F(GraphWindows, ExitReturnsToTheAnalysisWindowOnlyWhenItCameFromThere)
{
    save(day_of("240305"));
    // Only registers the window. find() returns null until something loads it, which is how the
    // two ways of leaving are told apart.
    app.windows().offer<frmReport_Main>("frmReport_Main");
    click(open_day("240305", OpenedFrom::DailyDriveList), "Command1_4");
    EXPECT_EQ(app.windows().find("frmReport_Main"), nullptr);
    EXPECT_FALSE(app.Daily_Drive_Flag);

    click(open_day("240305"), "Command1_4");
    EXPECT_NE(app.windows().find("frmReport_Main"), nullptr);
    EXPECT_EQ(app.windows().find<frmReport_Operation>(), nullptr);
}

TEST_F(GraphWindows, TheBrakingWindowReadsEverySecondOfEveryEvent)
{
    save(day_of("240305"));
    click(open_day("240305"), "Command1_1");
    auto& window = app.windows().load<frmReport_QuickBrake>();
    EXPECT_THAT(window.values(),
                ElementsAre("0001", "14:21:06", "60", "0007", "03-05 14:22:05", "60", "10", "11112222", "33334444"));

    // The cursor runs over 70 seconds, ten more than an event has, up to 14:22:15. Step 71 comes
    // round to the first second, 14:21:06. The two steps left then go back over the edge to second
    // 69, 14:22:14.
    for (int second = 2; second <= 71; ++second) {
        press(window, Qt::Key_Right);
        EXPECT_EQ(window.values()[1], QTime(14, 21, 5).addSecs(second == 71 ? 1 : second).toString());
    }
    press(window, Qt::Key_Left);
    press(window, Qt::Key_Left);
    EXPECT_EQ(window.values()[1], "14:22:14");

    // A click picks the bar that it falls on, else the one left of it, by the exact width of a second.
    const double second = (0.99 - 0.2) * 11775 / 70;
    // Seconds start at 2355 and are about 132.9 wide. 11530 lies 69.04 seconds in, so it gives
    // second 69. The bar of second 10 reaches a little to the left of its mark: 9.9 hits it, 9.8
    // misses it and falls to second 9.
    const std::pair<double, const char*> clicks[] = {
        {11530, "14:22:14"}, {2355 + 9.9 * second, "14:21:15"}, {2355 + 9.8 * second, "14:21:14"}};
    for (const auto& [x, time] : clicks) {
        click_at(window, {x, 2000});
        EXPECT_EQ(window.values()[1], time) << x;
    }

    // 645 / 132.9 is 4.85, so second 4. The cursor keeps that place when the event changes. The
    // second event ends at 00:00:10, so its first second is 23:59:11 and its fourth 23:59:14,
    // across midnight.
    click_at(window, {3000, 2000});
    press(window, Qt::Key_PageUp);
    EXPECT_THAT(window.values().mid(1, 4), ElementsAre("23:59:14", "40", "0007", "03-05 00:00:10"));
    press(window, Qt::Key_PageDown);
    press(window, Qt::Key_PageDown);
    EXPECT_EQ(window.QB_Count(), 4);

    // Opening without a day reuses the window and must clear every value of the previous day.
    open_braking_graph(app, {}, {.car_code = "0002"});
    EXPECT_THAT(window.values(), ElementsAre("0002", "", "", "", "", "0", "0", "", ""));
}

// Opening the braking window again for the same day keeps event 2 and its second cursor place.
// Once the day window has paged to another day, the same button starts at event 1 and its first
// second.
TEST_F(GraphWindows, TheBrakingWindowShownAgainKeepsItsEventAndCursorForTheSameDay)
{
    save(day_of("240305"));
    DayRecord next = day_of("240306");
    next.Brack_Time_Data = "03061422050306000010";
    save(next);
    auto& day = open_day("240305");
    click(day, "Command1_1");
    auto& window = app.windows().load<frmReport_QuickBrake>();
    press(window, Qt::Key_PageUp);
    press(window, Qt::Key_Right);
    const QStringList shown = window.values();
    ASSERT_THAT(shown.mid(1, 4), ElementsAre("23:59:12", "40", "0007", "03-05 00:00:10"));

    app.windows().Child_Show(day);
    click(day, "Command1_1");
    EXPECT_EQ(app.windows().active(), &window);
    EXPECT_EQ(window.QB_Count(), 2);
    EXPECT_EQ(window.values(), shown);

    press(day, Qt::Key_PageUp);
    click(day, "Command1_1");
    EXPECT_EQ(window.QB_Count(), 1);
    EXPECT_THAT(window.values().mid(1, 4), ElementsAre("14:21:06", "60", "0007", "03-06 14:22:05"));
}

// The time is cut by position into its fields whether or not they are digits. The cursor time
// needs only the clock part: "0000000000" has no valid month, yet midnight less 59 seconds gives
// 23:59:01. The speeds come from the buffer, so all 60 bars are drawn in each case.
TEST_F(GraphWindows, TheBrakingWindowDrawsTheSpeedsOfAnEventWhoseTimeCannotBeRead)
{
    const struct {
        const char* time;
        const char* box;
        const char* at_cursor;
        const char* drawn;
    } cases[] = {
        {"ABCDEFGHIJ", "AB-CD EF:GH:IJ", "", "Brake time : ABMonthCDDay EFTimeGHMinuteIJSecond   "},
        {"0000000000", "00-00 00:00:00", "23:59:01", "Brake time : 00Month00Day 00Time00Minute00Second   "},
        {"", "- ::", "", "Brake time : MonthDay TimeMinuteSecond   "},
    };
    for (const auto& c : cases) {
        DayRecord day = day_of("240305");
        day.Brack_Time_Data = c.time;
        open_braking_graph(app, day, {.car_code = "0001", .Driver_Code = "0007"});
        auto& window = app.windows().load<frmReport_QuickBrake>();
        EXPECT_THAT(window.values(),
                    ElementsAre("0001", c.at_cursor, "60", "0007", c.box, "60", "10", "11112222", "33334444"))
            << c.time;

        const Surface& picture = window.Picture2().picture();
        EXPECT_TRUE(texts_of(picture).contains(c.drawn)) << c.time;
        EXPECT_FALSE(texts_of(picture).contains(Text::NoQuickBrakeData.str())) << c.time;
        EXPECT_EQ(std::ranges::count(picture.drawn<DrawnBox>(), 0xFF0000,
                                     [](const DrawnBox& box) { return box.fill.colour; }),
                  60)
            << c.time;
        screenshot(window, QString("frmReport_QuickBrake_time_%1").arg(c.time));
    }
}

TEST_F(GraphWindows, TheBrakingWindowShowsASecondWithoutAReadingAsNoSpeed)
{
    DayRecord day = day_of("240305");
    // FF stands in second 59, the one before the last. The speed before the brake is taken from
    // that second, so its box is blank too, while the last second still gives 10.
    day.Brack_Buffer_Data = QString("3C").repeated(58) + "FF0A";
    save(day);
    click(open_day("240305"), "Command1_1");
    auto& window = app.windows().load<frmReport_QuickBrake>();
    EXPECT_THAT(window.values(),
                ElementsAre("0001", "14:21:06", "60", "0007", "03-05 14:22:05", "", "10", "11112222", "33334444"));

    for (int second = 2; second <= 59; ++second)
        press(window, Qt::Key_Right);
    EXPECT_THAT(window.values().mid(1, 2), ElementsAre("14:22:04", ""));
    screenshot(window, "frmReport_QuickBrake_without_a_reading");
    press(window, Qt::Key_Right);
    EXPECT_THAT(window.values().mid(1, 2), ElementsAre("14:22:05", "10"));
}

TEST_F(GraphWindows, TheListOfStopsOpensTheHourBeforeOne)
{
    save(day_of("240305"));
    auto& day_window = open_day("240305");
    // The readings 0A, 14 and 20 are 10, 20 and 32 km/h. Of the three records, the second has no
    // readings and the third is from another day, so the list for 15 March has two rows and only
    // the first can open a graph.
    save_second_record(database, {"1001", "2002", "240315", "001530", "0A1420"});
    save_second_record(database, {"1002", "2002", "240315", "142530", ""});
    save_second_record(database, {"1001", "2002", "240316", "142530", "0A"});

    auto& list = open<Frm_360>();
    auto& grid = control<TextGrid>(list, "VSFlexGrid1");
    type(list, "TDBDate1", "03152024");
    ASSERT_EQ(grid.row_count(), 2);
    EXPECT_THAT(grid.row_texts(0), ElementsAre("1", "1001", "2002", "24-03-15 00:15:30", "See operation graph"));
    EXPECT_EQ(grid.model()->index(1, 4).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0xFF, 0xFF, 0xC0));
    EXPECT_FALSE(grid.model()->index(1, 3).data(Qt::BackgroundRole).isValid());
    screenshot(list, "Frm_360");

    // Only the last column is a link. The click in column 3 must do nothing; the one in row 1 is
    // answered with a message and opens no window.
    click_cell(grid, 0, 3);
    click_cell(grid, 1, 4);
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
    EXPECT_EQ(app.windows().find<frmReport_SecOperation>(), nullptr);

    click_cell(grid, 0, 4);
    auto& window = app.windows().load<frmReport_SecOperation>();
    EXPECT_EQ(window.zoom(), whole_hour);
    // The hour runs up to the stop at 00:15:30 and so starts on the evening before. The cursor
    // begins on the second reading, 20 km/h at 23:15:32.
    EXPECT_THAT(window.values(), ElementsAre("1001", "2002", "23 : 15 : 32", "20", "240315", "00 : 15 : 30"));
    EXPECT_EQ(window.selection().Driver_Name, "");

    click_cell(grid, 0, 4);
    click_at(window, {9000, 3000}, Qt::RightButton);
    press(window, Qt::Key_Right);
    EXPECT_EQ(window.zoom(), (Zoom{20, 0, 20}));
    EXPECT_EQ(window.values()[3], "32");

    // The day window must still have its own car, driver and cursor after the other graph was
    // opened.
    app.windows().Child_Show(day_window);
    press(day_window, Qt::Key_Right);
    EXPECT_THAT(day_window.values().first(4), ElementsAre("0001", "0007", "08 : 02", "90"));
}

TEST_F(GraphWindows, APerSecondZoomNearTheEndOfTheHourRunsPastItWithThatPartEmpty)
{
    save_second_record(database, {"1001", "2002", "240315", "142530", QString("28").repeated(seconds_per_hour)});
    app.Obj_Report = {.car_code = "1001", .Driver_Code = "2002", .Start_Date = "240315142530"};
    ASSERT_TRUE(open_second_graph(app));
    auto& window = app.windows().load<frmReport_SecOperation>();

    const struct {
        int minute;
        const char* option;
        Zoom zoom;
    } cases[] = {{51, "Option1_2", {15, 49, 64}},
                 {48, "Option1_2", {15, 46, 61}},
                 {52, "Option1_2", {15, 45, 60}},
                 {44, "Option1_3", {30, 39, 69}},
                 {45, "Option1_3", {30, 30, 60}}};
    for (const auto& c : cases) {
        // Back to the whole hour first. Both the click's x, at 3 units a second, and the place of
        // the new zoom depend on the zoom on show.
        click(window, "Option1_4");
        click_at(window, {1850 + 3 * (60 * c.minute + 30.0), 3000}); // the half minute: a second is 3 wide
        click(window, c.option);
        EXPECT_EQ(window.zoom(), c.zoom) << c.minute;

        // The x of the hour's last second at the new zoom. Where the zoom ends at minute 61, 64 or
        // 69, the curves have to stop there instead of running on to the right edge.
        const double end = Graph_Init_360({13215, 5235}, {}, {.zoom = c.zoom}).Make_X(seconds_per_hour);
        for (const DrawnPolyline& line : window.Picture2().picture().drawn<DrawnPolyline>())
            for (const QPointF& point : line.points)
                EXPECT_LE(point.x(), end + 0.01) << c.minute;
    }
    click(window, "Option1_4");
    click_at(window, {1850 + 3 * (60 * 48 + 30.0), 3000});
    click(window, "Option1_2");
    ASSERT_EQ(window.zoom(), (Zoom{15, 46, 61}));
    // The click falls on the picture's first second, 46 x 60 = 2760, and Left goes round to its
    // last, 2760 + 899 = 3659. Counted from 13:25:30 that is 14:26:29, where there is no reading.
    click_at(window, {1860, 3000});
    press(window, Qt::Key_Left);
    EXPECT_THAT(window.values().mid(2, 2), ElementsAre("14 : 26 : 29", "0")) << "a second past the stop";
    screenshot(window, "frmReport_SecOperation_past_the_hour");
}

TEST_F(GraphWindows, TheMarksWindowsShowEachSearchOnAClearedPicture)
{
    save(day_of("240305", 50));
    save(day_of("240307", 50));
    // 4000 is 400 km, the standard distance. The average window shows the stored 500, but the
    // daily one works the marks out again: 3 x 3 + 2 x 5 + 3 = 22 off 1000 leaves 978.
    database.execute("UPDATE D_D1 SET D_F8 = 4000, D_F16 = '500'");
    app.Obj_Report = {.Driver_Code = "0007", .Start_Date = "20240301", .End_Date = "20240310"};

    ASSERT_TRUE(open_average_marks_graph(app));
    EXPECT_THAT(app.windows().load<frmReport_AvgDay>().values(),
                ElementsAre("500.0", "10", "2024-03-01", "2024-03-10", "2", "0.0", "0007"));

    ASSERT_TRUE(open_daily_marks_graph(app));
    // The shorter period leaves one day. A single curve in the picture shows that the one drawn
    // for both days was cleared away.
    app.Obj_Report.End_Date = "20240306";
    ASSERT_TRUE(open_daily_marks_graph(app));
    auto& window = app.windows().load<frmReport_DayAVG>();
    EXPECT_THAT(window.values(), ElementsAre("0007", "1", "978.0", "", "11112222", "33334444"));
    EXPECT_EQ(window.Picture2().picture().drawn<DrawnPolyline>().size(), 1);

    app.Obj_Report.Driver_Code = "0008";
    EXPECT_FALSE(open_daily_marks_graph(app));
    EXPECT_THAT(messages(), ElementsAre(Text::NoData.str()));
}

struct GraphPrinting : GraphWindows {
    /// Clicks a Print button. One landscape page must come of it, and hold all of `texts`.
    void expect_printout(GraphWindow& window, const QString& button, const QStringList& texts)
    {
        dialogs.printouts.clear();
        click(window, button);
        // ASSERT leaves only this helper, not the test that called it, so the pages are never read
        // when no printout came.
        ASSERT_EQ(dialogs.printouts.size(), 1);
        const std::vector<PdfPage> pages = read_pdf(dialogs.printouts.first());
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages[0].size, a4_landscape);
        for (const QString& text : texts)
            EXPECT_TRUE(pages[0].text.contains(text)) << text << " is not in\n" << pages[0].text;
    }
};

// Three windows are open at once, and the last one opened has put another car in app.Obj_Report.
// Each printout must follow its own window: the day with its two-hour zoom, the braking window
// with its second event.
TEST_F(GraphPrinting, EachWindowPrintsWhatItShowsWhateverWasOpenedSince)
{
    app.Obj_Config.U_Name = "Hill Buses";
    save(day_of("240305"));
    save_second_record(database, {"1001", "2002", "240315", "001530", "0A1420"});

    auto& day = open_day("240305");
    click(day, "Option1_1");
    click(day, "Command1_1");
    auto& braking = app.windows().load<frmReport_QuickBrake>();
    press(braking, Qt::Key_PageUp);
    app.Obj_Report = {.car_code = "1001", .Driver_Code = "2002", .Start_Date = "240315001530"};
    ASSERT_TRUE(open_second_graph(app));

    expect_printout(app.windows().load<frmReport_SecOperation>(), "Command1_3",
                    {"Speed for 1 hour before stop", "Vehicle number : 1001", "2024-03-15", "23 : 15 : 32"});
    app.windows().Child_Show(braking);
    expect_printout(braking, "Command1_0",
                    {"Detailed Speed analysis", "Vehicle number : 0001", "03Month05Day 00Time00Minute10Second",
                     "Brake time 03-05 00:00:10", "Speed before brake 40 Km/h"});
    app.windows().Child_Show(day);
    expect_printout(day, "Command1_3",
                    {"Operation Analysis", "Vehicle number : 0001", "Driver name :Kim", "Hill Buses", "2024-03-05",
                     "9Time", "Operation time 08 : 01", "Total Operating distance 180"});
}

TEST_F(GraphPrinting, TheMarksWindowsPrintTheirOwnPeriod)
{
    save(day_of("240305", 50));
    database.execute("UPDATE D_D1 SET D_F8 = 4000, D_F16 = '500'");
    const Cls_Report selection{.Driver_Code = "0007", .Start_Date = "20240301", .End_Date = "20240310"};

    app.Obj_Report = selection;
    ASSERT_TRUE(open_average_marks_graph(app));
    // Emptied after opening, so a printout that read the shared selection would lose its driver
    // and dates.
    app.Obj_Report = {};
    expect_printout(app.windows().load<frmReport_AvgDay>(), "Command1_0",
                    {"Graph of average marks", "Beginning date : 2024-03-01", "2024-03-10", "Total average marks 500.0",
                     "Number of search days 10"});

    app.Obj_Report = selection;
    ASSERT_TRUE(open_daily_marks_graph(app));
    app.Obj_Report = {};
    // Changed while the window is open: printing works the marks out again from 900, and 900 - 22
    // = 878 is also stored in the day's row.
    app.Obj_Config.B_Val2 = 900;
    auto& window = app.windows().load<frmReport_DayAVG>();
    expect_printout(window, "Command1_0", {"Daily Graph of marks", "Driver Code : 0007", "Average marks 878"});
    EXPECT_EQ(database.value("SELECT D_F16 FROM D_D1").value(), "878");

    app.Obj_Config.B_Val2 = 800;
    // If the new marks can't be stored, a message appears and nothing is printed; the one printout
    // counted below is the earlier one.
    break_writes_to("D_D1");
    click(window, "Command1_0");
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(dialogs.printouts.size(), 1);
}

TEST_F(GraphWindows, AllFitTheMainWindowInEveryLanguage)
{
    add_sample_fleet();
    // The first eight characters of the key are dropped, and the rest serves as Start_Date for the
    // second graph.
    const QString stop = database.value("SELECT substr(min(D_F1), 9) FROM D_S1").value();
    // Adding 0 makes the comparison numeric even if the column holds text.
    const QString braked = database.value("SELECT min(D_F1) FROM D_D1 WHERE D_F11 + 0 > 0").value();

    for (const Language language : {Language::Korean, Language::Chinese, Language::English}) {
        // The language has to be installed before the windows are opened. Each pass closes them at
        // its end, so the next one opens them again with the new texts.
        install_language(language);
        app.Obj_Config.C_RPM = language != Language::Chinese;
        app.Obj_Report = {.car_code = "0101", .Driver_Code = "0501", .Start_Date = "20240301", .End_Date = "20240310"};
        open_daily_marks_graph(app);
        open_average_marks_graph(app);
        open_operation_graph(app);
        open_braking_graph(app, load_day(database, DayKey::from_text(braked), app.Obj_Config), app.Obj_Report);
        app.Obj_Report.Start_Date = stop;
        open_second_graph(app);

        for (const QString name : {"frmReport_SecOperation", "frmReport_QuickBrake", "frmReport_Operation",
                                   "frmReport_AvgDay", "frmReport_DayAVG"}) {
            ChildWindow* window = app.windows().find(name);
            ASSERT_NE(window, nullptr) << name;
            EXPECT_LE(window->minimumSizeHint().width(), 1130) << name;
            EXPECT_LE(window->minimumSizeHint().height(), 570) << name;
            const QString picture = name + '_' + QString::number(static_cast<int>(language));
            screenshot(*window, picture);
            // The cast keeps windows without zoom options out of this loop. For the others, each
            // round returns to the full range and sets the cursor before it picks an option, so no
            // picture depends on the one before.
            for (int option = 3; option >= 0 && dynamic_cast<ZoomWindow*>(window); --option) {
                click(*window, "Option1_4");
                click_at(static_cast<GraphWindow&>(*window), {6200, 3000});
                click(*window, QString("Option1_%1").arg(option));
                screenshot(*window, picture + "_zoom" + QString::number(option));
            }
            window->close();
        }
    }
}

} // namespace
} // namespace fenro
