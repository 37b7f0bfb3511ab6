#pragma once

#include "common/program.h"
#include "pack/day_blocks.h"

namespace fenro {

enum class DayFileResult {
    Saved = 0,
    /// The file is not a recorded day.
    Refused = 1,
    /// It could not be read, archived or saved; the reason is logged.
    Failed = 2,
};

/// The day decoder: saves the day of a day file and archives it raw, or leaves the database as it was. It never
/// changes the file, shows nothing and throws nothing. Without `pack_serial` a stored serial number stays.
DayFileResult Pack_File_Read(Program& app, const QString& path, const QString& pack_serial = {});

/// Nothing unless the file is three whole blocks. Throws when it cannot be read.
std::optional<DayBlocks> read_day_file(const QString& path);

/// Keeps the blocks of a day that cannot be decoded, in the archive's folder "damaged". True when an earlier read
/// brought the very same day block: then the fault lies in the pack, and not in the line. Throws when that fails.
bool keep_damaged_day(const Program& app, const QString& pack_serial, QDate date, const DayBlocks& blocks);

/// Where the raw archive keeps a day.
QString archive_path(const Program& app, const DayKey& key);

} // namespace fenro
