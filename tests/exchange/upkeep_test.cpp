#include "cardio/frm_pack_delete.h"
#include "common/numbers.h"
#include "exchange/compaction.h"
#include "exchange/form_change.h"
#include "exchange/frm_db_main.h"
#include "exchange/site.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/isolation.h"
#include "support/controls.h"
#include "texts/exchange.h"
#include "tripdb/day_store.h"
#include "tripdb/fleet.h"
#include "tripdb/schema.h"

#include <csignal>

namespace fenro {
namespace {

using testing::ElementsAre;

struct Compaction : SiteTest {
    Compaction()
    {
        add_sample_fleet();
        database.execute("DELETE FROM D_D7");
    }

    QString days_at_next_start() const
    {
        return *open_trip_database(database.path())->value("SELECT count(*) FROM D_D1");
    }
};

TEST_F(Compaction, MakesASmallerCopyThatTakesTheDatabasesPlace)
{
    const qint64 size_before = QFileInfo(database.path()).size();
    show_area();
    frmDB_Main::open(app, frmDB_Main::Type::Import);
    auto& window = frmDB_Main::open(app, frmDB_Main::Type::Compaction);
    click(window, "Command1_0");
    screenshot(window, "frmDB_Main");
    EXPECT_THAT(messages(),
                ElementsAre("최적화가 완료되었읍니다. 프로그램을 종료하신 후 다시 실행하여 주시기 바랍니다!"));

    EXPECT_TRUE(swap_in_waiting_copy(app.folder()));
    const qint64 size_after = QFileInfo(database.path()).size();
    EXPECT_LT(size_after, size_before);
    EXPECT_EQ(text_of(window, "size_before"), format_number(size_before, "###,##0"));
    EXPECT_EQ(text_of(window, "size_after"), format_number(size_after, "###,##0"));
    EXPECT_EQ(days_at_next_start(), "60");
    EXPECT_THAT(files_in("db"), ElementsAre("fenro.mdb"));
}

TEST_F(Compaction, DropsACopyThatIsOutdatedOrDamaged)
{
    const QString copy = waiting_copy(app.folder());
    const std::function<void()> mishaps[] = {
        [&] { database.execute("DELETE FROM D_D1 WHERE D_F2 = '0101'"); },
        [&] { write_file(copy, read_file(copy).chopped(16384) + QByteArray(16384, 'x')); },
    };
    for (const auto& mishap : mishaps) {
        CompactADODB(app.folder());
        mishap();
        EXPECT_FALSE(swap_in_waiting_copy(app.folder()));
        EXPECT_EQ(days_at_next_start(), "50");
        EXPECT_THAT(files_in("db"), ElementsAre("fenro.mdb"));
    }
}

TEST_F(Compaction, KeepsTheCopyOfADatabaseThatWasDamagedSince)
{
    CompactADODB(app.folder());
    write_file(database.path(), "damaged");
    EXPECT_THROW(swap_in_waiting_copy(app.folder()), Failure);

    remove_file(database.path());
    EXPECT_TRUE(swap_in_waiting_copy(app.folder()));
    EXPECT_EQ(days_at_next_start(), "60");
}

TEST_F(Compaction, ThatIsKilledLeavesTheDatabaseAndNoWaitingCopy)
{
    const QByteArray before = read_file(database.path());
    const auto killed_compaction = [&] {
        CompactADODB(app.folder(), [&] { QFile::exists(path("db/Temp.mdb-journal")) && std::raise(SIGKILL); });
        return QByteArray();
    };
    EXPECT_THROW(run_isolated(killed_compaction, {.file_size = 1 << 30}), Failure);
    ASSERT_TRUE(QFile::exists(path("db/Temp.mdb")));
    EXPECT_FALSE(QFile::exists(waiting_copy(app.folder())));
    EXPECT_TRUE(read_file(database.path()) == before);

    CompactADODB(app.folder());
    EXPECT_TRUE(swap_in_waiting_copy(app.folder()));
    EXPECT_THAT(files_in("db"), ElementsAre("fenro.mdb"));
}

using Rekeying = SiteTest;

TEST_F(Rekeying, MovesAllOfADriversDaysOrNone)
{
    for (const QString key : {"01010201240301", "01020201240302", "01010202240301", "01020202240301"}) {
        for (const char* table : day_tables)
            database.insert(table, {{"D_F1", key}});
        database.update("D_D1", {{"D_F1", key}, {"D_F2", key.left(4)}, {"D_F3", key.mid(4, 4)}});
    }
    auto& window = open<Form_change>();
    const auto move = [&](const QString& driver, const QString& car) {
        type(window, "Text1", driver);
        type(window, "Text2", car);
        click(window, "Command1");
        return messages();
    };

    EXPECT_THAT(move("0201", "102"), ElementsAre(Text::CarCodeNotFourLong));
    EXPECT_THAT(move("0202", "0103"), ElementsAre(Text::DaysWouldClash.arg("2024-03-01")));
    EXPECT_THAT(move("0201", "0102"), ElementsAre("완료"));
    screenshot(window, "Form_change");
    for (const QString table : day_tables)
        EXPECT_THAT(database.column("SELECT D_F1 FROM " + table + " ORDER BY 1"),
                    ElementsAre("01010202240301", "01020201240301", "01020201240302", "01020202240301"))
            << table;
    EXPECT_FALSE(database.exists("SELECT 1 FROM D_D1 WHERE D_F2 <> substr(D_F1,1,4)"));
}

TEST_F(Rekeying, AMovedDayTakesWhatItBookedAlongAndIsNotBookedAgain)
{
    DayRecord day = {.CarCode = "0101", .DriveCode = "0201", .StartDay = "240301", .Distance = "002000"};
    save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    auto& window = open<Form_change>();
    type(window, "Text1", "0201");
    type(window, "Text2", "0102");
    click(window, "Command1");
    EXPECT_THAT(messages(), ElementsAre("완료"));

    day.CarCode = "0102";
    save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    EXPECT_THAT(database.column("SELECT quote(D_F24) FROM S_D1 ORDER BY D_F1"), ElementsAre("'2000'", "'0'"));
}

/// Driver 0301's days, read from the packs of cars 2001 and 2002.
struct RekeyingBookings : Rekeying {
    void read_day(const char* car, const char* date, const char* distance)
    {
        const DayRecord day = {.CarCode = car, .DriveCode = "0301", .StartDay = date, .Distance = distance};
        save_pack_day(database, day, app.Obj_Inspection, app.criteria());
    }

    void delete_days(const QString& mmddyyyy)
    {
        auto& window = open<frmPack_delete>();
        type(window, "TDBDate1_0", mmddyyyy);
        type(window, "TDBDate1_1", mmddyyyy);
        dialogs.confirmations = {true};
        click(window, "Cmd_delete");
        EXPECT_EQ(messages().size(), 2);
    }

    void move_to(const QString& car)
    {
        auto& window = open<Form_change>();
        type(window, "Text1", "0301");
        type(window, "Text2", car);
        click(window, "Command1");
        EXPECT_THAT(messages(), ElementsAre("완료"));
    }

    /// Each car's total in 0.1 km, and the first and last of its countdowns in km.
    QStringList booked()
    {
        return database.column("SELECT D_F1 || ' ' || S_D1.D_F24 || ' ' || S_D13.D_F2 || ' ' || S_D13.D_F12 FROM S_D1 "
                               "JOIN S_D13 USING (D_F1) ORDER BY 1");
    }

    QStringList ledger() { return database.column("SELECT D_F1 || ' ' || D_F2 FROM S_D17 ORDER BY 1"); }
};

TEST_F(RekeyingBookings, AMovedDayReadAgainUnderEitherCarBooksNothing)
{
    read_day("2001", "240320", "000100");
    read_day("2001", "240321", "000050");
    register_pack_car(database, "2002", app.Obj_Inspection);
    move_to("2002");
    EXPECT_THAT(ledger(),
                ElementsAre("20010301240320 100", "20010301240321 50", "20020301240320 100", "20020301240321 50"));
    EXPECT_THAT(booked(), ElementsAre("2001 150 6985 159985", "2002 0 7000 160000"));

    // Its own pack brings the day again under the old car, and then the new car reads it: three times each.
    for (const char* car : {"2001", "2002"})
        for (int read = 0; read < 3; ++read) {
            read_day(car, "240321", "000050");
            EXPECT_THAT(booked(), ElementsAre("2001 150 6985 159985", "2002 0 7000 160000")) << car << read;
        }
    EXPECT_EQ(ledger().size(), 4);
}

TEST_F(RekeyingBookings, ADeletedDayKeepsWhatItBookedWhetherTheDriversDaysMoveFromItsCarOrOntoItsKey)
{
    read_day("2001", "240320", "000100");
    read_day("2002", "240322", "000080");
    delete_days("03202024");
    delete_days("03222024");
    read_day("2001", "240321", "000050");
    read_day("2001", "240322", "000030");
    EXPECT_THAT(booked(), ElementsAre("2001 180 6982 159982", "2002 80 6992 159992"));

    move_to("2002");
    EXPECT_THAT(ledger(), ElementsAre("20010301240320 100", "20010301240321 50", "20010301240322 30",
                                      "20020301240321 50", "20020301240322 80"));
    EXPECT_THAT(booked(), ElementsAre("2001 180 6982 159982", "2002 80 6992 159992"));

    // Read again, no day counts a second time on either car: neither those that moved, nor the ones that were
    // deleted.
    for (int read = 0; read < 3; ++read) {
        read_day("2001", "240320", "000100");
        read_day("2001", "240321", "000050");
        read_day("2001", "240322", "000030");
        read_day("2002", "240321", "000050");
        read_day("2002", "240322", "000080");
        EXPECT_THAT(booked(), ElementsAre("2001 180 6982 159982", "2002 80 6992 159992")) << read;
    }
}

} // namespace
} // namespace fenro
