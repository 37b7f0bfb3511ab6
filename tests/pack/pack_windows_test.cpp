/*
 * Drives the pack windows against a simulated reader and checks what they show, say, store in the
 * database and write to the pack. A test alters the pack first and opens a window afterwards,
 * because some windows show the pack as soon as they open; then it chooses, types and clicks as a
 * user would. Results are read from the texts of the controls, from the reader's pack and the
 * commands it received, and from messages(), which hands over what was said since the last call. A
 * message that is not taken therefore turns up in the next check.
 */
#include "pack/frm_pack_data.h"
#include "pack/frm_pack_detail_view.h"
#include "pack/frm_pack_read.h"
#include "pack/frm_pack_write.h"
#include "pack/reader_test.h"
#include "platform/files.h"
#include "support/controls.h"
#include "support/pdf.h"
#include "texts/pack.h"
#include "texts/standard.h"
#include "tripdb/fleet.h"

#include <QTest>

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct PackWindows : ReaderTest {
    PackWindows()
    {
        // Two stamps of five bytes, two digits to a byte: 2403010940 is shown as 2024-03-01 09:40
        // and 2403052015 as 2024-03-05 20:15.
        set_system({32, 10}, "24030109402403052015");
        // The first three bytes, 012345, appear as 1,234.50 Km/h in the data window, and the last
        // four, 00987654, as 987,654.
        set_system({42, 10}, "01234500000000987654");
    }
};

/// The texts of the controls `name`_first .. `name`_last, with "|" between them.
QString texts_of(const QWidget& window, const QString& name, int first, int last)
{
    // An empty control still takes its place, so eight empty ones give seven bars.
    QStringList texts;
    for (int index = first; index <= last; ++index)
        texts << text_of(window, name + '_' + QString::number(index));
    return texts.join('|');
}

TEST_F(PackWindows, ReadingShowsTheStampsAndReadsTheNewDays)
{
    auto& window = open<frmPack_Read>();
    // The fourth stamp is still all zeros in the pack, which the window shows as 2000-00-00 00:00.
    EXPECT_EQ(texts_of(window, "TDBTxt_Car", 1, 4), "20240001|2024-03-01 09:40|2024-03-05 20:15|2000-00-00 00:00");
    EXPECT_EQ(text_of(window, "TDBDate1") + text_of(window, "TDBDate2"), "03/01/202403/05/2024");
    screenshot(window, "frmPack_Read");

    // The highest value is kept, so that a bar which falls back after the work cannot hide that it
    // reached 100.
    int furthest = 0;
    QObject::connect(window.progress_bar(), &QProgressBar::valueChanged, &window,
                     [&](int value) { furthest = std::max(furthest, value); });
    click(window, "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::PackReadComplete));
    EXPECT_EQ(furthest, 100);
    // A full reading moves the fourth stamp to the end of the pack's data, the same moment as in
    // the third box.
    EXPECT_EQ(text_of(window, "TDBTxt_Car_4"), "2024-03-05 20:15");
}

TEST_F(PackWindows, ReadingARangeChecksItAndLeavesTheStamp)
{
    auto& window = open<frmPack_Read>();
    click(window, "Check1");
    // The pack runs from 1 to 5 March, so 29 February and 6 March lie just outside it. The stored
    // days add up over the cases: the fifth stores the 4th and 5th, and the sixth adds the 1st to
    // them.
    const std::tuple<const char*, const char*, TextId, const char*> cases[] = {
        {"02292024", "03052024", Text::ReadStartTooEarly, ""},
        {"03012024", "03062024", Text::ReadEndTooLate, ""},
        {"03042024", "03032024", Text::StartAfterEnd, ""},
        {"", "03032024", Text::EnterReadRange, ""},
        {"03042024", "03052024", Text::PackReadComplete, "240304 240305"},
        {"03012024", "03012024", Text::PackReadComplete, "240301 240304 240305"},
    };
    for (const auto& [first, last, message, days] : cases) {
        type(window, "TDBDate1", first);
        type(window, "TDBDate2", last);
        click(window, "Cmd_Save");
        EXPECT_THAT(messages(), ElementsAre(message));
        EXPECT_EQ(stored_days(), days);
    }
    // Reading a range must not move the stamp, or the days that were left out would count as read.
    EXPECT_EQ(in_system(system_page::database_read), "0000000000");
    EXPECT_EQ(texts_of(window, "TDBTxt_Car", 3, 4), "2024-03-05|2000-00-00");

    // The pack is changed behind the open window; Save has to read the new one's header, or the
    // old car number would stay.
    reader.insert(sample::pack(1, 5, last_day));
    click(window, "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::PackReadComplete));
    EXPECT_EQ(text_of(window, "TDBTxt_Car_1"), "20240002");
}

TEST_F(PackWindows, ReadingAnUnusedPackProposesTodayOrSaysItIsInitial)
{
    // Clears both stamps at once, so the pack offers no start date and the window falls back on
    // today.
    set_system({32, 10}, QString(20, '0'));
    auto& unused = open<frmPack_Read>();
    EXPECT_EQ(control<DateBox>(unused, "TDBDate1").date(), QDate::currentDate());
    unused.close();

    set_system(any_block::check1, "11");
    auto& initial = open<frmPack_Read>();
    EXPECT_EQ(texts_of(initial, "TDBTxt_Car", 1, 4), "|||");
    click(initial, "Check1");
    click(initial, "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::PackInitialState, Text::AbnormalPack));
    // The mark is still 11, so neither opening nor saving has turned the initial pack into a
    // normal one.
    EXPECT_EQ(in_system(any_block::check1), "11");
}

TEST_F(PackWindows, WithoutAReaderEachSaysSoAndSendsNothing)
{
    // The simulator stays connected and just the flag is cleared, so a command sent in spite of it
    // would show up in take_commands() below.
    Obj_IO(app).Serial_Reader_Found = false;
    SSCommand3_Click(app);
    // The command of the main window stops before it opens anything; the windows are then opened
    // directly to test their own checks.
    EXPECT_EQ(app.windows().find<frmPack_Read>(), nullptr);
    click(open<frmPack_Read>(), "Cmd_Save");
    click(open<frmPack_Write>(), "Cmd_Save");
    open<frmPack_Data>();
    EXPECT_EQ(messages(), QStringList(5, Text::ReaderNotConnected));
    EXPECT_THAT(reader.take_commands(), IsEmpty());
}

TEST_F(PackWindows, WritingRecordsOnlyAFourDigitCodeThatThePackTakes)
{
    for (const char* code : {"012345", "12", "AB12", "0777"})
        register_driver(database, code);
    auto& window = open<frmPack_Write>();
    // Returns what this one attempt said, since messages() was emptied by the check before.
    const auto record = [&](const char* code) {
        choose(window, "TDBCombo_Driver", code);
        click(window, "Cmd_Save");
        return messages();
    };

    click(window, "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::ChooseFourDigitDriver));
    EXPECT_THAT(record("12"), ElementsAre(Text::ChooseFourDigitDriver));
    EXPECT_THAT(record("AB12"), ElementsAre(Text::ChooseFourDigitDriver));
    // The refused codes must be stopped before the reader is asked to write.
    EXPECT_THAT(reader.take_commands(), IsEmpty());

    // The first four digits of 012345 are written, byte by byte: 01 to address 4 and 23 to address
    // 5. The status panel shows 0123 accordingly.
    EXPECT_THAT(record("012345"), ElementsAre(Text::DriverCodeRecorded));
    EXPECT_THAT(reader.take_commands().join(' ').toStdString(),
                testing::HasSubstr("WRITE0000000401ENDOF WRITE0000000523ENDOF"));
    screenshot(window, "frmPack_Write");

    behave(&ReaderBehaviour::pack_inserted, false);
    EXPECT_THAT(record("0777"), ElementsAre(Text::NoPack));
    // behave() starts from a fresh ReaderBehaviour, so the pack is inserted again here and the
    // lost writes are the one thing that goes wrong.
    behave(&ReaderBehaviour::writes_taken, 0);
    EXPECT_THAT(record("0777"), ElementsAre(Text::DriverCodeUnreadable));
    // Neither failed attempt with 0777 may replace the code that was really recorded.
    EXPECT_EQ(app.status(StatusPanel::WrittenDriverCode), "0123");
}

TEST_F(PackWindows, TheDataWindowShowsTheSystemPageAndOpensTheViewer)
{
    // The A makes this no decimal date, and the last box stays empty instead of showing it.
    set_system(system_page::database_read, "24030A0000");
    auto& window = open<frmPack_Data>();
    EXPECT_EQ(texts_of(window, "TDBTxt_Car", 0, 7),
              "0101|0501|20240001|2024-03-01 09:40|2024-03-05 20:15|1,234.50 Km/h|987,654|");
    screenshot(window, "frmPack_Data");

    // A plain A opens nothing; the viewer needs Ctrl+A, which works even while a text box receives
    // the key.
    QTest::keyClick(&control(window, "Command1"), Qt::Key_A);
    EXPECT_EQ(app.windows().find<frmPack_DetailView>(), nullptr);
    QTest::keyClick(&control(window, "TDBTxt_Car_0"), Qt::Key_A, Qt::ControlModifier);
    EXPECT_NE(app.windows().find<frmPack_DetailView>(), nullptr);

    window.close();
    behave(&ReaderBehaviour::pack_inserted, false);
    EXPECT_EQ(texts_of(open<frmPack_Data>(), "TDBTxt_Car", 0, 7), "|||||||");
    EXPECT_THAT(messages(), ElementsAre(Text::AbnormalPack));
}

TEST_F(PackWindows, TheViewerShowsTheHeaderThatSuitsTheBlock)
{
    // The digits follow the layout of the header: 0630 start, 240305 date, 2015 end, 002345, three
    // skipped bytes, 09876543, two skipped bytes, 0012, 03 and 04. Eight zero bytes and 112233
    // fill up the 34 bytes.
    change_pack({3, 5}, {11, 34}, "0630240305201500234500000009876543000000120304" + QString(16, '0') + "112233");
    // Same layout with 0700, an empty date, 2100 and 999999; the nines are shown as an empty box.
    change_pack({13, 5}, {11, 10}, "07000000002100999999");
    auto& window = open<frmPack_DetailView>();
    const auto view = [&](const char* page, const char* block) {
        choose(window, "Combo_Page", page);
        choose(window, "Combo_Block", block);
        click(window, "Command1");
    };

    view("00", "00");
    EXPECT_EQ(texts_of(window, "TDBText2", 0, 8),
              "0501|0101|190304|2403010940|2403052015|012345|00987654|0000000000|20240001");
    EXPECT_FALSE(control(window, "TDBText1").isVisible());
    screenshot(window, "frmPack_DetailView_system");

    view("03", "05");
    EXPECT_EQ(texts_of(window, "TDBText1", 0, 11),
              "240305|0501|0101|0630|2015|002345|09876543|0012|03|04|77000101|112233");
    EXPECT_FALSE(control(window, "TDBText2").isVisible());
    screenshot(window, "frmPack_DetailView_day");

    view("13", "05");
    // This block brings no header of its own, so the boxes keep the texts of page 13, block 05.
    view("00", "07");
    EXPECT_EQ(texts_of(window, "TDBText1", 0, 11), "240305|0501|0101|0700|2100|||||||");
    EXPECT_THAT(messages(), IsEmpty());

    fail_at({3, 1}, ReaderBehaviour::Fault::CutReply);
    view("03", "01");
    EXPECT_THAT(messages(), ElementsAre(Text::PackReadFailed));
}

TEST_F(PackWindows, TheViewerListsAndPrintsTheBlockOrTheSelection)
{
    set_system({2046, 1}, "EE");
    auto& window = open<frmPack_DetailView>();
    click(window, "Command1");
    auto& listing = control<QPlainTextEdit>(window, "RichTextBox1");
    const QStringList lines = listing.toPlainText().split('\n');
    EXPECT_EQ(lines.at(0), "         0  1  2  3  4  5  6  7  8  9  A  B  C  D  E  F 10 11 12 13 14 15 16 17 18 19 1A "
                           "1B 1C 1D 1E 1F");
    EXPECT_EQ(lines.at(1), QString(103, '-'));
    EXPECT_EQ(lines.at(2), "0000 :  AA AA 01 01 05 01 " + QString("00 ").repeated(17) + "19 03 04 20 24 00 01 00 00  ");
    EXPECT_EQ(lines.at(65), "07E0 :  " + QString("00 ").repeated(30) + "EE ");

    click(window, "Command2_0");
    // A successful find selects its match, and the next print then covers the selection alone.
    // Offset 0020 is byte 32, where the fixture put the first stamp.
    ASSERT_TRUE(listing.find("0020 :  24 03 01"));
    click(window, "Command2_0");
    const std::vector<PdfPage> whole = read_pdf(dialogs.printouts.at(0));
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_TRUE(whole[0].text.contains("0000 : AA AA") && whole[0].text.contains("00 EE"));
    EXPECT_EQ(read_pdf(dialogs.printouts.at(1)).at(0).text.trimmed(), "0020 : 24 03 01");
}

TEST_F(PackWindows, OpeningADayFileTellsWhatBecameOfIt)
{
    const QString day = scratch.filePath("day.Vkq"), other = scratch.filePath("other.Vkq");
    write_file(day, sample::day_file(0, last_day));
    write_file(other, "not a day");
    // The empty path stands for a cancelled dialog and gives no message, so four choices lead to
    // three messages.
    dialogs.chosen_paths = {"", other, scratch.filePath("missing.Vkq"), day};
    // Ends because every call takes one path from the list.
    while (!dialogs.chosen_paths.empty())
        Pack_Select(app, PackCommand::OpenDayFile);
    EXPECT_THAT(messages(), ElementsAre(Text::NotADayFile, Text::SaveFailed, Text::Saved));
    EXPECT_EQ(stored_days(), "240305");
}

} // namespace
} // namespace fenro
