/*
 * Checks the archives that a site writes for a period: what they hold, that the site does not
 * import its own ones again, and what the user is told when none can be made. An archive is named
 * after its first and last day and lies in the exchange folder, the same place in which files from
 * other sites arrive. Name clashes and leftovers there are therefore the main cases.
 */
#include "cardio/frm_pack_export.h"
#include "exchange/importing.h"
#include "exchange/site.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "support/controls.h"
#include "texts/standard.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct Export : SiteTest {
    Export() { add_sample_fleet(); }
};

TEST_F(Export, HoldsThePeriodOfTheChosenCarAndTheWholeRegisters)
{
    export_days(8, 9); // replaced by the next
    const QString archive = export_days(8, 9, "0102");
    screenshot(open<frmPack_export>(), "frmPack_export");
    EXPECT_THAT(files_in("exp"), ElementsAre("240308240309.zip", "exp.mdb"));

    const QStringList files = extract_zip(archive, scratch.path());
    ASSERT_THAT(files, ElementsAre(scratch.filePath("240308240309.mdb")));
    Database period(files[0]);
    // Characters 1 to 4 of a key are the car and 9 to 14 the date; the driver between them is
    // skipped. Each table must hold both days of car 0102 and nothing else.
    for (const QString table : {"D_D1", "D_D2", "D_D3", "D_D7", "D_D8", "D_S1"})
        EXPECT_THAT(period.column("SELECT DISTINCT substr(D_F1,1,4) || substr(D_F1,9,6) FROM " + table + " ORDER BY 1"),
                    ElementsAre("0102240308", "0102240309"))
            << table;
    for (const QString table : {"S_D1", "S_D2"})
        EXPECT_EQ(period.rows("SELECT * FROM " + table), database.rows("SELECT * FROM " + table));
}

TEST_F(Export, IsNotImportedBackAndKeepsAnotherSitesArchiveOfItsName)
{
    Site other;
    other.database.save("S_D2", {{"D_F1", "9999"}, {"D_F2", "guest"}});
    write_file(path("exp/240301240302.zip"), read_file(other.export_days(1, 2)));
    export_days(1, 2);
    // Edited after the export, so that importing the site's own archive would bring the old value
    // back and be noticed.
    database.execute("UPDATE D_D1 SET D_F28 = 'edited'");

    MDIForm_Activate(app);
    // The second pass must find nothing new: the messages below are those of a single import.
    MDIForm_Activate(app);
    EXPECT_THAT(messages(), ElementsAre(Text::NewDataFound, Text::OperationSuccess));
    EXPECT_THAT(files_in("exp"), ElementsAre("240301240302.zip", "exp.mdb"));
    EXPECT_EQ(database.value("SELECT D_F2 FROM S_D2 WHERE D_F1 = '9999'"), "guest");
    EXPECT_THAT(database.column("SELECT DISTINCT D_F28 FROM D_D1"), ElementsAre("edited"));
}

TEST_F(Export, TakesNothingFromALogThatWasPutBesideTheTemplate)
{
    Database forged(scratch.filePath("forged.mdb"));
    forged.execute_script("PRAGMA page_size = 16384; PRAGMA journal_mode = WAL; CREATE TABLE planted (a)");
    // Copied while the database is still open, because SQLite removes the log when the last
    // connection closes.
    write_file(path("exp/exp.mdb-wal"), read_file(forged.path() + "-wal"));

    Database period(extract_zip(export_days(1, 1), scratch.path()).front());
    EXPECT_FALSE(period.exists("SELECT 1 FROM sqlite_schema WHERE name = 'planted'"));
}

TEST_F(Export, TellsWhyItMadeNoArchive)
{
    auto& window = open<frmPack_export>();
    const auto attempt = [&](const QString& first) {
        type(window, "TDBDate1_0", first);
        type(window, "TDBDate1_1", "03022024");
        click(window, "Cmd_Save");
        return messages();
    };
    EXPECT_THAT(attempt("03032024"), ElementsAre(Text::ReadEndTooLate));

    // A plain file takes the place that the archive needs while it is being written. The finished
    // period database is then left in the folder, and must be recognised as the site's own so that
    // it is not taken for an arrival.
    write_file(path("exp/.unfinished"), "in the way of the archive");
    EXPECT_THAT(attempt("03012024"), ElementsAre("압축실패"));
    EXPECT_THAT(files_in("exp"), ElementsAre(".unfinished", "240301240302.mdb", "exp.mdb"));
    EXPECT_TRUE(is_own_export(app.folder(), path("exp/240301240302.mdb")));

    remove_file(path("exp/exp.mdb"));
    // A folder under the template's name lets the attempt fail one step earlier, before there is a
    // database to pack.
    make_folder(path("exp/exp.mdb"));
    EXPECT_THAT(attempt("03012024"), ElementsAre("DB 생성 오류"));
}

} // namespace
} // namespace fenro
