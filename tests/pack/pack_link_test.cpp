/*
 * Checks the talk with the pack reader, from finding a reply frame to block reads, connecting, the
 * system page and the dump of a whole pack. A simulated reader answers on a serial device, can be
 * told to misbehave, and records the commands it received. When no serial reader is found, the
 * same read functions take their data from the dump file, which the last test covers.
 */
#include "pack/pack_link.h"
#include "pack/pack_system.h"
#include "pack/reader_protocol.h"
#include "pack/reader_test.h"
#include "pack/work_files.h"
#include "platform/files.h"
#include "texts/pack.h"
#include "texts/standard.h"

#include <QScopeGuard>
#include <QSettings>

#include <unistd.h>

namespace fenro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PackLink = ReaderTest;

TEST(ReaderProtocol, FindsTheFrameAmongOtherBytes)
{
    // The first complete frame wins, and an end mark before any start is skipped. A frame with
    // nothing in it yields an empty payload, while an unfinished one yields none.
    const std::pair<QByteArray, std::optional<QByteArray>> cases[] = {
        {"STARTYESENDOF", "YES"}, {"\xFF?START01ENDOFSTART02ENDOF", "01"}, {"7FENDOFSTART0AENDOF", "0A"},
        {"STARTENDOF", ""},       {"START0102END", std::nullopt},          {"ENDOFSTART01", std::nullopt},
    };
    for (const auto& [received, payload] : cases)
        EXPECT_EQ(frame_payload(received), payload) << received.data();
}

TEST_F(PackLink, ABlockReadFetchesThreeBlocksThroughNoiseAndPauses)
{
    ReaderBehaviour awkward;
    // The noise contains an end mark of its own, which a search for the end alone would fall for.
    awkward.noise = "3FENDOF\xFF";
    awkward.split_pause = 60ms;
    reader.behave(awkward);

    ASSERT_EQ(New_Pack_Read(app, {13, 5}), PackResult::Done);

    // Page, block, offset and length are sent in hex: page 13 is 0D, and 07FF asks for 2047 bytes.
    // The block asked for comes first, followed by the minute pages 13 and 15, so here page 13 is
    // read twice.
    EXPECT_THAT(reader.take_commands(), ElementsAre("NAMESENDOF", "START0D05000007FFENDOF", "START0D05000007FFENDOF",
                                                    "START0F05000007FFENDOF"));
    const PackDump pack = reader.pack();
    EXPECT_TRUE((read_file(block_work_file(app.folder())) ==
                 pack[{13, 5}].hex() + "\r\n" + pack[{13, 5}].hex() + "\r\n" + pack[{15, 5}].hex() + "\r\n"));
}

TEST_F(PackLink, AReplyAfterTheDeadlineIsLostAndNotTakenForTheNext)
{
    // Puts 12 at byte 4 and 34 at byte 5, so a late answer to the first request can be told from
    // the right answer to the second.
    change_pack({12, 25}, {4, 2}, "1234");
    behave(&ReaderBehaviour::split_pause, 1900ms);
    EXPECT_EQ(New_Pack_SearchIO_Byte(app, {12, 25}, 4), "");

    reader.behave({});
    // A late "12" still waiting on the line would be returned here if old input were not dropped.
    EXPECT_EQ(New_Pack_SearchIO_Byte(app, {12, 25}, 5), "34");
    EXPECT_THAT(reader.take_commands(), ElementsAre("START0C1900040001ENDOF", "START0C1900050001ENDOF"));
}

TEST_F(PackLink, ConnectingTriesThePortsInTurnAndSetsTheLink)
{
    // Starts from a known state, so that "SIO" further down can only come from the successful
    // connection.
    app.set_status(StatusPanel::ReaderKind, "Not");
    name_only_port(app.folder(), scratch.filePath("missing"));
    SSCommand9_Click(app);
    EXPECT_THAT(messages(), ElementsAre(Text::ReaderNotConnected));
    EXPECT_FALSE(Obj_IO(app).Serial_Reader_Found);
    EXPECT_EQ(app.status(StatusPanel::ReaderKind), "Not");

    // The missing port stays configured beside the new one, so connecting has to go on after a
    // port that fails.
    QSettings(app.folder().configuration_file(), QSettings::IniFormat).setValue("READER/COM6", reader.device());
    SSCommand9_Click(app);
    EXPECT_THAT(messages(), ElementsAre(Text::ReaderConnected));
    EXPECT_TRUE(Obj_IO(app).Serial_Reader_Found);
    EXPECT_EQ(app.status(StatusPanel::ReaderKind), "SIO");
}

TEST_F(PackLink, APortWithoutPermissionIsNamed)
{
    close_port();
    QFile::setPermissions(reader.device(), {});
    {
        const uid_t user = ::geteuid();
        const uid_t nobody = 65534;
        // For root the effective user changes to an unprivileged one; for anybody else the call
        // changes nothing. The guard switches back even when a check ends the test early.
        ASSERT_EQ(::seteuid(user == 0 ? nobody : user), 0); // root may open anything
        const QScopeGuard restore([user] { EXPECT_EQ(::seteuid(user), 0); });
        EXPECT_FALSE(Obj_IO(app).reader.connect({"/dev/no-such-port", reader.device()}));
    }
    tell_reader_missing(app, MessageIcon::None);
    // Names the port that exists but may not be opened, and leaves out the one that does not
    // exist.
    EXPECT_THAT(messages(),
                ElementsAre(Text::ReaderNotConnected.str() + "\n\n" + Text::PortDenied.arg(reader.device())));
}

TEST_F(PackLink, TheCheckTellsThePacksState)
{
    // The two bytes are judged separately: AA is right for the first, and the second may be AA, or
    // 11 for a pack in its initial state.
    const std::pair<const char*, TextId> cases[] = {{"AAAA", Text::NormalPack},
                                                    {"AA11", Text::PackInitialState},
                                                    {"AA00", Text::WrongSecondByte},
                                                    {"00AA", Text::WrongFirstByte}};
    for (const auto& [check_bytes, message] : cases) {
        set_system({0, 2}, check_bytes);
        Pack_Select(app, PackCommand::Check);
        EXPECT_THAT(messages(), ElementsAre(message));
    }
    behave(&ReaderBehaviour::pack_inserted, false);
    Pack_Select(app, PackCommand::Check);
    EXPECT_THAT(messages(), ElementsAre(Text::NoPack));
}

TEST_F(PackLink, TheSystemPageReadRepairsMarksAndFirstUseAndFillsTheRegister)
{
    // Kept before the field is overwritten, because the read has to bring back this very value.
    const QString first_start = in_system({32, 5});
    set_system({0, 2}, "00FF");
    set_system({32, 5}, "FFFFFFFFFF");
    // Fifteen bytes in a row: the last record, three bytes of 012345, three zero bytes and the
    // total distance.
    set_system({37, 15}, "240305201501234500000000987654");

    ASSERT_EQ(Pack_SysReads(app), PackResult::Done);

    // The third command fetches the start of the system page, 4D hex or 77 bytes.
    EXPECT_EQ(reader.take_commands().value(2), "START00000000004DENDOF");
    EXPECT_EQ(in_system({0, 2}), "AAAA");
    EXPECT_EQ(database.rows("SELECT * FROM S_D3").at(0).join(' '),
              "20240001 0101 0501 " + first_start + " 2403052015 0000000000 012345 00987654");
}

TEST_F(PackLink, TheWholePackDumpRetriesOnceAndServesTheDeviceLibrary)
{
    const QString dump = app.folder().path("Dat/Pack.Bad");
    // C8 is 200, a value whose hex and decimal texts differ.
    change_pack({3, 2}, {100, 1}, "C8");
    behave(&ReaderBehaviour::pack_inserted, false);
    EXPECT_FALSE(SIO_All_File_Save(app, dump));
    // A dump that failed must not leave a file that could later pass for a pack.
    EXPECT_FALSE(QFile::exists(dump));

    // One reply is cut short, and the dump succeeds because that block is asked for again.
    fail_at({3, 2}, ReaderBehaviour::Fault::CutReply);
    ASSERT_TRUE(SIO_All_File_Save(app, dump));
    EXPECT_EQ(QFileInfo(dump).size(), 512 * 4096);
    EXPECT_TRUE(PackDump::load(dump) == reader.pack());

    Obj_IO(app).Serial_Reader_Found = false;
    ASSERT_EQ(New_Pack_Read(app, {3, 2}), PackResult::Done);
    EXPECT_TRUE(read_file(block_work_file(app.folder())) == read_file(dump).mid((3 * 32 + 2) * 4096, 4096));
    // Without the reader the byte comes as a decimal number, whereas the reader gave hex digits.
    EXPECT_EQ(New_Pack_SearchIO_Byte(app, {3, 2}, 100), "200");
    EXPECT_EQ(New_Pack_SearchIO_Byte1(app, {3, 2}, 100), "");
    ASSERT_TRUE(Old_Pack_Read(app));
    EXPECT_EQ(read_file(old_pack_work_file(app.folder())).trimmed().size(), 2 * 16383);

    // A dump too short for the block is a failed read and not an empty block.
    write_file(dump, "AAAA\r\n");
    EXPECT_EQ(New_Pack_Read(app, {3, 2}), PackResult::ReadFailed);
}

} // namespace
} // namespace fenro
