/*
 * Saves the day of a day file in the database and keeps its raw blocks in an archive.
 * Pack_File_Read decodes the file first, then saves, archives and commits in this order. Days that
 * cannot be decoded go through keep_damaged_day to a folder of their own, where a second read can
 * be compared with the first.
 */
#include "pack/day_file.h"

#include "common/digit_texts.h"
#include "platform/files.h"
#include "tripdb/day_store.h"

#include <QFile>

namespace fenro {
namespace {

std::optional<DayBlocks> archived_blocks(const QString& path)
{
    // read_day_file throws on a file it cannot read, so a day not archived yet is sorted out
    // beforehand and gives nothing.
    return QFile::exists(path) ? read_day_file(path) : std::nullopt;
}

void archive_day(const QString& path, DayBlocks blocks)
{
    if (const std::optional<DayBlocks> archived = archived_blocks(path)) {
        // A day that is read again a month later no longer brings its own minutes.
        for (PackBlock DayBlocks::*minutes : {&DayBlocks::distances, &DayBlocks::engine_speeds})
            if (!belongs_to_day(blocks.*minutes, blocks.day))
                blocks.*minutes = *archived.*minutes;
        // Compared after the minutes are filled in from the archive, so a day that brings nothing
        // new leaves its file untouched.
        if (blocks == *archived)
            return;
    }
    write_file(path, blocks.file_content());
}

} // namespace

DayFileResult Pack_File_Read(Program& app, const QString& path, const QString& pack_serial)
try {
    const std::optional<DayBlocks> blocks = read_day_file(path);
    // A file that gives no recorded day is refused before the transaction starts, so neither
    // database nor archive is touched.
    std::optional<DayRecord> day = blocks ? decode_day(*blocks) : std::nullopt;
    if (!day)
        return DayFileResult::Refused;
    day->SysSerialNumber = pack_serial;

    Transaction transaction(app.database());
    save_pack_day(app.database(), *day, app.Obj_Inspection, app.criteria());
    // Stands before the commit: if the archive cannot be written, the exception skips the commit
    // and the day is not saved without its raw copy.
    archive_day(archive_path(app, day->key()), *blocks);
    transaction.commit();
    return DayFileResult::Saved;
} catch (const std::exception& failure) {
    Error_Location(1135, failure.what());
    return DayFileResult::Failed;
}

std::optional<DayBlocks> read_day_file(const QString& path)
{
    const auto lines = read_block_file(path, 3);
    if (!lines)
        return std::nullopt;
    return DayBlocks{(*lines)[0], (*lines)[1], (*lines)[2]};
}

bool keep_damaged_day(const Program& app, const QString& pack_serial, QDate date, const DayBlocks& blocks)
{
    const QString path = app.pack_folder() + "/damaged/" + pack_serial + '-' + ymd6(date) + ".Vkq";
    Error_Location(1135, "damaged day, kept as " + path);
    // Only the day blocks are compared; differing minutes do not matter. When they match, the
    // earlier file stays, otherwise the new blocks replace it.
    if (const std::optional<DayBlocks> kept = archived_blocks(path); kept && kept->day == blocks.day)
        return true;
    write_file(path, blocks.file_content());
    return false;
}

QString archive_path(const Program& app, const DayKey& key)
{
    return app.pack_folder() + '/' + key.date.left(4) + '/' + key.text() + ".Vkq";
}

} // namespace fenro
