/*
 * Draws the minute before a recorded braking onto a recording surface and checks the shapes, texts
 * and speeds that come out. One day record holds the events one after another, 60 hex pairs of
 * speed and ten digits of time for each, and the event number picks its share.
 */
#include "graph/braking_graph.h"
#include "support/testing.h"

namespace fenro {
namespace {

constexpr QSizeF scale(11775, 5415);

/// Event 2 has 100, no reading, 220, and at the braking 30 km/h.
const DayRecord day{.StartDay = "240315",
                    .Brack_Buffer_Data = QString("11").repeated(60) + "64FFDC" + QString("00").repeated(56) + "1E",
                    .Brack_Time_Data = "031508000003151422050000000000"};

std::vector<QRectF> bars_of(const Surface& surface)
{
    std::vector<QRectF> bars;
    for (const DrawnBox& box : surface.drawn<DrawnBox>())
        if (box.pen.colour == 0xFF0000)
            bars.push_back(box.area);
    return bars;
}

TEST(BrakingGraph, DrawsABarForEachSecondWithASpeed)
{
    Surface surface(scale);
    const BrakingGraph graph = Quick_Brack_Graph(day, 2, surface);

    const std::vector<QRectF> bars = bars_of(surface);
    // The scale puts 0 at 5144.25 and rises 25.45 units per km/h, so 100 ends at 2599.2. The bar
    // for 220 stops at 54.15, the height of 200. Second 2 has no reading and no bar, so the second
    // top is that of second 3.
    const QPointF tops[] = {{2487.89, 2599.2}, {2753.67, 54.15}, {10328.36, 4380.74}};
    ASSERT_EQ(bars.size(), std::size(tops));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        EXPECT_NEAR(bars[i].center().x(), tops[i].x(), 0.01);
        EXPECT_NEAR(bars[i].top(), tops[i].y(), 0.01);
    }
    EXPECT_EQ(surface.drawn<DrawnText>().back().text, "Brake time : 03Month15Day 14Time22Minute05Second   ");
    // Seconds count from 1 to 60; 0 and 61 lie outside and give 0, while 220 is returned uncut.
    EXPECT_THAT((std::array{graph.QB_Speed_Search(0), graph.QB_Speed_Search(3), graph.QB_Speed_Search(61)}),
                testing::ElementsAre(0, 220, 0));
}

TEST(BrakingGraph, MarksTheCursorOnAPage)
{
    Surface page(scale);
    Quick_Brack_Graph(day, 1, page, Out_Direction::InsidePage, 3000);
    EXPECT_EQ(page.drawn<DrawnLine>().back(), (DrawnLine{{3000, 541.5}, {3000, 4332}, {0xFF0000}}));
}

TEST(BrakingGraph, AnEventThatWasNotRecordedHasNoValues)
{
    Surface surface(scale);
    EXPECT_EQ(Quick_Brack_Graph({}, 1, surface).QB_Current_Point(), std::nullopt);
    EXPECT_TRUE(surface.recording().empty());

    // Unlike an empty record, a day without this event still gets its frame and a caption of
    // zeros.
    EXPECT_EQ(Quick_Brack_Graph(day, 3, surface).Quick_Brack_Date, "0000000000");
    EXPECT_FALSE(surface.recording().empty());
    EXPECT_TRUE(bars_of(surface).empty());
    EXPECT_EQ(surface.drawn<DrawnText>().back().text, "Brake time : 00Month00Day 00Time00Minute00Second   ");
}

} // namespace
} // namespace fenro
