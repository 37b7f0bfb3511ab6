/*
 * Holds the graphs to what they draw from sound settings when the stored or assigned figures are
 * damaged or extreme. every_graph draws four graphs from fixed records for two targets and reduces
 * them to a list of texts and line counts, so that two configurations can be compared with one
 * equality. The first test spoils one database column at a time and reads it back through
 * loaded(). The second assigns the members of Cls_Config directly, which leaves loading and its
 * checks out of the path.
 */
#include "graph/day_drawing.h"
#include "graph/marks_graph.h"
#include "graph/second_graph.h"
#include "support/drawn_texts.h"
#include "support/program_test.h"

#include <climits>

namespace fenro {
namespace {

using testing::HasSubstr;

constexpr QSizeF window_scale(13215, 5235);

/// The texts of every graph that the settings and the criteria draw, at the scale of a window.
QStringList every_graph(const Cls_Config& config)
{
    MinuteValues speeds{};
    // Minutes count from midnight, so 480 to 599 are 08:00 to 09:59, which matches the StartTime
    // and EndTime of the record below.
    std::fill_n(&speeds[480], 120, 60);
    MinuteValues distances{};
    std::fill_n(&distances[480], 120, 81);
    const DayRecord day = {.StartDay = "240305",
                           .StartTime = "0800",
                           .EndDay = "240305",
                           .EndTime = "1000",
                           .Sec_Data = hex_pairs(speeds),
                           .Sec_Distance_Data = decimal_groups(distances, 2),
                           .Sec_RPM_Data = hex_pairs(speeds),
                           .speed_limit = 80};
    const SecondRecord hour{"0001", "0007", "240305", "095959", QString("3C").repeated(seconds_per_hour)};
    const MarksTrend trend{{2024, 3, 1}, {2024, 3, 3}, {{{2024, 3, 2}, 850}}, 850};

    QStringList texts;
    for (const Out_Direction target : {Out_Direction::Screen, Out_Direction::InsidePage}) {
        Surface day_surface(window_scale);
        DB_1440_DB(analyse_day(day, config), day_surface, config, {target});
        Surface second_surface(window_scale);
        DB_3600_DB(SecondGraph(hour, 80), second_surface, config, {target});
        Surface line_surface(window_scale);
        Picture_Day_AVG_Base(trend, line_surface, config.criteria(), target);
        Surface bar_surface(window_scale);
        Picture_Avg_Day_Base(trend, bar_surface, config.criteria(), target);
        // The number of lines is kept beside the texts, so a grid that grows without new labels
        // still makes the lists differ.
        for (const Surface* surface : {&day_surface, &second_surface, &line_surface, &bar_surface})
            texts << texts_of(*surface) << QString::number(surface->drawn<DrawnLine>().size());
    }
    return texts;
}

struct GraphSettings : ProgramTest {
    GraphSettings() { database.execute("UPDATE S_D14 SET D_F15 = 1"); }

    Cls_Config loaded()
    {
        Cls_Config config;
        config.load_settings(database);
        config.load_criteria(database);
        return config;
    }
};

TEST_F(GraphSettings, ADamagedFigureIsReadAsItsDefaultAndEveryGraphIsDrawnAsWithIt)
{
    const Cls_Config sound = loaded();
    const QStringList drawn = every_graph(sound);
    const struct {
        const char* field;
        int (*figure)(const Cls_Config&);
    } figures[] = {
        {"S_D14.D_F17", [](const Cls_Config& config) { return config.Graph_Max_Speed; }},
        {"S_D14.D_F18", [](const Cls_Config& config) { return config.Graph_Max_Rpm; }},
        {"S_D14.D_F19", [](const Cls_Config& config) { return config.Rpm_Line_Count_X10; }},
        {"S_D14.D_F21", [](const Cls_Config& config) { return config.NonDrive_Minutes; }},
        {"S_D10.D_F2", [](const Cls_Config& config) { return config.criteria().standard_marks; }},
        {"S_D10.D_F15", [](const Cls_Config& config) { return config.criteria().lowest_graph_mark; }},
    };
    // Only one column is damaged at a time, because the graphs are compared with those of the
    // sound settings.
    for (const auto& [field, figure] : figures) {
        const QString table = QString(field).section('.', 0, 0);
        const QString column = QString(field).section('.', 1);
        const std::optional<QString> stored = database.value("SELECT " + column + " FROM " + table);
        // In turn: the largest 32-bit int, a number too big for one, one that fits but lies far
        // out of range, a negative number and no number at all.
        for (const char* damaged : {"2147483647", "3000000000", "300000000", "-1", "abc"}) {
            database.execute("UPDATE " + table + " SET " + column + " = ?", {damaged});
            // Set up before loaded(), since the warning is expected while the settings are read.
            // For the first column it must contain S_D14.D_F17 "abc", for example.
            LoggedWarnings logged;
            const Cls_Config config = loaded();
            // An assertion rather than an expectation: a figure that was not replaced ends the
            // test here, before every_graph draws with it.
            ASSERT_EQ(figure(config), figure(sound)) << field << ' ' << damaged;
            EXPECT_THAT(logged.take().join('\n').toStdString(),
                        HasSubstr(QString("%1 \"%2\"").arg(field, damaged).toStdString()));
            EXPECT_EQ(every_graph(config), drawn) << field << ' ' << damaged;
        }
        database.execute("UPDATE " + table + " SET " + column + " = ?", {stored});
    }
}

TEST_F(GraphSettings, FiguresMadeUpOutsideTheirRangeDrawNoMoreThanTheWidestAxes)
{
    Cls_Config widest = loaded();
    widest.Graph_Max_Speed = speed_axis_tops.highest;
    widest.Graph_Max_Rpm = rpm_axis_tops.highest;
    widest.B_Val2 = criteria_figures.highest;
    widest.B_Val15 = criteria_figures.lowest;
    Cls_Config beyond = widest;
    // The two ends of int also put the span between the highest and the lowest mark beyond what an
    // int can hold.
    beyond.Graph_Max_Speed = beyond.Graph_Max_Rpm = beyond.B_Val2 = INT_MAX;
    beyond.B_Val15 = INT_MIN;
    EXPECT_EQ(every_graph(beyond), every_graph(widest));
}

} // namespace
} // namespace fenro
