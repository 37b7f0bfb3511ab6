#include "evaluation/frm_car_condition.h"
#include "shell/damaged_day.h"
#include "support/controls.h"
#include "support/program_test.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "views/frm_daydrive.h"
#include "views/frm_daystatus.h"
#include "views/frm_report_avg_day.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct DamagedMarks : ProgramTest {
    DamagedMarks() { show_area(); }

    void add_day(const QString& key, const SqlValue& mark)
    {
        save_pack_day(database, ten_minutes_over_the_limit(key), app.Obj_Inspection, app.criteria());
        database.update("D_D1", {{"D_F1", key}, {"D_F16", mark}});
    }

    /// The given cells of each filled line, with blanks between them.
    static QStringList cells_of(const QWidget& window, std::initializer_list<int> columns)
    {
        QStringList lines;
        for (const QString& line : filled_lines(window)) {
            QStringList cells;
            for (const int column : columns)
                cells << line.section('|', column, column);
            lines << cells.join(' ');
        }
        return lines;
    }
};

// Car 0001 has a damaged mark on the 5th and 900 on the 6th; cars 0002 and 0003 have 900 and 950 on the 5th. A mark
// that is no number counts in no mean, is shown as none and comes last among the marks of its date.
TEST_F(DamagedMarks, AStoredMarkIsReadAlikeInEveryListMeanAndGraph)
{
    add_day("00010011240305", std::nullopt);
    add_day("00010011240306", "900");
    add_day("00020012240305", "900");
    add_day("00030013240305", "950");

    auto& ranking = open<frm_CarCondition>();
    choose(ranking, "Combo4", "2024/03");
    choose(ranking, "Combo2", Text::AverageMarks);
    auto& daily_list = open<Frm_daydrive>();
    type(daily_list, "TDBDate1", "03052024");
    choose(daily_list, "Combo2", Text::AverageMarks);
    app.Obj_Report = {.Start_Date = "20240301", .End_Date = "20240310"};

    const struct {
        std::optional<QString> stored;
        /// Each car's mean in the order of the ranking, then the average row's.
        const char* ranked;
        /// The day's cell in the ranking's day list.
        const char* listed;
        /// The cars of the 5th in the order of their stored marks.
        const char* by_mark;
        /// The average of every day's mark in the average marks graph.
        const char* average;
    } cases[] = {
        {"700x", "0001 900|0002 900|0003 950| 916.7", "", "0002 0003 0001", "916.7"},
        {"8e2", "0001 900|0002 900|0003 950| 916.7", "", "0002 0003 0001", "916.7"},
        {std::nullopt, "0001 900|0002 900|0003 950| 916.7", "", "0002 0003 0001", "916.7"},
        {"", "0001 900|0002 900|0003 950| 916.7", "", "0002 0003 0001", "916.7"},
        {"   ", "0001 900|0002 900|0003 950| 916.7", "", "0002 0003 0001", "916.7"},
        {" 850", "0001 875|0002 900|0003 950| 908.3", "850", "0001 0002 0003", "900.0"},
        {"085", "0001 492|0002 900|0003 950| 780.7", "85", "0001 0002 0003", "708.8"},
    };
    for (const auto& c : cases) {
        const std::string name = c.stored ? '"' + c.stored->toStdString() + '"' : "NULL";
        database.update("D_D1", {{"D_F1", "00010011240305"}, {"D_F16", c.stored}});

        click(ranking, "SSCommand1");
        EXPECT_EQ(cells_of(ranking, {1, 7}).join('|'), QString(c.ranked)) << name;
        click_cell(control<TextGrid>(ranking, "VSFlexGrid1"), 0, 8);
        EXPECT_THAT(cells_of(*app.windows().find<frm_daystatus>(), {0, 7}),
                    ElementsAre(QString("24-03-05 ") + c.listed, "24-03-06 900"))
            << name;

        click(daily_list, "SSCommand1");
        EXPECT_EQ(cells_of(daily_list, {1}).join(' '), QString(c.by_mark)) << name;

        ASSERT_TRUE(open_average_marks_graph(app));
        auto& graph = app.windows().load<frmReport_AvgDay>();
        EXPECT_EQ(graph.values().value(0), QString(c.average)) << name;
        if (c.stored == "700x") {
            screenshot(ranking, "damaged_mark_ranking");
            screenshot(graph, "damaged_mark_average_marks");
        }
    }
    EXPECT_THAT(messages(), ElementsAre());
}

} // namespace
} // namespace fenro
