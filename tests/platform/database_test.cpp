/*
 * Exercises the SQLite wrapper on a real file in a temporary folder: binding and reading values,
 * nested queries and transactions, a full disk, and files opened as untrusted. Each test starts
 * with an empty table T, whose key K decides whether save() adds a row or changes one.
 */
#include "platform/database.h"
#include "platform/failure.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace fenro {
namespace {

using testing::ElementsAre;

struct DatabaseTest : testing::Test {
    DatabaseTest() { database.execute("CREATE TABLE T (K TEXT PRIMARY KEY, A TEXT, B TEXT)"); }

    QStringList keys() { return database.column("SELECT K FROM T ORDER BY K"); }

    QTemporaryDir folder;
    // Declared after the folder, so the connection closes before the folder is deleted.
    Database database{folder.filePath("test.db")};
};

TEST_F(DatabaseTest, KeepsBoundTextsAsTheyAreAndNullApartFromEmpty)
{
    // A null QString is stored as empty text; it takes std::nullopt to store NULL, which integer()
    // then reads as 0.
    database.insert("T", {{"K", "0'; DROP TABLE T; --가"}, {"A", QString()}, {"B", std::nullopt}});

    Recordset row = database.query("SELECT * FROM T");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.text("K"), "0'; DROP TABLE T; --가");
    EXPECT_FALSE(row.is_null("A"));
    EXPECT_TRUE(row.is_null("B"));
    EXPECT_EQ(row.integer("B"), 0);
    EXPECT_FALSE(row.next());
    EXPECT_FALSE(row.next());
}

TEST_F(DatabaseTest, SaveOverwritesOnlyTheGivenFieldsAndUpdateAddsNoRow)
{
    database.save("T", {{"K", "1"}, {"A", "a"}, {"B", "b"}});
    // B changes and A stays, so save() must not replace the whole row.
    database.save("T", {{"K", "1"}, {"B", 7}});
    EXPECT_FALSE(database.update("T", {{"K", "2"}, {"A", "x"}}));
    EXPECT_THAT(database.rows("SELECT * FROM T"), ElementsAre(ElementsAre("1", "a", "7")));
}

TEST_F(DatabaseTest, OneQueryCanRunInsideItself)
{
    database.execute("INSERT INTO T (K) VALUES ('1'), ('2')");
    int pairs = 0;
    // Two outer rows times two inner rows make 4; if both queries shared one cursor, the inner one
    // would disturb the outer.
    for (auto outer = database.query("SELECT K FROM T"); outer.next();)
        pairs += database.column("SELECT K FROM T").size();
    EXPECT_EQ(pairs, 4);
}

TEST_F(DatabaseTest, TransactionsNestAndUndoWhatIsNotCommitted)
{
    const auto add = [&](const char* key, bool commit) {
        Transaction transaction(database);
        database.insert("T", {{"K", key}});
        if (commit)
            transaction.commit();
    };
    {
        Transaction outer(database);
        add("kept", true);
        add("undone", false);
        EXPECT_TRUE(database.in_transaction());
        outer.commit();
    }
    EXPECT_FALSE(database.in_transaction());
    {
        const Transaction outer(database);
        // An inner commit is provisional: it is lost when the outer transaction ends without its
        // own commit.
        add("undone with the outer one", true);
    }
    EXPECT_FALSE(database.in_transaction());
    EXPECT_THAT(keys(), ElementsAre("kept"));
}

TEST_F(DatabaseTest, NothingOfATransactionSurvivesAFullDisk)
{
    // Ten pages of SQLite's usual 4096 bytes cannot hold the 100000 letters inserted below.
    database.execute("PRAGMA max_page_count = 10");
    const std::string large(100000, 'x');
    for (const bool repeated : {false, true}) {
        {
            Transaction transaction(database);
            database.insert("T", {{"K", "before"}});
            if (repeated) {
                RepeatedStatement insertion = database.repeated("INSERT INTO T (K, A) VALUES ('large', ?)");
                insertion.bind(1, large);
                EXPECT_THROW(insertion.run(), DiskFull);
            } else {
                EXPECT_THROW(database.insert("T", {{"K", "large"}, {"A", large}}), DiskFull);
            }
            // SQLite may roll back by itself when the disk is full. A later insert would then
            // stand on its own and survive, so it has to be refused until the Transaction ends.
            EXPECT_THROW(database.insert("T", {{"K", "after"}}), Failure);
            EXPECT_THROW(transaction.commit(), Failure);
        }
        EXPECT_THAT(keys(), ElementsAre()) << (repeated ? "repeated" : "executed");
    }
}

TEST_F(DatabaseTest, AnUntrustedFileIsNotWrittenAndRunsNoViews)
{
    database.execute("CREATE VIEW V AS SELECT * FROM T");
    // A second connection to the same file: the table's owner can write, this one cannot.
    Database outside(database.path(), Database::Access::Untrusted);
    EXPECT_TRUE(outside.is_sound());
    EXPECT_THROW(outside.rows("SELECT * FROM V"), Failure);
    EXPECT_THROW(outside.insert("T", {{"K", "1"}}), Failure);
}

// The test program starts SQLite as the program does, before the first connection.
TEST_F(DatabaseTest, SqliteCountsNoMemoryAndALateStartIsRefused)
{
    database.insert("T", {{"K", "1"}, {"A", QString(100000, 'x')}});
    EXPECT_EQ(database.value("SELECT length(A) FROM T"), "100000");
    // Zero in spite of the large text shows that SQLite's memory statistics are off, a setting it
    // accepts only before it is initialised.
    EXPECT_EQ(sqlite3_memory_used(), 0);
    EXPECT_THROW(start_sqlite(), Failure);
}

} // namespace
} // namespace fenro
