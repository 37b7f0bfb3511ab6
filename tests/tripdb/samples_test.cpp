#include "support/testing.h"
#include "tripdb/marks.h"
#include "tripdb/samples.h"

#include <numeric>

namespace fenro {
namespace {

using testing::ElementsAre;

std::vector<int> first(const auto& values, int count)
{
    return {values.begin(), values.begin() + count};
}

TEST(Samples, NoReadingGarbageAndAShortEndReadAsZero)
{
    EXPECT_THAT(first(minute_speeds(QString("50FFfe??5")), 6), ElementsAre(80, 0, 254, 0, 0, 0));
    EXPECT_EQ(over_speed_minutes(std::string_view("5051FF64"), 80), 2);
}

TEST(Samples, TheLengthTellsTheFormOfADistanceString)
{
    const QString pack = QString("058580F192").leftJustified(2880, '0');
    EXPECT_THAT(first(minute_metres(pack), 5), ElementsAre(500, 500, 0, 100, 1200));
    EXPECT_EQ(operation_flags(pack).to_ulong(), 0b10110u);

    const QString card = QString("85000040").leftJustified(5760, '0');
    EXPECT_THAT(first(minute_metres(card), 3), ElementsAre(8500, 40, 0));
    EXPECT_TRUE(operation_flags(card).none());
}

TEST(Samples, ACardDayKeepsItsTotalInThePackForm)
{
    // 40 m a minute would round to nothing minute by minute.
    const MinuteValues metres = minute_metres(pack_form_distances(QString("0040").repeated(1440)));
    EXPECT_EQ(std::reduce(metres.begin(), metres.end()), 57'600);
}

TEST(Samples, UnusedAndUnreadableRecordsArePassedOverOneByOne)
{
    const auto events = sudden_events("0830153C28"
                                      "0000000000"
                                      "08xx153C28"
                                      "1200004632"
                                      "1300");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].time, "120000");
    EXPECT_EQ(events[1].speed_before, 70);
    EXPECT_EQ(events[1].speed_after, 50);

    const auto periods = long_over_speeds("00000810"
                                          "09xx0910"
                                          "10001005");
    ASSERT_EQ(periods.size(), 1u);
    EXPECT_EQ(periods[0].end, "1005");

    const auto traces = braking_traces(QString(120, '0') + QString("3C").repeated(60), "0000000000"
                                                                                       "0301083015");
    EXPECT_FALSE(traces[0] || traces[2]);
    EXPECT_EQ(traces[1].value().speeds[59], 60);
}

TEST(EvaluationMark, ScalesDeductionsByDistance)
{
    Criteria criteria{1000, 400, 80, 3, 5, 3, 1};
    const struct {
        int tenths_km;
        const char* mark;
    } cases[] = {{2000, "958"}, {10000, "992"}, {0, "979"}, {8000, "990"}, {88, "045"}, {10, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(mark_text(evaluation_mark({10, 2, 1, 0, c.tenths_km}, criteria)), c.mark) << c.tenths_km;

    criteria.standard_distance_km = 0;
    EXPECT_EQ(evaluation_mark({}, criteria), 0);
}

} // namespace
} // namespace fenro
