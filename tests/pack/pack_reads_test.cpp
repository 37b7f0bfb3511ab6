/*
 * Checks the complete reading of a pack: finding the new days, storing and archiving them,
 * fetching the last hour and writing the read stamp back to the pack. The stamp decides where the
 * next read begins, so it must never pass a day that is not yet dealt with. The tests interrupt,
 * damage or swap the pack at chosen blocks, then compare the stored days, the stamp and the
 * messages, often over several reads in a row.
 */
#include "pack/pack_reads.h"
#include "pack/reader_test.h"
#include "platform/files.h"
#include "sample/sample_day.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using Fault = ReaderBehaviour::Fault;

const QString all_days = "240301 240302 240303 240304 240305";

struct PackReads : ReaderTest {
    QStringList read_new_days()
    {
        Pack_Select(app, PackCommand::ReadNewDays);
        return messages();
    }

    // Ten digits for year, month, day, hour and minute, which also sort by time as plain text.
    QString read_stamp() { return in_system({71, 5}); }

    /// The page and block of the whole-block reads since the last call, without those of the minute pages.
    QByteArray blocks_read()
    {
        // For "START0301000007FFENDOF" the result is 0301, the first of March. Pages from 0D on
        // are left out. Taking the commands empties the record, so a call whose result is dropped
        // marks a new beginning.
        QByteArrayList blocks;
        for (const QByteArray& command : reader.take_commands())
            if (command.endsWith("07FFENDOF") && command.mid(5, 2) < "0D")
                blocks << command.mid(5, 4);
        return blocks.join(' ');
    }

    void expect_every_distance_booked_once()
    {
        // The pack keeps its own running total, so a day added twice or left out makes the two
        // differ.
        EXPECT_EQ(database.value("SELECT D_F24 FROM S_D1")->toInt(), in_system(system_page::total_distance).toInt());
    }
};

TEST_F(PackReads, StoresTheDaysTheStampAndTheLastHour)
{
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));

    // Days are read in order; blocks 1E and 1F of page 0, in decimal 30 and 31, hold the halves of
    // the last hour.
    EXPECT_EQ(blocks_read(), "0301 0302 0303 0304 0305 001E 001F");
    EXPECT_EQ(stored_days(), all_days);
    EXPECT_EQ(read_stamp(), in_system(system_page::last_record));
    EXPECT_EQ(database.value("SELECT D_F6 FROM S_D3"), read_stamp());
    EXPECT_THAT(database.column("SELECT DISTINCT D_F24 FROM D_D1"), ElementsAre("20240001"));
    EXPECT_TRUE(read_file(app.pack_folder() + "/2403/01010501240303.Vkq") == sample::day_file(0, {2024, 3, 3}));
    const SecondRecord hour = sample::last_hour(0, last_day);
    EXPECT_EQ(database.value("SELECT D_F3 FROM D_S1 WHERE D_F1 = ?", {"01010501240305" + hour.Sec_EndTime}),
              hour.Sec_Sec_Data);
}

TEST_F(PackReads, ALaterReadTakesOnlyWhatIsNew)
{
    read_new_days();
    blocks_read();
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));
    // Nothing new was recorded, so no day block is fetched, but the last hour is read each time.
    EXPECT_EQ(blocks_read(), "001E 001F");

    PackDump pack = reader.pack();
    // Leaves a day of the previous year in a place that the next read passes. It must not be
    // stored as 240306.
    pack[{3, 6}] = sample::day_blocks(sample::pack_day(0, {2023, 3, 6})).day;
    sample::record_day(pack, sample::pack_day(0, {2024, 3, 8}));
    reader.insert(pack);
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));

    // Reading resumes at the day of the stamp, as that day may have grown since. Its distance must
    // still be booked once.
    EXPECT_EQ(blocks_read(), "0305 0306 0307 0308 001E 001F");
    EXPECT_EQ(stored_days(), all_days + " 240308");
    expect_every_distance_booked_once();
}

TEST_F(PackReads, FindsTheDaysOfEarlierYearsWithoutAFirstUseStamp)
{
    PackDump pack = reader.pack();
    pack[{6, 1}] = sample::day_blocks(sample::pack_day(0, {2022, 6, 1})).day;
    // Without the first use nothing tells how far back the days go, so the read has to search the
    // year.
    pack[system_page::address].put(system_page::first_insert, "0000000000");
    reader.insert(pack);

    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));
    EXPECT_EQ(stored_days(), "220601 " + all_days);
    // The fourth of July lies outside the recorded days and shows that the search visits a block
    // once and not once per year.
    EXPECT_EQ(blocks_read().count("0704"), 1);
}

TEST_F(PackReads, AnInterruptedReadIsFinishedByTheNext)
{
    // Breaks a minute page of the third day, after its day block was read. The half-read day must
    // not be stored.
    fail_at({15, 3}, Fault::CutReply);
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadFailed));
    EXPECT_EQ(stored_days(), "240301 240302");
    // The stamp is set to the last minute of the last complete day, so the next read begins behind
    // it.
    EXPECT_EQ(read_stamp(), "2403022359");

    fail_at({3, 4}, Fault::GarbledReply);
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadFailed));
    EXPECT_EQ(stored_days(), "240301 240302 240303");

    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));
    EXPECT_EQ(stored_days(), all_days);
    expect_every_distance_booked_once();
}

TEST_F(PackReads, AnUnpluggedReaderLeavesTheDaysBeforeIt)
{
    fail_at({13, 3}, Fault::Unplug);
    EXPECT_THAT(read_new_days(), ElementsAre(Text::ReaderNotConnected));
    EXPECT_EQ(app.status(StatusPanel::ReaderKind), "Not");
    EXPECT_EQ(stored_days(), "240301 240302");
    // The stamp could not be written any more. The two stored days will be read again, which costs
    // time but loses nothing.
    EXPECT_EQ(read_stamp(), "0000000000");
}

TEST_F(PackReads, EventsRunWhileASilentReaderIsWaitedFor)
{
    fail_at({15, 2}, Fault::FallSilent);
    int ticks = 0;
    QTimer timer;
    timer.callOnTimeout([&] { ++ticks; });
    timer.start(50);

    EXPECT_THAT(read_new_days(), ElementsAre(Text::ReaderNotConnected));
    EXPECT_EQ(stored_days(), "240301");
    // More than five ticks of 50 ms show that the event loop ran on during the wait.
    EXPECT_GT(ticks, 5);
}

TEST_F(PackReads, ADamagedDayIsPassedOverAndHoldsTheStampBackUntilItIsFoundAgain)
{
    const PackDump sound = reader.pack();
    // The first case puts a letter among decimal digits, the second a month 13. Each has its own
    // message.
    const std::tuple<BlockField, const char*, TextId> cases[] = {{day_block::distance, "00A123", Text::BadPack},
                                                                 {day_block::start_date, "241303", Text::DateError}};
    for (const auto& [field, hex, message] : cases) {
        // This copy was taken before the first read, so it also brings back the empty stamp.
        reader.insert(sound);
        change_pack({3, 3}, field, hex);
        EXPECT_THAT(read_new_days(), ElementsAre(message));
        EXPECT_EQ(stored_days(), "240301 240302 240304 240305");
        // The days after the damaged one are stored, but the stamp stops before it to give that
        // day a second chance.
        EXPECT_EQ(read_stamp(), "2403022359");
    }

    // Finding the same damage again ends the waiting: the block is kept in a file named by serial
    // number and date, and the stamp moves on. The read after this one has nothing left to report.
    EXPECT_THAT(read_new_days(), ElementsAre(Text::DateError));
    EXPECT_EQ(read_stamp(), in_system(system_page::last_record));
    EXPECT_TRUE(
        (read_file(app.pack_folder() + "/damaged/20240001-240303.Vkq").startsWith(reader.pack()[{3, 3}].hex())));
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadComplete));
}

TEST_F(PackReads, FailedWritesAreNeverShownAsSuccess)
{
    break_writes_to("D_D7");
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadFailed));
    EXPECT_EQ(stored_days(), "");
    EXPECT_EQ(read_stamp(), "0000000000");

    // Pretends that all days were read, so the only thing left to write is the last hour.
    set_system(system_page::database_read, in_system(system_page::last_record));
    break_writes_to("D_S1");
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackReadFailed));

    remove_file(app.folder().path("Dat/Read.Vkq"));
    // A folder under the name of the work file makes it impossible to create.
    make_folder(app.folder().path("Dat/Read.Vkq"));
    EXPECT_THAT(read_new_days(), ElementsAre(Text::FileCreateError));
}

TEST_F(PackReads, AHalfWrittenStampIsReportedAndSkipsNoDay)
{
    set_system(system_page::database_read, "2402281200");
    // The reader accepts two writes and ignores the rest, which leaves a stamp made of old and new
    // parts.
    behave(&ReaderBehaviour::writes_taken, 2);
    EXPECT_THAT(read_new_days(), ElementsAre(Text::PackDateWriteError));
    // A mixed stamp later than the last record would hide days from the next read, so it has to
    // stay below.
    EXPECT_LT(read_stamp(), in_system(system_page::last_record));
}

TEST_F(PackReads, TheStampIsNotWrittenIntoAnotherPack)
{
    const PackDump other = sample::pack(1, 5, last_day);
    Obj_IO(app).on_progress = [&](qint64 done, qint64 total) {
        // Swaps the pack once all blocks are read but before the stamp is written, the moment when
        // a stamp could reach the wrong pack.
        if (done == total)
            reader.insert(other);
    };
    EXPECT_EQ(Pack_Reads(app), PackResult::StampNotWritten);
    EXPECT_TRUE(reader.pack() == other);
    EXPECT_FALSE(database.exists("SELECT 1 FROM D_S1"));
}

TEST_F(PackReads, TheLastHourIsFiledUnderThisPacksCarAndDriver)
{
    read_new_days();
    // Removes the hour of the first car; what remains of that read in memory must not name the
    // next rows.
    database.execute("DELETE FROM D_S1");
    const auto filed = [&] { return database.column("SELECT substr(D_F1, 1, 14) FROM D_S1 ORDER BY 1"); };

    // Another pack, without a new day, that has already been given to its next driver.
    reader.insert(sample::pack(1, 2, last_day));
    set_system(system_page::database_read, in_system(system_page::last_record));
    set_system(any_block::driver, "0777");
    // The stop date cannot be read, so the hour goes to the last recorded day, with driver 0502 of
    // that day and not the 0777 now on the system page.
    change_pack({0, 31}, speed_block::stop_date, "2403FF");
    read_new_days();
    EXPECT_THAT(filed(), ElementsAre("01020502240305"));

    change_pack({0, 31}, speed_block::stop_date, "240320"); // a day that has no block
    read_new_days();
    // The date is good but has no day block to name a driver, so the current driver 0777 is used.
    EXPECT_THAT(filed(), ElementsAre("01020502240305", "01020777240320"));
}

} // namespace
} // namespace fenro
