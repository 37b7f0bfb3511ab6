/*
 * Checks how the recorded texts of a day become the rows of a printout. A test puts text into a
 * field of a sample day, runs a conversion and compares the rows as lines of text. The expected
 * lines therefore fix the order, the grouping and the position of entries, and also tell an empty
 * value from one that is not set.
 */
#include "analysis/analysis_rows.h"
#include "support/testing.h"
#include "tripdb/samples.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The member pointer picks the field to fill, so one helper serves the different kinds of record.
// The limit of 80 and the two serial texts come back in the expected rows.
DayRecord day_with(QString DayRecord::*samples, const QString& text)
{
    DayRecord day{.CarCode = "0101", .DriveCode = "0501", .StartDay = "090301"};
    day.SysSerialNumber = "pack";
    day.SysMachineNum = "recorder";
    day.speed_limit = 80;
    day.*samples = text;
    return day;
}

/// Each row as its position and its values up to the last one that is set; "-" is one that is not.
QStringList lines(const PrintRows& rows)
{
    QStringList lines;
    for (const PrintRow& row : rows) {
        QStringList cells = {QString::number(row.position)};
        for (const std::optional<QString>& value : row.values)
            cells << value.value_or("-");
        // Stops at the position at the latest, which is a number. A value that is set but empty is
        // kept and shows up as an extra space.
        while (cells.last() == "-")
            cells.removeLast();
        lines << cells.join(' ');
    }
    return lines;
}

TEST(OverSpeedRows, ListSixMinutesAboveTheLimitToARow)
{
    MinuteValues speeds{};
    speeds[0] = 81;
    speeds[1] = 80;
    speeds[2] = 255; // no reading
    // Indexes 59 to 63 are the minutes 01:00 to 01:04, as index 0 is 00:01 and the last index is
    // 00:00. With the 81 they make six entries and fill the first row; the 90 is the seventh and
    // opens a row at position 6. The 80 equals the limit and is left out.
    std::fill_n(speeds.begin() + 59, 5, 100);
    speeds.back() = 90;
    const DayRecord day = day_with(&DayRecord::Sec_Data, hex_pairs(speeds));

    EXPECT_THAT(lines(CAL_TIME_SPEED(day)),
                ElementsAre("0 00:01 81 01:00 100 01:01 100 01:02 100 01:03 100 01:04 100 pack recorder",
                            "6 00:00 90 - - - - - - - - - - pack recorder"));
    // Hexadecimal 50 is 80, which is not above the limit. The USB variant then still gives one
    // row, with an empty time and a 0.
    EXPECT_THAT(lines(CAL_TIME_SPEED_USB(day_with(&DayRecord::Sec_Data, "5050"))), ElementsAre("0  0"));
}

TEST(EventRows, ListReadableEventsInTimeOrder)
{
    // A record is hhmmss and two hexadecimal speeds: 1200003C14 is 12:00:00, from 60 to 20. The
    // time 000000 is passed over too. Two records share 08:30:15 and keep the order in which they
    // were recorded.
    const QString records = "1200003C14"
                            "0830155028"
                            "FFFFFF3C14" // unreadable
                            "0900003C00" // down to a standstill
                            "0000003C14"
                            "0830154614"
                            "2359590A01"
                            "0000000000";
    // Three events go to a row, so the fourth stands at position 3.
    const QStringList expected = {"0 08:30:15 80 40 08:30:15 70 20 12:00:00 60 20", "3 23:59:59 10 1"};
    EXPECT_EQ(lines(CAL_QUICK_BRAKE_USB(day_with(&DayRecord::braking_records, records))), expected);
    EXPECT_EQ(lines(CAL_QUICK_ACCEL_USB(day_with(&DayRecord::acceleration_records, records))), expected);
    EXPECT_THAT(CAL_QUICK_BRAKE(day_with(&DayRecord::braking_records, QString(100, '0'))), IsEmpty());
}

TEST(EventRows, TakeBrakingsFromTheTracesOnlyWhenThePackIsFull)
{
    DayRecord day = day_with(&DayRecord::Brack_Time_Data, "0301100000"
                                                          "0301070000"
                                                          "0000000000"
                                                          "0301230000");
    // A trace is 120 digits, or 60 speeds of two digits. Its last two, 32 and 00, give the 50 and
    // 0 expected below.
    day.Brack_Buffer_Data = (QString(116, '1') + "3200").repeated(4);
    for (int hour = 10; hour < 19; ++hour)
        day.braking_records += QString::number(hour) + "00003C14";
    // Nine records make three rows, so none of the traces has been added.
    EXPECT_EQ(CAL_QUICK_BRAKE(day).size(), 3u);

    // The tenth record brings in the traces of 07:00:00 and 23:00:00, which makes twelve events in
    // four rows. The trace of 10:00:00 matches a record and is not listed twice, and the one with
    // a zero time is dropped.
    day.braking_records += "1900003C14";
    const QStringList rows = lines(CAL_QUICK_BRAKE(day));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows.first(), "0 07:00:00 50 0 10:00:00 60 20 11:00:00 60 20 pack recorder");
    EXPECT_EQ(rows.last(), "9 18:00:00 60 20 19:00:00 60 20 23:00:00 50 0 pack recorder");
}

TEST(EventRows, ListAnEventWithoutASpeedReadingWithAnEmptySpeed)
{
    DayRecord day = day_with(&DayRecord::braking_records, "100000FF14"
                                                          "08303000FF"); // passed over for its speed 0
    EXPECT_THAT(lines(CAL_QUICK_BRAKE_USB(day)), ElementsAre("0 10:00:00  20"));
    // With both speeds FF the line ends in two spaces, one before each empty value.
    day.acceleration_records = "100000FFFF";
    EXPECT_THAT(lines(CAL_QUICK_ACCEL_USB(day)), ElementsAre("0 10:00:00  "));

    // A braking that the pack kept only in its traces.
    for (int hour = 11; hour < 20; ++hour)
        day.braking_records += QString::number(hour) + "00003C14";
    // Ten listed records, 10:00:00 to 19:00:00, let the trace in as the eleventh event. Its last
    // speed, FF, stays empty, while the unused third place is not set at all.
    day.Brack_Time_Data = "0301230000";
    day.Brack_Buffer_Data = QString(116, '0') + "32FF";
    EXPECT_EQ(lines(CAL_QUICK_BRAKE(day)).last(), "9 19:00:00 60 20 23:00:00 50  - - - pack recorder");
}

TEST(LongOverSpeedRows, ListFivePeriodsToARow)
{
    // A period is a start and an end of four digits each. Those starting at 0000 or FFFF are left
    // out, so six remain and the last opens a row at position 5.
    const QString periods = "00000130FFFF0200" + QString("08301015").repeated(5) + "0000000022002210";
    EXPECT_THAT(lines(CAL_LONG_OVER(day_with(&DayRecord::long_over_speed_slots, periods))),
                ElementsAre("0" + QString(" 08:30 10:15").repeated(5) + " pack recorder",
                            "5 22:00 22:10 - - - - - - - - pack recorder"));
    // Fifteen zero periods still give one row, with an empty start and end, where the event lists
    // give none.
    EXPECT_THAT(lines(CAL_LONG_OVER(day_with(&DayRecord::long_over_speed_slots, QString(120, '0')))),
                ElementsAre("0   - - - - - - - - pack recorder"));
}

TEST(SpeedBandRows, GiveKilometres)
{
    // Six digits make a band, in thousandths of a kilometre: 001500 is 1.5. Bands beyond the end
    // of the text count as 0, and the row's position here is 1.
    EXPECT_THAT(lines(CAL_SPEED_DIST(day_with(&DayRecord::speed_bands, "000000001500123456"))),
                ElementsAre("1 0 1.5 123.456 0 0 0 0 0 0 0 0 0 pack recorder"));
}

} // namespace
} // namespace fenro
