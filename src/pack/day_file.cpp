#include "pack/day_file.h"

#include "platform/files.h"
#include "tripdb/day_store.h"

#include <QFile>

namespace fenro {
namespace {

void archive_day(const QString& path, DayBlocks blocks)
{
    if (const std::optional<DayBlocks> archived = QFile::exists(path) ? read_day_file(path) : std::nullopt) {
        // A day that is read again a month later no longer brings its own minutes.
        for (PackBlock DayBlocks::*minutes : {&DayBlocks::distances, &DayBlocks::engine_speeds})
            if (!belongs_to_day(blocks.*minutes, blocks.day))
                blocks.*minutes = *archived.*minutes;
        if (blocks == *archived)
            return;
    }
    write_file(path, blocks.file_content());
}

} // namespace

DayFileResult Pack_File_Read(Program& app, const QString& path, const QString& pack_serial)
try {
    const std::optional<DayBlocks> blocks = read_day_file(path);
    std::optional<DayRecord> day = blocks ? decode_day(*blocks) : std::nullopt;
    if (!day)
        return DayFileResult::Refused;
    day->SysSerialNumber = pack_serial;

    Transaction transaction(app.database());
    save_pack_day(app.database(), *day, app.Obj_Inspection, app.criteria());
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

QString archive_path(const Program& app, const DayKey& key)
{
    return app.pack_folder() + '/' + key.date.left(4) + '/' + key.text() + ".Vkq";
}

} // namespace fenro
