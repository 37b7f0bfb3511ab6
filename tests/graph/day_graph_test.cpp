/*
 * Checks the day graph and the hour graph in three stages: the layout that divides a surface into
 * bands, the analysis that turns a day record into segments, idle runs and totals, and the
 * drawing. Drawing goes to a Surface that records each shape, and the drawing call returns the
 * layout it used, so expected positions are computed from that same layout. Day data is indexed by
 * minute from 0, hour data by second from 1. The last tests of the frame compare texts and lines
 * with one another instead of with fixed positions, so that they hold for different languages,
 * zooms and targets.
 */
#include "graph/day_drawing.h"
#include "graph/second_graph.h"
#include "sample/sample_day.h"
#include "support/drawn_texts.h"
#include "support/testing.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr QSizeF window_scale(13215, 5235);
const Cls_Config with_sensor{.C_RPM = true};

// A value for the minutes first to last, both included.
struct Stretch {
    int first;
    int last;
    int value;
};

MinuteValues minutes(std::initializer_list<Stretch> stretches)
{
    MinuteValues values{};
    // Stretches are laid down in order, so a later one overwrites an earlier one where they
    // overlap. The end of the range is formed by adding 1 to a pointer, which keeps the index
    // itself at 1439 or below for a stretch that reaches the end of the day.
    for (const Stretch& stretch : stretches)
        std::fill(&values[stretch.first], &values[stretch.last] + 1, stretch.value);
    return values;
}

// A day from 08:00 to 10:00, the minutes 480 to 600. Speeds are in km/h and distances in tenths of
// a km, with 80 added in an idle minute. The distance of 777 is one that no test's minutes add up
// to, so it shows whether the analysis replaced it.
DayRecord day_from_eight(std::initializer_list<Stretch> speeds, std::initializer_list<Stretch> distances = {})
{
    return {.StartDay = "240305",
            .StartTime = "0800",
            .StartSec = "00",
            .EndTime = "1000",
            .EndSec = "59",
            .Distance = "000777",
            .Sec_Data = hex_pairs(minutes(speeds)),
            .Sec_Distance_Data = decimal_groups(minutes(distances), 2),
            .speed_limit = 80};
}

// Keeps the order of drawing, so at(0) is the first shape of that kind and colour.
template <class Kind>
std::vector<Kind> drawn_in(const Surface& surface, Colour colour)
{
    std::vector<Kind> items = surface.drawn<Kind>();
    std::erase_if(items, [=](const Kind& item) { return item.pen.colour != colour; });
    return items;
}

TEST(GraphLayout, DividesTheSurfaceIntoBands)
{
    // With 7 units a minute the plot is 7 * 1440 = 10080 wide and ends at 1850 + 10080 = 11930.
    const GraphLayout day = Graph_Init(window_scale, with_sensor);
    EXPECT_THAT((std::array{day.Graph_Label_X, day.Graph_Left, day.Graph_X_Step, day.Graph_Right}),
                ElementsAre(66, 1850, 7, 11930));
    // The bands share their edges: 0 rpm lies where the speed band begins, and 0 km/h where the
    // distance band begins. Make_Y_R counts in hundreds of rpm. Values beyond a scale stop at its
    // edge: 200 km/h lies at the height of 180, and 12 km at the height of 10.
    const std::pair<double, double> heights[] = {{day.Graph_Top, 261.75},     {day.Make_Y_R(31), 579.59},
                                                 {day.Make_Y_R(15), 1056.35}, {day.Make_Y_R(0), 1533.11},
                                                 {day.Make_Y(200), 1533.11},  {day.Make_Y(90), 2963.38},
                                                 {day.Make_Y(0), 4393.66},    {day.Make_Y_D(12), 4393.66},
                                                 {day.Make_Y_D(5), 4552.58},  {day.Make_Y_D(0), 4711.5}};
    for (const auto& [y, expected] : heights)
        EXPECT_NEAR(y, expected, 0.01);

    // The zoom gives its length, its start and its end, here the minutes 4 to 19 of the hour.
    // Make_X takes seconds, so the end of minute 19 falls on the right edge of the plot.
    const GraphLayout hour = Graph_Init_360(window_scale, {}, {Out_Direction::FullPage, Zoom{15, 4, 19}});
    EXPECT_EQ(hour.Graph_Label_X, 132);
    EXPECT_EQ(hour.Make_X(19 * 60), 12650);
    // Without an RPM sensor the RPM band has no height, and the speed band follows the status
    // strip directly.
    EXPECT_EQ(hour.Graph_Speed_Top, hour.Graph_Status_Base);
    EXPECT_NEAR(hour.Graph_Top, 921.36, 0.01);

    const GraphLayout form = Graph_Init({10335, 3945}, {}, {Out_Direction::InsidePage});
    EXPECT_EQ(form.Graph_Right, 1157 + 4 * 1440);
    EXPECT_NEAR(form.Graph_Bottom, 3843.02, 0.01);
}

TEST(DayGraph, CutsTheDayIntoSegments)
{
    // A segment reads as start, end, length, first minute, last minute, kind (0 driving, 1
    // resting) and km. Minutes count from 481, the one after the start, so the first case has 539
    // - 481 + 1 = 59 minutes, then 11 of rest, then 50, which together make the 120 from 08:00 to
    // 10:00. Its rest is kept because it lasts eleven minutes, one more than the stop in the
    // second case. In the last case 255 means no reading, so there is nothing to cut.
    const struct {
        DayRecord day;
        QStringList segments;
        std::array<int, 3> driving_resting_total;
    } cases[] = {
        {day_from_eight({{480, 539, 30}, {551, 599, 30}}, {{480, 539, 5}, {551, 599, 5}}),
         {"08:00 08:59 00:59 481 539 0 30.0", "09:00 09:10 00:11 540 550 1 0.0", "09:11 10:00 00:50 551 600 0 24.5"},
         {109, 11, 120}},
        // A stop of ten minutes is still driving.
        {day_from_eight({{480, 539, 30}, {550, 599, 30}}), {"08:00 10:00 02:00 481 600 0 0.0"}, {120, 0, 120}},
        // Four moving minutes are not driving; five are.
        {day_from_eight({{490, 493, 30}, {500, 504, 30}, {506, 599, 30}}),
         {"08:00 08:19 00:19 481 499 1 0.0", "08:20 10:00 01:41 500 600 0 0.0"},
         {101, 19, 120}},
        // A stop that begins too near the end to last leaves the day's end to the last movement.
        {day_from_eight({{480, 590, 30}, {599, 599, 30}}), {"08:00 09:59 01:59 481 599 0 0.0"}, {119, 0, 119}},
        // A short stop that runs into those last minutes is still driving, up to the end.
        {day_from_eight({{480, 588, 30}, {598, 599, 30}}), {"08:00 10:00 02:00 481 600 0 0.0"}, {120, 0, 120}},
        {day_from_eight({{480, 1439, 255}}), {}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        const DayGraph graph = analyse_day(c.day, {});
        QStringList segments;
        for (const Segment_Record& s : graph.Segment_List)
            segments << QStringList{s.Seg_Start_Text,
                                    s.Seg_End_Text,
                                    s.Seg_Time_Text,
                                    QString::number(s.Seg_Start_Minute),
                                    QString::number(s.Seg_End_Minute),
                                    s.Seg_Kind,
                                    s.Seg_Distance}
                            .join(' ');
        EXPECT_EQ(segments, c.segments);
        EXPECT_EQ((std::array{graph.Sum_DriveTime, graph.Sum_BDriveTime, graph.Total_Time}), c.driving_resting_total);
    }
}

TEST(DayGraph, FindsIdleRunsAndSumsTheDistanceHoweverOftenItIsAnalysed)
{
    const DayRecord day = day_from_eight(
        {{485, 486, 50}}, {{0, 1, 80}, {480, 484, 80}, {485, 485, 85}, {486, 486, 12}, {1430, 1439, 80}});
    // The second analysis starts from a day whose distance is already filled in; adding to it
    // instead of summing afresh would give 34 tenths and not 17.
    const DayGraph graph = analyse_day(analyse_day(day, {}).day, {});

    QStringList runs;
    for (const Stop_Record& run : graph.Stop_List)
        runs << run.Stop_Start_Text + ' ' + run.Stop_End_Text + ' ' + run.Stop_Time_Text;
    // The run over the minutes 480 to 484 is given from the minute before it, 07:59. The run at
    // the start of the day has no minute before it and begins at 00:00.
    EXPECT_THAT(runs, ElementsAre("00:00 00:01 00:02", "07:59 08:04 00:05", "23:49 23:58 00:09"));
    EXPECT_EQ(graph.day.Distance, "000017");
    // The distance grows along the day: 85 adds 0.5 km in minute 485 and 12 adds 1.2 km in the
    // next, 1.7 in all. Minutes outside 0 to 1439 give 0.
    EXPECT_THAT((std::array{graph.Distance_Search(-1), graph.Distance_Search(485), graph.Distance_Search(1439),
                            graph.Distance_Search(1440)}),
                ElementsAre(0, 0.5, 1.7, 0));
    // With no distances by the minute, the total that came with the day is kept.
    EXPECT_EQ(analyse_day(day_from_eight({}), {}).day.Distance, "000777");
}

TEST(DayGraph, EstimatesTheSecondsThatTheRecorderDidNotGive)
{
    // Seconds of 00 and 59 are treated as not given and are estimated from distance and speed: 0.5
    // km at 50 km/h take some 36 seconds, so the day starts about that long before 08:01 and ends
    // about that long after 10:00. At 0.7 km the 00 and 59 stay. A start second of 12 is kept as
    // it is, and an empty end second leaves the time at hours and minutes.
    const struct {
        const char *start_second, *end_second;
        int tenths_km;
        const char *start, *end;
    } cases[] = {{"00", "59", 5, "080023", "100037"},
                 {"00", "59", 7, "080000", "100059"},
                 {"00", "59", 0, "080000", "100000"},
                 {"12", "", 5, "080012", "1000"}};
    for (const auto& c : cases) {
        DayRecord day = day_from_eight({{480, 599, 50}}, {{480, 599, c.tenths_km}});
        day.StartSec = c.start_second;
        day.EndSec = c.end_second;
        const DayGraph graph = analyse_day(day, {});
        EXPECT_EQ(graph.TStartTime, c.start);
        EXPECT_EQ(graph.TEndTime, c.end);
    }
}

// 24:00 is the day's minute 1440, and no second lies after it. A day may even start there, with nothing to cut.
TEST(DayGraph, TheEndOfTheDayIsItsMinute1440)
{
    DayRecord day = day_from_eight({{480, 1439, 50}}, {{480, 1439, 5}});
    day.EndTime = "2400";
    DayGraph graph = analyse_day(day, with_sensor);
    EXPECT_EQ(graph.end_minute, 1440);
    // The same speed and distance gave an end second of 37 in the test above; here it has to stay
    // 00.
    EXPECT_EQ(graph.TEndTime, "240000");
    EXPECT_EQ(graph.Segment_List.back().Seg_End_Minute, 1440);

    day.StartTime = "2400";
    // Engine readings for the whole day make the drawing below handle an engine curve that would
    // start at minute 1440.
    day.Sec_RPM_Data = hex_pairs(minutes({{0, 1439, 15}}));
    graph = analyse_day(day, with_sensor);
    EXPECT_EQ(graph.start_minute, 1440);
    EXPECT_EQ(graph.TStartTime, "240000");
    EXPECT_EQ(graph.Sum_DriveTime, 0);
    Surface surface(window_scale);
    const GraphLayout at = DB_1440_DB(graph, surface, with_sensor);
    EXPECT_EQ(Current_Point(graph, at), std::nullopt);
}

TEST(DayDrawing, DrawsTheCurvesTheStatusStripAndTheCursorMark)
{
    // Idle from 08:02 to 08:04, 4 km in each other minute; the engine runs on past midnight.
    DayRecord day = day_from_eight({{480, 481, 90}, {485, 486, 90}}, {{480, 486, 40}, {481, 484, 80}, {485, 485, 90}});
    // An end time before the start time, with no end date set, means the following day.
    day.EndTime = "0030";
    day.Sec_RPM_Data = hex_pairs(minutes({{480, 1439, 15}}));
    const DayGraph graph = analyse_day(day, with_sensor);
    Surface surface(window_scale);
    const GraphLayout at = DB_1440_DB(graph, surface, with_sensor, {.Line_Base = 6000});

    const QPolygonF speeds = drawn_in<DrawnPolyline>(surface, 0xC00000).at(0).points;
    // Seven minutes, 480 to 486, between two points on the base line that close the curve. The
    // last of these lies at minute 487, at 1850 + 7 * 487 = 5259.
    ASSERT_EQ(speeds.size(), 9);
    EXPECT_EQ(speeds[0], QPointF(5210, at.Graph_Speed_Base));
    EXPECT_EQ(speeds[1], QPointF(5210, at.Make_Y(90)));
    EXPECT_EQ(speeds[8], QPointF(5259, at.Graph_Speed_Base));
    // The cursor starts one minute after the start of the day, at 1850 + 7 * 481.
    EXPECT_EQ(Current_Point(graph, at), 5217);

    const QRectF idle = drawn_in<DrawnBox>(surface, 0x0000FF).at(0).area;
    // The idle box runs from minute 481 to 484, 3 * 7 = 21 units, and the driving box takes over
    // at 5238 without a gap.
    EXPECT_EQ(idle, QRectF(5217, at.status_middle() - 25, 21, 50));
    EXPECT_EQ(drawn_in<DrawnBox>(surface, 0xC00000).at(0).area, QRectF(5238, idle.top(), 14, 50));

    const QPolygonF engine = drawn_in<DrawnPolyline>(surface, 0xC000C0).at(0).points;
    EXPECT_EQ(engine.first(), QPointF(5210, at.Graph_Speed_Top));
    // The right edge of the plot is midnight, where the curve stops although the engine runs on to
    // 00:30.
    EXPECT_EQ(engine.last().x(), 11930);
    EXPECT_EQ(drawn_in<DrawnLine>(surface, 0x800080).at(0).from, QPointF(1850, at.Make_Y(80)));
    EXPECT_EQ(drawn_in<DrawnLine>(surface, 0x0000FF).at(0),
              (DrawnLine{{6000, at.Graph_Top}, {6000, at.Graph_Bottom}, {0x0000FF, 1, LineStyle::Dashed}}));
}

TEST(DayDrawing, TheEngineRunsPastMidnightOnlyOnADayThatEndsOnTheNextDate)
{
    // A day from 08:00 to 10:00, and the last minute of its engine curve.
    const std::pair<const char*, int> cases[] = {
        {"240305", 600}, {"240306", 1440}, {"250301", 600}, {"240304", 600}, {"", 600}};
    for (const auto& [end_day, last_minute] : cases) {
        DayRecord day = day_from_eight({{480, 481, 90}}, {{480, 481, 40}});
        day.EndDay = end_day;
        // The engine has readings in every minute, so only the end of the day can cut the curve
        // short. An end date a year later or a day earlier must not count as the next date.
        day.Sec_RPM_Data = hex_pairs(minutes({{0, 1439, 15}}));
        Surface surface(window_scale);
        const GraphLayout at = DB_1440_DB(analyse_day(day, with_sensor), surface, with_sensor);
        EXPECT_EQ(drawn_in<DrawnPolyline>(surface, 0xC000C0).at(0).points.last().x(), at.Make_X(last_minute))
            << end_day;
    }
}

TEST(DayDrawing, TheDistanceTurnsAtEveryTenKilometres)
{
    Surface surface(window_scale);
    const GraphLayout at = DB_1440_DB(analyse_day(day_from_eight({{480, 484, 90}}, {{480, 484, 40}}), {}), surface, {});

    QPolygonF expected;
    // Each minute adds 4 km, and the curve folds back at 10 instead of leaving its band: 4, 8,
    // then 12 is drawn as a turn at 10 and a fall to 8, 16 as 4, and 20 as 0. The turn gets a
    // point of its own at the same minute, or the curve would miss its peak.
    for (const auto& [minute, level] :
         {std::pair{480, 0}, {480, 4}, {481, 8}, {482, 10}, {482, 8}, {483, 4}, {484, 0}, {485, 0}})
        expected << QPointF(1850 + 7 * minute, at.Make_Y_D(level));
    EXPECT_EQ(drawn_in<DrawnPolyline>(surface, 0x008000).at(0).points, expected);
}

TEST(DayDrawing, OneHourIsShownAsBarsThatStayOnThePlot)
{
    const DayGraph graph = analyse_day(day_from_eight({{480, 599, 30}}, {{480, 599, 85}}), {});
    Surface surface(window_scale);
    const GraphLayout at = DB_1440_DB(graph, surface, {}, {.zoom = Zoom{1, 8, 9}});

    const std::vector<DrawnBox> boxes = drawn_in<DrawnBox>(surface, 0xC00000);
    // One bar for each minute from 480 to 540, both ends included, and one box of the same colour
    // in the status strip.
    ASSERT_EQ(boxes.size(), 61 + 1);
    // An hour gives each minute 10080 / 60 = 168 units, with a bar reaching 35 to either side. The
    // first and the last bar are cut in half at the edges of the plot.
    EXPECT_EQ(boxes[0].area, QRectF(QPointF(1850, at.Make_Y(30)), QPointF(1885, at.Graph_Speed_Base)));
    EXPECT_EQ(boxes[1].area.left(), 1850 + 168 - 35);
    EXPECT_EQ(boxes[60].area.right(), 11930);
    EXPECT_EQ(boxes[61].area.right(), 11930) << "the status strip";
    // The cursor would start at 08:01, which is not in a view from 10:00 to 12:00.
    EXPECT_EQ(Current_Point(graph, Graph_Init(window_scale, {}, {.zoom = Zoom{2, 10, 12}})), std::nullopt);
}

TEST(GraphFrame, LabelsTheZoomAndTheScales)
{
    Surface surface(window_scale);
    DB_1440_DB(analyse_day(day_from_eight({}), {}), surface, with_sensor, {.zoom = Zoom{2, 9, 11}});
    EXPECT_THAT(texts_of(surface), IsSupersetOf({"2024-03-05", "9Time", "10Minute", "10Time", "11Time", "2500", "500",
                                                 "170", "10", "5", "R.P.M"}));
    // Once for 9:50 and once for 10:50.
    EXPECT_EQ(texts_of(surface).count("50Minute"), 2);

    // An RPM band that ends between two grid lines must not shift the speed scale.
    surface.clear();
    const GraphLayout at = DB_1440_DB({}, surface, {.C_RPM = true, .Graph_Max_Speed = 120, .Graph_Max_Rpm = 3200});
    // The recording was cleared before this drawing, so the index of the text is also its index
    // among the drawn texts.
    EXPECT_NEAR(surface.drawn<DrawnText>().at(texts_of(surface).indexOf("100")).at.y(), at.Make_Y(100), 0.01);

    surface.clear();
    DB_1440_DB(analyse_day(day_from_eight({}), {}), surface, {.Graph_Max_Speed = 80});
    EXPECT_THAT(texts_of(surface), Not(Contains("R.P.M")));
    // The limit of 80 equals the top of the scale here, and a limit there gets no line.
    EXPECT_TRUE(drawn_in<DrawnLine>(surface, 0x800080).empty());
}

TEST(GraphFrame, TheRpmAndSpeedLinesAreCountedTogetherFromTheTopOfTheRpmBand)
{
    // CInt((RPM band units + top speed) / 10 - 1) lines, of which the RPM band takes its units \ 10 and labels all but
    // the last; ties go to the even count.
    const struct {
        int top;
        int rpm;
        QStringList speeds;
        QStringList rpms;
    } cases[] = {
        {60, 0, {"50", "40", "30", "20", "10"}, {}},
        {62, 0, {"52", "42", "32", "22", "12"}, {}},
        {62, 3000, {"52", "42", "32", "22", "12"}, {"2500", "2000", "1500", "1000", "500"}},
        {65, 0, {"55", "45", "35", "25", "15", "5"}, {}},
        {75, 0, {"65", "55", "45", "35", "25", "15"}, {}},
        {65, 3500, {"55", "45", "35", "25", "15"}, {"3000", "2500", "2000", "1500", "1000", "500"}},
    };
    // A steady 50 km/h. The limit of 80 lies above every top speed in the cases, so no limit line
    // is counted among the grid lines.
    const SecondGraph hour({.Sec_Sec_Data = QString("32").repeated(seconds_per_hour)}, 80);
    for (const auto& c : cases) {
        const Cls_Config config{.C_RPM = c.rpm > 0, .Graph_Max_Speed = c.top, .Graph_Max_Rpm = std::max(c.rpm, 1)};
        for (const Out_Direction target : {Out_Direction::Screen, Out_Direction::InsidePage, Out_Direction::FullPage})
            for (const bool day : {true, false}) {
                SCOPED_TRACE(testing::Message() << c.top << " km/h, " << c.rpm << " rpm, target " << int(target)
                                                << (day ? ", day" : ", hour"));
                Surface surface(window_scale);
                const GraphLayout at =
                    day ? DB_1440_DB({}, surface, config, {target}) : DB_3600_DB(hour, surface, config, {target});
                const std::vector<double> lines =
                    rulings_between(surface, at.Graph_Left, at.Graph_Speed_Top, at.Graph_Speed_Base);
                ASSERT_EQ(lines.size(), c.speeds.size());
                for (qsizetype i = 0; i < c.speeds.size(); ++i)
                    EXPECT_NEAR(lines[i], at.Make_Y(c.speeds[i].toInt()), 0.01) << c.speeds[i];
                // The grid must be the same for each target, but its numbers are compared on the
                // screen only.
                if (target != Out_Direction::Screen)
                    continue;

                EXPECT_EQ(numbers_between(surface, at.Graph_Left, at.Graph_Speed_Top, at.Graph_Speed_Base), c.speeds);
                EXPECT_EQ(numbers_between(surface, at.Graph_Left, at.Graph_Status_Base, at.Graph_Speed_Top), c.rpms);
                // Each ends one "0" left of the plot, and is centred on its line.
                for (const DrawnText& number : surface.drawn<DrawnText>()) {
                    const QRectF bounds = surface.bounds(number);
                    const int value = number.text.toInt();
                    const bool rpm = c.rpms.contains(number.text);
                    // Passes over texts right of the scale, texts below the speed band, and texts
                    // that are no number of either scale.
                    if (bounds.right() > at.Graph_Left || bounds.bottom() > at.Graph_Speed_Base ||
                        (!rpm && !c.speeds.contains(number.text)))
                        continue;
                    EXPECT_NEAR(bounds.right(), at.Graph_Left - surface.text_width("0", Font{8}), 0.01) << value;
                    EXPECT_NEAR(bounds.center().y(), rpm ? at.Make_Y_R(value / 100) : at.Make_Y(value), 0.01) << value;
                }
            }
    }
}

TEST(GraphFrame, TheTitlesStandLeftOfTheMiddleOfTheLabelColumn)
{
    install_language(Language::Korean);
    Surface surface(window_scale);
    const GraphLayout at = DB_1440_DB({}, surface, with_sensor);
    // Each title begins a share of its own width left of this middle: at 0.7, three tenths of it
    // stand to the right. The cases hold as long as the title fits the column; the next test
    // covers titles that do not.
    const double middle = (at.Graph_Label_X + at.Graph_Left) / 2;
    const double speeds = (at.Graph_Speed_Top + at.Graph_Speed_Base) / 2;
    const double line = surface.text_height(Font{8});
    const struct {
        QString title;
        double share_left;
        double top;
    } cases[] = {
        {Text::OperationStatus.str(), 0.7, at.status_middle() - line / 2},
        {Text::DrivingSpeed.str(), 0.7, speeds - line},
        {"(Km/h)", 0.7, speeds + line},
        {Text::TotalDrivingDistance.str(), 0.6, (at.Graph_Speed_Base + at.Graph_Bottom) / 2 - line / 2},
        {"R.P.M", 0.7, (at.Graph_Status_Base + at.Graph_Speed_Top) / 2 - line / 2},
    };
    const std::vector<DrawnText> texts = surface.drawn<DrawnText>();
    for (const auto& c : cases) {
        const auto title = std::ranges::find(texts, c.title, &DrawnText::text);
        ASSERT_NE(title, texts.end()) << c.title;
        EXPECT_EQ(title->font, Font{8}) << c.title;
        const QRectF bounds = surface.bounds(*title);
        EXPECT_NEAR(bounds.left(), middle - c.share_left * surface.text_width(c.title, Font{8}), 0.01) << c.title;
        EXPECT_NEAR(bounds.top(), c.top, 0.01) << c.title;
    }

    // The distance band's one number begins 1.5 of its width left of the plot.
    const auto five = std::ranges::find_if(
        texts, [&](const DrawnText& text) { return text.text == "5" && text.at.y() < at.Graph_Bottom; });
    ASSERT_NE(five, texts.end());
    EXPECT_NEAR(surface.bounds(*five).left(), at.Graph_Left - 1.5 * surface.text_width("5", Font{8}), 0.01);
    EXPECT_NEAR(surface.bounds(*five).center().y(), at.Make_Y_D(5), 0.01);
}

TEST(GraphFrame, ATitleThatWouldCrossTheOutlineOrTouchANumberMovesOnlyAsFarAsItMust)
{
    const double gap = 0.5; // of a "0", between a title and the outline or a number
    {
        // In the daily report window, "Operation status" at 0.7 of its width left of the middle would cross the left
        // outline and leave the picture.
        Surface surface({10335, 3945});
        const GraphLayout at = DB_1440_DB({}, surface, with_sensor);
        const double width = surface.text_width(Text::OperationStatus.str(), Font{8});
        // Makes sure that the title really would cross the outline here, as the check below would
        // otherwise prove nothing about moving it.
        ASSERT_LT((at.Graph_Label_X + at.Graph_Left) / 2 - 0.7 * width, at.Graph_Label_X);
        const std::vector<DrawnText> texts = surface.drawn<DrawnText>();
        const auto title = std::ranges::find(texts, Text::OperationStatus.str(), &DrawnText::text);
        ASSERT_NE(title, texts.end());
        EXPECT_EQ(title->font, Font{8});
        const QRectF bounds = surface.bounds(*title);
        EXPECT_NEAR(bounds.left(), at.Graph_Label_X + gap * surface.text_width("0", Font{8}), 0.01);
        EXPECT_NEAR(bounds.center().y(), at.status_middle(), 0.01);
    }
    {
        // Inside a printed page, where the label column is narrow, "R.P.M" would touch the numbers of its band.
        install_language(Language::Korean);
        Surface surface({10335, 3945}, {785, 538});
        const GraphLayout at = DB_1440_DB({}, surface, with_sensor, {Out_Direction::InsidePage});
        const Font font{7};
        const std::vector<DrawnText> texts = surface.drawn<DrawnText>();
        const auto number = std::ranges::find(texts, "2000", &DrawnText::text);
        const auto title = std::ranges::find(texts, "R.P.M", &DrawnText::text);
        ASSERT_NE(number, texts.end());
        ASSERT_NE(title, texts.end());
        // The title may reach up to half a "0" before the number. Unmoved, its right end would be
        // at the middle plus 0.3 of its width, and the assertion below confirms that this is too
        // far.
        const double numbers_left = surface.bounds(*number).left() - gap * surface.text_width("0", font);
        ASSERT_GT((at.Graph_Label_X + at.Graph_Left) / 2 + 0.3 * surface.text_width("R.P.M", font), numbers_left);
        EXPECT_EQ(title->font, font);
        EXPECT_NEAR(surface.bounds(*title).right(), numbers_left, 0.01);
        EXPECT_NEAR(surface.bounds(*title).center().y(), (at.Graph_Status_Base + at.Graph_Speed_Top) / 2, 0.01);
    }
}

TEST(GraphFrame, TheLimitLineLiesAtItsSpeedDownToALimitOfZero)
{
    const GraphLayout at = Graph_Init(window_scale, {});
    // A limit of 0 is a real limit and lies on the base line, so it must not be taken for a
    // missing one. From the top of the scale on, 180 here, there is no line.
    const struct {
        int limit;
        std::optional<double> y;
    } cases[] = {{0, at.Graph_Speed_Base}, {80, at.Make_Y(80)}, {179, at.Make_Y(179)}, {180, std::nullopt}};
    for (const auto& [limit, y] : cases) {
        DayRecord day = day_from_eight({});
        day.speed_limit = limit;
        const SecondGraph hour({.Sec_Sec_Data = QString("32").repeated(seconds_per_hour)}, limit);
        Surface day_surface(window_scale);
        Surface hour_surface(window_scale);
        // Each pair refers to the surface that its second part draws on, so the checks see the
        // finished drawing.
        const std::pair<const Surface&, GraphLayout> graphs[] = {
            {day_surface, DB_1440_DB(analyse_day(day, {}), day_surface, {})},
            {hour_surface, DB_3600_DB(hour, hour_surface, {})}};

        for (const auto& [surface, drawn_at] : graphs) {
            const std::vector<DrawnLine> limits = drawn_in<DrawnLine>(surface, 0x800080);
            ASSERT_EQ(limits.size(), y ? 1 : 0) << limit;
            if (!y)
                continue;
            EXPECT_EQ(limits[0], (DrawnLine{{drawn_at.Graph_Left, *y}, {drawn_at.Graph_Right, *y}, {0x800080}}))
                << limit;
            // Drawn after the outline, so that it stays visible where it lies on it.
            const auto& drawing = surface.recording();
            const auto limit_line = std::ranges::find(drawing, Drawn(limits[0]));
            EXPECT_TRUE(std::none_of(limit_line, drawing.end(), [&](const Drawn& item) {
                const auto* line = std::get_if<DrawnLine>(&item);
                return line && line->pen.colour == window_text && line->from.y() == *y;
            })) << limit;
        }
    }
}

// Checks the texts on a surface against its edges, each other and the solid lines. Each text is
// compared with those drawn before it, which covers every pair once. An ellipsis also fails, since
// it would mean that a text was shortened to fit.
void expect_texts_apart(const Surface& surface)
{
    std::vector<QRectF> taken;
    for (const DrawnText& text : surface.drawn<DrawnText>()) {
        // An eighth of the height is taken off above and below, so that boxes of neighbouring
        // lines may touch where the letters do not.
        const double leading = surface.text_height(text.font) / 8;
        const QRectF ink = surface.bounds(text).adjusted(0, leading, 0, -leading);
        EXPECT_TRUE(QRectF({}, surface.scale()).contains(ink)) << text.text;
        EXPECT_FALSE(text.text.contains(u'…')) << text.text;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](const QRectF& other) { return other.intersects(ink); }))
            << text.text;
        // A straight line makes a rectangle without width or height, which intersects nothing; the
        // added 0.01 gives it an area. Dashed lines may pass through a text.
        EXPECT_TRUE(std::ranges::none_of(
            surface.drawn<DrawnLine>(),
            [&](const DrawnLine& line) {
                return line.pen.style == LineStyle::Solid &&
                       QRectF(line.from, line.to).normalized().adjusted(0, 0, 0.01, 0.01).intersects(ink);
            }))
            << text.text << " is struck through";
        taken.push_back(ink);
    }
}

TEST(GraphFrame, NoTextTouchesAnotherInAnyLanguageAtAnyZoom)
{
    const DayGraph day = analyse_day(sample::pack_day(0, {2024, 3, 5}), with_sensor);
    const SecondGraph hour(sample::last_hour(0, {2024, 3, 5}), 80);
    constexpr QSizeF report_scale(10335, 3945);
    constexpr QSizeF page(785, 538);

    for (const Language language : {Language::Korean, Language::Chinese, Language::English}) {
        install_language(language);
        // A top speed of 62 gives uneven numbers such as 52 and 42, whose places differ from those
        // of the usual 180.
        for (const int top : {180, 62})
            for (auto [surface, target] : {std::pair{Surface(report_scale), Out_Direction::Screen},
                                           {Surface(report_scale, page), Out_Direction::InsidePage},
                                           {Surface(window_scale, page), Out_Direction::FullPage}}) {
                DB_1440_DB(day, surface, {.C_RPM = true, .Graph_Max_Speed = top}, {target});
                expect_texts_apart(surface);
            }
        // Each zoom ends at 24:00, so two hours show 22 to 24 and the last label stands at the
        // right edge.
        for (const int hours : {1, 2, 6, 12, 24}) {
            Surface surface(window_scale);
            DB_1440_DB(day, surface, with_sensor, {.zoom = Zoom{hours, 24 - hours, 24}});
            expect_texts_apart(surface);
        }
        for (const int span : {1, 2, 15, 20, 30, 60}) {
            Surface surface(window_scale);
            DB_3600_DB(hour, surface, with_sensor, {.zoom = Zoom{span, 60 - span, 60}});
            expect_texts_apart(surface);
        }
    }
}

TEST(SecondGraph, TracesTheHourUnderItsOwnDate)
{
    // 1 + 1 + 3597 + 1 pairs fill the 3600 seconds: 10 km/h in second 1, no reading in second 2,
    // 50 up to second 3599 and 20 in the last. Seconds 0 and 3601 are outside and give 0, as does
    // the missing reading.
    const SecondGraph graph({.Sec_EndDay = "240315", .Sec_Sec_Data = "0AFF" + QString("32").repeated(3597) + "14"}, 80);
    EXPECT_THAT((std::array{graph.Speed_Search360(0), graph.Speed_Search360(1), graph.Speed_Search360(2),
                            graph.Speed_Search360(3600), graph.Speed_Search360(3601)}),
                ElementsAre(0, 10, 0, 20, 0));

    Surface surface(window_scale);
    GraphLayout at = DB_3600_DB(graph, surface, {});
    const QPolygonF trace = surface.drawn<DrawnPolyline>().at(0).points;
    // One point for each of the 3600 seconds and two on the base line. A second is 3 units wide,
    // so second 1 lies at 1853 and second 3600 at 1850 + 10800 = 12650.
    ASSERT_EQ(trace.size(), 3602);
    EXPECT_EQ(trace[0], QPointF(1853, at.Graph_Speed_Base));
    EXPECT_EQ(trace[3600], QPointF(12650, at.Make_Y(20)));
    EXPECT_EQ(trace[3601], QPointF(12650, at.Graph_Speed_Base));
    // The cursor starts at second 2, as 1850 + 3 * 2 = 1856.
    EXPECT_EQ(Current_Point360(at), 1856);
    EXPECT_THAT(texts_of(surface), IsSupersetOf({"2024-03-15", "0Minute", "30", "60Minute"}));

    surface.clear();
    at = DB_3600_DB(graph, surface, {}, {.zoom = Zoom{1, 59, 60}});
    // In a view of one minute a second is 180 units wide. The bar of second 3600 is centred on the
    // right edge, so only its left 15 units are drawn.
    EXPECT_EQ(drawn_in<DrawnBox>(surface, 0xC00000).back().area,
              QRectF(QPointF(12635, at.Make_Y(20)), QPointF(12650, at.Graph_Speed_Base)));

    surface.clear();
    DB_3600_DB({}, surface, {}, {.Line_Base = 2000});
    EXPECT_EQ(surface.recording().size(), 1);
}

TEST(SecondGraph, AMinuteIsShownAsBarsOfTheSecondsInsideIt)
{
    // 10 km/h in second 1; on this surface a second is 180 units wide and its bar 30.
    const SecondGraph graph({.Sec_Sec_Data = "0AFF" + QString("32").repeated(3597) + "14"}, 80);
    // The first minute has bars for the seconds 1 to 59, from 1850 + 180 - 15 = 2015 on; second 2
    // keeps its place among them with a speed of 0. A later minute also has a bar on its left
    // edge, which makes 60, but leaves the second on its right edge to the next minute.
    const struct {
        Zoom zoom;
        int bars;
        double first_left;
        double last_right;
    } cases[] = {
        {{1, 0, 1}, 59, 2015, 12485},
        {{1, 30, 31}, 60, 1850, 12485},
        // The stop's own second closes the hour with a half bar on the right edge.
        {{1, 59, 60}, 61, 1850, 12650},
    };
    for (const auto& c : cases) {
        Surface surface(window_scale);
        const GraphLayout at = DB_3600_DB(graph, surface, {}, {.zoom = c.zoom});
        const std::vector<DrawnBox> bars = drawn_in<DrawnBox>(surface, 0xC00000);
        ASSERT_EQ(bars.size(), c.bars) << c.zoom.Zoom_Time;
        EXPECT_EQ(bars.front().area.left(), c.first_left) << c.zoom.Zoom_Time;
        EXPECT_EQ(bars.back().area.right(), c.last_right) << c.zoom.Zoom_Time;

        // The trace rises from the base line in its first second.
        const std::vector<DrawnLine> rise = drawn_in<DrawnLine>(surface, 0xC00000);
        // Only the view that holds second 1 shows the rise, at 1850 + 180 = 2030.
        if (c.zoom.Zoom_Time == 0)
            EXPECT_THAT(rise, ElementsAre(DrawnLine{{2030, at.Graph_Speed_Base}, {2030, at.Make_Y(10)}, {0xC00000}}));
        else
            EXPECT_THAT(rise, testing::IsEmpty()) << c.zoom.Zoom_Time;
    }
}

} // namespace
} // namespace fenro
