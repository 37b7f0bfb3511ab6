/*
 * Feeds damaged cards, day files, serial frames, record files, archives, databases and sheets to
 * their readers. The tests start from sound input and give try_inputs a function that damages a
 * copy and reads it. try_inputs resets the database before each input and sorts the result: a
 * Failure is a refusal and must leave no stored days, while an accepted input is followed by
 * decoding and re-scoring the days it stored. Where a reader reports a refusal by its result, the
 * test turns that into a Failure.
 */
#include "cardio/card_import.h"
#include "evaluation/rescoring.h"
#include "exchange/merge.h"
#include "exchange/record_file.h"
#include "faults/fixtures.h"
#include "faults/mutator.h"
#include "fuel/fuel_sheet.h"
#include "fuel/trips.h"
#include "pack/block_listing.h"
#include "pack/day_file.h"
#include "pack/last_hour.h"
#include "pack/pack_system.h"
#include "pack/reader_protocol.h"
#include "platform/failure.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "sample/sample_card.h"
#include "sample/sample_day.h"
#include "sample/sample_pack.h"
#include "support/archive.h"
#include "support/program_test.h"
#include "support/xls.h"
#include "tripdb/day_store.h"
#include "tripdb/schema.h"

#include <QDir>
#include <QScopeGuard>

#include <cstring>
#include <iostream>

// Every reader of bytes from outside either takes a damaged input or refuses it cleanly. These tests say most under
// the sanitizers. $FENRO_FUZZ_RUNS inputs are tried, from the number $FENRO_FUZZ_FIRST on; a number always gives the
// same damage, and after a crash the input still lies in the test's temporary folder.
namespace fenro {
namespace {

constexpr int usual_runs = 200;
constexpr int page_size = 4096;

Records pages_of(const QByteArray& file)
{
    // Counts whole pages only: 10000 bytes make 2.
    return {page_size, file.size() / page_size};
}

struct MutatedInput : ProgramTest {
    /// `feed` makes an input and hands it to the reader. A refusal is a Failure; any other exception is a fault. What
    /// an input stores is committed, since the re-scoring reads only that, and every input starts from a copy of the
    /// database as it was before the first.
    void try_inputs(const std::function<void(Mutator&)>& feed)
    {
        const int first = qEnvironmentVariableIntValue("FENRO_FUZZ_FIRST");
        const int runs = qEnvironmentVariable("FENRO_FUZZ_RUNS", QString::number(usual_runs)).toInt();
        // VACUUM INTO writes the copy to a new file and cannot run inside a transaction. Attaching
        // the copy lets each reset move rows with plain SQL.
        database.execute("VACUUM INTO ?", {fresh});
        database.execute("ATTACH ? AS fresh", {fresh});
        int taken = 0;
        // Stops at the first failure, so the input file still holds the bytes that caused it.
        for (int number = first; number < first + runs && !HasFailure(); ++number) {
            SCOPED_TRACE("input " + std::to_string(number));
            Mutator mutator(number);
            start_afresh();
            EXPECT_NO_THROW(taken += is_taken([&] { feed(mutator); }));
        }
        std::cout << taken << " of " << runs << " inputs were taken, and " << rescored << " of their days re-scored\n";
        // The shares mean little for a few inputs. With 200 runs, at least 11 must be taken and at
        // least 1 refused.
        if (runs >= usual_runs) {
            EXPECT_GT(taken, runs / 20) << "the damage hardly gets past the first check";
            EXPECT_LT(taken, runs) << "the damage does not reach the reader";
        }
    }

    /// Brings every table back to the copy, as one transaction.
    void start_afresh()
    {
        Transaction transaction(database);
        for (const QString& table : database.column("SELECT name FROM fresh.sqlite_schema WHERE type = 'table'")) {
            // SELECT * relies on the copy having the same columns in the same order.
            database.execute("DELETE FROM main." + table);
            database.execute("INSERT INTO main." + table + " SELECT * FROM fresh." + table);
        }
        transaction.commit();
    }

    bool is_taken(const std::function<void()>& read)
    {
        try {
            read();
        } catch (const Failure&) {
            // The starting copy must hold no rows in these tables, or this would fail on every
            // refusal.
            for (const QString table : period_tables)
                EXPECT_FALSE(database.exists("SELECT 1 FROM " + table)) << "a refusal left a row in " << table;
            return false;
        }
        // Stands outside the try block: a Failure from using the stored days is no refusal, and
        // goes on to the EXPECT_NO_THROW in try_inputs.
        use_stored_days();
        return true;
    }

    /// Whatever was taken must do for the rest of the program.
    void use_stored_days()
    {
        const QStringList keys = database.column("SELECT D_F1 FROM D_D1");
        // The results are dropped; what counts is that no decoder throws or trips a sanitizer on
        // values that the reader let through.
        for (const QString& key : keys) {
            const DayRecord day = load_day(database, DayKey::from_text(key), app.Obj_Config);
            sudden_events(day.braking_records + day.acceleration_records);
            braking_traces(day.Brack_Buffer_Data, day.Brack_Time_Data);
            long_over_speeds(day.long_over_speed_slots);
            speed_band_metres(day.speed_bands);
            minute_metres(day.Sec_Distance_Data);
            evaluation_mark(day.figures(day.OverSpeed_Count), app.criteria());
        }
        const int days = rescore_days(database, app.criteria());
        EXPECT_EQ(days, keys.size()) << "the re-scoring did not see every stored day";
        rescored += days;
    }

    QString file_of(const QByteArray& content)
    {
        write_file(input, content);
        return input;
    }

    void try_exported_databases(const QByteArray& sound)
    {
        try_inputs([&](Mutator& mutator) {
            QByteArray file = sound;
            mutator.overwrite(file, pages_of(file));
            merge_database(database, file_of(mutator.resized(file)));
        });
    }

    const QString input = scratch.filePath("input");
    const QString fresh = scratch.filePath("fresh");
    int rescored = 0;
};

/// Damages the bytes that the hexadecimal text stands for.
QByteArray mutated_hex(Mutator& mutator, const QByteArray& hex)
{
    // The damage hits the bytes, not the digits, so the text stays valid hexadecimal and the
    // damage gets as far as the decoder. A byte 0A turned into FF gives "FF".
    QByteArray bytes = QByteArray::fromHex(hex);
    mutator.overwrite(bytes);
    return bytes.toHex().toUpper();
}

/// Only seldom damaged, since that is likely to get it refused.
QByteArray garbled(Mutator& mutator, QByteArray text)
{
    if (mutator.one_in(8))
        mutator.overwrite(text);
    return mutator.resized(text);
}

TEST_F(MutatedInput, Card)
{
    const sample::CardImage sound = sample::card(4, 1, march(1));
    const Records hours{256, 20}, events{16, 20, 0x150000}, ring_minutes{125, 60, 0x170000};
    // The record file is too large to be made and written anew for every input.
    QByteArray record_file = sound.record_file;
    try_inputs([&](Mutator& mutator) {
        // Restores the same buffer, so no damage carries over from the previous input and a number
        // keeps giving the same one.
        std::memcpy(record_file.data(), sound.record_file.data(), record_file.size());
        for (const Records& area : {hours, events, ring_minutes})
            mutator.overwrite(record_file, area);
        // A view cuts the file short without copying it.
        const QByteArrayView records(record_file.data(),
                                     mutator.one_in(8) ? mutator.below(record_file.size()) : record_file.size());
        const auto identity = read_identity(garbled(mutator, sound.identity_file));
        const auto divisor = read_speed_divisor(garbled(mutator, sound.divisor_file));
        // These two readers return nothing instead of throwing, so the refusal is raised here.
        if (!identity || !divisor)
            throw Failure("refused");

        const Card card{{*identity},
                        read_hours(records).records,
                        read_sudden_events(records, *divisor).records,
                        read_last_hour(records)};
        // Spans 2000 to 2099, so that a date which the damage moves by years can still lie within
        // the periods.
        const CardPeriod century{{2000, 1, 1}, {2099, 12, 31}};
        import_card(database, card, {century, century}, app.Obj_Inspection, app.criteria(), [](int) {});
    });
}

TEST_F(MutatedInput, DayFile)
{
    const DayBlocks sound = sample::day_blocks(sample::pack_day(0, march(1)));
    try_inputs([&](Mutator& mutator) {
        QByteArray file;
        for (const PackBlock& block : {sound.day, sound.distances, sound.engine_speeds})
            file += mutated_hex(mutator, block.hex()) + "\r\n";
        const DayFileResult result = Pack_File_Read(app, file_of(garbled(mutator, file)));
        // Failed is a fault here even for damaged input. Other results except Saved are refusals,
        // after which no row may remain.
        EXPECT_NE(result, DayFileResult::Failed);
        if (result != DayFileResult::Saved)
            throw Failure("refused");
    });
}

TEST_F(MutatedInput, SerialFrame)
{
    const PackDump pack = sample::pack(0, 1, march(1));
    try_inputs([&](Mutator& mutator) {
        const auto receive = [&](BlockAddress address, BlockField field = any_block::whole) {
            const QByteArray frame = "START" + mutated_hex(mutator, pack[address][field].toLatin1()) + "ENDOF";
            const auto block = PackBlock::from_hex(frame_payload(garbled(mutator, frame)).value_or(""), field);
            if (!block)
                throw Failure("refused");
            return *block;
        };
        const PackSystem system = decode_system_page(receive(system_page::address, system_page::used));
        const PackBlock halves[] = {receive({speed_block::page, speed_block::first}),
                                    receive({speed_block::page, speed_block::second})};

        DB_Save_SYSTEM(database, system);
        stamp_text(system.SysPackInsert);
        stamp_day(system.SysPackLastWrite);
        Make_32Line(halves[0].hex());
        // The lookup gives the same day for any date, also for a damaged one.
        LastHour hour(database, [](QDate) { return DayKey{"0101", "0501", "240301"}; });
        for (int number = speed_block::first; const PackBlock& half : halves)
            EXPECT_NE(hour.Pack_File_SpeedRead(file_of(half.hex()), number++), LastHour::Result::Failed);
    });
}

/// A day in the fixed-width fields of an export record file.
QByteArray export_record(const DayRecord& day)
{
    const QString key = day.key().text();
    const QString summary = key + day.CarCode + day.DriveCode + day.StartDay + day.StartTime + day.EndDay +
                            day.EndTime + day.Distance + day.Engin + day.Acceleration + day.Brack + day.LKEngin;
    // The summary fills 169 characters and the braking part 644, so the third key starts at offset
    // 813. leftJustified pads but does not cut, so a field that is too long would shift everything
    // behind it; the caller's check for 9807 bytes would show that.
    const QString record =
        summary.leftJustified(169, '0') +
        (key + day.braking_records + day.Brack_Buffer_Data + day.Brack_Time_Data).leftJustified(644) + key +
        day.long_over_speed_slots + day.under_drive_data + day.speed_bands + day.Sec_Data + key +
        day.Sec_Distance_Data + key + day.Sec_RPM_Data;
    return record.toLatin1();
}

TEST_F(MutatedInput, RecordFile)
{
    const QByteArray sound = export_record(sample::pack_day(0, march(1)));
    ASSERT_EQ(sound.size(), 9807);
    try_inputs([&](Mutator& mutator) {
        QByteArray file = sound;
        mutator.overwrite(file);
        // Even without an exception, 0 imported records count as a refusal.
        if (import_record_file(database, file_of(mutator.resized(file))).records == 0)
            throw Failure("refused");
    });
}

TEST_F(MutatedInput, Zip)
{
    const QByteArray name = "folder/a-day-file.vkq";
    write_archive(input, {{name, QByteArray(3000, 'A') + "0101"}, {"folder/", ""}, {"가.mdb", "text"}});
    const QByteArray sound = read_file(input);
    QDir around(scratch.filePath("around"));
    const QString folder = around.filePath("exp");
    try_inputs([&](Mutator& mutator) {
        // A name has no checksum, but stands in two places that must agree.
        QByteArray other_name = name;
        mutator.overwrite(other_name);
        QByteArray file = QByteArray(sound).replace(name, other_name);
        // Without further damage the changed name does not upset a checksum, so odd names get as
        // far as the code that makes paths of them.
        if (!mutator.one_in(4))
            mutator.overwrite(file);
        around.removeRecursively();
        make_folder(folder);

        QStringList paths;
        // Runs also when a reader throws. paths is then still empty, so the folder must be empty
        // as well, and nothing may lie beside it. The first count takes in hidden files and
        // subfolders.
        const auto check_folders = qScopeGuard([&] {
            constexpr auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            EXPECT_EQ(QDir(folder).entryList(all).size(), paths.size());
            EXPECT_THAT(list_files(folder), testing::UnorderedElementsAreArray(paths));
            EXPECT_THAT(around.entryList(all), testing::ElementsAre("exp"));
        });
        // file_of also puts the archive at input, from where extract_zip reads it. An archive that
        // makes zip_comment throw is not unpacked.
        zip_comment(file_of(mutator.resized(file)));
        paths = extract_zip(input, folder);
    });
}

TEST_F(MutatedInput, ExportedDatabase)
{
    // SQLite changes the page size of an existing file only in VACUUM. It is set so that pages_of
    // counts the file's real pages. The temporary Database is gone at the end of the statement,
    // before the file is read.
    Database(file_of(exported_database({1, 1})))
        .execute_script(QString("PRAGMA page_size = %1; VACUUM").arg(page_size));
    try_exported_databases(read_file(input));
}

TEST_F(MutatedInput, JetDatabase)
{
    if (!qEnvironmentVariableIsSet("FENRO_SAMPLES"))
        GTEST_SKIP() << "FENRO_SAMPLES is not set";
    const QString archive = qEnvironmentVariable("FENRO_SAMPLES") + "/240301240303.zip";
    try_exported_databases(read_file(extract_zip(archive, scratch.path()).front()));
}

TEST_F(MutatedInput, Xls)
{
    // It passes for a fuel sheet and for a trip sheet.
    write_xls(input, R"([["other"]], [["연월", 2024.03]] + [
        [f"010{n}", date(2024, 3, n), "7번", "서울0101", time(6, n), datetime(2024, 3, n, 9), 501, 12.5, Formula("1+2")]
        for n in (1, 2, 3)])");
    const QByteArray sound = read_file(input);
    constexpr int sector_size = 512;
    try_inputs([&](Mutator& mutator) {
        QByteArray file = sound;
        // An xls file is a compound file built of sectors, so damage by sector can also hit its
        // allocation tables and directory.
        mutator.overwrite(file, {sector_size, file.size() / sector_size});
        file = mutator.resized(file);
        outline_of(file); // the sheet calls it in another process, where a crash would pass for a refusal

        const XlsSheet sheet(file_of(file));
        // When no month is found, 2403 stands in, so the rows are still tried.
        if (const auto fuel = read_fuel_sheet(sheet, fuel_sheet_month(sheet).value_or("2403")))
            save_refuellings(database, fuel->entries, ReferenceMileage::Renew);
        for (const Trip& trip : read_trips(sheet))
            store_trip(database, trip);
        // Reads the trips back, since stored values must also be fit for loading.
        stored_trips(database);
    });
}

} // namespace
} // namespace fenro
