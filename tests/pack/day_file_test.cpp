/*
 * Checks how a day file of three lines of hex digits becomes a database record and an archived
 * copy. Each test writes its content to a scratch file and passes that to Pack_File_Read, which
 * answers Saved, Refused for content that is no recorded day, or Failed when a file or the
 * database lets it down. After a refusal or failure the tests also look for leftovers in the
 * tables and the archive.
 */
#include "pack/day_file.h"
#include "platform/files.h"
#include "sample/sample_day.h"
#include "sample/sample_pack.h"
#include "support/program_test.h"
#include "tripdb/day_store.h"

namespace fenro {
namespace {

const QDate date(2024, 3, 5);

/// The content with `hex` written over the bytes from `offset` of its line `line`.
QByteArray with_bytes(QByteArray content, int line, int offset, const QByteArray& hex)
{
    return content.replace(line * 4096 + 2 * offset, hex.size(), hex);
}

struct DayFile : ProgramTest {
    DayFileResult read(const QByteArray& content, const QString& serial = {})
    {
        write_file(scratch.filePath("day.Vkq"), content);
        return Pack_File_Read(app, scratch.filePath("day.Vkq"), serial);
    }

    const QByteArray sample_file = sample::day_file(0, date);
    // The archive sorts by month, and the name joins car 0101, driver 0501 and the date.
    const QString archived = app.folder().path("pack/2403/01010501240305.Vkq");
};

TEST_F(DayFile, StoresEachFieldFromItsPlaceInTheBlocks)
{
    // Bytes 0 to 17: the marks, car 1234, driver 5678, two zero bytes, then start and stop, each
    // as a date and a time. All three lines carry it, as the minute lines must belong to the same
    // day.
    const QByteArray heading = "AAAA12345678000024030506302403060115";
    QByteArray file = DayBlocks().file_content();
    for (int line = 0; line < 3; ++line)
        file = with_bytes(file, line, 0, heading);
    file = with_bytes(file, 0, 18, "0023451122330987654307FF0012030405000006");
    const struct {
        int line, offset;
        // Each mark sits on the first byte of a field. A field read from one byte too early or too
        // late would not start with it.
        const char* hex;
    } marks[] = {{0, 58, "77000101"}, {0, 64, "5a"},   {0, 1504, "12"}, {0, 1554, "13"}, {0, 1794, "14"},
                 {0, 1814, "15"},     {0, 1874, "16"}, {0, 1934, "17"}, {1, 32, "85"},   {2, 32, "1C"}};
    for (const auto& mark : marks)
        file = with_bytes(file, mark.line, mark.offset, mark.hex);

    ASSERT_EQ(read(file, "20240001"), DayFileResult::Saved);

    // Nearly every value differs from the others, so two swapped columns show up.
    EXPECT_EQ(database
                  .rows("SELECT D_F1, D_F5, D_F6, D_F7, D_F8, D_F9, D_F10, D_F11, D_F12, D_F13, D_F14, D_F15, "
                        "D_F18, D_F24, D_F25, D_F26, D_F27 FROM D_D1")[0]
                  .join(' '),
              "12345678240305 0630 240306 0115 002345 09876543 0012 03 04 112233 05 1 000006 20240001 77000101 07 59");
    const DayRecord day = load_day(database, {"1234", "5678", "240305"}, app.Obj_Config);
    // The rest of the block is zero, so a field must be its mark followed by zeros up to its exact
    // length. The lower-case 5a has to come back in capitals.
    const auto starting = [](QString first, int size) { return first.leftJustified(size, '0'); };
    EXPECT_EQ(day.Sec_Data, starting("5A", 2880));
    EXPECT_EQ(day.braking_records, starting("12", 100));
    EXPECT_EQ(day.Brack_Buffer_Data, starting("13", 480));
    EXPECT_EQ(day.Brack_Time_Data, starting("14", 40));
    EXPECT_EQ(day.long_over_speed_slots, starting("15", 120));
    EXPECT_EQ(day.under_drive_data, starting("16", 120));
    EXPECT_EQ(day.speed_bands, starting("17", 72));
    EXPECT_EQ(day.Sec_Distance_Data, starting("85", 2880));
    EXPECT_EQ(day.Sec_RPM_Data, starting("1C", 2880));
}

TEST_F(DayFile, ReadAgainKeepsItsMinutesItsSerialNumberAndTheCarsDistance)
{
    ASSERT_EQ(read(sample_file, "20240001"), DayFileResult::Saved);
    // The first line is that of the same day, but both minute lines belong to a day one month
    // later. The file is still accepted; its foreign minutes are not.
    const QByteArray a_month_later = sample_file.left(4096) + sample::day_file(0, date.addMonths(1)).mid(4096);
    ASSERT_EQ(read(a_month_later), DayFileResult::Saved);

    const DayRecord recorded = sample::pack_day(0, date);
    const DayRecord stored = load_day(database, recorded.key(), app.Obj_Config);
    EXPECT_EQ(stored.Sec_Distance_Data, recorded.Sec_Distance_Data);
    EXPECT_EQ(stored.Sec_RPM_Data, recorded.Sec_RPM_Data);
    // The second read passed no serial number, which must not erase the known one.
    EXPECT_EQ(stored.SysSerialNumber, "20240001");
    // The distance of the day is added to the car once, although the day was read twice.
    EXPECT_EQ(database.value("SELECT D_F24 FROM S_D1")->toInt(), recorded.Distance.toInt());
    EXPECT_TRUE(read_file(archived) == sample_file);
}

TEST_F(DayFile, RefusesWhatIsNotARecordedDay)
{
    // Each case spoils one thing in a good file. The letters in the driver code and in the
    // distance are valid hex digits, but these fields hold decimal digits.
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", ""},
        {"two lines", sample_file.left(8192)},
        {"short line", sample_file.mid(1)},
        {"noise", with_bytes(sample_file, 2, 100, "G?")},
        {"initial mark", with_bytes(sample_file, 0, 1, "11")},
        {"letter in the driver code", with_bytes(sample_file, 0, 4, "0A")},
        {"letter in the distance", with_bytes(sample_file, 0, 19, "B0")},
        {"30 February", with_bytes(sample_file, 0, 8, "240230")},
    };
    for (const auto& [name, content] : cases)
        EXPECT_EQ(read(content), DayFileResult::Refused) << name;
    EXPECT_FALSE(database.exists("SELECT 1 FROM D_D1 UNION SELECT 1 FROM S_D1"));
    // The archive folder must not even be created for a refused file.
    EXPECT_FALSE(QFile::exists(app.pack_folder()));
}

TEST_F(DayFile, AFailureIsToldApartAndSavesNothing)
{
    EXPECT_EQ(Pack_File_Read(app, scratch.filePath("missing.Vkq")), DayFileResult::Failed);

    // A plain file where the folder belongs makes archiving impossible, so the day must not reach
    // the database either.
    write_file(app.pack_folder(), "a file in the place of the archive");
    EXPECT_EQ(read(sample_file), DayFileResult::Failed);

    // Clears the first obstacle, so that the next failure can come from the database alone.
    remove_file(app.pack_folder());
    break_writes_to("D_D8");
    EXPECT_EQ(read(sample_file), DayFileResult::Failed);

    EXPECT_FALSE(database.exists("SELECT 1 FROM D_D1 UNION SELECT 1 FROM S_D1"));
    // The write breaks in one of the day's tables, and no archived file may remain for a day that
    // was not saved.
    EXPECT_FALSE(QFile::exists(archived));
}

} // namespace
} // namespace fenro
