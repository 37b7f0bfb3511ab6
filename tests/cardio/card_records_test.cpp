/*
 * Feeds the card readers with hand-made bytes, built from hexadecimal text or with CardImage, and
 * checks what they make of sound, unsound and cut records. A bad record is passed over and the
 * good ones around it are still given; for hours and events a `damaged` flag can tell of it.
 */
#include "cardio/card_records.h"
#include "sample/sample_card.h"
#include "support/testing.h"

namespace fenro {
namespace {

using sample::CardImage;
using testing::ElementsAre;

TEST(CardRecords, TheIdentityGivesFourDigitCodesAndItsStamps)
{
    const auto identity = [](const char* hex) { return read_identity(QByteArray::fromHex(hex)); };

    // The first byte of each code is left out, so 991234 gives "1234". An end stamp of FF bytes
    // costs the period but not the codes; unreadable codes or a text cut short give no identity at
    // all.
    EXPECT_EQ(identity("991234 885678 240301060000 240310230000 000000"),
              (Card_Identity{"1234", "5678", CardPeriod{{2024, 3, 1}, {2024, 3, 10}}}));
    EXPECT_EQ(identity("991234 885678 240301060000 FFFFFFFFFFFF 000000"), (Card_Identity{"1234", "5678", {}}));
    EXPECT_FALSE(identity("FFFFFF FFFFFF 240301060000 240310230000 000000"));
    EXPECT_FALSE(identity("991234 885678 240301060000"));
}

TEST(CardRecords, MinutesWithoutAReadingAreZero)
{
    // A block has 256 bytes, and this first one, which starts with FA, is no hour and no damage
    // either. In the hour that follows, a minute is four bytes: 3C is 60 km/h, 12 is 18 for the
    // engine and 1234 are metres written as decimal digits. 12A4 is no such number and gives 0.
    QByteArray file = QByteArray::fromHex("FA 24030106").leftJustified(256, '\x11');
    file += QByteArray::fromHex("F0 24030123  3C121234 FFFFFFFF C81412A4").leftJustified(256, '\0');

    const CardArea<Hour_Record> hours = read_hours(file);
    ASSERT_EQ(hours.records.size(), 1);
    EXPECT_FALSE(hours.damaged);
    const Hour_Record& hour = hours.records[0];
    EXPECT_EQ(hour.date, QDate(2024, 3, 1));
    EXPECT_EQ(hour.hour, 23);
    EXPECT_EQ(hour.speeds, (Hour_Record::Minutes{60, 0, 200}));
    EXPECT_EQ(hour.engine_speeds, (Hour_Record::Minutes{18, 0, 20}));
    EXPECT_EQ(hour.metres, (Hour_Record::Minutes{1234, 0, 0}));
}

TEST(CardRecords, AnHourWithABadStampIsPassedOverAndNoted)
{
    // The stamps fail in turn by FF bytes, a letter in the day, a letter in the hour, hour 24 and
    // 30 February.
    for (const char* stamp : {"FFFFFFFF", "2403A106", "2403011A", "24030124", "24023006"}) {
        CardImage card("000001", "000002");
        card.add_hour(stamp, {}, {}, {});
        card.add_hour("24030207", {}, {}, {});
        const CardArea<Hour_Record> hours = read_hours(card.record_file);
        EXPECT_TRUE(hours.damaged) << stamp;
        EXPECT_EQ(hours.records.size(), 1) << stamp;
    }
}

TEST(CardRecords, ThePeriodLeavesOutTheHoursOfAnUnsetClock)
{
    const QDate today(2024, 6, 1);
    // The period runs from 2005 to the end of the current year, so 31 December 2024 counts though
    // it lies after `today`.
    const std::vector<Hour_Record> hours = {{{2024, 12, 31}}, {{2004, 12, 31}}, {{2025, 1, 1}}, {{2005, 1, 1}}};
    EXPECT_EQ(recorded_period(hours, today), (CardPeriod{{2005, 1, 1}, {2024, 12, 31}}));
    EXPECT_FALSE(recorded_period({}, today));
}

TEST(CardRecords, OnlyGreatChangesOfSpeedAreSudden)
{
    // A count is 0.5 km/h with the divisor 7200, and 0.12 km/h with 30000.
    const struct {
        // Braking is judged by the rounded speeds: 103 to 74 and 101 to 72 both drop 29 counts,
        // but give 52 - 37 = 15 and 50 - 36 = 14. Acceleration is judged before rounding, as 160
        // and 159 both round to 19 km/h and only the first is reported.
        int divisor, before, after;
        const char* expected;
    } cases[] = {
        {7200, 100, 70, "braking 50 35"},
        {7200, 100, 72, ""},
        {7200, 103, 74, "braking 52 37"},        // 51.5 goes up to the even number
        {7200, 101, 72, ""},                     // and 50.5 down
        {30000, 100, 160, "acceleration 12 19"}, // 7.2 km/h
        {30000, 100, 159, ""},                   // 7.08 km/h
        {7200, 0x8000, 0, "damaged"},
    };
    for (const auto& c : cases) {
        CardImage card("000001", "000002", c.divisor);
        card.add_event("240301081530", c.before, c.after);
        // This event would be a braking from 50 to 0, but its seconds are FF. It is left out in
        // each case and does not count as damage.
        card.add_event("2403010815FF", 100, 0);
        const CardArea<CardEvent> events = read_sudden_events(card.record_file, *read_speed_divisor(card.divisor_file));

        QString found = events.damaged ? "damaged" : "";
        for (const auto& [kind, date, event] : events.records)
            found += QString(kind == EventKind::Braking ? "braking %1 %2" : "acceleration %1 %2")
                         .arg(event.speed_before.value_or(-1))
                         .arg(event.speed_after.value_or(-1));
        EXPECT_EQ(found, c.expected) << c.before << " to " << c.after;
    }
}

TEST(CardRecords, TheLastHourEndsWithTheNewestSoundMinute)
{
    CardImage card("000001", "000002");
    EXPECT_FALSE(read_last_hour(card.record_file));

    card.add_ring_minute("2402292311", std::array{11});
    for (int older = 0; older < 600; ++older) // what follows lies in the second block
        card.add_ring_minute("2402292310", std::array{99});
    card.add_ring_minute("2403010010", std::array{30, 20, 10});
    card.add_ring_minute("2402292360", std::array{60});
    card.add_ring_minute("2402292460", std::array{99}); // would lie beyond the end
    for (const char* unsound : {"2413010000", "2403320000", "2403012500", "2403010061", "24030100A0"})
        card.add_ring_minute(unsound, std::array{99});

    // The hour starts at 23:11 and ends with 00:10. Minute 60 of 23 hours is midnight, 49 minutes
    // after the start, and the newest minute fills the 60th place.
    SecondValues expected{11};
    expected[49 * 60] = 60;
    std::ranges::copy(std::array{30, 20, 10}, expected.begin() + 59 * 60);
    const RingHour hour = read_last_hour(card.record_file).value();
    // The newest minute has three readings, so the hour stops at second 02.
    EXPECT_EQ(hour.stop_date + hour.stop_time, "240301001002");
    EXPECT_EQ(hour.speeds, expected);
}

TEST(CardRecords, ACutFileGivesItsWholeRecords)
{
    const QByteArray file = sample::card(4, 1, {2024, 3, 1}).record_file;
    // One byte short of three blocks leaves two whole hours.
    EXPECT_EQ(read_hours(file.first(3 * 256 - 1)).records.size(), 2);
    EXPECT_TRUE(read_sudden_events(file.first(0x150000 + 15), 7200).records.empty());
    EXPECT_FALSE(read_last_hour(file.first(0x170000 + 124)));
    EXPECT_TRUE(read_last_hour(file.first(0x170000 + 125)));
}

TEST(CardRecords, FieldsAsTexts)
{
    // Distances are divided by 100 and rounded: 0x3039 = 12345 gives 123, and 0x00FA = 250 gives
    // 3.
    EXPECT_THAT((QStringList{Dec_Hex1(5), Dec_Hex1(240), calc_dec("FFFF"), calc_dist("3039"), calc_dist("00FA")}),
                ElementsAre("05", "F0", "65535", "123", "3"));
    // A 0x prefix and a distance of two digits give an empty text instead of a number.
    EXPECT_EQ(calc_dec("0x1F") + calc_dist("12"), "");
}

} // namespace
} // namespace fenro
