/*
 * Checks how the texts of a recorded day are read: two hexadecimal digits for a speed, two or four
 * characters for a minute's distance, six for a speed band, and fixed records for events, periods
 * and braking traces. Small helpers turn the results into short strings that tables of cases can
 * compare. FF is no reading, a missing pair reads as 0, and an unusable record is passed over, but
 * one bad band group voids its whole text. The last test covers the mark made from a day's counts.
 */
#include "support/testing.h"
#include "tripdb/marks.h"
#include "tripdb/samples.h"

#include <functional>
#include <numeric>

namespace fenro {
namespace {

using testing::ElementsAre;

std::vector<int> first(const auto& values, int count)
{
    return {values.begin(), values.begin() + count};
}

TEST(Samples, NoReadingAndGarbageReadAsZero)
{
    EXPECT_THAT(first(minute_speeds(QString("50FFfe??")), 5), ElementsAre(80, 0, 254, 0, 0));
    // 81 and 100 are above the limit; 80 itself is not, and FF is skipped.
    EXPECT_EQ(over_speed_minutes(std::string_view("5051FF64"), 80), 2);
}

TEST(Samples, EveryReadingAboveTheLimitCountsAndNoneWithoutAReading)
{
    // A still minute is above a limit below 0, and so is a minute that the text lacks; FF is no reading at all.
    const QString speeds = "00FF0506  0700" + QString("00").repeated(1433);
    // The first text has seven written pairs, the fifth of them blank, and 1433 pairs of zeros,
    // 1440 minutes in all. Above 0 are 5, 6 and 7, but only 5 and 6 are neighbours, and a run
    // takes at least two minutes. Where a text has no reading at all, as in the last two cases,
    // its missing minutes do not count even at -5.
    const struct {
        QString speeds;
        int limit;
        const char* first_minutes; // "+" for a minute over the limit
        int minutes, runs;
    } cases[] = {
        {speeds, -5, "+.++++++", 1439, 1}, {speeds, 0, "..++.+..", 3, 1},
        {speeds, 5, "...+.+..", 2, 0},     {speeds, 7, "........", 0, 0},
        {"0700", -5, "++++++++", 1440, 1}, {"07FF", -5, "+.++++++", 1439, 1},
        {"", -5, "........", 0, 0},        {QString("FF").repeated(1440), -5, "........", 0, 0},
    };
    for (const auto& c : cases) {
        const OverSpeedMinutes over = over_speeds(c.speeds, c.limit);
        QString first_minutes;
        for (int minute = 0; minute < 8; ++minute)
            first_minutes += over[minute] ? '+' : '.';
        const std::string name = c.speeds.left(14).toStdString() + ' ' + std::to_string(c.limit);
        EXPECT_EQ(first_minutes, c.first_minutes) << name;
        EXPECT_EQ(over_speed_minutes(c.speeds, c.limit), c.minutes) << name;
        EXPECT_EQ(over_speed_runs(over), c.runs) << name;
    }
    // Runs within a stretch of the day, as a trip takes them: one that the stretch cuts to a minute is none.
    const OverSpeedMinutes over = over_speeds("505151505151515051", 80);
    // Over the limit are minutes 1 to 2, 4 to 6 and 8: two runs, as 8 stands alone. From minute 2
    // on, the first run is down to one minute and drops out.
    EXPECT_EQ(over_speed_runs(over, 0, 8), 2);
    EXPECT_EQ(over_speed_runs(over, 2, 8), 1);
    EXPECT_EQ(over_speed_runs(over, 3, 3), 0);
}

QString numbers(const auto& values, int from, int count)
{
    QStringList texts;
    for (int i = from; i < from + count; ++i)
        texts << QString::number(values[i]);
    return texts.join(' ');
}

QString reading(Reading speed)
{
    return speed ? QString::number(*speed) : "-";
}

TEST(Samples, AShortLastGroupIsReadWithTheCharactersItHas)
{
    using Read = std::function<QString(const QString&)>;
    const Read speeds = [](const QString& text) { return numbers(minute_speeds(text), 0, 3); };
    const Read metres = [](const QString& text) {
        return numbers(minute_metres(text), 0, 3) + " flags " + QString::number(operation_flags(text).to_ulong(), 2);
    };
    const Read bands = [](const QString& text) { return numbers(speed_band_metres(text).value(), 10, 2); };
    const Read events = [](const QString& text) {
        QStringList found;
        for (const SuddenEvent& event : sudden_events(text))
            found << event.time + ' ' + reading(event.speed_before) + ' ' + reading(event.speed_after);
        return found.join(", ");
    };
    const Read periods = [](const QString& text) {
        QStringList found;
        for (const LongOverSpeed& period : long_over_speeds(text))
            found << period.start + '-' + period.end;
        return found.join(", ");
    };
    // A trace takes 60 pairs. The first one here is all zeros; the second breaks off after 119
    // characters, so its last second is the lone F = 15. Each trace found is shown with its place,
    // counted from 1.
    const Read traces = [](const QString& times) {
        QStringList found;
        for (int k = 0;
             const auto& trace : braking_traces(QString(120, '0') + QString("3C").repeated(58) + "1EF", times))
            if (++k; trace)
                found << QString("%1 %2 %3 %4 %5")
                             .arg(k)
                             .arg(trace->time, reading(trace->speeds[57]), reading(trace->speeds[58]),
                                  reading(trace->speeds[59]));
        return found.join(", ");
    };

    // A lone digit is the number itself: the 3 in 5A3 is 3, not 48. In 05959 a first digit of 9 is
    // the flag 8 plus 1, which leaves 500, 1500 and 100 m. An event needs its whole time, so 08302
    // is dropped, while a speed missing after it is 0.
    const struct {
        QString text;
        Read read;
        QString expected;
    } cases[] = {
        {"5A3", speeds, "90 3 0"},
        {"0C7", [](const QString& text) { return numbers(minute_engine_speeds(text), 0, 3); }, "12 7 0"},
        {QString("3C").repeated(3599) + "9", [](const QString& text) { return numbers(second_speeds(text), 3598, 2); },
         "60 9"},
        {"5A9", [](const QString& text) { return QString::number(over_speed_minutes(text, 8)); }, "2"},
        // A lone last digit of a distance is the first of its pair, which carries the operation flag.
        {"05959", metres, "500 1500 100 flags 110"},
        {"007", metres, "0 700 0 flags 0"},
        {QString("001500").repeated(11) + "1234", bands, "1500 1234"},
        {QString("001500").repeated(11), bands, "1500 0"},
        {"0830153C28"
         "0830203C2",
         events, "083015 60 40, 083020 60 2"},
        {"0830203C", events, "083020 60 0"},
        {"0830153C28"
         "08302",
         events, "083015 60 40"},
        {"083015FF28"
         "083020FFFF",
         events, "083015 - 40, 083020 - -"},
        {QString(112, '0') + "100010", periods, "1000-10"},
        {QString(112, '0') + "100", periods, ""},
        {"0000000000"
         "03010830",
         traces, "2 03010830 60 30 15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.read(c.text), c.expected) << c.text.right(12);
}

TEST(Samples, APairIsReadUpToItsFirstCharacterThatIsNoHexadecimalDigit)
{
    using namespace Qt::StringLiterals;
    // A leading space, tab or line feed is skipped; a carriage return or a no-break space ends the
    // number before it begins.
    const struct {
        QString pair;
        const char* reading;
    } cases[] = {
        {"3C", "60"}, {"3Z", "3"}, {" 7", "7"},  {"7 ", "7"},  {"\t7", "7"},        {"\n7", "7"},
        {" F", "15"}, {"Z3", "0"}, {"\r7", "0"}, {"  ", "0"},  {u"\u00A07"_s, "0"}, {u"3\u3000"_s, "3"},
        {"FF", "-"},  {"ff", "-"}, {"fF", "-"},  {"F?", "15"},
    };
    for (const auto& c : cases) {
        // Speeds by the minute or second give 0 for no reading; events and traces keep the two
        // apart.
        const QString expected = c.reading == QString("-") ? "0" : c.reading;
        EXPECT_EQ(QString::number(minute_speeds(c.pair)[0]), expected) << c.pair;
        EXPECT_EQ(QString::number(minute_engine_speeds("00" + c.pair)[1]), expected) << c.pair;
        EXPECT_EQ(QString::number(second_speeds(QString("00").repeated(3599) + c.pair)[3599]), expected) << c.pair;
        const std::vector<SuddenEvent> events = sudden_events("083015" + c.pair + c.pair);
        ASSERT_EQ(events.size(), 1u) << c.pair;
        EXPECT_EQ(reading(events[0].speed_before) + ' ' + reading(events[0].speed_after),
                  QString(c.reading) + ' ' + c.reading);
        const auto trace = braking_traces(QString("00").repeated(59) + c.pair, "0301083015")[0];
        EXPECT_EQ(reading(trace.value().speeds[59]), c.reading) << c.pair;
    }
    // The pairs are 9Z = 9, a blank with 9 = 9, FF, F9 = 249 and a lone ?, so three are above 8.
    EXPECT_EQ(over_speed_minutes(QString("9Z 9FFF9?"), 8), 3);
}

TEST(Samples, ABandGroupIsADecimalNumberOrTheDaysFailure)
{
    const QString eleven = QString("000100").repeated(11);
    // A text has up to twelve groups of six characters. Blanks around a number, a sign and a
    // decimal point are allowed, a negative value gives 0, and halves go to the even number: 14.5
    // to 14, 15.5 to 16. A blank group voids the text even when it is the short last one, and so
    // does a 73rd character.
    const struct {
        QString text;
        const char* metres; // of the first band and the last; nothing for a text that is no band text
    } cases[] = {
        {"", "0 0"},
        {"001500", "1500 0"},
        {"  2500", "2500 0"},
        {"2500  ", "2500 0"},
        {"\t+150\n", "150 0"},
        {"-01000", "0 0"},
        {"-00010", "0 0"},
        {eleven + "  12", "100 12"},
        {eleven + "012 ", "100 12"},
        {eleven + "999999", "100 999999"},
        {"      ", nullptr},
        {"002B00", nullptr},
        {"00 500", nullptr},
        {"00150\r", "150 0"},
        {"0015.0", "15 0"},
        {"0014.5", "14 0"},
        {"0015.5", "16 0"},
        {" -1.5 ", "0 0"},
        {"  150.", "150 0"},
        {"+     ", nullptr},
        {"1e3   ", nullptr},
        {"1,500 ", nullptr},
        {"15..0 ", nullptr},
        {"  .   ", nullptr},
        {eleven + "  ", nullptr},
        {eleven + "0000001", nullptr},
        {eleven + QString("000100").repeated(2), nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<std::array<int, 12>> metres = speed_band_metres(c.text);
        EXPECT_EQ(metres ? QString("%1 %2").arg(metres->front()).arg(metres->back()) : "none",
                  c.metres ? c.metres : "none")
            << c.text;
    }
}

TEST(Samples, ARecordsetsBytesAreReadAsTheCharactersTheyHold)
{
    // What the program stores is UTF-8, in which a letter beyond ASCII takes several bytes.
    const QString speeds = QString::fromUtf8("3C\xea\xb0\x80"
                                             "5A5A");
    const std::string bytes = speeds.toStdString();
    // The pairs are 3C, the Korean letter with 5, A5 and a lone A. Paired by bytes, the letter's
    // three would shift everything after it.
    EXPECT_THAT(first(minute_speeds(std::string_view(bytes)), 4), ElementsAre(60, 0, 165, 10));
    EXPECT_EQ(over_speed_minutes(std::string_view(bytes), 5), 3);

    const std::string distances = QString("0150")
                                      .repeated(1439)
                                      .append(QString::fromUtf8("\xea\xb0\x80"
                                                                "001"))
                                      .toStdString();
    // 5756 characters and 4 more make 5760, the length of a card's text, though the bytes are
    // 5762.
    EXPECT_TRUE(is_card_distance(std::string_view(distances)));
    EXPECT_EQ(minute_metres(std::string_view(distances))[1438], 150);
    EXPECT_FALSE(operation_flags(std::string_view(distances)).any());
}

TEST(Samples, TheLengthTellsTheFormOfADistanceString)
{
    const QString pack = QString("058580F192").leftJustified(2880, '0');
    // A pack's pair counts hundreds of metres, with 8 added to its first digit as the operation
    // flag: 85 is 500 m and 92 is 1200 m, both flagged. F1 gives 100 m and no flag.
    EXPECT_THAT(first(minute_metres(pack), 5), ElementsAre(500, 500, 0, 100, 1200));
    EXPECT_EQ(operation_flags(pack).to_ulong(), 0b10110u);

    const QString card = QString("85000040").leftJustified(5760, '0');
    // A card writes four digits of metres a minute, so the 8 of 8500 is no flag.
    EXPECT_THAT(first(minute_metres(card), 3), ElementsAre(8500, 40, 0));
    EXPECT_TRUE(operation_flags(card).none());

    // A pack writes 1440 pairs at most, so a longer text is a card's that has been cut.
    for (const QString& cut : {card.first(5759), card.first(2881)}) {
        EXPECT_TRUE(is_card_distance(cut));
        EXPECT_THAT(first(minute_metres(cut), 3), ElementsAre(8500, 40, 0));
        EXPECT_TRUE(operation_flags(cut).none());
    }
    EXPECT_FALSE(is_card_distance(card.first(2880)));
}

TEST(Samples, ACardDayKeepsItsTotalInThePackForm)
{
    // 40 m a minute would round to nothing minute by minute.
    const MinuteValues metres = minute_metres(pack_form_distances(QString("0040").repeated(1440)));
    EXPECT_EQ(std::reduce(metres.begin(), metres.end()), 57'600);
}

TEST(Samples, UnusedAndUnreadableRecordsArePassedOverOneByOne)
{
    // The third record has no readable time and the last breaks off after four characters. In the
    // fourth, 46 and 32 are 70 and 50.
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
    // Traces keep their places, with an empty entry for an unused one, whereas unused events and
    // periods are left out of their lists.
    EXPECT_FALSE(traces[0] || traces[2]);
    EXPECT_EQ(traces[1].value().speeds[59], 60);
}

TEST(EvaluationMark, ScalesDeductionsByDistance)
{
    Criteria criteria{1000, 400, 80, 3, 5, 3, 1};
    // The deduction is 10 x 1 + 2 x 3 + 5 = 21, scaled by 400 km over the distance: 42 at 200 km,
    // 8.4 at 1000 km (991.6, so 992) and 954.5 at 8.8 km, which leaves 45, written 045. Without a
    // distance the 21 are taken unscaled, and a mark below 0 becomes 0.
    const struct {
        int tenths_km;
        const char* mark;
    } cases[] = {{2000, "958"}, {10000, "992"}, {0, "979"}, {8000, "990"}, {88, "045"}, {10, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(mark_text(evaluation_mark({10, 2, 1, 0, c.tenths_km}, criteria)), c.mark) << c.tenths_km;

    // A standard distance of 0 leaves nothing to scale by, and the mark is 0.
    criteria.standard_distance_km = 0;
    EXPECT_EQ(evaluation_mark({}, criteria), 0);
}

} // namespace
} // namespace fenro
