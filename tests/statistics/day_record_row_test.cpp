#include "statistics/day_record_row.h"
#include "support/testing.h"

#include <algorithm>

namespace fenro {
namespace {

/// The first and the last minute of each run.
using Runs = std::vector<std::pair<int, int>>;

MinuteValues moving_in(const Runs& runs)
{
    MinuteValues speeds{};
    for (const auto& [first, last] : runs)
        std::fill(speeds.begin() + first, speeds.begin() + last + 1, 50);
    return speeds;
}

TEST(DrivingMinutes, CountOnlyRunsLongerThanTheSetting)
{
    const struct {
        Runs runs;
        int minutes;
    } cases[] = {{{}, 0},
                 {{{0, 50}}, 50},
                 {{{2, 50}}, 50}, // a start this early is taken for midnight
                 {{{3, 50}}, 48},
                 {{{100, 109}}, 0},
                 {{{100, 110}}, 11},
                 {{{100, 105}, {107, 112}, {200, 229}}, 30},
                 {{{1420, 1439}}, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(driving_minutes(moving_in(c.runs), 10), c.minutes) << testing::PrintToString(c.runs);
}

TEST(DayRecordRow, HasTheRealLengthAndNoNegativeStop)
{
    const struct {
        const char *start, *end_day, *end, *driving_stopped_total;
    } cases[] = {{"0800", "240229", "0959", "60 60 120"},  {"0000", "240229", "2359", "60 1380 1440"},
                 {"2200", "240301", "0129", "60 150 210"}, {"800", "", "0959", "60 60 120"},
                 {"0800", "240229", "0829", "60 0 60"},    {"0800", "240229", "", "60 0 60"}};
    for (const auto& c : cases) {
        const DayRecord day{.StartDay = "240229",
                            .StartTime = c.start,
                            .EndDay = c.end_day,
                            .EndTime = c.end,
                            .Sec_Data = hex_pairs(moving_in({{480, 539}}))};
        const PrintRow row = CAL_RECORD_DATA(day, {}, {ST_CAR_DAY}, {}).value().texts;
        const QStringList minutes{row.text(RF_DRIVING_MINUTES), row.text(RF_STOPPED_MINUTES),
                                  row.text(RF_TOTAL_MINUTES)};
        EXPECT_EQ(minutes.join(' '), c.driving_stopped_total) << c.start << " to " << c.end;
    }
}

// A time that is empty shows none and counts as 00:00; one that is no time gives no row.
TEST(DayRecordRow, ReadsItsTimesByTheDaysReadingOfThem)
{
    const struct {
        const char *start, *end, *stamps_and_total;
    } cases[] = {{" 800", "0959 ", "02/29 08:00 02/29 09:59 120"},
                 {"", "0059", "02/29  02/29 00:59 60"},
                 {"0800", "2400", "02/29 08:00 02/29 24:00 961"},
                 {"0860", "0959", nullptr},
                 {"12ab", "0959", nullptr},
                 {"0800", "06000", nullptr},
                 {"0800", "2575", nullptr}};
    for (const auto& c : cases) {
        const DayRecord day{.StartDay = "240229",
                            .StartTime = c.start,
                            .EndDay = "240229",
                            .EndTime = c.end,
                            .Sec_Data = hex_pairs(moving_in({{0, 59}}))};
        const std::optional<RecordRow> row = CAL_RECORD_DATA(day, {}, {ST_CAR_DAY}, {});
        ASSERT_EQ(row.has_value(), c.stamps_and_total != nullptr) << c.start << " to " << c.end;
        if (row)
            EXPECT_EQ(row->texts.day + ' ' + row->texts.text(RF_END) + ' ' + row->texts.text(RF_TOTAL_MINUTES),
                      c.stamps_and_total);
        else
            EXPECT_STREQ(unread_field(day).value().reading, "no time");
    }
}

TEST(DayRecordRow, ReadsAPairCutByALetterOrABlankByItsDigit)
{
    const struct {
        QString pair;
        const char* driving_over_speed;
    } cases[] = {{"5A", "60 60"}, {"5Z", "60 0"}, {" 5", "60 0"}, {"Z5", "0 0"}, {"FF", "0 0"}};
    for (const auto& c : cases) {
        const DayRecord day{.StartDay = "240229",
                            .StartTime = "0800",
                            .EndDay = "240229",
                            .EndTime = "0859",
                            .Sec_Data = QString("00").repeated(480) + c.pair.repeated(60)};
        const PrintRow row = CAL_RECORD_DATA(day, {.own_limit = "10"}, {ST_CAR_DAY}, {}).value().texts;
        EXPECT_EQ(row.text(RF_DRIVING_MINUTES) + ' ' + row.text(RF_OVER_SPEED_MINUTES), c.driving_over_speed) << c.pair;
    }
}

TEST(DayRecordRow, ShowsADistanceBeyondThirtyTwoBitsAsItIs)
{
    const DayRecord day{.StartDay = "240229", .Distance = "12345678901"};
    EXPECT_EQ(CAL_RECORD_DATA(day, {}, {ST_CAR_DAY}, {}).value().texts.text(RF_KM), "1234567890.1");
}

} // namespace
} // namespace fenro
