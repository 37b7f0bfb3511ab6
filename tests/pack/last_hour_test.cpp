/*
 * Checks the record of the last hour before a stop: putting a ring of 3600 seconds in order, and
 * joining its two halves from blocks 30 and 31 into one row of D_S1. The first half waits in the
 * LastHour object until the second arrives, so the order of the calls matters.
 */
#include "common/digit_texts.h"
#include "pack/last_hour.h"
#include "platform/files.h"
#include "support/program_test.h"

namespace fenro {
namespace {

using enum LastHour::Result;

TEST(SpeedRing, EndsWithTheSecondOfTheStop)
{
    QString ring;
    // Writes each second as two equal characters that encode its index, so any position of the
    // result tells where it came from.
    for (int index = 0; index < 3600; ++index)
        ring += QString(2, QChar(0x1000 + index));

    // The newest entry is minute * 60 + second + 1, modulo 3600; the hour plays no part. For
    // 12:34:56 this is 34 * 60 + 56 + 1 = 2097, and 23:59:59 wraps to 0. Even a minute of 70 stays
    // inside the ring: 4201 - 3600 = 601.
    const std::pair<const char*, int> newest_index[] = {
        {"000000", 1}, {"123456", 2097}, {"075958", 3599}, {"235959", 0}, {"007000", 601}};
    for (const auto& [time, newest] : newest_index) {
        const QString hour = unwind_ring(ring, time);
        ASSERT_EQ(hour.size(), 7200);
        EXPECT_EQ(hour.back().unicode() - 0x1000, newest) << time;
        EXPECT_EQ(hour.front().unicode() - 0x1000, (newest + 1) % 3600) << time;
    }
}

struct SpeedBlocks : ProgramTest {
    // Builds a block with a mark, a stop and one repeated speed byte, and passes it on as a work
    // file of one line.
    LastHour::Result take(int number, const char* mark, const char* stop_time, const QString& speed)
    {
        PackBlock block;
        block.put({1, 1}, mark);
        block.put({13, 6}, QString("240305") + stop_time);
        block.put({32, 1800}, speed.repeated(1800));
        write_file(scratch.filePath("Read.Vkq"), block.hex() + "\r\n");
        return hour.Pack_File_SpeedRead(scratch.filePath("Read.Vkq"), number);
    }

    QString stored()
    {
        return database.value("SELECT D_F3 FROM D_S1 WHERE D_F1 = '01010501240305105958'").value_or("");
    }

    // Shared by all calls within a test, so a half taken earlier is still there for the next call.
    LastHour hour{database, [](QDate date) { return DayKey{"0101", "0501", ymd6(date)}; }};
};

TEST_F(SpeedBlocks, HalfARecordKeepsItsPlaceAndNeverReplacesAWholeOne)
{
    EXPECT_EQ(take(30, "11", "000000", "1E"), Refused);
    EXPECT_EQ(take(31, "11", "105958", "1F"), Taken);
    // The refused first half leaves zeros in its place. A stop at 59:58 puts the newest second at
    // index 3599, the end of the ring, so the halves can be compared in block order.
    EXPECT_EQ(stored(), QString("00").repeated(1800) + QString("1F").repeated(1800));

    const QString whole = QString("2E").repeated(1800) + QString("2F").repeated(1800);
    EXPECT_EQ(take(30, "AA", "000000", "2E"), Taken);
    EXPECT_EQ(take(31, "AA", "105958", "2F"), Taken);
    EXPECT_EQ(stored(), whole);

    // The first half was used up by the whole record, so this second half stands alone and may not
    // overwrite the row with the same key.
    EXPECT_EQ(take(31, "AA", "105958", "3F"), Refused);
    EXPECT_EQ(stored(), whole);
}

TEST_F(SpeedBlocks, WithoutAStopOrADatabaseNothingIsStored)
{
    EXPECT_EQ(take(31, "11", "000000", "1F"), Refused);
    EXPECT_EQ(take(31, "FF", "FFFFFF", "FF"), Refused);
    break_writes_to("D_S1");
    // The block itself is good here, so the answer is Failed and not Refused.
    EXPECT_EQ(take(31, "AA", "105958", "1F"), Failed);
    EXPECT_FALSE(database.exists("SELECT 1 FROM D_S1"));
}

} // namespace
} // namespace fenro
