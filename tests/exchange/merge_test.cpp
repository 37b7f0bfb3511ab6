#include "exchange/merge.h"
#include "exchange/site.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "texts/standard.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/schema.h"

namespace fenro {
namespace {

using testing::ElementsAre;

struct Merge : SiteTest {
    /// A file whose tables have no keys, after `script` has run on it.
    QString file_after(const QString& script)
    {
        const QString file = unused_path(scratch.filePath("period.mdb"));
        Database period(file);
        period.execute_script("PRAGMA synchronous = OFF");
        for (const QString table : period_tables)
            period.execute_script("CREATE TABLE " + table + " (" + columns_of(table).join(',') + ')');
        period.execute_script(script);
        return file;
    }
};

TEST_F(Merge, WritesOverStoredRowsButKeepsEventsAndSpeedsThatTheFileLacks)
{
    database.execute_script("INSERT INTO D_D1 (D_F1, D_F5, D_F28) VALUES ('a', '0600', 'kim'), ('b', '0700', 'lee');"
                            "INSERT INTO D_D2 (D_F1, D_F2, D_F5) VALUES ('a', 'old', 'kept'), ('b', 'old', 'old');"
                            "INSERT INTO D_D3 (D_F1, D_F2, D_F5) VALUES ('a', 'old', 'kept')");
    merge_database(database, file_after("INSERT INTO D_D1 (D_F1, D_F8) VALUES ('a', '2'), ('o''k', 7), ('a', '1');"
                                        "INSERT INTO D_D2 (D_F1, D_F5) VALUES ('a', NULL), ('b', 'new');"
                                        "INSERT INTO D_D3 (D_F1, D_F2) VALUES ('a', 'new')"));

    EXPECT_THAT(database.column("SELECT D_F1 || quote(D_F5) || quote(D_F8) || quote(D_F28) FROM D_D1 ORDER BY 1"),
                ElementsAre("aNULL'1'NULL", "b'0700'NULL'lee'", "o'kNULL'7'NULL"));
    EXPECT_THAT(database.column("SELECT quote(D_F2) || D_F5 FROM D_D2 UNION ALL SELECT D_F2 || D_F5 FROM D_D3"),
                ElementsAre("NULLkept", "NULLnew", "newkept"));
}

TEST_F(Merge, ACarKeepsItsOwnTotalAndOneWithoutATotalHereTakesTheFiles)
{
    database.execute("INSERT INTO S_D1 (D_F1, D_F24) VALUES ('0102', NULL), ('0103', '100')");
    merge_database(database, file_after("INSERT INTO S_D1 (D_F1, D_F24) VALUES ('0101', '5000'), ('0102', '7000'),"
                                        " ('0103', '9999');"
                                        "INSERT INTO D_D1 (D_F1, D_F2, D_F8, D_F26) VALUES"
                                        " ('01010201240301', '0101', '002000', '00'),"
                                        " ('01010202240301', '0101', '300', NULL),"
                                        " ('01020201240301', '0102', '000500', '00'),"
                                        " ('01030201240301', '0103', '000300', '00')"));
    const auto totals = [&] { return database.column("SELECT D_F24 FROM S_D1 ORDER BY D_F1"); };
    EXPECT_THAT(totals(), ElementsAre("5000", "7000", "400"));

    // Read here afterwards, a day books only what it adds.
    for (const auto& [car, distance] : {std::pair{"0101", "002500"}, {"0102", "000500"}, {"0103", "000300"}}) {
        const DayRecord day = {.CarCode = car, .DriveCode = "0201", .StartDay = "240301", .Distance = distance};
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    }
    EXPECT_THAT(totals(), ElementsAre("5500", "7000", "400"));
}

TEST_F(Merge, AFileThatIsIncompleteOrTrickyChangesNothing)
{
    for (const QString script : {
             "DROP TABLE D_S1",
             "INSERT INTO D_S1 (D_F1) VALUES (NULL)",
             "DROP TABLE D_D8; CREATE VIEW D_D8 AS SELECT 'a' AS D_F1, 'b' AS D_F2",
             "DROP TABLE D_D8; CREATE TABLE D_D8 (D_F1, D_F2 AS (zeroblob(500000))); INSERT INTO D_D8 VALUES ('a')",
             "INSERT INTO D_D8 VALUES ('a', zeroblob(5000000))",
             "CREATE TABLE other (a); CREATE INDEX picked ON other (a) WHERE a > ''",
             "CREATE INDEX lost ON D_D1 (D_F1); PRAGMA writable_schema = ON; DELETE FROM sqlite_schema WHERE name = "
             "'lost'",
         }) {
        const QString file = file_after("INSERT INTO D_D1 (D_F1) VALUES ('a');" + script);
        EXPECT_THROW(merge_database(database, file), Failure) << script;
        EXPECT_THAT(period_rows(), testing::IsEmpty()) << script;
    }
}

struct JetMerge : SiteTest {
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet("FENRO_SAMPLES"))
            GTEST_SKIP() << "FENRO_SAMPLES is not set";
        file = extract_zip(qEnvironmentVariable("FENRO_SAMPLES") + "/240301240303.zip", scratch.path()).front();
    }

    QString file;
};

TEST_F(JetMerge, ReadsTextsNumbersAndMemos)
{
    merge_database(database, file);

    EXPECT_THAT(database.rows("SELECT D_F3, D_F22, D_F23, D_F24 IS NULL FROM S_D1 WHERE D_F1 = '0101'"),
                ElementsAre(ElementsAre("서울12가3456", "7", "90", "1")));
    EXPECT_THAT(database.column("SELECT D_F2 FROM S_D2 ORDER BY D_F1"), ElementsAre("가나다", "Driver 0202"));
    EXPECT_THAT(database.rows("SELECT D_F8, D_F15, D_F28 FROM D_D1 WHERE D_F1 = '01010201240301'"),
                ElementsAre(ElementsAre("004826", "120", "주간")));
    EXPECT_THAT(database.column("SELECT length(D_F5) FROM D_D3"), ElementsAre("2880", "2880", "2880", "2880", "2880"));
    EXPECT_THAT(database.column("SELECT length(D_F3) FROM D_S1"), ElementsAre("7200"));
    EXPECT_THAT(files_in("db"), ElementsAre("fenro.mdb"));
}

TEST_F(JetMerge, AFileThatLostAPageIsMergedWholeOrNotAtAll)
{
    const QByteArray sound = read_file(file);
    const auto rows_from = [&](const QByteArray& content) {
        QFile damaged(file);
        EXPECT_TRUE(damaged.open(QIODevice::WriteOnly) && damaged.write(content) >= 0 && damaged.flush());
        const Transaction undone_afterwards(database);
        trap(unnumbered_location, [&] { merge_database(database, file); });
        return period_rows();
    };
    const QStringList all = rows_from(sound);
    ASSERT_EQ(all.size(), 30);

    constexpr int page = 4096;
    for (int start = 0; start < sound.size(); start += page)
        for (const QByteArray& content :
             {sound.left(start), QByteArray(sound).replace(start, page, QByteArray(page, 0))}) {
            const QStringList rows = rows_from(content);
            EXPECT_TRUE(rows.isEmpty() || rows == all)
                << "page " << start / page << " of " << content.size() << " bytes";
        }
}

} // namespace
} // namespace fenro
