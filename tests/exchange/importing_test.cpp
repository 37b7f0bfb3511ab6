#include "exchange/frm_db_main.h"
#include "exchange/frm_input.h"
#include "exchange/importing.h"
#include "exchange/site.h"
#include "platform/code_page.h"
#include "platform/files.h"
#include "sample/sample_day.h"
#include "sample/sample_pack.h"
#include "support/controls.h"
#include "texts/exchange.h"
#include "texts/standard.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(Names, part, "")
{
    return arg.contains(part);
}

struct Import : SiteTest {
    /// The content of an exported database that holds one driver.
    QByteArray database_with(const QString& driver, const QString& name = "kim")
    {
        const QString file = scratch.filePath("period.mdb");
        create_period_database(file);
        Database(file).insert("S_D2", {{"D_F1", driver}, {"D_F2", name}});
        return read_file(file);
    }

    QStringList drivers() { return database.column("SELECT D_F1 || D_F2 FROM S_D2 ORDER BY 1"); }

    QStringList import_chosen(const QString& file)
    {
        show_area();
        auto& window = frmDB_Main::open(app, frmDB_Main::Type::Import);
        dialogs.chosen_paths = {file};
        click(window, "Command2");
        click(window, "Command1_0");
        screenshot(window, "frmDB_Main_import");
        return messages();
    }
};

TEST_F(Import, DecodesTheReceiveFolderAndKeepsWhatFails)
{
    write_file(path("recieve/notes.txt"), "no day");
    write_file(path("recieve/mixed case.Vkq"), sample::day_file(0, {2024, 3, 5})); // starts nothing, but goes along
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), IsEmpty());

    show_area();
    write_archive(path("recieve/days.ZIP"), {{"1.vkq", sample::day_file(0, {2024, 3, 1})}});
    write_file(path("recieve/2.VKQ"), sample::day_file(0, {2024, 3, 2}));
    write_file(path("recieve/broken.zip"), "PK");
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Names(path("recieve/failed/broken.zip")),
                                        Text::FilesNotImported.arg(path("recieve"), "notes.txt")));
    EXPECT_THAT(database.column("SELECT D_F4 FROM D_D1 ORDER BY 1"), ElementsAre("240301", "240302", "240305"));
    EXPECT_THAT(files_in("recieve"), ElementsAre("notes.txt"));
    EXPECT_THAT(files_in("recieve/failed"), ElementsAre("broken.zip"));
    screenshot(*app.windows().find<frm_input>(), "frm_input");

    write_file(path("recieve/notes.txt"), sample::day_file(0, {2024, 3, 3}));
    click(open<frm_input>(), "Cmd_Save");
    click(open<frm_input>(), "Cmd_Save");
    EXPECT_THAT(messages(), ElementsAre(Text::OperationSuccess, Text::NoSuchFile));

    write_file(path("recieve/4.vkq"), sample::day_file(0, {2024, 3, 4}));
    break_writes_to("D_D3");
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Names("4.vkq")));
    EXPECT_THAT(files_in("recieve"), ElementsAre("4.vkq"));
}

TEST_F(Import, OfTwoDayFilesOfOneNameTheLaterWins)
{
    const auto day_of = [](const char* distance) {
        DayRecord day = sample::pack_day(0, {2024, 3, 1});
        day.Distance = distance;
        return sample::day_blocks(day).file_content();
    };
    write_file(path("recieve/day.vkq"), day_of("000100"));
    write_archive(path("recieve/days.zip"), {{"day.vkq", day_of("000250")}});
    show_area();
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Text::OperationSuccess));
    EXPECT_THAT(database.column("SELECT D_F8 FROM D_D1"), ElementsAre("000250"));
}

TEST_F(Import, MergesTheExpFolderOnceAnArchiveWaitsAndSetsFailuresAside)
{
    write_file(path("exp/loose.MDB"), database_with("0001"));
    MDIForm_Activate(app);
    Exp_Merge(app);
    EXPECT_THAT(messages(), ElementsAre("데이터가 없읍니다"));

    write_archive(path("exp/a.zip"), {{"bad.mdb", "no database"}, {"a.mdb", database_with("0002", "earlier")}});
    write_archive(path("exp/a (2).zip"), {{"a.mdb", database_with("0002", "later")}});
    MDIForm_Activate(app);
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Text::OperationSuccess, Names(path("exp/failed/bad.mdb")),
                                        Text::OperationSuccess, Text::OperationSuccess));
    EXPECT_THAT(drivers(), ElementsAre("0001kim", "0002later"));
    EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb"));
    EXPECT_THAT(files_in("exp/failed"), ElementsAre("bad.mdb"));
    EXPECT_EQ(app.windows().find("frm_Pack_check"), nullptr);
}

TEST_F(Import, GivesUpOnADatabaseThatWouldTakeHoursToCheckAndGoesOn)
{
    // The check of the index searches a megabyte for half of it, for seconds on each row of the table.
    const QString file = scratch.filePath("slow.mdb");
    create_period_database(file);
    {
        Database crafted(file);
        crafted.execute("INSERT INTO D_D1 (D_F1) VALUES ('a')");
        const QString quick = "length(printf('%.*c', 999000, D_F1))";
        crafted.execute_script("CREATE INDEX slow ON D_D1 (" + quick + ')');
        crafted.execute_script("PRAGMA writable_schema = ON");
        crafted.execute(
            "UPDATE sqlite_schema SET sql = replace(sql, ?1, ?2) WHERE name = 'slow'",
            {quick, "length(replace(printf('%.*c', 999000, D_F1), printf('%.*c', 499000, D_F1) || 'b', ''))"});
    }
    write_archive(path("exp/slow.zip"), {{"slow.mdb", read_file(file)}});
    write_archive(path("exp/slow (2).zip"), {{"next.mdb", database_with("0001")}});
    MDIForm_Activate(app);
    EXPECT_THAT(messages(),
                ElementsAre(Text::NewDataFound, Names(path("exp/failed/slow.mdb")), Text::OperationSuccess));
    EXPECT_THAT(drivers(), ElementsAre("0001kim"));
    EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb"));
    EXPECT_THAT(files_in("exp/failed"), ElementsAre("slow.mdb"));
}

TEST_F(Import, OfAChosenArchiveDeletesItOnlyAfterSuccess)
{
    const QString archive = scratch.filePath("chosen.zip");
    EXPECT_THAT(import_chosen(scratch.filePath("chosen.mdb")), ElementsAre(Text::SelectImportFile));
    EXPECT_THAT(import_chosen(archive), ElementsAre(Names(Text::NoSuchFile.str())));
    write_file(archive, {});
    EXPECT_THAT(import_chosen(archive), ElementsAre(Text::NoRelevantData));
    write_archive(archive, {{"photo.jpg", "x"}});
    EXPECT_THAT(import_chosen(archive), ElementsAre(Text::NoRelevantData));
    write_archive(archive, {{"bad.mdb", "x"}});
    EXPECT_THAT(import_chosen(archive), ElementsAre(Names("bad.mdb")));
    EXPECT_TRUE(QFile::exists(archive));

    write_archive(archive, {{"a.mdb", database_with("0001")}});
    write_file(path("exp/waiting.mdb"), database_with("0002"));
    EXPECT_THAT(import_chosen(archive), ElementsAre(Text::OperationSuccess));
    EXPECT_THAT(drivers(), ElementsAre("0001kim", "0002kim"));
    EXPECT_FALSE(QFile::exists(archive));
    EXPECT_THAT(files_in("exp"), ElementsAre("exp.mdb"));
}

TEST_F(Import, OfAChosenOwnExportRestoresItsDays)
{
    add_sample_fleet();
    const QStringList rows = period_rows();
    const QString archive = export_days(1, 10);
    database.execute("DELETE FROM D_D3");
    EXPECT_THAT(import_chosen(archive), ElementsAre(Text::OperationSuccess));
    EXPECT_TRUE(period_rows() == rows);
}

/// A record of blanks but for its keys and a few fields.
QByteArray record(const QByteArray& key, bool has_engine_speeds = true)
{
    const std::pair<int, QByteArray> fields[] = {{0, key},
                                                 {22, key.right(6)},
                                                 {78, "0958"},
                                                 {144, to_ansi("가나")},
                                                 {164, "12.50"},
                                                 {169, key},
                                                 {812, "T"},
                                                 {813, key},
                                                 {1139, "5A"},
                                                 {4019, key},
                                                 {6912, "7"},
                                                 {9805, "1E"},
                                                 {6913, has_engine_speeds ? key : ""}};
    QByteArray bytes(9807, ' ');
    for (const auto& [offset, text] : fields)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

TEST_F(Import, OfARecordFileStoresWholeRecordsAsTheyAre)
{
    database.insert("D_D1", {{"D_F1", "01010201240301"}});
    database.insert("D_D2", {{"D_F1", "01010201240301"}, {"D_F5", "kept"}});
    const QString file = scratch.filePath("days.EXP");
    write_file(file, record("01010201240301") + record("0102020'240401", false) + record("01030203240501").chopped(1));
    EXPECT_THAT(import_chosen(file), ElementsAre(Text::RecordFileCut.arg("2", file)));

    EXPECT_THAT(database.column("SELECT D_F1 FROM D_D1 ORDER BY 1"), ElementsAre("01010201240301", "0102020'240401"));
    EXPECT_THAT(database.rows("SELECT a.D_F16, a.D_F28, a.D_F31, ltrim(b.D_F4), b.D_F5, rtrim(c.D_F5), ltrim(d.D_F2),"
                              " ltrim(e.D_F2), length(e.D_F2) FROM D_D1 a JOIN D_D2 b USING (D_F1) JOIN D_D3 c USING"
                              " (D_F1) JOIN D_D7 d USING (D_F1) JOIN D_D8 e USING (D_F1)"),
                ElementsAre(ElementsAre("0958", "가나 ", "12.50", "T", "kept", "5A", "7", "1E", "2880")));
    EXPECT_EQ(database.value("SELECT count(*) FROM D_D8"), "1");
    EXPECT_THAT(database.rows("SELECT * FROM S_D16"), ElementsAre(ElementsAre("2403", "1")));

    write_file(file, record("01040204240601"));
    break_writes_to("D_D8");
    EXPECT_THAT(import_chosen(file), ElementsAre(Names(file)));
    EXPECT_EQ(database.value("SELECT count(*) FROM D_D1"), "2");
}

} // namespace
} // namespace fenro
